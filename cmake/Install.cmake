# What `cmake --install` puts under the prefix: the application and the bridge
# side by side in bin/ (the bridge finds the application beside itself), the
# speech runtime libraries in a folder of their own, the desktop entry that
# lets file managers open media with Mivato, and the application's icon.
include(GNUInstallDirs)

set(MIVATO_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/mivato)
install(TARGETS Mivato mivato-mcp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Mivato)
file(RELATIVE_PATH _libs_from_bin /${CMAKE_INSTALL_BINDIR} /${MIVATO_PRIVATE_LIBDIR})
set_target_properties(Mivato PROPERTIES INSTALL_RPATH "\$ORIGIN/${_libs_from_bin}")
install(FILES ${PROJECT_BINARY_DIR}/bin/libsherpa-onnx-c-api.so ${PROJECT_BINARY_DIR}/bin/libonnxruntime.so
  DESTINATION ${MIVATO_PRIVATE_LIBDIR} COMPONENT Mivato)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app.mivato.Mivato.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Mivato)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app.mivato.Mivato.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Mivato)
