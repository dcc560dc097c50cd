add_executable(bench_menu ${CMAKE_CURRENT_LIST_DIR}/bench_menu.cpp)
target_link_libraries(bench_menu PRIVATE curbside_app benchmark::benchmark)
target_compile_definitions(bench_menu PRIVATE CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
