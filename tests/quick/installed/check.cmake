# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# Installs the build into a prefix and runs an application against the installed QML module:
#   cmake -DBUILD_DIR=… -DPREFIX=… -DLIBDIR=… -DQML_DIR=… -DINCLUDEDIR=… -DAPP=… -DQML_FILE=…
#         -DREADELF=… -DQT_MAJOR_VERSION=… -DPACKAGE=… -DCXX=… -P check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(module ${PREFIX}/${QML_DIR}/Dotquad)
foreach(file ${module}/qmldir ${module}/plugins.qmltypes ${module}/libdotquadquickplugin.so
             ${PREFIX}/${INCLUDEDIR}/dotquadfield.h ${PREFIX}/${INCLUDEDIR}/dotquad6field.h)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(GLOB libraries ${PREFIX}/${LIBDIR}/libdotquadquick*.so.1)
if(NOT libraries)
    message(FATAL_ERROR "the library is not installed in ${PREFIX}/${LIBDIR}")
endif()

# Neither the library nor the plugin needs QtWidgets.
foreach(binary ${libraries} ${module}/libdotquadquickplugin.so)
    execute_process(COMMAND ${READELF} -d ${binary} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "readelf failed on ${binary}")
    endif()
    if(dynamic MATCHES "Widgets")
        message(FATAL_ERROR "${binary} needs QtWidgets")
    endif()
    if(NOT dynamic MATCHES "Quick")
        message(FATAL_ERROR "${binary} does not need Qt Quick")
    endif()
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
            QML2_IMPORT_PATH=${PREFIX}/${QML_DIR} QML_IMPORT_PATH=${PREFIX}/${QML_DIR}
            --unset=LD_LIBRARY_PATH
            ${APP} ${QML_FILE} ${PREFIX}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the application failed against the installed module")
endif()

# A C++ host finds the library through the CMake package's component Quick.
set(host_build ${PREFIX}/../quickhost)
file(REMOVE_RECURSE ${host_build})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/host -B ${host_build}
            -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${PREFIX}
            -DQT_MAJOR_VERSION=${QT_MAJOR_VERSION} -DDOTQUAD_PACKAGE=${PACKAGE}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the C++ host did not configure against the installed package")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${host_build} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the C++ host did not build against the installed package")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH=${PREFIX}/${LIBDIR}
            ${host_build}/quickhost
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the C++ host failed")
endif()
