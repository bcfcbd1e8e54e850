# What `cmake --install build --prefix P` puts where: the programs in P/bin, what they read in P/share/lumbrix, the
# menu entry, its icons and the software centre's description where desktops look for them, and the licences and
# credits in P/share/doc/lumbrix. The installation lists what it wrote in build/install_manifest.txt.
include(GNUInstallDirs)

set(LUMBRIX_DESKTOP_ID org.lumbrix.lumbrix)
# The address that the software centre links to; its screenshots lie below it.
set(LUMBRIX_HOMEPAGE https://example.org/lumbrix/)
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

# The menu entry starts `lumbrix` from the PATH, so that it holds no prefix and the same entry serves any.
set(ID ${LUMBRIX_DESKTOP_ID})
set(VERSION ${PROJECT_VERSION})
set(HOMEPAGE ${LUMBRIX_HOMEPAGE})
configure_file(desktop/lumbrix.desktop.in ${ID}.desktop @ONLY)
configure_file(desktop/lumbrix.metainfo.xml.in ${ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The game's licence, and those of the pictures' subjects and the fonts that its resources carry.
set(LUMBRIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lumbrix)
install(FILES LICENSE CREDITS DESTINATION ${LUMBRIX_DOC_DIR})
install(DIRECTORY LICENSES/ DESTINATION ${LUMBRIX_DOC_DIR}/LICENSES)
