// Creates, shows, hides and discards the program's windows for the core.
//
// Modal windows nest: the main window opens an editor modally, the editor's Done opens the
// preview modally from inside its own handler, and the preview's Edit applet shows the editor
// again, not modally, while the editor's own modal run is still below the preview's on the stack.
// So the host runs each modal window in a loop of its own that ends when the window is hidden or
// discarded, and changes a window's modality only while the window is hidden: Qt keeps its list of
// modal windows (and which windows they block) up to date only when a window is shown or hidden.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>

#include "core/desktop/services.h"

namespace quillon::gui {

class QtWindowHost : public WindowHost {
public:
    using Factory = std::function<QDialog*()>;

    // A window that this program can open; without a factory the window does not exist yet.
    void registerWindow(WindowId window, Factory factory);
    bool canOpen(WindowId window) const;
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    // The loaded window, or null.
    QWidget* widget(WindowId window) const;

    // A window that is up already is brought to the front instead.
    void showModal(WindowId window) override;
    void show(WindowId window) override;
    void hide(WindowId window) override;
    void unload(WindowId window) override;
    void bringToFront(WindowId window) override;
    void focus(WindowId window, std::string_view control) override;
    EditorState state(WindowId window) const override;

private:
    QDialog* load(WindowId window);

    std::map<WindowId, Factory> factories_;
    std::map<WindowId, QPointer<QDialog>> loaded_;
    QPointer<QWidget> mainWindow_;
};

// Sets a window's left edge to half of (screen width minus window width), its top likewise.
void centreOnScreen(QWidget* window);

}  // namespace quillon::gui
