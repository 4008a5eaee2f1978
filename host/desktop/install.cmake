# make install: the program, its asset pack under share/pyjama-party, a desktop entry that starts it from
# the desktop's menu and the icon at every size the pack draws it, for the desktop's icon theme.
include(GNUInstallDirs)
set(PP_ICON_SIZES 16 24 32 48 64 128 192 256 512)

install(TARGETS pyjama-party RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PP_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pyjama-party/Resources)
foreach(size ${PP_ICON_SIZES})
    install(FILES ${PP_RESOURCES_DIR}/icons/pyjama-party-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME pyjama-party.png)
endforeach()
# The entry names the program by its installed path, the prefix given to cmake --install among them, so it
# starts wherever PATH leads.
install(CODE "
    set(PP_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pyjama-party\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/pyjama-party.desktop.in
                   ${CMAKE_CURRENT_BINARY_DIR}/pyjama-party.desktop @ONLY)
    file(INSTALL ${CMAKE_CURRENT_BINARY_DIR}/pyjama-party.desktop
         DESTINATION \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications)
")
