#include "bench_support.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "gui/shell/application.h"

namespace quillon::bench {

gui::Application& application() {
    static QTemporaryDir directory;
    static gui::Application app(directory.path());
    return app;
}

void waitPainted(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) std::abort();
    QApplication::processEvents();
}

void showPainted(QWidget* window) {
    window->show();
    waitPainted(window);
}

}  // namespace quillon::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
