// The running program: the desktop services, the shell state and the windows, wired together.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "core/shell/shell.h"
#include "gui/shell/help_viewer.h"
#include "gui/desktop/qt_services.h"
#include "gui/shell/start_up.h"
#include "gui/desktop/window_host.h"

namespace quillon::gui {

class MainWindow;

// Services to use instead of the desktop's own (tests answer dialogs and messages this way).
struct ServiceOverrides {
    MessageBox* messages = nullptr;
    DialogService* dialogs = nullptr;
    Clipboard* clipboard = nullptr;
    SettingsStore* settings = nullptr;
    Launcher* launcher = nullptr;
    BrowserLink* link = nullptr;
    HelpViewer* help = nullptr;
    MousePointer* pointer = nullptr;
};

class Application {
public:
    explicit Application(QString programDirectory, ServiceOverrides overrides = {});
    ~Application();

    Shell& shell() { return shell_; }
    QtWindowHost& windows() { return windows_; }
    MainWindow* mainWindow() const { return mainWindow_.get(); }

    // Shows the splash, then after its time the main window; without the splash the main window
    // comes up at once.
    void start(bool showSplash = true);
    // The splash while it is up.
    IntroWindow* introWindow() const { return intro_; }

private:
    void registerWindows();

    QtMessageBox messages_;
    QtDialogService dialogs_;
    QtClipboard clipboard_;
    QtSettingsStore settings_;
    QtLauncher launcher_;
    NoDdeBrowserLink link_;
    QtHelpViewer help_;
    QtMousePointer pointer_;
    QtWindowHost windows_;
    Shell shell_;
    std::unique_ptr<HelpKeyFilter> helpKeys_;
    std::unique_ptr<MainWindow> mainWindow_;
    QPointer<IntroWindow> intro_;
};

}  // namespace quillon::gui
