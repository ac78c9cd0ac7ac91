# One static library per source folder. Sources are picked up by folder so that
# adding a file never needs an edit here.
#
#   mivato_library(NAME <target> DIR <folder> [DEPS <targets...>])
function(mivato_library)
  cmake_parse_arguments(ML "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${ML_DIR}/*.cpp ${ML_DIR}/*.c ${ML_DIR}/*.h)
  list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
  set(_has_impl OFF)
  foreach(_s IN LISTS _sources)
    if(_s MATCHES "\\.(cpp|c)$")
      set(_has_impl ON)
    endif()
  endforeach()
  if(_has_impl)
    add_library(${ML_NAME} STATIC ${_sources})
    target_compile_options(${ML_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${MIVATO_WARNINGS}>)
    set(_scope PUBLIC)
  else()
    add_library(${ML_NAME} INTERFACE)
    set(_scope INTERFACE)
  endif()
  if(ML_DEPS)
    target_link_libraries(${ML_NAME} ${_scope} ${ML_DEPS})
  endif()
endfunction()

# One test executable per "*Test.cpp" file, so that one test's build never
# holds up another's. Other sources in the folder (fixtures, fakes) are
# compiled into each of the folder's executables.
#   mivato_test(PREFIX <prefix> DIR <folder> DEPS <targets...>)
function(mivato_test)
  cmake_parse_arguments(MT "" "PREFIX;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${MT_DIR}/*Test.cpp)
  file(GLOB_RECURSE _support CONFIGURE_DEPENDS ${MT_DIR}/*.cpp ${MT_DIR}/*.h)
  list(FILTER _support EXCLUDE REGEX "Test\\.cpp$")
  foreach(_test IN LISTS _tests)
    get_filename_component(_name ${_test} NAME_WE)
    set(_target ${MT_PREFIX}_${_name})
    add_executable(${_target} ${_test} ${_support})
    target_compile_options(${_target} PRIVATE ${MIVATO_WARNINGS})
    target_link_libraries(${_target} PRIVATE ${MT_DEPS})
    target_include_directories(${_target} PRIVATE ${MT_DIR})
    target_compile_definitions(${_target} PRIVATE
      MIVATO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      MIVATO_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # The GUI-thread watchdog logs every stall of the tests and of the programs they start.
    gtest_discover_tests(${_target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${MT_PREFIX}" TIMEOUT 300 ENVIRONMENT_MODIFICATION "MIVATO_GUI_WATCHDOG=set:1")
    # MIVATO_RESOURCE_LOCK_<target>: the devices the target's tests share with others. They are
    # set once ctest has discovered the tests: passed through gtest_discover_tests, a list loses
    # every name but the first.
    if(DEFINED MIVATO_RESOURCE_LOCK_${_target})
      set(_locks_file ${CMAKE_CURRENT_BINARY_DIR}/${_target}_locks.cmake)
      file(WRITE ${_locks_file} "if(${_target}_TESTS)\n  set_tests_properties(\${${_target}_TESTS} PROPERTIES RESOURCE_LOCK \"${MIVATO_RESOURCE_LOCK_${_target}}\")\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_locks_file})
    endif()
    # MIVATO_RUN_SERIAL_<target>: the target's tests run while no other test runs.
    if(MIVATO_RUN_SERIAL_${_target})
      set(_serial_file ${CMAKE_CURRENT_BINARY_DIR}/${_target}_serial.cmake)
      file(WRITE ${_serial_file} "if(${_target}_TESTS)\n  set_tests_properties(\${${_target}_TESTS} PROPERTIES RUN_SERIAL TRUE)\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_serial_file})
    endif()
    # MIVATO_TEST_ENVIRONMENT_<target>: variables the target's tests run with (NAME=value;...).
    if(DEFINED MIVATO_TEST_ENVIRONMENT_${_target})
      set(_environment_file ${CMAKE_CURRENT_BINARY_DIR}/${_target}_environment.cmake)
      file(WRITE ${_environment_file} "if(${_target}_TESTS)\n  set_tests_properties(\${${_target}_TESTS} PROPERTIES ENVIRONMENT \"${MIVATO_TEST_ENVIRONMENT_${_target}}\")\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_environment_file})
    endif()
  endforeach()
endfunction()
