#include "gui/shell/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/shell/qt_services.h"
#include "gui/shell/window_host.h"

namespace quillon::gui {

MainWindow::MainWindow(Shell& shell, QtWindowHost& host, QWidget* parent)
    : QMainWindow(parent), shell_(shell), host_(host) {
    setObjectName("QLMain");
    setWindowTitle(qs(ApplicationTitle));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel("Choose an applet to create:", central));
    auto* swirly = new QPushButton("Swirly Text", central);
    swirly->setObjectName("SSCommand4");
    connect(swirly, &QPushButton::clicked, this, [this] { shell_.openWindow(WindowId::Swirly); });
    layout->addWidget(swirly);
    setCentralWidget(central);
    auto* file = menuBar()->addMenu("&File");
    file->addAction("E&xit", qApp, &QCoreApplication::quit);
}

}  // namespace quillon::gui
