# The MCP library is linked into the bridge, which must start fast and small:
# nothing in its link interface, its sources or its archive may reach for Qt.
#   cmake -DLINKS=<a|b|...> -DARCHIVE=<libmcp_library.a> -DNM=<nm> -DSOURCES=<folder> -P NoQtCheck.cmake
set(_failures "")

string(REPLACE "|" ";" _links "${LINKS}")
foreach(_link IN LISTS _links)
  if(_link MATCHES "Qt|QCoro|qt6")
    list(APPEND _failures "links ${_link}")
  endif()
endforeach()

file(GLOB_RECURSE _sources "${SOURCES}/*.h" "${SOURCES}/*.cpp")
foreach(_source IN LISTS _sources)
  file(STRINGS "${_source}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qcoro|qt)")
  if(_includes)
    list(APPEND _failures "${_source} includes ${_includes}")
  endif()
endforeach()

execute_process(COMMAND "${NM}" -C --undefined-only "${ARCHIVE}"
  OUTPUT_VARIABLE _symbols RESULT_VARIABLE _nm_result)
if(NOT _nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${ARCHIVE}")
endif()
string(REGEX MATCHALL "[^\n]*(Q[A-Z][A-Za-z]+::|qt_)[^\n]*" _qt_symbols "${_symbols}")
if(_qt_symbols)
  list(APPEND _failures "undefined Qt symbols: ${_qt_symbols}")
endif()

list(LENGTH _sources _count)
if(_count EQUAL 0)
  list(APPEND _failures "no sources found in ${SOURCES}")
endif()

if(_failures)
  message(FATAL_ERROR "mcp_library depends on Qt:\n${_failures}")
endif()
message(STATUS "mcp_library: ${_count} files, no Qt in links, includes or symbols")
