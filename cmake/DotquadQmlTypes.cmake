# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# A QML module's type description, written at build time by Qt's type registrar from the meta
# types moc reads out of the library's headers. Nothing is loaded, so an instrumented or
# cross-compiled library gets one as well.
#
#   dotquad_qml_types(<target> URI <module> VERSION <major>.<minor> OUTPUT <file>
#                     [QT5_DEPENDENCIES "<module> <version>"...])
#
# QT5_DEPENDENCIES are the modules the description names as imported with it on Qt 5 (as the
# qmldir's depends lines); Qt 5's registrar says "QtQuick 2.0" without them.
set(DOTQUAD_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(dotquad_qml_types target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;VERSION;OUTPUT" "QT5_DEPENDENCIES")
    string(REPLACE "." ";" version ${arg_VERSION})
    list(GET version 0 major)
    list(GET version 1 minor)
    set(registrations ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp)
    if(QT_MAJOR_VERSION EQUAL 5)
        # Qt 5's CMake files have no meta type step: moc writes a JSON file beside each file it
        # generates, and moc itself joins them.
        set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MOC_OPTIONS --output-json)
        get_target_property(core_library Qt5::Core LOCATION)
        get_filename_component(qt_types_dir ${core_library} DIRECTORY)
        set(qt_types_dir ${qt_types_dir}/metatypes)
        set(qt_types qt5core qt5gui qt5qml qt5quick)
        get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
        get_filename_component(qt_bin_dir ${qmake} DIRECTORY)
        find_program(DOTQUAD_QMLTYPEREGISTRAR qmltyperegistrar HINTS ${qt_bin_dir} NO_DEFAULT_PATH
                     REQUIRED)
        set(metatypes ${CMAKE_CURRENT_BINARY_DIR}/${target}_metatypes.json)
        add_custom_command(OUTPUT ${metatypes}
            COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt5::moc>
                    -DAUTOGEN_DIR=${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen
                    -DOUTPUT=${metatypes} -P ${DOTQUAD_CMAKE_DIR}/DotquadCollectMetaTypes.cmake
            DEPENDS ${target} ${DOTQUAD_CMAKE_DIR}/DotquadCollectMetaTypes.cmake
            VERBATIM)
        set(registrar ${DOTQUAD_QMLTYPEREGISTRAR})
        set(dependencies "")
        if(arg_QT5_DEPENDENCIES)
            list(JOIN arg_QT5_DEPENDENCIES "\", \"" names)
            set(dependencies_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_dependencies.json)
            file(WRITE ${dependencies_file} "[\"${names}\"]\n")
            set(dependencies --dependencies=${dependencies_file})
        endif()
    else()
        qt6_extract_metatypes(${target} OUTPUT_FILES metatypes)
        set(qt_types_dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}/metatypes)
        set(qt_types qt6core_* qt6gui_* qt6qml_* qt6quick_*)
        set(registrar Qt6::qmltyperegistrar)
        set(dependencies "")
    endif()
    set(foreign_types "")
    foreach(module IN LISTS qt_types)
        file(GLOB found ${qt_types_dir}/${module}_metatypes.json)
        if(NOT found)
            message(FATAL_ERROR "Qt's meta types ${module}_metatypes.json are not in ${qt_types_dir}")
        endif()
        list(APPEND foreign_types ${found})
    endforeach()
    list(JOIN foreign_types "," foreign_types)
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${registrar} --generate-qmltypes=${arg_OUTPUT} --import-name=${arg_URI}
                --major-version=${major} --minor-version=${minor} --foreign-types=${foreign_types}
                ${dependencies} -o ${registrations} ${metatypes}
        DEPENDS ${metatypes}
        VERBATIM)
    add_custom_target(${target}_qmltypes ALL DEPENDS ${arg_OUTPUT})
endfunction()
