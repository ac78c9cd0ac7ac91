# The GUI thread never blocks: D-Bus replies, child processes, sockets and
# pauses are awaited (QCoro), not waited for. A file of the application that
# blocks with `QDBus::Block`, a `waitFor...()` of Qt, a nested `QCoro::waitFor`
# or a sleep fails this check. QCoro's own awaitables carry the same names
# (`qCoro(process).waitForFinished()`) and suspend instead, so lines that go
# through `qCoro(` pass. Comment lines are not code.
#   cmake -DSOURCES=<Mivato folder> -P BlockingWaitCheck.cmake
cmake_policy(VERSION 3.25)
set(_blocking "QDBus::Block|waitFor[A-Z][A-Za-z]*[ \t]*\\(|QCoro::waitFor[ \t]*\\(|msleep|usleep|QThread::sleep|sleep_for")

# The few files that may block, each at start-up or teardown, where no running
# interface waits on it, or off the GUI thread:
#   app/main.cpp: after the event loop has ended, waits a bounded time for
#     background work before leaving.
#   app/SingleInstanceGuard.cpp: start-up, before any window, asks a running
#     copy to take over and waits for its answer (a second copy then exits).
#   platform/wayland/DesktopPortalProbe.cpp: start-up, asks once whether the
#     desktop portals exist; the answer decides which input backends are built.
#   platform/wayland/PortalSessionTeardown.cpp: teardown, used only by the
#     portal hotkey source's destructor: no event loop runs for it any more,
#     and the last key releases and session closes must reach the desktop.
#   platform/audio/PulseClient.cpp: its blocking helpers run on worker threads
#     only, never on the GUI thread or the audio loop's own.
#   base/SerialWorker.h: the destructor waits for the job in flight, which holds
#     pointers into the worker's owner.
set(_exempt
  "app/main.cpp"
  "app/SingleInstanceGuard.cpp"
  "platform/wayland/DesktopPortalProbe.cpp"
  "platform/wayland/PortalSessionTeardown.cpp"
  "platform/audio/PulseClient.cpp"
  "base/SerialWorker.h")

set(_failures "")
file(GLOB_RECURSE _sources RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cpp")
foreach(_source IN LISTS _sources)
  if(_source IN_LIST _exempt)
    continue()
  endif()
  file(STRINGS "${SOURCES}/${_source}" _lines REGEX "${_blocking}")
  # A line with a semicolon arrives in pieces; only the piece with the wait counts.
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "${_blocking}" OR _line MATCHES "^[ \t]*//" OR _line MATCHES "qCoro\\(")
      continue()
    endif()
    string(STRIP "${_line}" _line)
    list(APPEND _failures "${_source}: ${_line}")
  endforeach()
endforeach()

foreach(_allowed IN LISTS _exempt)
  if(NOT EXISTS "${SOURCES}/${_allowed}")
    list(APPEND _failures "${_allowed}: exempt, but no such file (drop it from the list)")
  endif()
endforeach()

if(_failures)
  string(REPLACE ";" "\n" _failures "${_failures}")
  message(FATAL_ERROR "blocking waits outside the exempt files:\n${_failures}")
endif()
message(STATUS "blocking waits: none outside the exempt files")
