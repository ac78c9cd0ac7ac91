# One static library per source folder. Sources are picked up by folder so that
# adding a file never needs an edit here.
#
#   mivato_library(NAME <target> DIR <folder> [DEPS <targets...>])
function(mivato_library)
  cmake_parse_arguments(ML "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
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

# One test executable per test folder; every TEST in it is registered with ctest.
#   mivato_test(NAME <target> DIR <folder> DEPS <targets...> [LABELS <labels>])
function(mivato_test)
  cmake_parse_arguments(MT "" "NAME;DIR" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${MT_DIR}/*.cpp ${MT_DIR}/*.h)
  if(NOT _sources)
    return()
  endif()
  add_executable(${MT_NAME} ${_sources})
  target_compile_options(${MT_NAME} PRIVATE ${MIVATO_WARNINGS})
  target_link_libraries(${MT_NAME} PRIVATE ${MT_DEPS})
  target_compile_definitions(${MT_NAME} PRIVATE
    MIVATO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MIVATO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${MT_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${MT_NAME};${MT_LABELS}" TIMEOUT 300)
endfunction()
