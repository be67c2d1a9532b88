# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Installs the build into a prefix under WORK, checks what landed there, and builds and runs
# the host in this folder twice: through find_package and through pkg-config.
# Arguments (-D): BUILD_DIR WORK LIBDIR INCLUDEDIR PACKAGE PC_NAME LIBRARY_NAME VERSION CXX
#                 DESIGNER_PLUGIN (path in the prefix, or empty) TRANSLATION (likewise)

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
if(NOT headers STREQUAL "dotquad.h;dotquaddelegate.h;dotquadexport.h")
    message(FATAL_ERROR "installed headers: ${headers}; only the public ones belong there")
endif()
expect(${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}Config.cmake)
expect(${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}ConfigVersion.cmake)
expect(${LIBDIR}/pkgconfig/${PC_NAME}.pc)
foreach(path ${DESIGNER_PLUGIN} ${TRANSLATION})
    expect(${path})
endforeach()

set(host_env ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)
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
