// Every editor's Done on settings from outside the window, with every text field holding a text
// of 1 KB, 1 MB and 100 MB (and what each kind needs besides: images, an effect, applet
// properties): the output bytes per second should stay level as the texts grow.
#include <benchmark/benchmark.h>

#include <string>

#include "core/shell/editor_registry.h"
#include "fakes/filled_settings.h"

namespace {

using quillon::EditorKind;
using quillon::SettingsValue;

void EditorDone(benchmark::State& state, const EditorKind* editor) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const SettingsValue settings = quillon::testing::filledSettings(*editor, size);
    // One Done before timing: the memory it takes stays with the program and is reused, so the
    // figures show the generator, not the system handing out fresh pages for the first time (which
    // bench/quillon_gen_throughput.sh measures, end to end).
    benchmark::DoNotOptimize(editor->runOutside(SettingsValue(settings), {}));
    std::size_t produced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SettingsValue copy = settings;
        state.ResumeTiming();
        quillon::OutsideRun run = editor->runOutside(std::move(copy), {});
        if (!run.usageError.empty() || !run.generated.built.ok()) {
            state.SkipWithError((run.usageError + run.generated.built.message()).c_str());
            break;
        }
        produced += run.generated.built.value().size();
        benchmark::DoNotOptimize(run.generated.built.value().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(produced));
}

const bool registered = [] {
    for (const EditorKind* editor : quillon::editorKinds())
        benchmark::RegisterBenchmark(("EditorDone/" + std::string(editor->cliName)).c_str(), EditorDone, editor)
            ->Arg(1 << 10)
            ->Arg(1 << 20)
            ->Arg(100 << 20)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
