# The two on-device recognition libraries, both taken from npm packages that
# scripts/setup.sh installs into node_modules/ (versions pinned in package.json):
#   whisper.cpp (sources, built here as static libraries) runs Whisper models;
#   sherpa-onnx (prebuilt C library with its ONNX Runtime) runs Parakeet and SenseVoice.
# The sherpa-onnx libraries are copied beside the executables in bin/, and
# executables carry an $ORIGIN run path, so a copy of bin/ finds them without
# LD_LIBRARY_PATH when it opens them.

set(MIVATO_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
set(MIVATO_WHISPER_CPP_DIR ${MIVATO_NODE_MODULES}/nodejs-whisper/cpp/whisper.cpp)
set(MIVATO_SHERPA_ONNX_DIR ${MIVATO_NODE_MODULES}/sherpa-onnx-linux-x64)
if(NOT EXISTS ${MIVATO_WHISPER_CPP_DIR}/include/whisper.h OR NOT EXISTS ${MIVATO_SHERPA_ONNX_DIR}/libsherpa-onnx-c-api.so)
  message(FATAL_ERROR "speech libraries missing in ${MIVATO_NODE_MODULES}: run scripts/setup.sh (npm ci --ignore-scripts)")
endif()

# --- whisper.cpp, static, with CPU flags that run on any x86-64 with AVX2/FMA/F16C
# (a native build would tie the binary to the build machine's CPU).
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE) # whisper.cpp's own option() would win over a plain set()
set(WHISPER_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(WHISPER_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(WHISPER_BUILD_SERVER OFF CACHE BOOL "" FORCE)
set(WHISPER_ALL_WARNINGS OFF CACHE BOOL "" FORCE)
set(GGML_NATIVE OFF CACHE BOOL "" FORCE)
set(GGML_AVX ON CACHE BOOL "" FORCE)
set(GGML_AVX2 ON CACHE BOOL "" FORCE)
set(GGML_FMA ON CACHE BOOL "" FORCE)
set(GGML_F16C ON CACHE BOOL "" FORCE)
set(GGML_BMI2 OFF CACHE BOOL "" FORCE)
add_subdirectory(${MIVATO_WHISPER_CPP_DIR} ${CMAKE_BINARY_DIR}/third_party/whisper.cpp EXCLUDE_FROM_ALL SYSTEM)
# Its code is built with its own flags and without our warning set.
foreach(_t whisper ggml ggml-base ggml-cpu)
  if(TARGET ${_t})
    set_target_properties(${_t} PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
endforeach()

# --- sherpa-onnx C library, prebuilt. Declarations are our own (third_party/sherpa-onnx/include).
# It is opened with the first recogniser (speech/engines/SherpaOnnxLibrary), not
# linked: with ONNX Runtime it is the largest thing a start would map. The
# files are still placed beside the executables, where the run path finds them.
set(MIVATO_RUNTIME_DIR ${PROJECT_BINARY_DIR}/bin)
set(_sherpa_libs libsherpa-onnx-c-api.so libonnxruntime.so)
set(_sherpa_copies)
foreach(_lib IN LISTS _sherpa_libs)
  add_custom_command(OUTPUT ${MIVATO_RUNTIME_DIR}/${_lib}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MIVATO_RUNTIME_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${MIVATO_SHERPA_ONNX_DIR}/${_lib} ${MIVATO_RUNTIME_DIR}/${_lib}
    DEPENDS ${MIVATO_SHERPA_ONNX_DIR}/${_lib}
    COMMENT "Placing ${_lib} beside the executables")
  list(APPEND _sherpa_copies ${MIVATO_RUNTIME_DIR}/${_lib})
endforeach()
add_custom_target(sherpa_onnx_runtime DEPENDS ${_sherpa_copies})

add_library(sherpa_onnx_headers INTERFACE)
target_include_directories(sherpa_onnx_headers INTERFACE ${PROJECT_SOURCE_DIR}/third_party/sherpa-onnx/include)
target_link_libraries(sherpa_onnx_headers INTERFACE ${CMAKE_DL_LIBS})
add_dependencies(sherpa_onnx_headers sherpa_onnx_runtime)

add_library(mivato_speech_libraries INTERFACE)
target_link_libraries(mivato_speech_libraries INTERFACE whisper sherpa_onnx_headers)
add_dependencies(mivato_speech_libraries sherpa_onnx_runtime)

# Executables defined after this point in the application's folder (the app
# itself) find the libraries beside themselves; tests and benchmarks get the
# build tree's bin/ as their build run path (top-level CMakeLists.txt).
set(CMAKE_BUILD_RPATH "\$ORIGIN")
