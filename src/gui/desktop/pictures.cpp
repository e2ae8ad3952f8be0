#include "gui/desktop/pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include "core/shell/editor_registry.h"

// The resources live in a static library, whose unreferenced objects the linker leaves out:
// registering them by name pulls them into the program.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace quillon::gui {

namespace {

void ensurePictures() {
    static const bool registered = (registerPictures(), true);
    (void)registered;
}

// The icons made so far, one a picture; let go when the application ends, with the pixmaps their
// engines drew.
QHash<QString, QIcon>& madeIcons() {
    static QHash<QString, QIcon> icons;
    return icons;
}

void forgetIcons() { madeIcons().clear(); }

// A picture from the program's resources (every SVG file of icons/). Qt's SVG icon engine draws it at the size
// it is shown, when it is first shown, and keeps what it drew: sharp on every screen, and nothing
// drawn for sizes no one sees. The engine reads the whole SVG file when the icon is made, so each
// picture's icon is made once and shared by every window that shows it (copies of a QIcon share one
// engine, and with it what the engine drew).
QIcon pictureIcon(const QString& name) {
    QHash<QString, QIcon>& icons = madeIcons();
    if (const auto found = icons.constFind(name); found != icons.cend()) return *found;
    ensurePictures();
    if (icons.isEmpty()) qAddPostRoutine(forgetIcons);
    return *icons.insert(name, QIcon(QStringLiteral(":/pictures/") + name));
}

QIcon svgIcon(const char* name) { return pictureIcon(QLatin1String(name)); }

QIcon editorPicture(std::string_view name) {
    return pictureIcon(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

}  // namespace

QIcon editorIcon(WindowId editor) {
    const EditorKind* kind = editorKindFor(editor);
    return kind ? editorPicture(kind->picture) : QIcon();
}

QIcon cutIcon() { return svgIcon("cut.svg"); }
QIcon deleteIcon() { return svgIcon("delete.svg"); }
QIcon copyIcon() { return svgIcon("copy.svg"); }
QIcon pasteIcon() { return svgIcon("paste.svg"); }

QIcon mainWindowIcon() { return svgIcon("swirly.svg"); }

QIcon applicationIcon() { return svgIcon("quill.svg"); }

QPixmap logoPicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = size.height();

    // The quill on a square as high as the picture, then the name written in ink beside it.
    ensurePictures();
    QSvgRenderer quill(QString(":/pictures/quill.svg"));
    quill.render(&p, QRectF(0, 0, h, h));

    QFont font("Serif");
    font.setPixelSize(static_cast<int>(h * 0.55));
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x3f, 0x7a));
    p.drawText(QRectF(h * 0.78, 0, size.width() - h * 0.78, h), Qt::AlignVCenter | Qt::AlignLeft, "Quillon");
    return pixmap;
}

}  // namespace quillon::gui
