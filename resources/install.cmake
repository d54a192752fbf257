# What `cmake --install` puts under the prefix, and the Debian package made of it
# (`cpack -G DEB`). Only the program, its desktop files and the Python module are
# installed: the static libraries and the tests stay in the build tree.
include(GNUInstallDirs)

set(MIRELTO_APP_ID org.pelmorin.Mirelto)
set(MIRELTO_LICENSE GPL-3.0-or-later)
set(MIRELTO_RELEASE_DATE 2021-06-27)
set(MIRELTO_MAINTAINER "Mirelto developers <mirelto@example.org>" CACHE STRING
    "Maintainer named in the Debian package")
string(REGEX REPLACE "/+$" "" _mirelto_web "${MIRELTO_WEB_ADDRESS}")
set(MIRELTO_SCREENSHOT_URL "${_mirelto_web}/docs/screenshot.png")

set(_res ${CMAKE_CURRENT_LIST_DIR})
set(_gen ${CMAKE_BINARY_DIR}/resources)
configure_file(${_res}/${MIRELTO_APP_ID}.metainfo.xml.in ${_gen}/${MIRELTO_APP_ID}.metainfo.xml @ONLY)
configure_file(${_res}/mirelto.1.in ${_gen}/mirelto.1 @ONLY)

# The build tree keeps its own name for the program; installed, it is `mirelto`.
install(PROGRAMS $<TARGET_FILE:neuron> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME mirelto)
# install(PROGRAMS) leaves stripping to us: `cmake --install --strip` and the package.
install(CODE "if(CMAKE_INSTALL_DO_STRIP AND NOT \"${CMAKE_STRIP}\" STREQUAL \"\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mirelto\")
endif()")
install(FILES ${_res}/${MIRELTO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_gen}/${MIRELTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_res}/icons/${MIRELTO_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNGs are rendered from the SVG once and kept (rsvg-convert -w N -h N), so building
# needs no SVG renderer.
foreach(size IN ITEMS ${MIRELTO_ICON_SIZES})
  install(FILES ${_res}/icons/${MIRELTO_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MIRELTO_APP_ID}.png)
endforeach()
install(FILES ${_gen}/mirelto.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The mystery cells of the guide's exercises, and beside them the teachers' note with their
# passwords and answers, which the program never shows.
install(FILES ${_res}/cells/mystery-cell-a.txt ${_res}/cells/mystery-cell-b.txt ${_res}/cells/teachers-note.html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mirelto/cells)

set(CPACK_PACKAGE_NAME mirelto)
set(CPACK_PACKAGE_VENDOR Pelmorin)
set(CPACK_PACKAGE_CONTACT "${MIRELTO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of one visual neuron")
# Wrapped as a Debian description is (CPack indents every line).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Mirelto shows how an antagonistic receptive field (an ON centre with an OFF"
    "surround, or the reverse) follows from four dendritic parameters, lets you lay"
    "a circular spot or a grating over that field, and computes the neuron's"
    "response to the stimulus as a peri-stimulus time histogram (PSTH). A built-in"
    "experiment plots the average spike frequency against the radius of a growing"
    "stimulus."
    "."
    "It is meant for students, teachers and scientists of neuroscience, biophysics,"
    "biomedical engineering and artificial intelligence.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRELTO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIRELTO_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# Two packages: the program (mirelto) and the Python module (python3-mirelto). The module
# needs Python and numpy, which the desktop program has no use for, and Debian ships a
# Python module in a python3-<name> package of its own. The module carries the model
# itself, so it does not need the program's package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME mirelto)
set(CPACK_DEBIAN_PROGRAM_FILE_NAME DEB-DEFAULT)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
if(MIRELTO_PYTHON_BUILT)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-mirelto)
  set(CPACK_DEBIAN_PYTHON_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for this Python's ABI only.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${MIRELTO_NEXT_PYTHON_MINOR}), python3-numpy")
  # CPack puts the package summary above it.
  string(JOIN "\n" CPACK_COMPONENT_PYTHON_DESCRIPTION
      "The Python module mirelto computes the receptive field, the stimulus, the"
      "peri-stimulus time histogram (PSTH) and the variable-radius experiment of"
      "Mirelto as numpy arrays, with the same model as the program, and runs"
      "parameter sweeps locally or as tasks on a Dask cluster.")
endif()
include(CPack)
