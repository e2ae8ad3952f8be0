// The animation applet's generator and project file at sizes far beyond what an editor holds:
// the code must stay linear in the rows, and reading a large file of another kind must neither
// take time nor memory in proportion to the file once the record is read.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/animation/animation.h"
#include "core/animation/project_file.h"

namespace {

using namespace quillon;
namespace fs = std::filesystem;

AnimationSettings animation(std::size_t rows) {
    AnimationSettings s;
    s.width = "468";
    s.height = "60";
    s.loops = "3 times";
    s.backgroundColor = "255,255,255";
    for (std::size_t i = 0; i < rows; ++i) {
        AnimationImage row{.imageFile = "banner" + std::to_string(i) + ".gif"};
        if (i % 2 == 0) row.pause = "1500";
        if (i % 3 == 0) row.transition = i % 6 == 0 ? "slidein(3)" : "Random";
        if (i % 4 == 0) row.url = "http://www.example.com/page" + std::to_string(i) + ".html";
        if (i % 5 == 0) row.sound = "chime.au";
        s.images.push_back(row);
    }
    return s;
}

void BM_BuildAnimationCode(benchmark::State& state) {
    const AnimationSettings s = animation(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string code = buildAnimationCode(s);
        bytes += code.size();
        benchmark::DoNotOptimize(code);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BuildAnimationCode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

fs::path benchFile(const char* name) { return fs::temp_directory_path() / (std::string("quillon-bench-") + name); }

void BM_WriteAnimationProject(benchmark::State& state) {
    const AnimationSettings s = animation(static_cast<std::size_t>(state.range(0)));
    const fs::path file = benchFile("write.qla");
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (const auto saved = writeAnimationProject(file, s); !saved)
            state.SkipWithError(saved.error().reason.c_str());
        bytes += static_cast<std::size_t>(fs::file_size(file));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    fs::remove(file);
}
BENCHMARK(BM_WriteAnimationProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file of another kind, `megabytes` long: lines of comma-separated text, or (without
// separators) one endless field, the worst case for a reader that stops at the eighth field.
fs::path otherKindFile(std::size_t megabytes, bool separators) {
    const fs::path file = benchFile((std::to_string(megabytes) + (separators ? "-lines.txt" : "-blob.txt")).c_str());
    if (fs::exists(file) && fs::file_size(file) == megabytes << 20) return file;
    std::string block(1 << 20, 'x');
    if (separators)
        for (std::size_t i = 63; i < block.size(); i += 64) block[i] = i % 128 == 127 ? '\n' : ',';
    std::ofstream out(file, std::ios::binary);
    for (std::size_t i = 0; i < megabytes; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return file;
}

void readOtherKind(benchmark::State& state, bool separators) {
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const fs::path file = otherKindFile(megabytes, separators);
    const long before = peakKilobytes();
    for (auto _ : state) {
        ProjectReadResult read = readAnimationProjectFile(file);
        // The lines give a project of their first eight items; the blob is no project once its
        // first field passes the longest text a project holds.
        if (read.ok() != separators) state.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(read);
    }
    // Neither is read to its end: the lines stop after the first few hundred bytes, the blob
    // after 32 KiB.
    state.counters["file_MB"] = static_cast<double>(megabytes);
    state.counters["peak_growth_kB"] = static_cast<double>(peakKilobytes() - before);
}

void BM_ReadOtherKindLines(benchmark::State& state) { readOtherKind(state, true); }
void BM_ReadOtherKindBlob(benchmark::State& state) { readOtherKind(state, false); }
BENCHMARK(BM_ReadOtherKindLines)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadOtherKindBlob)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
