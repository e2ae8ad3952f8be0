/*
 * Runs queued actions in windows by a chain of single-shot timers, each poll scheduling the next
 * until the queue is empty. The timers also fire inside modal loops, so a later step can answer a
 * window that an earlier action is still blocked on. run() returns once the queue is empty,
 * whether the steps ran or timed out, and done() tells the two apart. A fatal assertion in the
 * free helpers ends only the helper, so its caller carries on.
 */
#include "support/gui_test.h"

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QWindow>

#include "gui/codegen/image_picker_widget.h"

namespace quillon::testing {

namespace {

constexpr qint64 StepTimeoutMs = 10000;

// Hides the windows that are still up modally, innermost first, so that their loops end.
void closeModalWindows() {
    // The bound keeps a window that comes up again after each hide from holding the test here.
    for (int i = 0; i < 20; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        modal->hide();
    }
}

}  // namespace

QWidget* windowTakingInput(const QString& objectName) {
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != objectName || !window->isVisible()) continue;
        // A visible window beneath a modal one does not qualify, which poll() takes as "not yet".
        if (!modal || modal == window) return window;
    }
    return nullptr;
}

WindowSteps::WindowSteps() : state_(std::make_shared<State>()) {}

// A timer still pending shares the state and may fire later. With the queue empty it stops at once
// instead of running an action whose captured references are gone.
WindowSteps::~WindowSteps() { state_->steps.clear(); }

WindowSteps& WindowSteps::on(const QString& window, std::function<void(QWidget*)> action) {
    state_->steps.push_back({window, std::move(action)});
    return *this;
}

WindowSteps& WindowSteps::click(const QString& window, const char* control) {
    const QString name = control;
    return on(window, [name, window](QWidget* shown) {
        auto* button = shown->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString() << " in " << window.toStdString();
        button->click();
    });
}

void WindowSteps::poll(const std::shared_ptr<State>& state) {
    if (state->steps.empty()) {
        state->polling = false;
        return;
    }
    if (QWidget* window = windowTakingInput(state->steps.front().window)) {
        // Taken off the queue before it runs, since the action may block in a modal loop where the
        // nested poll must find the next step in front.
        Step step = std::move(state->steps.front());
        state->steps.pop_front();
        // Each window gets the full timeout, counted from the step before it.
        state->waiting.restart();
        // Watch for the next step inside whatever modal loop this action opens.
        QTimer::singleShot(0, [state] { poll(state); });
        step.action(window);
        return;
    }
    if (state->waiting.elapsed() > StepTimeoutMs) {
        ADD_FAILURE() << "window " << state->steps.front().window.toStdString() << " did not come up ready for input"
                      << " (modal window: "
                      << (QApplication::activeModalWidget()
                              ? QApplication::activeModalWidget()->objectName().toStdString()
                              : std::string("none"))
                      << ")";
        state->failed = true;
        // Emptying the queue ends the wait in run(), and hiding the modal windows lets blocked
        // actions return to it.
        state->steps.clear();
        state->polling = false;
        closeModalWindows();
        return;
    }
    QTimer::singleShot(10, [state] { poll(state); });
}

void WindowSteps::run(const std::function<void()>& start) {
    state_->waiting.restart();
    if (!state_->polling) {
        state_->polling = true;
        // Scheduled before `start` is called, because `start` may block and then only this timer
        // can move the steps on. The flag keeps a repeated run() from starting a second chain.
        QTimer::singleShot(0, [state = state_] { poll(state); });
    }
    if (start) start();
    while (!state_->steps.empty()) QTest::qWait(10);
    // Let windows discarded in the last steps go.
    QApplication::processEvents();
}

bool WindowSteps::done() const { return state_->steps.empty() && !state_->failed; }

void typeInto(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, text);
}

void click(QWidget* button) {
    ASSERT_NE(button, nullptr);
    auto* clickable = qobject_cast<QAbstractButton*>(button);
    ASSERT_NE(clickable, nullptr);
    clickable->click();
}

void clickThroughWindow(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, widget->mapTo(widget->window(), widget->rect().center()));
}

void makeFiles(const QString& directory, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Opening for writing creates the file, and leaving the scope closes it empty.
        QFile file(directory + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
}

void waitForStartFolders(QWidget* window) {
    ASSERT_NE(window, nullptr);
    const auto pending = [window] {
        for (const auto* picker : window->findChildren<gui::ImagePickerGroup*>())
            if (picker->browserPart()->isVisible() && picker->startFolderPending()) return true;
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    while (pending() && waited.elapsed() < StepTimeoutMs) QTest::qWait(5);
    ASSERT_FALSE(pending()) << "the start folder was not listed";
}

void addImage(QWidget* window, const QString& name) {
    // The file list fills only after the window is shown, so looking up the name earlier could
    // find nothing.
    waitForStartFolders(window);
    auto* files = window->findChild<QListWidget*>("File1");
    ASSERT_NE(files, nullptr);
    const auto found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    files->setCurrentItem(found.front());
    click(window->findChild<QWidget*>("Command1"));
}

}  // namespace quillon::testing
