# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Installs the build into a prefix under WORK and imports the package from there; the library
# must come from that prefix too, through the module's run path where it has one.
# Arguments (-D): BUILD_DIR WORK SITE_DIR LIBDIR RUNPATH PYTHON LIBRARY_NAME

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(package ${prefix}/${SITE_DIR}/dotquad)
foreach(file __init__.py __init__.pyi _dotquad.pyi py.typed _dotquad.abi3.so)
    if(NOT EXISTS ${package}/${file})
        message(FATAL_ERROR "not installed: ${SITE_DIR}/dotquad/${file}")
    endif()
endforeach()

# /proc/self/maps names the library file the dynamic loader took; the stubs must at least parse.
set(script [=[
import ast, glob, os, sys
from dotquad import Dotquad, DotquadDelegate
import dotquad
from importlib import import_module
widgets = import_module(Dotquad.__mro__[1].__module__)
app = widgets.QApplication([])
editor = Dotquad()
editor.setTextToLineEdit("10.0.0.1")
assert editor.getTextFromLineEdit() == "10.0.0.1", editor.getTextFromLineEdit()
loaded = {line.split()[-1] for line in open("/proc/self/maps") if sys.argv[2] in line}
print(dotquad.__file__, *loaded)
assert dotquad.__file__.startswith(sys.argv[1]), dotquad.__file__
assert loaded and all(path.startswith(sys.argv[1]) for path in loaded), loaded
for stub in glob.glob(os.path.join(os.path.dirname(dotquad.__file__), "*.pyi")):
    ast.parse(open(stub).read(), stub)
]=])
set(library_path --unset=LD_LIBRARY_PATH)
if(NOT RUNPATH)
    set(library_path LD_LIBRARY_PATH=${prefix}/${LIBDIR})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${library_path} PYTHONPATH=${prefix}/${SITE_DIR}
            PYTHONDONTWRITEBYTECODE=1 QT_QPA_PLATFORM=offscreen
            ${PYTHON} -c "${script}" ${prefix} ${LIBRARY_NAME}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "the installed package does not import:\n${out}")
endif()
message(STATUS "${out}")
