// Helpers for window tests: a program with fake dialogs and messages, and a way to act in windows
// one after the other as they come up, however deeply they nest.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "fakes/fake_desktop.h"
#include "gui/shell/application.h"

namespace quillon::testing {

// The real windows over fake message boxes, dialogs, settings, launcher, link, help and pointer,
// with a program directory of its own.
struct GuiProgram {
    QTemporaryDir programDirectory;
    FakeDesktop desktop;
    gui::Application app{
        programDirectory.path(),
        gui::ServiceOverrides{&desktop.messages, &desktop.dialogs, &desktop.clipboard, &desktop.settings,
                              &desktop.launcher, &desktop.link, &desktop.help, &desktop.pointer}};

    template <class Widget = QWidget>
    Widget* control(WindowId window, const char* name) {
        QWidget* host = app.windows().widget(window);
        return host ? host->findChild<Widget*>(name) : nullptr;
    }
};

// The visible window named `objectName` when it takes input: it is the active modal window, or no
// window is modal. Null otherwise.
QWidget* windowTakingInput(const QString& objectName);

// Acts in windows in the order they come up. Each step waits until its window takes input (see
// windowTakingInput), then runs its action; the next step is watched for while that action is
// still running, so an action may open a modal window that a later step answers:
//
//     WindowSteps steps;
//     steps.on("Swirly", fill).click("Swirly", "Command1")   // Done opens the preview modally
//          .click("Preview", "Command3")                     // Edit applet
//          .click("Swirly", "Command2");                     // Cancel
//     steps.run([&] { program.app.shell().openWindow(WindowSwirly); });
//
// A window that does not come up within a few seconds fails the test; the windows still up are
// then closed so that the test ends.
class WindowSteps {
public:
    WindowSteps();
    ~WindowSteps();
    WindowSteps(const WindowSteps&) = delete;
    WindowSteps& operator=(const WindowSteps&) = delete;

    WindowSteps& on(const QString& window, std::function<void(QWidget*)> action);
    // Clicks the window's button (or picture button) named `control`.
    WindowSteps& click(const QString& window, const char* control);

    // Runs `start` (which may itself wait in a modal window), then waits until every step ran.
    void run(const std::function<void()>& start = {});
    // Whether every step ran.
    bool done() const;

private:
    struct Step {
        QString window;
        std::function<void(QWidget*)> action;
    };
    struct State {
        std::deque<Step> steps;
        QElapsedTimer waiting;
        bool polling = false;
        bool failed = false;
    };
    static void poll(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

void typeInto(QWidget* field, const QString& text);
void click(QWidget* button);
// A left click in the middle of the widget, delivered through its window as the window system
// delivers it: a window blocked by a modal one ignores it.
void clickThroughWindow(QWidget* widget);

// Empty files with the given names in the directory.
void makeFiles(const QString& directory, std::initializer_list<const char*> names);
// Waits until the image pickers shown in the window list their start folders (read after the
// window is shown).
void waitForStartFolders(QWidget* window);
// Picks the file in an image picker's file list ("File1") and presses its add button ("Command1").
void addImage(QWidget* window, const QString& name);

}  // namespace quillon::testing
