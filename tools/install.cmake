# Installs the desktop entry and the icon where Linux desktops look for them. Include this
# file from the program's CMake code (the frames need no installing: the program carries
# them inside itself).
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/resources/swivlane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/swivlane.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
