# Only the platform layer talks to the operating system and its devices, so
# everything above it can be tested with fakes. A file elsewhere that includes
# a system, device or media-library header fails this check. The engine
# adapters that wrap the speech libraries, and the loader of the one opened at
# run time, are the one exception: their C interfaces are what those files
# exist to hide.
#   cmake -DSOURCES=<Mivato folder> -P PlatformHeaderCheck.cmake
cmake_policy(VERSION 3.25)
set(_forbidden "unistd\\.h|fcntl\\.h|sys/|poll\\.h|dirent\\.h|signal\\.h|pwd\\.h|X11/|xcb/|pulse/|libav|libsw|curl/|openssl/|qt6keychain/|whisper\\.h|ggml|SherpaOnnxCApi\\.h|sherpa-onnx")
set(_exceptions "speech/engines/WhisperRecognizer.cpp" "speech/engines/SherpaOnnxRecognizer.cpp"
  "speech/engines/SherpaOnnxLibrary.h" "speech/engines/SherpaOnnxLibrary.cpp")

set(_failures "")
file(GLOB_RECURSE _sources RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cpp")
foreach(_source IN LISTS _sources)
  if(_source MATCHES "^platform/" OR _source IN_LIST _exceptions)
    continue()
  endif()
  file(STRINGS "${SOURCES}/${_source}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${_forbidden})")
  if(_includes)
    list(APPEND _failures "${_source}: ${_includes}")
  endif()
endforeach()

if(_failures)
  string(REPLACE ";" "\n" _failures "${_failures}")
  message(FATAL_ERROR "system headers outside Mivato/platform:\n${_failures}")
endif()
message(STATUS "platform headers: none outside Mivato/platform")
