// A large paste into the swirly text editor's text box, side by side with a plain Qt text box of the
// same kind (word-wrapped, as high and as wide, scroll bar always on) holding the same clipboard
// text, and the editor's Done on that text until the code preview shows it. The paste should
// stay within a small factor of the plain box at every size.
//   QT_QPA_PLATFORM=offscreen build/paste_bench [--benchmark_filter=...]
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "core/applets/swirly.h"
#include "gui/shell/application.h"

namespace {

using namespace quillon;

constexpr long MB = 1000 * 1000;

// About `size` bytes of text in lines of 72 characters, as a text copied from a page or a document.
const QString& clipboardText(long size) {
    static std::map<long, QString> texts;
    auto [at, made] = texts.try_emplace(size);
    if (made) {
        const QString line = QString("The quick brown fox jumps over the lazy dog, swirling in colours; ") +
                             QString("%1\n").arg(at->first % 1000, 5, 10, QChar('0'));
        at->second.reserve(size + line.size());
        while (at->second.size() < size) at->second += line;
    }
    return at->second;
}

// Messages go nowhere: Done's notice would otherwise wait for a click.
class QuietMessages : public MessageBox {
public:
    void show(std::string_view) override {}
    Answer ask(std::string_view, std::string_view) override { return Answer::Cancel; }
};

struct Program {
    QTemporaryDir directory;
    QuietMessages messages;
    gui::Application app{directory.path(), gui::ServiceOverrides{&messages}};
};

Program& program() {
    static auto* made = new Program;  // lives to the end of the run, as the QApplication does
    return *made;
}

enum class Box { Plain, Swirly };

// The box, shown and empty.
struct Shown {
    std::unique_ptr<QWidget> plain;
    QPlainTextEdit* box = nullptr;

    explicit Shown(Box sort) {
        if (sort == Box::Plain) {
            auto* edit = new QPlainTextEdit;
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->setTabChangesFocus(true);
            edit->setFixedSize(480, 72);
            plain.reset(edit);
            box = edit;
            plain->show();
        } else {
            program().app.windows().show(WindowSwirly);
            box = program().app.windows().widget(WindowSwirly)->findChild<QPlainTextEdit*>("Text7");
        }
        bench::waitPainted(box->window());
    }
    ~Shown() {
        if (!plain) program().app.windows().unload(WindowSwirly);
        QApplication::processEvents();
    }
};

void Paste(benchmark::State& state, Box sort) {
    Shown shown(sort);
    QApplication::clipboard()->setText(clipboardText(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        shown.box->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        shown.box->setFocus();
        shown.box->paste();
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Done on the swirly editor holding the pasted text, until the preview shows the code; then back.
void Done(benchmark::State& state) {
    Shown shown(Box::Swirly);
    QApplication::clipboard()->setText(clipboardText(state.range(0)));
    shown.box->paste();
    QWidget* window = shown.box->window();
    window->findChild<QLineEdit*>("Text10")->setText("200");
    window->findChild<QLineEdit*>("Text11")->setText("60");
    QApplication::processEvents();
    auto& windows = program().app.windows();
    // The preview is left as soon as its box shows the whole code: its modal run ends and Done
    // returns.
    QTimer leave;
    leave.setInterval(1);
    QObject::connect(&leave, &QTimer::timeout, [&] {
        QWidget* preview = windows.widget(WindowId::Preview);
        if (!preview || !preview->isVisible() || preview->findChild<QProgressDialog*>()) return;
        if (preview->findChild<QPlainTextEdit*>("Text1")->document()->isEmpty()) return;
        leave.stop();
        program().app.shell().editApplet();
    });
    for (auto _ : state) {
        leave.start();
        window->findChild<QPushButton*>("Command1")->click();
        state.PauseTiming();
        QApplication::processEvents();
        if (windows.state(WindowSwirly) != EditorState::Shown) state.SkipWithError("the editor did not come back");
        state.ResumeTiming();
    }
}

void sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1 * MB)->Arg(10 * MB)->Arg(100 * MB)->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_CAPTURE(Paste, plain, Box::Plain)->Apply(sizes);
BENCHMARK_CAPTURE(Paste, swirly, Box::Swirly)->Apply(sizes);
BENCHMARK(Done)->Apply(sizes);

}  // namespace
