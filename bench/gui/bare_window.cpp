// A bare Qt Widgets program: one empty window, shown; with QUILLON_QUIT_AFTER_FIRST_PAINT set it
// ends once the window has painted. The floor first_paint_bench compares Quillon's start with.
#include <QApplication>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (qEnvironmentVariableIsSet("QUILLON_QUIT_AFTER_FIRST_PAINT"))
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
