add_executable(bench_garage ${CMAKE_CURRENT_LIST_DIR}/bench_garage.cpp)
target_link_libraries(bench_garage PRIVATE game benchmark::benchmark)
