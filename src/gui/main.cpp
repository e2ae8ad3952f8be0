/*
 * Starts the Qt application, builds the program's windows around the program directory and runs
 * the event loop until it ends.
 */
#include <QApplication>

#include "core/version.h"
#include "gui/shell/application.h"
#include "gui/shell/start_up.h"

int main(int argc, char** argv) {
#ifdef QUILLON_LIVE_VIEW
    // The live view's browser engine shares the windows' OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    QApplication::setApplicationVersion(QUILLON_VERSION);
    // Declared after app, so it is destroyed first, while the application object its destructor
    // uses still exists.
    quillon::gui::Application quillon(quillon::gui::programDirectory());
    if (qEnvironmentVariableIsSet("QUILLON_QUIT_AFTER_FIRST_PAINT")) quillon::gui::quitAfterFirstPaint();
    quillon.start();
    return app.exec();
}
