// The code preview window's actions on code of 1, 10 and 100 MB, side by side with a plain Qt text
// box holding the same text, and with the way the window did them before (every action converted
// the whole text four to five times, its line breaks with QString::replace). Each action should
// stay within a small factor of the plain box at every size.
//   QT_QPA_PLATFORM=offscreen build/preview_bench [--benchmark_filter=...]
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/shell/code_preview.h"
#include "bench_support.h"
#include "gui/shell/application.h"
#include "gui/shell/preview_window.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace {

using namespace quillon;

constexpr long MB = 1000 * 1000;

// Code of about `size` bytes in lines of 60 bytes, CR LF after each, as a generator writes it.
std::string codeOf(std::size_t size) {
    const std::string line = "<PARAM NAME=FRAME VALUE=\"" + std::string(31, 'q') + "\">\r\n";
    std::string code;
    code.reserve(size + line.size());
    while (code.size() < size) code += line;
    return code;
}

const std::string& code(long size) {
    static std::map<long, std::string> codes;
    auto [at, made] = codes.try_emplace(size);
    if (made) at->second = codeOf(static_cast<std::size_t>(size));
    return at->second;
}

using bench::application;

const QString PastedText = QString(1000, u'p');

// The window before: the box as the core saw it, the whole text converted both ways per action.
namespace before {

QString toBoxText(const std::string& text) {
    QString box = gui::qs(text);
    box.replace("\r\n", "\n");
    return box;
}

std::string fromBoxText(const QString& text) {
    QString lines = text;
    lines.replace("\n", "\r\n");
    return gui::utf8(lines);
}

QString boxText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

int boxPosition(const std::string& text, std::size_t offset) {
    return static_cast<int>(toBoxText(text.substr(0, std::min(offset, text.size()))).size());
}

void replaceChangedPart(QPlainTextEdit* box, const QString& now) {
    const QString was = boxText(box);
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(was.size(), now.size());
    while (prefix < shorter && was[prefix] == now[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && was[was.size() - 1 - suffix] == now[now.size() - 1 - suffix]) ++suffix;
    if (prefix == was.size() && prefix == now.size()) return;
    QTextCursor cursor(box->document());
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(was.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(now.mid(prefix, now.size() - suffix - prefix));
}

template <class Action>
void onCodeBox(QPlainTextEdit* edit, Action action) {
    const QString shown = boxText(edit);
    const QTextCursor cursor = edit->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    TextBox box;
    box.text = fromBoxText(shown);
    box.selStart = fromBoxText(shown.left(start)).size();
    box.selLength = fromBoxText(shown.mid(start, end - start)).size();
    action(box);
    replaceChangedPart(edit, toBoxText(box.text));
    QTextCursor moved = edit->textCursor();
    moved.setPosition(boxPosition(box.text, box.selStart));
    moved.setPosition(boxPosition(box.text, box.selStart + box.selLength), QTextCursor::KeepAnchor);
    edit->setTextCursor(moved);
    edit->setFocus();
}

}  // namespace before

enum class Box { Plain, Preview, Before };

// One box of each sort, shown, holding the code of the given size.
struct Shown {
    std::unique_ptr<QWidget> window;
    QPlainTextEdit* box = nullptr;

    Shown(Box sort, long size) {
        const std::string& text = code(size);
        if (sort == Box::Preview) {
            application().shell().state().generatedCode = text;
            window = std::make_unique<gui::PreviewWindow>(application().shell());
            box = window->findChild<QPlainTextEdit*>("Text1");
        } else {
            auto* plain = new QPlainTextEdit;
            plain->setLineWrapMode(QPlainTextEdit::NoWrap);
            plain->setPlainText(sort == Box::Plain ? gui::qs(text) : before::toBoxText(text));
            window.reset(plain);
            box = plain;
        }
        window->show();
        QApplication::processEvents();
    }

    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
};

void Open(benchmark::State& state, Box sort) {
    for (auto _ : state) {
        Shown shown(sort, state.range(0));
        benchmark::DoNotOptimize(shown.box);
    }
}

void SelectAll(benchmark::State& state, Box sort) {
    Shown shown(sort, state.range(0));
    for (auto _ : state) {
        if (sort == Box::Plain) shown.box->selectAll();
        else if (sort == Box::Preview) shown.trigger("mnuEditSelectAll");
        else before::onCodeBox(shown.box, [](TextBox& box) { selectAll(box); });
        QApplication::processEvents();
    }
}

void Copy(benchmark::State& state, Box sort) {
    Shown shown(sort, state.range(0));
    shown.box->selectAll();
    auto& clipboard = application().shell().services().clipboard;
    for (auto _ : state) {
        if (sort == Box::Plain) shown.box->copy();
        else if (sort == Box::Preview) shown.trigger("mnuEditCopy");
        else before::onCodeBox(shown.box, [&](TextBox& box) { copySelection(box, clipboard); });
        QApplication::processEvents();
    }
}

void Paste(benchmark::State& state, Box sort) {
    Shown shown(sort, state.range(0));
    shown.box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(PastedText);
    auto& clipboard = application().shell().services().clipboard;
    for (auto _ : state) {
        if (sort == Box::Plain) shown.box->paste();
        else if (sort == Box::Preview) shown.trigger("mnuEditPaste");
        else before::onCodeBox(shown.box, [&](TextBox& box) { pasteClipboard(box, clipboard); });
        QApplication::processEvents();
    }
}

// A key typed into the box: the window does nothing of its own on a keystroke.
void Type(benchmark::State& state, Box sort) {
    Shown shown(sort, state.range(0));
    shown.box->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QTest::keyClick(shown.box, Qt::Key_X);
        QApplication::processEvents();
    }
}

void sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1 * MB)->Arg(10 * MB)->Arg(100 * MB)->Unit(benchmark::kMillisecond)->Iterations(3);
}

#define QUILLON_PREVIEW_BENCH(action)                               \
    BENCHMARK_CAPTURE(action, plain, Box::Plain)->Apply(sizes);     \
    BENCHMARK_CAPTURE(action, preview, Box::Preview)->Apply(sizes); \
    BENCHMARK_CAPTURE(action, before, Box::Before)->Apply(sizes);

QUILLON_PREVIEW_BENCH(Open)
QUILLON_PREVIEW_BENCH(SelectAll)
QUILLON_PREVIEW_BENCH(Copy)
QUILLON_PREVIEW_BENCH(Paste)
BENCHMARK_CAPTURE(Type, plain, Box::Plain)->Apply(sizes);
BENCHMARK_CAPTURE(Type, preview, Box::Preview)->Apply(sizes);

}  // namespace
