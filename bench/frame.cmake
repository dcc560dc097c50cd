add_executable(bench_frame ${CMAKE_CURRENT_LIST_DIR}/bench_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/heap_count.cpp
  ${CMAKE_CURRENT_LIST_DIR}/one_draw_floor.cpp ${CMAKE_CURRENT_LIST_DIR}/pipeline_counts.cpp)
target_link_libraries(bench_frame PRIVATE curbside_app benchmark::benchmark)
target_compile_definitions(bench_frame PRIVATE CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
