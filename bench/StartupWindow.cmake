# Start-up benchmark (bench/startup.sh): the finished window against a bare Qt window of the
# same size and flags, each quitting after its first paint.
add_executable(startup_window ${CMAKE_CURRENT_LIST_DIR}/StartupWindow.cpp)
target_link_libraries(startup_window PRIVATE ui zahlorin_warnings)
target_compile_definitions(startup_window PRIVATE ZAHLORIN_VERSION="${PROJECT_VERSION}")

add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets zahlorin_warnings)
