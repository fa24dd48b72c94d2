# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package. `cpack -G DEB` in a build folder packs what
# `cmake --install` puts there, under /usr, into numerella_<version>_amd64.deb.
# scripts/package.sh builds a folder of its own for it; the tests pack the
# normal build (tests/package).

# The package has no address of its own yet: ".invalid" is the top-level
# domain reserved for names that never resolve. Put a real contact here, and
# in changelog beside this file, once the project has one.
set(NUMERELLA_MAINTAINER "The Numerella developers <maintainers@numerella.invalid>")

# The copyright in Debian's machine-readable format, and the changelog,
# whose newest entry is the project's version (a test holds them together).
set(NUMERELLA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/numerella)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog COPYONLY)
numerella_gzip(numerella_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${NUMERELLA_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numerella)
set(CPACK_PACKAGE_VENDOR "The Numerella developers")
set(CPACK_PACKAGE_CONTACT "${NUMERELLA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with hints that explain the next step")
# Debian shows these lines as they stand: keep them under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Numerella makes new Sudoku puzzles at four difficulties and, when you are
stuck, explains the next logical step and can write the number for you.
It checks the grid against the solution, colours right and wrong entries,
takes moves back, keeps a saved game and solves puzzles you type in. The
whole game can be played with the keyboard alone.

The package also holds numerella-cli, which solves, explains, grades,
transforms and generates puzzles from the terminal, with JSON output for
scripts.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link against, and their versions, as
# dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The grid, the pad and the messages are drawn in Arial and laid out for its
# measures; Liberation Sans has the same measures and stands in for it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
