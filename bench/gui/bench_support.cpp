/*
 * Keeps one lazily built application for the window benchmarks; main creates the QApplication
 * before a benchmark can ask for it and drops the shared one before Qt goes.
 */
#include "bench_support.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "gui/shell/application.h"

namespace quillon::bench {

namespace {

// Made on first use and gone before the QApplication: its windows may not outlive it.
struct Shared {
    // Declared before app, whose initializer reads its path; members die in reverse order, so the
    // folder outlasts the application.
    QTemporaryDir directory;
    gui::Application app{directory.path()};
};
std::unique_ptr<Shared> shared;

}  // namespace

gui::Application& application() {
    if (!shared) shared = std::make_unique<Shared>();
    return shared->app;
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
    // Left to static destruction, it would go only after main's QApplication.
    quillon::bench::shared.reset();
    return 0;
}
