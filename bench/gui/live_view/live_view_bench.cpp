// The live view: an editor opened until its form is painted (the view starts later), opened until
// the first live picture (the browser engine's first start, then once it runs), a keystroke until
// the updated picture (the view follows 200 ms after the last change), the memory of the program
// and its engine processes with a view open, and typing in a code preview holding 100 MB.
//   QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
//   QT_QPA_PLATFORM=offscreen build/live_view_bench
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <string>

#include <benchmark/benchmark.h>

#include "../bench_support.h"
#include "core/scripts/status_bar.h"
#include "gui/live_view/live_view_panel.h"
#include "gui/shell/application.h"
#include "gui/shell/preview_window.h"

namespace {

using namespace quillon;

gui::LiveViewPanel* panelOf(QWidget* window) { return window->findChild<gui::LiveViewPanel*>("LiveViewPanel"); }

// Waits for the panel's next picture.
void waitForPicture(gui::LiveViewPanel* panel) {
    bool shown = false;
    auto connection = QObject::connect(panel, &gui::LiveViewPanel::pageShown, [&] { shown = true; });
    QElapsedTimer clock;
    clock.start();
    while (!shown && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(connection);
    if (!shown) std::abort();
}

// Waits until the panel shows a page and has shown no new one for a while: its first pictures
// may come while the window is still filling, before anyone waits for them.
void waitForQuiet(gui::LiveViewPanel* panel) {
    QElapsedTimer sinceShown;
    sinceShown.start();
    auto connection = QObject::connect(panel, &gui::LiveViewPanel::pageShown, [&] { sinceShown.restart(); });
    QElapsedTimer clock;
    clock.start();
    while (!(panel->state().hasPage() && sinceShown.elapsed() > 3 * LiveViewDelayMs) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(connection);
    if (!panel->state().hasPage()) std::abort();
}

// Resident memory in MB of a process, from /proc.
double residentMb(const QString& pid) {
    QFile status("/proc/" + pid + "/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The program's own memory, and that of the engine's processes it started.
std::pair<double, double> memory() {
    const QString self = QString::number(QCoreApplication::applicationPid());
    double engine = 0;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> fields = stat.readAll().split(' ');
        if (fields.size() > 3 && fields[3] == self.toUtf8()) engine += residentMb(pid);
    }
    return {residentMb(self), engine};
}

// A status bar page: its form is complete as it opens.
void OpenUntilFormPainted(benchmark::State& state) {
    gui::Application& app = bench::application();
    for (auto _ : state) {
        app.windows().show(WindowStatusBar);
        bench::waitPainted(app.windows().widget(WindowStatusBar));
        app.windows().unload(WindowStatusBar);
    }
}

void OpenUntilFirstPicture(benchmark::State& state) {
    gui::Application& app = bench::application();
    for (auto _ : state) {
        app.windows().show(WindowStatusBar);
        waitForPicture(panelOf(app.windows().widget(WindowStatusBar)));
        state.PauseTiming();
        app.windows().unload(WindowStatusBar);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void KeystrokeUntilPicture(benchmark::State& state) {
    gui::Application& app = bench::application();
    app.windows().show(WindowStatusBar);
    QWidget* window = app.windows().widget(WindowStatusBar);
    gui::LiveViewPanel* panel = panelOf(window);
    waitForPicture(panel);
    auto* text = window->findChild<QLineEdit*>("Text1");
    text->setFocus();
    for (auto _ : state) {
        QTest::keyClick(text, Qt::Key_A);
        waitForPicture(panel);
    }
    const auto [program, engine] = memory();
    state.counters["program_MB"] = program;
    state.counters["engine_MB"] = engine;
    app.windows().unload(WindowStatusBar);
}

// The code preview holding 100 MB of code: a key typed at its end (the part the view shows stays
// as it was), and one typed at its start (the view loads the changed first part).
void CodePreviewKeystroke(benchmark::State& state, bool atStart) {
    gui::Application& app = bench::application();
    std::string code;
    const std::string line =
        "<APPLET CODE=\"Keystrike.class\" WIDTH=300 HEIGHT=40><PARAM NAME=\"TEXT\" VALUE=\"x\"></APPLET>\r\n";
    code.reserve(100u << 20);
    while (code.size() + line.size() <= (100u << 20)) code += line;
    app.shell().state().generatedCode = std::move(code);
    auto* preview = new gui::PreviewWindow(app.shell());
    preview->show();
    bench::waitPainted(preview);
    gui::LiveViewPanel* panel = panelOf(preview);
    waitForQuiet(panel);
    auto* box = preview->findChild<QPlainTextEdit*>("Text1");
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(atStart ? QTextCursor::Start : QTextCursor::End);
    box->setTextCursor(cursor);
    double keyMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(box, Qt::Key_A);
        keyMs += double(clock.nsecsElapsed()) / 1e6;
        if (atStart) {
            waitForPicture(panel);
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        } else {
            // The view looks again after the delay and finds the part it shows unchanged: the time
            // beyond that idle wait is the work the key cost.
            const int idle = int(LiveViewDelayMs) + 50;
            QTest::qWait(idle);
            state.SetIterationTime(double(clock.nsecsElapsed() - qint64(idle) * 1000000) / 1e9);
        }
    }
    state.counters["note"] = panel->state().note() == LiveViewCutNote ? 1 : 0;
    // The window's own work for a key, before the view's delay and the engine's loading.
    state.counters["key_ms"] = keyMs / double(state.iterations());
    delete preview;
    app.shell().state().generatedCode.clear();
}

// The first picture starts the browser engine: measured once, before the engine runs.
BENCHMARK(OpenUntilFirstPicture)
    ->Name("OpenUntilFirstPicture/engine_start")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenUntilFormPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenUntilFirstPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeUntilPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CodePreviewKeystroke, at_end_100MB, false)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CodePreviewKeystroke, at_start_100MB, true)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
