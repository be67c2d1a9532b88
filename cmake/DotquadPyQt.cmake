# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# Looks for what the PyQt bindings need: Python 3 with its headers, sip-build, and the .sip
# files of the PyQt that matches QT_MAJOR_VERSION. Sets DOTQUAD_PYQT_FOUND.

# The system's PyQt belongs to the system's interpreter; a python3 earlier on PATH (pyenv, a
# virtual environment) usually lacks it.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
find_program(DOTQUAD_SIP_BUILD sip-build)

set(DOTQUAD_PYQT_FOUND FALSE)
if(Python3_Interpreter_FOUND AND Python3_Development.Module_FOUND AND DOTQUAD_SIP_BUILD)
    # Found without importing PyQt, which would start a Qt in a configure step.
    execute_process(
        COMMAND ${Python3_EXECUTABLE} -c
                "import importlib.util as u; s = u.find_spec('PyQt${QT_MAJOR_VERSION}'); print(*s.submodule_search_locations, sep=';') if s else None"
        OUTPUT_VARIABLE pyqt_dirs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    foreach(dir IN LISTS pyqt_dirs)
        if(EXISTS ${dir}/bindings/QtWidgets/QtWidgetsmod.sip)
            set(DOTQUAD_PYQT_FOUND TRUE)
        endif()
    endforeach()
endif()
