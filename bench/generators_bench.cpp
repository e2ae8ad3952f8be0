// How generation time grows with the size of the author's text: it should stay linear.
#include <benchmark/benchmark.h>

#include "core/applets/swirly.h"
#include "core/codegen/applet_tag.h"

namespace {

void SwirlyCode(benchmark::State& state) {
    quillon::SwirlySettings settings;
    settings.width = "400";
    settings.height = "75";
    settings.text = std::string(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(quillon::buildSwirlyCode(settings));
    // Counts characters of input text, not of generated code, so linear growth shows as a level
    // rate.
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SwirlyCode)->RangeMultiplier(8)->Range(1 << 10, 1 << 24)->Complexity(benchmark::oN);

void NumericValueOfLongText(benchmark::State& state) {
    // The sevens lengthen the exponent: an argument of 64 gives 73 characters, two blanks, 123.5e
    // and a 65-digit exponent.
    const std::string text = "  123.5e2" + std::string(static_cast<std::size_t>(state.range(0)), '7');
    for (auto _ : state) benchmark::DoNotOptimize(quillon::numericValue(text));
    state.SetComplexityN(state.range(0));
}
// With no curve named, the library picks the best fit itself; SwirlyCode is fitted to a linear
// one.
BENCHMARK(NumericValueOfLongText)->RangeMultiplier(8)->Range(1 << 6, 1 << 20)->Complexity();

}  // namespace
