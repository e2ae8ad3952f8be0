# The libFuzzer targets (QUILLON_FUZZ).
enable_testing()
# One libFuzzer program per tests/fuzz/*_fuzz.cpp, and a ctest case that runs it for a fixed
# number of inputs from its seed corpus (tests/fuzz/corpus/<name>), about 20 seconds on one core.
# New inputs go to the build tree; the seeds in the source tree are only read.
set(QUILLON_FUZZ_RUNS_project_reader_fuzz 15000)
set(QUILLON_FUZZ_RUNS_settings_gen_fuzz 25000)
set(QUILLON_FUZZ_RUNS_numeric_value_fuzz 300000)
set(QUILLON_FUZZ_RUNS_text_fuzz 100000)
set(QUILLON_FUZZ_RUNS_DEFAULT 20000)
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
add_custom_target(quillon_fuzz)
foreach(source ${fuzz_sources})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE quillon_cli)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(quillon_fuzz ${name})
  set(runs ${QUILLON_FUZZ_RUNS_DEFAULT})
  if(DEFINED QUILLON_FUZZ_RUNS_${name})
    set(runs ${QUILLON_FUZZ_RUNS_${name}})
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
  add_test(NAME ${name}
    COMMAND ${name} -runs=${runs} -seed=1 -max_len=4096 -print_final_stats=1
      -artifact_prefix=${work}/artifacts/ ${work}/corpus ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endforeach()
