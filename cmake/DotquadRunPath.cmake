# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# A module that a host loads by path (a QML or Designer plugin, the Python extension) finds the
# library it links under its own prefix: installed outside the system's library folders, it
# carries a run path to the library folder relative to itself, so the prefix can move. In a
# system folder ld.so finds the library without one, and lintian flags a needless RUNPATH.
#
#   dotquad_install_rpath(<target> <destination>)   destination as given to install()
function(dotquad_install_rpath target destination)
    list(FIND CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES ${CMAKE_INSTALL_FULL_LIBDIR} system_libdir)
    if(NOT system_libdir EQUAL -1)
        return()
    endif()
    get_filename_component(module_dir ${destination} ABSOLUTE BASE_DIR ${CMAKE_INSTALL_PREFIX})
    file(RELATIVE_PATH module_to_libdir ${module_dir} ${CMAKE_INSTALL_FULL_LIBDIR})
    string(REGEX REPLACE "/$" "" module_to_libdir "${module_to_libdir}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${module_to_libdir}")
endfunction()
