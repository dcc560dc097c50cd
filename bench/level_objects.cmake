add_executable(bench_level_objects ${CMAKE_CURRENT_LIST_DIR}/bench_level_objects.cpp)
target_link_libraries(bench_level_objects PRIVATE game engine_anim engine_physics engine_vehicle engine_render
                      engine_ui engine_tween engine_audio benchmark::benchmark)
target_compile_definitions(bench_level_objects PRIVATE CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
