# Run by cmake --install: the desktop entry, naming the program by its installed path (the prefix given to
# cmake --install among it) so it starts wherever PATH leads, and the icon at every size the asset pack
# draws it (icons/pyjama-party-SIZE.png), in the desktop's icon theme.
set(PP_EXEC "${CMAKE_INSTALL_PREFIX}/${PP_BINDIR}/pyjama-party")
configure_file(${PP_ENTRY_TEMPLATE} ${PP_ENTRY_FILE} @ONLY)
file(INSTALL ${PP_ENTRY_FILE} DESTINATION ${CMAKE_INSTALL_PREFIX}/${PP_DATADIR}/applications)

file(GLOB icons ${PP_ICONS_DIR}/pyjama-party-*.png)
foreach(icon ${icons})
    string(REGEX REPLACE "^.*-([0-9]+)\\.png$" "\\1" size "${icon}")
    file(INSTALL ${icon} DESTINATION ${CMAKE_INSTALL_PREFIX}/${PP_DATADIR}/icons/hicolor/${size}x${size}/apps
         RENAME pyjama-party.png)
endforeach()
