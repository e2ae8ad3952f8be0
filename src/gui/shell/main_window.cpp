/*
 * Builds the fixed-size main window and keeps its title and description labels in step with the
 * pointer. Movement over a button or over the background is reported to form_, which decides both
 * texts, and showHoverTexts then copies them into the labels. Buttons and most menu entries hand a
 * WindowId to the shell, which opens the window. makeButtons and makeMenus also record each
 * editor's button and menu entry with its WindowId, so updateEditorAvailability has to run after
 * both, as it does in the constructor.
 */
#include "gui/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "gui/desktop/pictures.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"
#include "gui/desktop/window_host.h"

namespace quillon::gui {

namespace {

// A widget that reports the pointer moving over it, even while disabled (a disabled button takes
// the movement without passing it to the window).
template <class Base>
class ReportsPointer : public Base {
public:
    // The callback may be left empty and set later with setPointerMove, as makeButtons does; until
    // then the movement is only passed on to Base.
    explicit ReportsPointer(QWidget* parent, std::function<void()> onPointerMove = {})
        : Base(parent), onPointerMove_(std::move(onPointerMove)) {
        // Without tracking, Qt sends MouseMove only while a mouse button is held down, so plain
        // hovering would go unnoticed.
        this->setMouseTracking(true);
    }
    void setPointerMove(std::function<void()> onPointerMove) { onPointerMove_ = std::move(onPointerMove); }

protected:
    // The movement is caught in event() because a disabled widget's mouse events never get as far
    // as mouseMoveEvent(). The event still goes on to Base, so the widget reacts as usual.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::MouseMove && onPointerMove_) onPointerMove_();
        return Base::event(event);
    }

private:
    std::function<void()> onPointerMove_;
};

// A picture button keeps the movement to itself; the window's background gets what the other
// controls pass on.
using PictureButton = ReportsPointer<QToolButton>;
using Backdrop = ReportsPointer<QWidget>;

// Label1, the title and the Description frame keep the pointer's movement from the background.
void keepMovementFromBackground(QWidget* widget) { widget->setAttribute(Qt::WA_NoMousePropagation); }

QFont largeBold(QFont font, int pointSize) {
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

}  // namespace

// exit(0) is called as well because closeAllWindows() stops at a window that refuses to close.
// Where the close reaches MainWindow::closeEvent, exit is requested twice with the same code,
// which changes nothing.
void exitProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

MainWindow::MainWindow(Shell& shell, QtWindowHost& host, QWidget* parent)
    : QMainWindow(parent), shell_(shell), host_(host) {
    setObjectName(qs(windowName(WindowId::QLMain)));
    setWindowTitle(qs(ApplicationTitle));
    setWindowIcon(mainWindowIcon());

    // The callback writes to title_ and description_, which are created further down. That works
    // because it runs only on pointer events, and none are delivered before the constructor has
    // finished.
    auto* backdrop = new Backdrop(this, [this] {
        form_.pointerOverBackground();
        showHoverTexts();
    });
    auto* layout = new QVBoxLayout(backdrop);
    layout->setContentsMargins(18, 14, 18, 18);
    layout->setSpacing(10);

    auto* choose = named(new QLabel(qs(ChooseAppletText), backdrop), "Label1");
    choose->setFont(largeBold(choose->font(), 16));
    choose->setStyleSheet("color: #0000c0;");
    keepMovementFromBackground(choose);
    layout->addWidget(choose);
    layout->addWidget(makeButtons());

    title_ = named(new QLabel(backdrop), "Label3");
    title_->setFont(largeBold(title_->font(), 15));
    title_->setAlignment(Qt::AlignCenter);
    // The label is still empty when the window's size is fixed below, so the height of one line
    // plus 8 pixels is reserved here for the titles to come.
    title_->setMinimumHeight(title_->fontMetrics().height() + 8);
    keepMovementFromBackground(title_);
    layout->addWidget(title_);

    auto* frame = named(new QGroupBox("Description", backdrop), "Frame1");
    keepMovementFromBackground(frame);
    description_ = named(new QLabel(frame), "Label2");
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reserves three lines for the same reason: with a line spacing of 17 pixels this gives 17 * 3
    // + 4 = 55.
    description_->setMinimumHeight(description_->fontMetrics().lineSpacing() * 3 + 4);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(description_);
    layout->addWidget(frame);

    setCentralWidget(backdrop);
    makeMenus();
    updateEditorAvailability();
    // Comes last because the size hint has to take in the finished layout and the menu bar; the
    // window cannot be resized afterwards.
    setFixedSize(sizeHint());
}

// Runs before setCentralWidget(), so centralWidget() is still null and the panel starts as a child
// of the window itself. Adding it to the backdrop's layout then moves it under the backdrop.
QWidget* MainWindow::makeButtons() {
    // The gaps between the buttons are the window's background too.
    auto* buttons = new Backdrop(centralWidget() ? centralWidget() : this, [this] {
        form_.pointerOverBackground();
        showHoverTexts();
    });
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // Buttons placed so far in each row, indexed by entry.row, which has to be 1 or 2; slot 0
    // stays unused. The third button of row 2 finds column[2] == 2 and starts at grid column 2 * 2
    // + 1 = 5, while the third of row 1 starts at 2 * 2 + 0 = 4.
    int column[3] = {0, 0, 0};
    for (const EditorButton& entry : editorButtons()) {
        auto* button = new PictureButton(buttons);
        // The callback keeps a reference to entry, so the table behind editorButtons() has to
        // outlive the buttons. The enabled state is read at each movement, so a later
        // updateEditorAvailability counts at once.
        button->setPointerMove([this, &entry, button] {
            form_.pointerOverButton(entry, button->isEnabled());
            showHoverTexts();
        });
        button->setAttribute(Qt::WA_NoMousePropagation);
        button->setObjectName(qs(entry.button));
        button->setIcon(editorIcon(entry.window));
        button->setIconSize(QSize(56, 56));
        button->setFixedSize(QSize(76, 76));
        button->setAccessibleName(qs(entry.title));
        const WindowId window = entry.window;
        connect(button, &QToolButton::clicked, this, [this, window] { shell_.openWindow(window); });
        // Each button spans two grid columns, so the second row sits centred, half a button in.
        grid->addWidget(button, entry.row - 1, column[entry.row] * 2 + (entry.row - 1), 1, 2, Qt::AlignCenter);
        ++column[entry.row];
        editorButtons_.emplace_back(window, button);
    }
    return buttons;
}

void MainWindow::makeMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("E&xit", this, &exitProgram)->setObjectName("mnuFileExit");

