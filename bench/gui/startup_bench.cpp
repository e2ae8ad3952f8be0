// Start-up and window opening: the main window until it is on screen and painted, side by side
// with a bare Qt window and with the main window as it was (every editor picture drawn at six sizes
// before the window showed); then every editor window of the registry opened and painted, side by
// side with the About box.
//   QT_QPA_PLATFORM=offscreen build/startup_bench [--benchmark_filter=...]
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <string>

#include <benchmark/benchmark.h>

#include "core/animation/animation.h"
#include "core/shell/windows.h"
#include "bench_support.h"
#include "gui/shell/application.h"
#include "gui/shell/editor_windows.h"
#include "gui/shell/main_window.h"
#include "gui/desktop/pictures.h"

namespace {

using namespace quillon;

// The main window's pictures as they were made before: each drawn at six sizes up front.
void drawPicturesAsBefore(QWidget* main) {
    static const char* const names[] = {
        "animation.svg",     "animation_wizard.svg", "billboard_wizard.svg", "dynamic_button.svg", "status_bar.svg",
        "image_effects.svg", "swirly.svg",           "typewriter.svg",       "clock.svg",          "password.svg",
        "fade.svg"};
    const auto buttons = main->findChildren<QToolButton*>();
    std::size_t next = 0;
    for (const char* name : names) {
        QSvgRenderer renderer(QStringLiteral(":/pictures/") + QLatin1String(name));
        QIcon icon;
        for (const int size : {48, 64, 96, 128, 192, 256}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter, QRectF(0, 0, size, size));
            painter.end();
            icon.addPixmap(pixmap);
        }
        while (next < static_cast<std::size_t>(buttons.size()) && buttons[next]->iconSize().width() != 56) ++next;
        if (next < static_cast<std::size_t>(buttons.size())) buttons[next++]->setIcon(icon);
    }
}

enum class Start { Bare, Quillon, Before };

void FirstWindow(benchmark::State& state, Start start) {
    gui::editorIcon(WindowAnim);  // the pictures' resources registered before timing
    for (auto _ : state) {
        if (start == Start::Bare) {
            QMainWindow window;
            window.setCentralWidget(new QWidget);
            window.resize(640, 480);
            bench::showPainted(&window);
            continue;
        }
        QTemporaryDir directory;
        gui::Application app(directory.path());
        if (start == Start::Before) drawPicturesAsBefore(app.mainWindow());
        bench::showPainted(app.mainWindow());
    }
}
BENCHMARK_CAPTURE(FirstWindow, bare, Start::Bare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstWindow, quillon, Start::Quillon)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstWindow, before, Start::Before)->Unit(benchmark::kMillisecond);

void OpenWindow(benchmark::State& state, WindowId window) {
    QTemporaryDir directory;
    gui::Application app(directory.path());
    for (auto _ : state) {
        app.windows().show(window);
        bench::waitPainted(app.windows().widget(window));
        app.windows().unload(window);
    }
}

// The About box, then every editor of the registry.
const bool registered = [] {
    benchmark::RegisterBenchmark("OpenWindow/About", OpenWindow, WindowId::About)->Unit(benchmark::kMillisecond);
    for (const gui::EditorWindowEntry& entry : gui::editorWindows())
        benchmark::RegisterBenchmark(("OpenWindow/" + std::string(windowName(entry.editor->window))).c_str(),
                                     OpenWindow, entry.editor->window)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
