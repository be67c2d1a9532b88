# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Builds the library alone under each given compiler and build type and runs exported_symbols
# there: builds that do not inline are where Qt's inline functions would leak into the exports.
# Arguments (-D): SOURCE_DIR WORK QT_MAJOR_VERSION BUILDS, a list of COMPILER:TYPE (TYPE may be
# empty for no build type)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\n${out}")
    endif()
endfunction()

foreach(build IN LISTS BUILDS)
    string(REGEX MATCH "^([^:]+):(.*)$" matched "${build}")
    set(compiler "${CMAKE_MATCH_1}")
    set(type "${CMAKE_MATCH_2}")
    get_filename_component(name "${compiler}" NAME)
    if(type STREQUAL "")
        set(dir "${WORK}/${name}-none")
    else()
        set(dir "${WORK}/${name}-${type}")
    endif()
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -DCMAKE_CXX_COMPILER=${compiler}
        -DCMAKE_BUILD_TYPE=${type} -DQT_MAJOR_VERSION=${QT_MAJOR_VERSION}
        -DDOTQUAD_BUILD_EXAMPLES=OFF -DDOTQUAD_BUILD_DESIGNER_PLUGIN=OFF
        -DDOTQUAD_BUILD_TRANSLATIONS=OFF -DDOTQUAD_BUILD_DOCS=OFF)
    run(${CMAKE_COMMAND} --build ${dir} --target dotquad)
    run(${CMAKE_CTEST_COMMAND} --test-dir ${dir} -R "^exported_symbols$" --output-on-failure)
    message(STATUS "${name}, build type '${type}': exports as expected")
endforeach()
