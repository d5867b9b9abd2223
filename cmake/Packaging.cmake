# cpack -G DEB: a Debian package of everything cmake --install puts in place.
set(CPACK_PACKAGE_NAME ornivale)
set(CPACK_PACKAGE_VENDOR "The Ornivale developers")
set(CPACK_PACKAGE_CONTACT "The Ornivale developers <ornivale@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor of the inventory panel layouts of Diablo II")
set(CPACK_PACKAGE_DESCRIPTION
    "Ornivale edits the Inventory.txt table of Diablo II mods: it draws every inventory-like \
panel as the game would, moves and resizes grids and slots, warns about layout errors and \
saves the table back. ornivale-cli checks, repairs and draws tables in a mod's build.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
include(CPack)
