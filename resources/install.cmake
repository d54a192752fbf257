# What `cmake --install` puts under the prefix, and the Debian package made of it
# (`cpack -G DEB`). Only the program, its desktop files and the Python module are
# installed: the static libraries and the tests stay in the build tree.
include(GNUInstallDirs)

set(MIRELTO_APP_ID org.pelmorin.Mirelto)
set(MIRELTO_LICENSE GPL-3.0-or-later)
set(MIRELTO_MAINTAINER "Mirelto developers <mirelto@example.org>" CACHE STRING
    "Maintainer named in the Debian package")
string(REGEX REPLACE "/+$" "" _mirelto_web "${MIRELTO_WEB_ADDRESS}")
set(MIRELTO_SCREENSHOT_URL "${_mirelto_web}/docs/screenshot.png")

set(_res ${CMAKE_CURRENT_LIST_DIR})
set(_gen ${CMAKE_BINARY_DIR}/resources)
# The release list of the changelog (resources/changelog.cmake), newest first.
set(MIRELTO_APPSTREAM_RELEASES)
foreach(_release IN LISTS MIRELTO_RELEASES)
  string(REPLACE "=" ";" _release "${_release}")
  list(GET _release 0 _v)
  list(GET _release 1 _d)
  string(APPEND MIRELTO_APPSTREAM_RELEASES "    <release version=\"${_v}\" date=\"${_d}\">\n")
  if(MIRELTO_RELEASE_NOTES_${_v})
    string(APPEND MIRELTO_APPSTREAM_RELEASES "      <description>\n        <ul>\n")
    foreach(_item IN LISTS MIRELTO_RELEASE_NOTES_${_v})
      string(REPLACE "&" "&amp;" _item "${_item}")
      string(REPLACE "<" "&lt;" _item "${_item}")
      string(REPLACE ">" "&gt;" _item "${_item}")
      string(REPLACE "${MIRELTO_CHANGELOG_SEMICOLON}" ";" _item "${_item}")
      string(APPEND MIRELTO_APPSTREAM_RELEASES "          <li>${_item}</li>\n")
    endforeach()
    string(APPEND MIRELTO_APPSTREAM_RELEASES "        </ul>\n      </description>\n")
  endif()
  string(APPEND MIRELTO_APPSTREAM_RELEASES "    </release>\n")
endforeach()
string(REGEX REPLACE "\n$" "" MIRELTO_APPSTREAM_RELEASES "${MIRELTO_APPSTREAM_RELEASES}")
configure_file(${_res}/${MIRELTO_APP_ID}.metainfo.xml.in ${_gen}/${MIRELTO_APP_ID}.metainfo.xml @ONLY)
# Manual pages and the changelog go compressed, as Debian keeps them; -n leaves the name
# and time out, so that the same sources give the same bytes.
foreach(_page IN ITEMS mirelto.1 mirelto-batch.1)
  configure_file(${_res}/${_page}.in ${_gen}/${_page} @ONLY)
endforeach()
foreach(_file IN ITEMS ${_gen}/mirelto.1 ${_gen}/mirelto-batch.1 ${_res}/changelog)
  get_filename_component(_name ${_file} NAME)
  execute_process(COMMAND gzip -9n -c ${_file} OUTPUT_FILE ${_gen}/${_name}.gz RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "gzip cannot compress ${_file}")
  endif()
endforeach()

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
install(FILES ${_gen}/mirelto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_gen}/mirelto-batch.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT batch)
# Every package carries the changelog and the copyright under its own name, as Debian asks.
get_property(MIRELTO_PYTHON_RENDER_BUILT GLOBAL PROPERTY MIRELTO_PYTHON_RENDER_BUILT)
set(_component_packages program=mirelto batch=mirelto-batch)
if(MIRELTO_PYTHON_BUILT)
  list(APPEND _component_packages python=python3-mirelto)
  if(MIRELTO_PYTHON_RENDER_BUILT)
    list(APPEND _component_packages python_render=python3-mirelto-render)
  endif()
