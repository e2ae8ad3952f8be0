// The image picker's list as images are added one after another with its add button (500, 1,000
// and 2,000 of them), side by side with the list as it was shown before: compared row by row and
// rebuilt whole after every add. The time per image should stay level as the list grows.
//   QT_QPA_PLATFORM=offscreen build/picker_bench [--benchmark_filter=...]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "core/codegen/image_picker.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/shell/application.h"
#include "gui/shell/qt_services.h"

namespace {

using namespace quillon;

gui::Application& application() {
    static QTemporaryDir directory;
    static gui::Application app(directory.path());
    return app;
}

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
