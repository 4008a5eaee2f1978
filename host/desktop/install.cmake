# make install: the program, its asset pack under share/pyjama-party, and what the desktop's menu needs
# (host/desktop/install-entry.cmake, run at install time).
include(GNUInstallDirs)

install(TARGETS pyjama-party RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PP_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pyjama-party/Resources)
install(CODE "
    set(PP_ICONS_DIR \"${PP_RESOURCES_DIR}/icons\")
    set(PP_ENTRY_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/pyjama-party.desktop.in\")
    set(PP_ENTRY_FILE \"${CMAKE_CURRENT_BINARY_DIR}/pyjama-party.desktop\")
    set(PP_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(PP_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install-entry.cmake)