endif()
foreach(_component_package IN LISTS _component_packages)
  string(REPLACE "=" ";" _cp "${_component_package}")
  list(GET _cp 0 _component)
  list(GET _cp 1 _package)
  install(FILES ${_gen}/changelog.gz ${_res}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package}
          COMPONENT ${_component})
  # What lintian reports of it that is no fault, each with why (resources/lintian).
  if(EXISTS ${_res}/lintian/${_package})
    install(FILES ${_res}/lintian/${_package} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            COMPONENT ${_component})
  endif()
endforeach()
# The mystery cells of the guide's exercises, and beside them the teachers' note with their
# passwords and answers, which the program never shows.
install(FILES ${_res}/cells/mystery-cell-a.txt ${_res}/cells/mystery-cell-b.txt ${_res}/cells/teachers-note.html
        ${_res}/cells/teachers-note_de.html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mirelto/cells)
# The guide, also built into the program, as a page that the About text points at and that
# a browser opens without the program.
install(FILES ${_res}/guide/guide.html ${_res}/guide/guide_de.html DESTINATION ${CMAKE_INSTALL_DATADIR}/mirelto/guide)

# The browser page, built beside the program (scripts/setup.sh web puts it in build/web),
# for a teacher to copy onto any static web host as it is.
set(MIRELTO_WEB_PAGE "" CACHE PATH "A built browser page (build/web): tested in Chromium and installed")
if(MIRELTO_WEB_PAGE)
  foreach(_page_file IN ITEMS index.html app.js lab_runner.js lab_worker.js style.css mirelto.js mirelto.wasm)
    if(NOT EXISTS ${MIRELTO_WEB_PAGE}/${_page_file})
      message(FATAL_ERROR "MIRELTO_WEB_PAGE ${MIRELTO_WEB_PAGE} lacks ${_page_file}; build it with bash scripts/setup.sh web --no-serve")
    endif()
    install(FILES ${MIRELTO_WEB_PAGE}/${_page_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/mirelto/web)
  endforeach()
endif()

# The packages, cut to their users: the window (mirelto), the command-line runner
# (mirelto-batch: no widgets, charts or media, so a cluster node that only computes
# installs no desktop), and the Python module (python3-mirelto). Debian ships a Python
# module in a python3-<name> package of its own; it carries the model itself, so it needs
# neither of the others.
set(CPACK_PACKAGE_VENDOR Pelmorin)
set(CPACK_PACKAGE_CONTACT "${MIRELTO_MAINTAINER}")
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put that one line above every
# package's description; each first line below is its own package's summary.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRELTO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIRELTO_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Strips what dh_strip strips beyond the symbols (the compiler's .comment and .note).
set(CPACK_PRE_BUILD_SCRIPTS ${_res}/strip-package.cmake)
set(CPACK_MIRELTO_STRIP "${CMAKE_STRIP}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program batch)
set(_same "(= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME mirelto)
set(CPACK_DEBIAN_PROGRAM_FILE_NAME DEB-DEFAULT)
# The window brings the command-line runner, which its manual page and AppStream entry
# name as part of the program. The Python module only comes recommended (apt installs a
# Recommends unless told not to): the window itself never starts Python.
# Qt's own catalogues (qtbase_de.qm, ...) speak the standard buttons and dialogs in the
# user's language; the program's are built in.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "mirelto-batch ${_same}, qt6-translations-l10n")
# Wrapped as a Debian description is (CPack indents every line).
string(JOIN "\n" CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "teaching simulator of one visual neuron"
    "Mirelto shows how an antagonistic receptive field (an ON centre with an OFF"
    "surround, or the reverse) follows from four dendritic parameters, lets you lay"
    "a circular spot or a grating over that field, and computes the neuron's"
    "response to the stimulus as a peri-stimulus time histogram (PSTH). A built-in"
    "experiment plots the average spike frequency against the radius of a growing"
    "stimulus."
    "."
    "It records spike trains drawn from the response (raster, spike PSTH, counts,"
    "Fano factor, clicks to listen to), measures tuning curves of the stimulus"
    "size, spatial frequency, position and orientation, maps the receptive field"
    "with flashed spots, and keeps results side by side in a comparison window."
    "Teachers give students mystery cells whose field a password reveals; the user"
    "guide explains every page and has exercises."
    "."
    "It is meant for students, teachers and scientists of neuroscience, biophysics,"
    "biomedical engineering and artificial intelligence.")

set(CPACK_DEBIAN_BATCH_PACKAGE_NAME mirelto-batch)
set(CPACK_DEBIAN_BATCH_FILE_NAME DEB-DEFAULT)
string(JOIN "\n" CPACK_COMPONENT_BATCH_DESCRIPTION
    "visual neuron simulator for the command line and clusters"
    "mirelto-batch computes the neuron of Mirelto, the teaching simulator of one"
    "visual neuron, without a window: from a parameter file it writes the"
    "peri-stimulus time histogram (PSTH), the variable-radius experiment, the"
    "pictures, spike trains and their clicks as sound, tuning curves of the"
    "stimulus size, spatial frequency, position and orientation, and the map of"
    "the receptive field, with the same numbers as the window; the response to"
    "stimuli that change in time (flickering spots and annuli, drifting and"
    "counter-phase gratings, moving bars) with its harmonics; and a whole class's"
    "mystery cells with their answer key."
    "."
    "Sweeps compute every combination of varied parameters on all cores, or in"
    "shards on the machines of a batch system. It needs no display and installs no"
    "desktop libraries.")

if(MIRELTO_PYTHON_BUILT)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-mirelto)
  set(CPACK_DEBIAN_PYTHON_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for this Python's ABI only.
  set(_python "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${MIRELTO_NEXT_PYTHON_MINOR})")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${_python}, python3-numpy")
  string(JOIN "\n" CPACK_COMPONENT_PYTHON_DESCRIPTION
      "Python module of the Mirelto visual neuron simulator"
      "The Python module mirelto computes the receptive field, the stimulus, the"
      "peri-stimulus time histogram (PSTH), the variable-radius experiment, spike"
      "trains, tuning curves of the stimulus size, spatial frequency, position and"
      "orientation, the map of the receptive field and the response to stimuli that"
      "change in time of Mirelto as numpy arrays, with the same model as the"
      "program, and runs parameter sweeps locally or as"
      "tasks on a Dask cluster. It is typed: mypy checks scripts that use it.")
  # The pictures' renderer, where it is a module of its own (mirelto_python_picture_module
  # in python/CMakeLists.txt), goes into a package of its own that python3-mirelto only
  # recommends: a computing node needs no Qt Gui.
  if(MIRELTO_PYTHON_RENDER_BUILT)
    list(APPEND CPACK_COMPONENTS_ALL python_render)
    set(CPACK_DEBIAN_PYTHON_RENDER_PACKAGE_NAME python3-mirelto-render)
    set(CPACK_DEBIAN_PYTHON_RENDER_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PYTHON_RENDER_PACKAGE_SECTION python)
    set(CPACK_DEBIAN_PYTHON_RENDER_PACKAGE_DEPENDS "python3-mirelto ${_same}, ${_python}")
    set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-mirelto-render ${_same}")
    string(JOIN "\n" CPACK_COMPONENT_PYTHON_RENDER_DESCRIPTION
        "pictures for the Python module of the Mirelto neuron simulator"
        "The renderer that draws the pictures of the Python module mirelto (the"
        "receptive field and the stimulus as RGB arrays), loaded on their first use."
        "It needs Qt Gui, which the module's computations do not.")
  endif()
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "python3-mirelto ${_same}")
endif()
include(CPack)
