# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Installs the build into a prefix under WORK and imports the package from there; the library
# must come from that prefix too, through the module's run path where it has one. The Qt 5 and
# the Qt 6 build may share a prefix: the build's files of the package are the flavour-neutral
# ones, the same in both builds, and those of its flavour's folder.
# Arguments (-D): BUILD_DIR WORK SITE_DIR FLAVOUR LIBDIR RUNPATH PYTHON LIBRARY_NAME QUICK

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(package ${prefix}/${SITE_DIR}/dotquad)
set(common __init__.py __init__.pyi py.typed)
set(flavoured ${FLAVOUR}/__init__.py ${FLAVOUR}/__init__.pyi ${FLAVOUR}/_dotquad.pyi
              ${FLAVOUR}/_dotquad.abi3.so)
if(QUICK)
    list(APPEND flavoured ${FLAVOUR}/_dotquadquick.pyi ${FLAVOUR}/_dotquadquick.abi3.so)
endif()
foreach(file IN LISTS common flavoured)
    if(NOT EXISTS ${package}/${file})
        message(FATAL_ERROR "not installed: ${SITE_DIR}/dotquad/${file}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${package} ${package}/*)
list(REMOVE_ITEM installed ${common} ${flavoured})
if(installed)
    message(FATAL_ERROR "neither flavour-neutral nor in ${SITE_DIR}/dotquad/${FLAVOUR}, so "
                        "one Qt build's install would overwrite the other's: ${installed}")
endif()

# /proc/self/maps names the library file the dynamic loader took; the stubs must at least parse.
set(script [=[
import ast, glob, os, sys
from dotquad import Dotquad, DotquadDelegate
import dotquad
from importlib import import_module
flavour = import_module("dotquad." + sys.argv[3])
assert Dotquad is flavour.Dotquad and DotquadDelegate is flavour.DotquadDelegate, Dotquad
widgets = import_module(Dotquad.__mro__[1].__module__)
app = widgets.QApplication([])
editor = Dotquad()
editor.setTextToLineEdit("10.0.0.1")
assert editor.getTextFromLineEdit() == "10.0.0.1", editor.getTextFromLineEdit()
loaded = {line.split()[-1] for line in open("/proc/self/maps") if sys.argv[2] in line}
print(dotquad.__file__, *loaded)
assert dotquad.__file__.startswith(sys.argv[1]), dotquad.__file__
assert loaded and all(path.startswith(sys.argv[1]) for path in loaded), loaded
if sys.argv[4] == "ON":
    # The Qt Quick field's module, with the library of the field from the prefix too.
    from dotquad import DotquadField
    assert DotquadField is flavour.DotquadField, DotquadField
    assert DotquadField().mode() == DotquadField.Mode.AddressMode
    assert any("dotquadquick" in line and line.split()[-1].startswith(sys.argv[1])
               for line in open("/proc/self/maps")), "the field's library is not the prefix's"
for stub in glob.glob(os.path.join(os.path.dirname(dotquad.__file__), "**", "*.pyi"),
                      recursive=True):
    ast.parse(open(stub).read(), stub)
]=])
set(library_path --unset=LD_LIBRARY_PATH)
if(NOT RUNPATH)
    set(library_path LD_LIBRARY_PATH=${prefix}/${LIBDIR})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${library_path} PYTHONPATH=${prefix}/${SITE_DIR}
            PYTHONDONTWRITEBYTECODE=1 QT_QPA_PLATFORM=offscreen
            ${PYTHON} -c "${script}" ${prefix} ${LIBRARY_NAME} ${FLAVOUR} ${QUICK}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "the installed package does not import:\n${out}")
endif()
message(STATUS "${out}")
