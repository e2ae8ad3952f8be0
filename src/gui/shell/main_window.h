// The main window: one button per editor and the menus.
#pragma once

#include <QMainWindow>

#include "core/shell/shell.h"

namespace quillon::gui {

class QtWindowHost;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Shell& shell, QtWindowHost& host, QWidget* parent = nullptr);

private:
    Shell& shell_;
    QtWindowHost& host_;
};

}  // namespace quillon::gui
