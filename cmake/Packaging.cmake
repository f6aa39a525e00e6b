# The desktop package: `cmake --build --preset release --target package` makes a .deb that
# installs the game as /usr/bin/storygame, its content in /usr/share/storygame/content (where
# app/AppPaths looks beside the executable), a .desktop entry, the icon in the usual sizes
# (drawn by tools/sprites) and AppStream metadata. Saves stay in the user's data folder.
set(GAME_PACKAGE_NAME storygame)
include(GNUInstallDirs)

install(PROGRAMS $<TARGET_FILE:game> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${GAME_PACKAGE_NAME})
# A renamed program is a plain file to CMake, which strips only targets: strip it here.
if(CMAKE_STRIP)
  install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${GAME_PACKAGE_NAME}\")")
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${GAME_PACKAGE_NAME}/content)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/package/${GAME_PACKAGE_NAME}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/${GAME_PACKAGE_NAME}.metainfo.xml
               ${CMAKE_BINARY_DIR}/package/${GAME_PACKAGE_NAME}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/${GAME_PACKAGE_NAME}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, drawn at each size by the sprite generator into the build folder.
set(icon_files)
foreach(size 16 32 48 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/package/icons/textures/Icono/${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND sprites ${CMAKE_BINARY_DIR}/package/icons Icono/${size} >/dev/null
    DEPENDS sprites
    COMMENT "Drawing the ${size}x${size} icon")
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GAME_PACKAGE_NAME}.png)
  list(APPEND icon_files ${icon})
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${GAME_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Story Game developers <games@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Single-player story game in short scripted episodes")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries' packages come from the binary's own links; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
