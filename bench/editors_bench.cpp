// Every editor's Done on settings from outside the window, with every text field holding a text
// of 1 KB, 1 MB and 100 MB: the output bytes per second should stay level as the texts grow.
// Each text starts with a digit so that number checks and sizes accept it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/shell/editor_registry.h"

namespace {

using quillon::EditorKind;
using quillon::SettingsValue;

// The settings with every text field filled; kinds whose Done needs more (a picked effect, rows)
// get those from their own defaults or are reported as refused.
SettingsValue filledSettings(const EditorKind& editor, std::size_t size) {
    SettingsValue settings = SettingsValue::object();
    for (const quillon::FieldInfo& field : editor.fieldList()) {
        if (field.shape != "text" && field.shape != "text, several lines") continue;
        settings.members.emplace_back(field.key, SettingsValue::string("7" + std::string(size - 1, 'x')));
    }
    return settings;
}

void EditorDone(benchmark::State& state, const EditorKind* editor) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const SettingsValue settings = filledSettings(*editor, size);
    std::size_t produced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SettingsValue copy = settings;
        state.ResumeTiming();
        quillon::OutsideRun run = editor->runOutside(std::move(copy), {});
        if (!run.usageError.empty() || !run.generated.built.ok()) {
            state.SkipWithError((run.usageError + run.generated.built.message).c_str());
            break;
        }
        produced += run.generated.built.code.size();
        benchmark::DoNotOptimize(run.generated.built.code.data());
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
