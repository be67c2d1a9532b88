# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Installs the build into a prefix under WORK, checks what landed there, and builds and runs
# the host in this folder three times: through find_package, through pkg-config and through
# the qmake module.
# Arguments (-D): BUILD_DIR WORK LIBDIR INCLUDEDIR PACKAGE PC_NAME LIBRARY_NAME VERSION CXX
#                 DESIGNER_PLUGIN (path in the prefix, or empty) TRANSLATION (likewise)
#                 FORM_LOADER (a QUiLoader program, with DESIGNER_PLUGIN) FORM
#                 QMAKE QMAKE_MODULE_DIR (in the prefix) MAKE

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect path)
    if(NOT EXISTS "${prefix}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file ${LIBRARY_NAME} ${LIBRARY_NAME}.1 ${LIBRARY_NAME}.${VERSION})
    expect(${LIBDIR}/${file})
endforeach()
file(GLOB headers RELATIVE ${prefix}/${INCLUDEDIR} ${prefix}/${INCLUDEDIR}/*)
list(SORT headers)
if(NOT headers STREQUAL "dotquad.h;dotquad6.h;dotquaddelegate.h;dotquadexport.h")
    message(FATAL_ERROR "installed headers: ${headers}; only the public ones belong there")
endif()
expect(${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}Config.cmake)
expect(${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}ConfigVersion.cmake)
expect(${LIBDIR}/pkgconfig/${PC_NAME}.pc)
expect(${QMAKE_MODULE_DIR}/qt_lib_dotquad.pri)
foreach(path ${DESIGNER_PLUGIN} ${TRANSLATION})
    expect(${path})
endforeach()

set(host_env ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)

# Designer's way in: only the plugin path names the prefix, and the plugin finds the library.
if(DESIGNER_PLUGIN)
    get_filename_component(plugin_path ${prefix}/${DESIGNER_PLUGIN} DIRECTORY)
    get_filename_component(plugin_path ${plugin_path} DIRECTORY)
    run(${host_env} --unset=LD_LIBRARY_PATH QT_PLUGIN_PATH=${plugin_path} ${FORM_LOADER} ${FORM}
        ${prefix})
    message(STATUS "QUiLoader with QT_PLUGIN_PATH=${plugin_path}: ${out}")
endif()
set(here ${CMAKE_CURRENT_LIST_DIR})

run(${CMAKE_COMMAND} -S ${here} -B ${WORK}/cmake-host -DCMAKE_PREFIX_PATH=${prefix}
    -DDOTQUAD_PACKAGE=${PACKAGE} -DCMAKE_CXX_COMPILER=${CXX})
run(${CMAKE_COMMAND} --build ${WORK}/cmake-host)
run(${host_env} ${WORK}/cmake-host/host)
message(STATUS "find_package(${PACKAGE}) host: ${out}")

run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig
    pkg-config --cflags --libs ${PC_NAME})
separate_arguments(flags UNIX_COMMAND "${out}")
run(${CXX} ${here}/main.cpp ${flags} -o ${WORK}/pkg-config-host)
run(${host_env} LD_LIBRARY_PATH=${prefix}/${LIBDIR} ${WORK}/pkg-config-host)
message(STATUS "pkg-config ${PC_NAME} host: ${out}")

# qmake reads the modules in mkspecs/modules under each folder of QMAKEPATH.
string(REGEX REPLACE "/mkspecs/modules$" "" qmakepath ${QMAKE_MODULE_DIR})
if(qmakepath STREQUAL QMAKE_MODULE_DIR)
    message(FATAL_ERROR "the qmake module's folder ${QMAKE_MODULE_DIR} is no mkspecs/modules")
endif()
set(qmake_host ${WORK}/qmake-host)
file(MAKE_DIRECTORY ${qmake_host})
run(${CMAKE_COMMAND} -E chdir ${qmake_host}
    ${CMAKE_COMMAND} -E env QMAKEPATH=${prefix}/${qmakepath} ${QMAKE} ${here}/host.pro)
# A module file that points elsewhere, at a system-wide install, would build the host too.
# qmake writes an include path near the build folder relative to it.
file(STRINGS ${qmake_host}/Makefile paths REGEX "^(INCPATH|LIBS) ")
string(REPLACE ";" "\n" paths "${paths}")
file(RELATIVE_PATH include_from_host ${qmake_host} ${prefix}/${INCLUDEDIR})
string(FIND "${paths} " " -I${prefix}/${INCLUDEDIR} " absolute_include)
string(FIND "${paths} " " -I${include_from_host} " relative_include)
string(FIND "${paths} " " ${prefix}/${LIBDIR}/${LIBRARY_NAME} " library)
if((absolute_include EQUAL -1 AND relative_include EQUAL -1) OR library EQUAL -1)
    message(FATAL_ERROR "the qmake host does not use the prefix's header and library:\n${paths}")
endif()
run(${MAKE} -C ${qmake_host})
run(${host_env} ${qmake_host}/host)
message(STATUS "qmake QT += dotquad host: ${out}")
