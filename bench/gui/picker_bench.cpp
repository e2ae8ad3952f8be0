// The image picker's list as images are added one after another with its add button (500, 1,000
// and 2,000 of them), side by side with the list as it was shown before: compared row by row and
// rebuilt whole after every add. The time per image should stay level as the list grows.
//
// And a window holding a picker whose start folder has 100,000 pictures: the time until the window
// is shown (made, shown and exposed), now that the folder is read after the window shows, side by
// side with the folder read and listed while the window is made, as it was before; and the time
// until the folder's lists are filled.
//   QT_QPA_PLATFORM=offscreen build/picker_bench [--benchmark_filter=...]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include <benchmark/benchmark.h>

#include "core/codegen/image_picker.h"
#include "gui/codegen/image_picker_widget.h"
#include "bench_support.h"
#include "gui/shell/application.h"
#include "gui/desktop/qt_services.h"

namespace {

using namespace quillon;

using bench::application;

// The list shown as before: every row compared, and the whole list rebuilt when any differs.
void showAsBefore(QListWidget* box, const ImageList& list) {
    const std::vector<std::string>& entries = list.images();
    bool same = box->count() == static_cast<int>(entries.size());
    for (int row = 0; same && row < box->count(); ++row)
        same = box->item(row)->text() == gui::qs(entries[static_cast<std::size_t>(row)]);
    if (!same) {
        box->clear();
        for (const std::string& entry : entries) box->addItem(gui::qs(entry));
    }
    const auto selected = list.selected();
    box->setCurrentRow(selected ? static_cast<int>(*selected) : -1);
    if (!selected) box->clearSelection();
}

void AddImages(benchmark::State& state, bool before) {
    QTemporaryDir folder;
    QFile picture(QDir(folder.path()).filePath("frame.gif"));
    if (!picture.open(QIODevice::WriteOnly)) std::abort();
    picture.close();
    gui::ImagePickerOptions options;
    options.startDirectory = gui::utf8(folder.path());
    const auto count = state.range(0);
    for (auto _ : state) {
        QWidget window;
        ImageList list;
        gui::ImagePickerGroup picker(list, application().shell().services(), options, &window);
        auto* files = window.findChild<QListWidget*>("File1");
        auto* images = window.findChild<QListWidget*>("List1");
        auto* add = window.findChild<QPushButton*>("Command1");
        files->setCurrentRow(0);
        for (long i = 0; i < count; ++i) {
            if (before) {
                list.addSelectedFile("frame.gif");
                showAsBefore(images, list);
            } else {
                add->click();
            }
        }
        if (images->count() != count) state.SkipWithError("the list lost images");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(AddImages, now, false)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddImages, before, true)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// A folder of `count` empty pictures, made once for the whole run.
QString bigFolder(int count) {
    static QTemporaryDir folder;
    static int made = 0;
    const QByteArray path = QFile::encodeName(folder.path());
    for (; made < count; ++made) {
        const QByteArray name = path + "/frame" + QByteArray::number(made) + ".gif";
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) std::abort();
        ::close(fd);
    }
    return folder.path();
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The folder listed into the picker's lists while the window is made, as the picker did before.
void listAsBefore(QWidget& window, const std::string& directory) {
    ImageFolder folder;
    if (folder.showStartDirectory(directory)) std::abort();
    auto* directories = window.findChild<QListWidget*>("Dir1");
    for (const DirectoryEntry& entry : folder.directoryEntries())
        directories->addItem(QString(entry.depth * 3, QChar(' ')) + gui::qs(entry.name));
    QStringList names;
    names.reserve(static_cast<qsizetype>(folder.files().size()));
    for (const std::string& name : folder.files()) names.append(gui::qs(name));
    window.findChild<QListWidget*>("File1")->addItems(names);
}

enum class Until { WindowShown, FolderListed };

void OpenPickerWindow(benchmark::State& state, bool before, Until until) {
    const auto count = static_cast<int>(state.range(0));
    gui::ImagePickerOptions options;
    options.startDirectory = gui::utf8(bigFolder(count));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            QWidget window;
            ImageList list;
            auto* picker = new gui::ImagePickerGroup(list, application().shell().services(), options, &window);
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(picker->browserPart());
            layout->addWidget(picker->listPart());
            if (before) listAsBefore(window, options.startDirectory);
            QSignalSpy listed(picker, &gui::ImagePickerGroup::startFolderShown);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
            if (until == Until::FolderListed && !before && !listed.wait(60000))
                state.SkipWithError("the folder was not listed");
            state.SetIterationTime(secondsSince(start));
            if (picker->startFolderPending() && !listed.wait(60000)) state.SkipWithError("the folder was not listed");
            const int files = window.findChild<QListWidget*>("File1")->count();
            if (files != count) state.SkipWithError("the file list lost pictures");
        }
    }
}
BENCHMARK_CAPTURE(OpenPickerWindow, shown_now, false, Until::WindowShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPickerWindow, shown_before, true, Until::WindowShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPickerWindow, listed_now, false, Until::FolderListed)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
