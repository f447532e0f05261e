# wfl_add_test(<name> SOURCES <files...> LIBS <targets...> [DATA])
# One Qt Test executable per unit, run offscreen under a fixed locale. The fixtures folder of the
# test's own source folder is passed as WFL_TEST_DATA.
function(wfl_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE wfl_options wfl_testsupport Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    WFL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;TZ=UTC;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endfunction()
