# What `cmake --install build --prefix P` puts where: the programs in P/bin, what they read in P/share/lumbrix, and
# the menu entry, its icons and the software centre's description where desktops look for them.
include(GNUInstallDirs)

set(LUMBRIX_DESKTOP_ID org.lumbrix.Lumbrix)
# A build that reuses another's content only links to it, and an installation must not.
if(LUMBRIX_CONTENT_FROM)
    set(content ${LUMBRIX_CONTENT_FROM})
else()
    set(content ${PROJECT_BINARY_DIR})
endif()

install(TARGETS lumbrix lumbrix-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs look for these beside themselves, or in share/lumbrix beside their bin.
install(DIRECTORY ${content}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumbrix/resources)
install(DIRECTORY ${content}/site/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumbrix/site)

foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${content}/icons/${size}x${size}/lumbrix.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${LUMBRIX_DESKTOP_ID}.png)
endforeach()

# The menu entry names the installed program by its full path, which is only known once the prefix is.
install(CODE "
    set(ID ${LUMBRIX_DESKTOP_ID})
    set(VERSION ${PROJECT_VERSION})
    set(BIN \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
    set(share \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR})
    configure_file(${PROJECT_SOURCE_DIR}/desktop/lumbrix.desktop.in \${share}/applications/\${ID}.desktop @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/desktop/lumbrix.metainfo.xml.in \${share}/metainfo/\${ID}.metainfo.xml @ONLY)
    message(STATUS \"Installing: \${share}/applications/\${ID}.desktop\")
    message(STATUS \"Installing: \${share}/metainfo/\${ID}.metainfo.xml\")
")
