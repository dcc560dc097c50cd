add_executable(bench_physics ${CMAKE_CURRENT_LIST_DIR}/bench_physics.cpp ${CMAKE_CURRENT_LIST_DIR}/heap_count.cpp)
target_link_libraries(bench_physics PRIVATE engine_vehicle engine_physics engine_core benchmark::benchmark)
target_compile_definitions(bench_physics PRIVATE CURBSIDE_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}/../tests")
