add_executable(bench_level ${CMAKE_CURRENT_LIST_DIR}/bench_level.cpp)
target_link_libraries(bench_level PRIVATE curbside_app benchmark::benchmark)
target_compile_definitions(bench_level PRIVATE CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
