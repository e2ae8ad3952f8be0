#include <QApplication>

#include "core/version.h"
#include "gui/shell/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    QApplication::setApplicationVersion(QUILLON_VERSION);
    quillon::gui::Application quillon(quillon::gui::programDirectory());
    quillon.start();
    return app.exec();
}
