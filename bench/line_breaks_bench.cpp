// The line-break steps a settings text goes through, beside a plain copy of as many bytes in
// memory already in use: the one-line check, and a text of 60-byte lines (each ended by an LF, as
// a JSON \n gives it) made CR LF in its own memory, as a text read from JSON is.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/text/text.h"

namespace {

std::string lines(std::size_t size) {
    std::string text;
    text.reserve(size * 2);  // the room a JSON text has: each of its line breaks was two bytes
    while (text.size() + 60 <= size) text.append(59, 'q').push_back('\n');
    return text;
}

void CopyInWarmMemory(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string from(size, 'q');
    std::string to(size, ' ');
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CopyInWarmMemory)->Arg(1 << 20)->Arg(64 << 20);

void FindLineBreakInOneLine(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'q');
    for (auto _ : state) benchmark::DoNotOptimize(quillon::findLineBreak(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FindLineBreakInOneLine)->Arg(1 << 20)->Arg(64 << 20);

void CrlfLinesInPlace(benchmark::State& state) {
    const std::string source = lines(static_cast<std::size_t>(state.range(0)));
    std::string text = source;
    text.reserve(source.size() * 2);
    for (auto _ : state) {
        state.PauseTiming();
        text.assign(source);  // within the capacity: the same memory each time
        state.ResumeTiming();
        quillon::makeCrlfLineBreaks(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}
BENCHMARK(CrlfLinesInPlace)->Arg(1 << 20)->Arg(64 << 20);

}  // namespace
