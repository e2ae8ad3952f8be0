/*
 * Builds the splash window and the About box, and offers a way to quit after the first paint. The
 * splash starts its timer when shown, then emits finished and closes itself; the About box stays
 * until the user unloads it. Both share the white palette, the centred labels and the logo helper.
 */
#include "gui/shell/start_up.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/codegen/notices.h"
#include "core/shell/main_menu.h"
#include "gui/desktop/pictures.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"
#include "gui/desktop/window_host.h"

namespace quillon::gui {

namespace {

// Both colours are set together, as a dark theme's light text would be unreadable on white alone.
void paintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* centredLine(const QString& text, const char* name, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Asks the event loop to quit after the first paint event it sees, once that paint is done.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Installed on the application, the filter sees events of all kinds of objects, so the
        // paint must belong to a widget.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // Queued, so quit runs when control is back in the event loop; returning false below
            // lets the paint itself go ahead.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
            // The filter is still running its own method here, so it cannot be deleted at once.
            deleteLater();
        }
        return false;
    }
};

QLabel* logo(QWidget* parent, const QSize& size) {
    auto* picture = named(new QLabel(parent), "Image1");
    // The picture is drawn in device pixels for sharpness: 340 by 110 at ratio 2 gives a 680 by
    // 220 pixmap, shown at 340 by 110 once its ratio is set.
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap = logoPicture((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

}  // namespace

IntroWindow::IntroWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(qs(windowName(WindowId::Intro)));
    // The window frees itself on closing, so a pointer to it must not be used after the timer has
    // run out.
    setAttribute(Qt::WA_DeleteOnClose);
    paintWhite(this);

    auto* frame = named(new QFrame(this), "Frame1");
    frame->setFrameShape(QFrame::Box);
    // Selecting by name keeps the border off the labels inside, since QLabel is itself a QFrame.
    frame->setStyleSheet("QFrame#Frame1 { border: 2px solid #1f5fbf; }");
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(36, 24, 36, 24);
    inside->setSpacing(8);
    inside->addWidget(logo(this, QSize(340, 110)));
    QLabel* version = centredLine(qs(IntroVersionLine), "Label1", frame);
    QFont bold = version->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    version->setFont(bold);
    inside->addWidget(version);
    inside->addWidget(centredLine(qs(CopyrightLine), "Label2", frame));
    inside->addWidget(centredLine(qs(HomePageAddress), "Label3", frame));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(frame);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
    timer_->setInterval(IntroMilliseconds);
    // finished goes out before close, so directly connected receivers run while the window still
    // exists.
    connect(timer_, &QTimer::timeout, this, [this] {
        emit finished();
        close();
    });
}

void IntroWindow::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    // The time counts from the first show, not from construction, and a repeated show does not
    // restart a running timer.
    if (!timer_->isActive()) timer_->start();
    QWidget::showEvent(event);
}

// The application owns the filter, which covers the case where no paint ever comes.
void quitAfterFirstPaint() { qApp->installEventFilter(new FirstPaintQuit(qApp)); }

AboutWindow::AboutWindow(Shell& shell, QWidget* parent) : ShellDialog(WindowId::About, shell, "About Quillon", parent) {
    paintWhite(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 18);
    layout->setSpacing(6);
    layout->addWidget(logo(this, QSize(300, 96)));
    layout->addWidget(centredLine(qs(CopyrightLine), "Label1", this));
    layout->addWidget(centredLine(qs(AboutVersionLine), "Label2", this));
    layout->addWidget(centredLine(qs(MakerEmailAddress), "Label3", this));
    layout->addWidget(centredLine(qs(HomePageAddress), "Label4", this));
    layout->addSpacing(8);

    auto* directoryCaption = centredLine(qs(QuillonDirectoryCaption), "Label5", this);
    directoryCaption->setWordWrap(true);
    auto* directory = centredLine(qs(shell.programDirectory()), "Label6", this);
    // Lets the user select the path with the mouse and copy it.
    directory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = directory->font();
    bold.setBold(true);
    directory->setFont(bold);
    layout->addWidget(directoryCaption);
    layout->addWidget(directory);
    layout->addSpacing(8);

    auto* ok = named(new QPushButton("&OK", this), "Command1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { unload(); });
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The size is fixed at the layout's own height and at least 420 wide, more if a long directory
    // needs it.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

}  // namespace quillon::gui
