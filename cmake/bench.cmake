# The benchmarks: Google Benchmark programs for the core and the windows (QUILLON_BENCH).
find_package(benchmark REQUIRED)
file(GLOB bench_sources CONFIGURE_DEPENDS bench/*_bench.cpp)
foreach(source ${bench_sources})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source} ${QUILLON_LARGE_PAGES})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE quillon_core benchmark::benchmark_main)
endforeach()
# Window benchmarks (bench/gui): the real windows on the offscreen platform, with their own main.
if(QUILLON_GUI)
  add_library(gui_bench_support STATIC bench/gui/bench_support.cpp)
  target_link_libraries(gui_bench_support PUBLIC quillon_gui Qt6::Test benchmark::benchmark)
  file(GLOB gui_bench_sources CONFIGURE_DEPENDS bench/gui/*_bench.cpp)
  foreach(source ${gui_bench_sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE gui_bench_support)
  endforeach()
  # Start-up timed from outside: Quillon's own program against a bare Qt window.
  add_executable(bare_window bench/gui/bare_window.cpp)
  target_link_libraries(bare_window PRIVATE Qt6::Widgets)
  target_compile_definitions(first_paint_bench PRIVATE QUILLON_PROGRAM="$<TARGET_FILE:quillon>"
                                                       QUILLON_BARE_WINDOW="$<TARGET_FILE:bare_window>")
  add_dependencies(first_paint_bench quillon bare_window)
endif()
# The floor that bench/quillon_gen_throughput.sh compares quillon-gen with, under its memory policy.
add_executable(fresh_copy bench/fresh_copy.cpp ${QUILLON_LARGE_PAGES})
target_link_libraries(fresh_copy PRIVATE quillon_compile_settings)
