#include <QApplication>

#include "gui/shell/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    QApplication::setApplicationVersion("3.2");
    quillon::gui::Application quillon(quillon::gui::programDirectory());
    quillon.start();
    return app.exec();
}
