# cpack -G DEB: a Debian package of everything cmake --install puts in place.
set(CPACK_PACKAGE_NAME ornivale)
set(CPACK_PACKAGE_VENDOR "The Ornivale developers")
set(CPACK_PACKAGE_CONTACT "${ORNIVALE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of the inventory panel layouts of Diablo II mods")
# Debian shows the description under the summary as it stands: lines of at most 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ornivale edits the Inventory.txt table of Diablo II mods: it draws every
inventory-like panel as the game would, moves and resizes grids and slots,
warns about layout errors and saves the table back keeping every byte the user
did not change. ornivale-cli checks, repairs, compares and draws tables and
converts sprites in a mod's build.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
include(CPack)