    QMenu* applets = menuBar()->addMenu("&Applets");
    for (const AppletsMenuEntry& entry : appletsMenu()) {
        const WindowId window = entry.window;
        QAction* action = applets->addAction(qs(entry.caption), this, [this, window] { shell_.openWindow(window); });
        action->setObjectName(qs(entry.name));
        editorEntries_.emplace_back(window, action);
    }

    QMenu* options = menuBar()->addMenu("&Options");
    options->addAction("&Preferences...", this, [this] { shell_.openWindow(WindowId::Options); })
        ->setObjectName("mnuOptionsPreferences");

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("&Contents...", this, &MainWindow::openHelp)->setObjectName("mnuHelpContents");
    help->addAction("&About...", this, [this] { shell_.openWindow(WindowId::About); })->setObjectName("mnuHelpAbout");
}

// Asks the host afresh on each call, so it can be repeated whenever the answers of canOpen() may
// have changed.
void MainWindow::updateEditorAvailability() {
    for (const auto& [window, button] : editorButtons_) button->setEnabled(host_.canOpen(window));
    for (const auto& [window, action] : editorEntries_) action->setEnabled(host_.canOpen(window));
}

// The labels do not follow form_ by themselves: each change to its hover state needs this call
// after it.
void MainWindow::showHoverTexts() {
    title_->setText(qs(form_.title()));
    description_->setText(qs(form_.description()));
}

// Contents sends the F1 key, which opens the help at this window's section.
void MainWindow::openHelp() {
    // sendEvent() delivers the event before it returns, so the event may live on the stack. It
    // passes the application's event filters on its way, as a real key press does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

void MainWindow::showEvent(QShowEvent* event) {
    // A window gets a show event each time it is shown again, not just the first time. The flag
    // keeps it from jumping back to the centre after the user has moved it.
    if (!centred_) {
        centreOnScreen(this);
        centred_ = true;
    }
    QMainWindow::showEvent(event);
}

// Asks the event loop to stop even if other windows are still open; without this the program would
// run on until the last of them was closed.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace quillon::gui
