#include <QApplication>

#include "core/version.h"
#include "gui/shell/application.h"
#include "gui/shell/start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    QApplication::setApplicationVersion(QUILLON_VERSION);
    quillon::gui::Application quillon(quillon::gui::programDirectory());
    if (qEnvironmentVariableIsSet("QUILLON_QUIT_AFTER_FIRST_PAINT")) quillon::gui::quitAfterFirstPaint();
    quillon.start();
    return app.exec();
}
