# A layer links only what it names, so a header of a library it does not name
# fails to compile there. Each probe is an object library beside the layer that
# includes one header; this builds the probes one after the other and checks
# that each fails or builds as the table says.
#   cmake -DBUILD_DIR=<build> -DPROBES=<target:header:fails|builds;...> -P LinkProbeCheck.cmake
cmake_policy(VERSION 3.25)
set(_failures "")
foreach(_probe IN LISTS PROBES)
  string(REPLACE ":" ";" _parts "${_probe}")
  list(GET _parts 0 _target)
  list(GET _parts 1 _header)
  list(GET _parts 2 _expect)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${_target}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(_expect STREQUAL "fails")
    if(_result EQUAL 0)
      list(APPEND _failures "${_target}: <${_header}> compiled, but its layer does not name that library")
    elseif(NOT _out MATCHES "${_header}: No such file or directory")
      list(APPEND _failures "${_target}: failed for another reason than the missing <${_header}>:\n${_out}")
    endif()
  elseif(NOT _result EQUAL 0)
    list(APPEND _failures "${_target}: <${_header}> did not compile in a layer that names its library:\n${_out}")
  endif()
endforeach()
if(_failures)
  string(REPLACE ";" "\n" _failures "${_failures}")
  message(FATAL_ERROR "${_failures}")
endif()
list(LENGTH PROBES _count)
message(STATUS "layers: ${_count} probes, each layer reaches only the libraries it names")
