/*
 * Puts the program together and takes it apart again. The constructor chooses the services, makes
 * the main window and registers a factory for each other window; start then shows the splash or
 * the main window. The destructor unloads the windows while the shell and the main window still
 * exist.
 */
#include "gui/shell/application.h"

#include <QApplication>

#include "gui/shell/editor_windows.h"
#include "gui/shell/main_window.h"
#include "gui/shell/options_window.h"
#include "gui/shell/preview_window.h"
#include "gui/shell/start_up.h"

namespace quillon::gui {

namespace {
// Both arguments take part in deducing Service, which is why the callers cast their own object to
// the interface type.
template <class Service>
Service& pick(Service* override, Service& own) {
    return override ? *override : own;
}
}  // namespace

// The initializers rely on the order of the members: the services and windows_ are declared before
// shell_, so they exist when it is built and outlive it.
Application::Application(QString programDirectory, ServiceOverrides overrides)
    : help_(helpBookPath()),
      shell_(Services{pick(overrides.messages, static_cast<MessageBox&>(messages_)),
                      pick(overrides.dialogs, static_cast<DialogService&>(dialogs_)),
                      pick(overrides.clipboard, static_cast<Clipboard&>(clipboard_)),
                      pick(overrides.settings, static_cast<SettingsStore&>(settings_)),
                      pick(overrides.launcher, static_cast<Launcher&>(launcher_)),
                      pick(overrides.link, static_cast<BrowserLink&>(link_)), windows_,
                      pick(overrides.help, static_cast<HelpViewer&>(help_)),
                      pick(overrides.pointer, static_cast<MousePointer&>(pointer_))},
             utf8(programDirectory)) {
    helpKeys_ = std::make_unique<HelpKeyFilter>(shell_);
    qApp->installEventFilter(helpKeys_.get());
    mainWindow_ = std::make_unique<MainWindow>(shell_, windows_);
    windows_.setMainWindow(mainWindow_.get());
    registerWindows();
    // The main window offers exactly the editors that were registered.
    mainWindow_->updateEditorAvailability();
}

// The key filter goes first, so no F1 reaches the shell during the teardown. The splash pointer is
// null once the splash is gone, and deleting null does nothing.
Application::~Application() {
    qApp->removeEventFilter(helpKeys_.get());
    for (WindowId window : editorUnloadOrder()) windows_.unload(window);
    windows_.unload(WindowId::Preview);
    windows_.unload(WindowId::Options);
    windows_.unload(WindowId::About);
    delete intro_.data();
}

// Needs mainWindow_, the parent of the windows made here. The factories keep references to the
// entries, which stay valid because editorWindows() holds them in a static table.
void Application::registerWindows() {
    QWidget* parent = mainWindow_.get();
    windows_.registerWindow(WindowId::About, [this, parent] { return new AboutWindow(shell_, parent); });
    windows_.registerWindow(WindowId::Options, [this, parent] { return new OptionsWindow(shell_, parent); });
    windows_.registerWindow(WindowId::Preview, [this, parent] { return new PreviewWindow(shell_, parent); });
    for (const EditorWindowEntry& entry : editorWindows()) {
        windows_.registerWindow(entry.editor->window,
                                [this, parent, &entry] { return entry.make(*entry.editor, shell_, parent); });
        for (const CompanionWindow& companion : entry.companions)
            windows_.registerWindow(companion.window, [this, parent, &entry, &companion] {
                // The editor is looked up when the companion is made, not at registration, when no
                // editor window has been created yet.
                auto* editor = qobject_cast<EditorWindow*>(windows_.widget(entry.editor->window));
                return companion.make(editor, shell_, parent);
            });
    }
}

void Application::start(bool showSplash) {
    if (!showSplash) {
        mainWindow_->show();
        return;
    }
    intro_ = new IntroWindow;
    QObject::connect(intro_, &IntroWindow::finished, mainWindow_.get(), &QWidget::show);
    intro_->show();
}

}  // namespace quillon::gui
