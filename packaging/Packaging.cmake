# SPDX-License-Identifier: GPL-3.0-or-later
# The documents an installation from the sources carries: the copyright in
# Debian's machine-readable format and the changelog, both kept in debian/
# beside the rules that build the Debian packages (scripts/package.sh). The
# packages install them through debhelper instead, one copy per package, and
# turn NUMERELLA_INSTALL_DOCS off.
option(NUMERELLA_INSTALL_DOCS "Install the copyright and the changelog under share/doc/numerella" ON)

# The package has no address of its own yet: ".invalid" is the top-level
# domain reserved for names that never resolve. Put a real contact in
# debian/control and debian/changelog once the project has one.
set(NUMERELLA_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/debian)
if(NUMERELLA_INSTALL_DOCS)
  set(NUMERELLA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/numerella)
  configure_file(${NUMERELLA_DEBIAN_DIR}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog COPYONLY)
  numerella_gzip(numerella_changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
  install(FILES ${NUMERELLA_DEBIAN_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${NUMERELLA_DOC_DIR})
endif()
