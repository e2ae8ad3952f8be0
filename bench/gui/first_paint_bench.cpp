// The whole program's start, from outside: the time from starting the process until its first
// window has painted and it has ended (QUILLON_QUIT_AFTER_FIRST_PAINT), for `quillon` side by side
// with a bare Qt Widgets program that shows one empty window. Wall time per run, and the processor
// time the child used (user and system) as the counter cpu_ms.
//   QT_QPA_PLATFORM=offscreen build/first_paint_bench
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

double milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

void FirstPaint(benchmark::State& state, const char* program) {
    setenv("QUILLON_QUIT_AFTER_FIRST_PAINT", "1", 1);
    double cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        char* const argv[] = {const_cast<char*>(program), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the program could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end cleanly");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(FirstPaint, bare, QUILLON_BARE_WINDOW)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPaint, quillon, QUILLON_PROGRAM)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
