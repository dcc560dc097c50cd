add_executable(bench_replay ${CMAKE_CURRENT_LIST_DIR}/bench_replay.cpp)
target_link_libraries(bench_replay PRIVATE curbside_app benchmark::benchmark)
target_compile_definitions(bench_replay PRIVATE CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
