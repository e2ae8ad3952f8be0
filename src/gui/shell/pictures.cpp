#include "gui/shell/pictures.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// The resources live in a static library, whose unreferenced objects the linker leaves out:
// registering them by name pulls them into the program.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace quillon::gui {

namespace {

void ensurePictures() {
    static const bool registered = (registerPictures(), true);
    (void)registered;
}

// A picture from the program's resources (pictures.qrc), drawn at each size so that it stays sharp
// on every screen, high-density ones included.
QIcon svgIcon(const QString& name, std::initializer_list<int> sizes) {
    ensurePictures();
    QSvgRenderer renderer(":/pictures/" + name);
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon editorPicture(const char* name) { return svgIcon(name, {48, 64, 96, 128, 192, 256}); }
QIcon toolPicture(const char* name) { return svgIcon(name, {16, 24, 32, 48, 64}); }

}  // namespace

QIcon editorIcon(WindowId editor) {
    switch (editor) {
    case WindowId::Anim: return editorPicture("animation.svg");
    case WindowId::AnimWizard: return editorPicture("animation_wizard.svg");
    case WindowId::BBWizard: return editorPicture("billboard_wizard.svg");
    case WindowId::DynaBut: return editorPicture("dynamic_button.svg");
    case WindowId::StatusBar: return editorPicture("status_bar.svg");
    case WindowId::ImageEffects: return editorPicture("image_effects.svg");
    case WindowId::Swirly: return editorPicture("swirly.svg");
    case WindowId::Typer: return editorPicture("typewriter.svg");
    case WindowId::Clock: return editorPicture("clock.svg");
    case WindowId::Password: return editorPicture("password.svg");
    case WindowId::Fade: return editorPicture("fade.svg");
    default: return {};
    }
}

QIcon cutIcon() { return toolPicture("cut.svg"); }
QIcon deleteIcon() { return toolPicture("delete.svg"); }
QIcon copyIcon() { return toolPicture("copy.svg"); }
QIcon pasteIcon() { return toolPicture("paste.svg"); }

QIcon applicationIcon() { return svgIcon("quill.svg", {16, 24, 32, 48, 64, 128, 256}); }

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
