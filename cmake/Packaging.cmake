# The Debian package: `cpack -G DEB` in a Release build tree makes
# amberstrand_<version>_amd64.deb of what `cmake --install` puts under /usr.
# Its dependencies are what dpkg-shlibdeps finds the programs and the module
# linked against, plus what they load by path at run time.
#
# cmake --install puts both programs into bin/ of the prefix, the Nautilus
# module into Nautilus's extension folder, the desktop entry, the program's icon
# and the emblems under share/, and the package's copyright and change log into
# share/doc/amberstrand. The version the daemon logs at start and writes into
# its commits, and the package's, come from project(). Loaded by path: Qt's
# platform plugins and the icon font.
set(AMBERSTRAND_PACKAGE_MAINTAINER "Amberstrand developers <packages@amberstrand.invalid>"
  CACHE STRING "Maintainer named in the Debian package (\"Name <address>\")")

# A Debian package carries its copyright notice and its change log in its
# documentation folder.
string(TIMESTAMP AMBERSTRAND_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
  ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/packaging/changelog
  OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  RESULT_VARIABLE _gzip_result)
if(NOT _gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip of the package's change log failed: ${_gzip_result}")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
  ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME amberstrand)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "keeps folders in two-way sync with libraries on a file server")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "amberstrand-client is a desktop client (Qt 6) that keeps the user's server
accounts, lists their libraries and syncs them into folders through
amberstrand-daemon, the background program that commits local changes,
uploads them and downloads the server's, optionally encrypting a library
before it leaves the computer. A Nautilus module badges the files of synced
libraries with their sync state and adds the client's commands to their
context menu.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AMBERSTRAND_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by path or by name, so no library link names them: Qt's platform
# plugins, and the icon font the client paints its symbols with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-font-awesome")
# The system's certificate authorities, which the client hands the daemon;
# xdg-open for the files and pages the client opens.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
