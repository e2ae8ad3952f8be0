// The main window QLMain: one picture button per editor with its title and description while the
// pointer is over it, and the menus.
#pragma once

#include <QMainWindow>

#include <utility>
#include <vector>

#include "core/shell/main_menu.h"
#include "core/shell/shell.h"

class QAction;
class QLabel;

namespace quillon::gui {

class QtWindowHost;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Shell& shell, QtWindowHost& host, QWidget* parent = nullptr);

    // Enables the buttons and Applets entries of the editors this program can open, and
    // disables the others.
    void updateEditorAvailability();

protected:
    void showEvent(QShowEvent* event) override;
    // The close box ends the program, as Exit does.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeButtons();
    void makeMenus();
    void showHoverTexts();
    void openHelp();

    Shell& shell_;
    QtWindowHost& host_;
    MainMenuForm form_;
    QLabel* title_;
    QLabel* description_;
    std::vector<std::pair<WindowId, QWidget*>> editorButtons_;
    std::vector<std::pair<WindowId, QAction*>> editorEntries_;
    bool centred_ = false;
};

// Ends the program at once, closing every window; nothing is asked and nothing is saved.
void exitProgram();

}  // namespace quillon::gui
