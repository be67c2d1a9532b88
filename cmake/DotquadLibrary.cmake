# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# The library's one definition: the real target and the ABI test's copy built as 1.0 was
# are made here, so a source added once is in both.
#
#   dotquad_library(<target> [VERSION_SCRIPT])
#
# VERSION_SCRIPT links with src/dotquad.map, as every build since 1.1; without it the symbols
# carry no version, as 1.0's did.
set(DOTQUAD_LIBRARY_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src)

function(dotquad_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "VERSION_SCRIPT" "" "")
    set(src ${DOTQUAD_LIBRARY_SOURCE_DIR})
    add_library(${target} SHARED
        ${src}/dotquad.cpp
        ${src}/dotquad.h
        ${src}/dotquad6.cpp
        ${src}/dotquad6.h
        ${src}/dotquaddelegate.cpp
        ${src}/dotquaddelegate.h
        ${src}/dotquadexport.h
        ${src}/internal/accessibility/accessibility.cpp
        ${src}/internal/accessibility/accessibleaddress.cpp
        ${src}/internal/accessibility/accessibleaddress.h
        ${src}/internal/accessibility/accessibleipv6address.cpp
        ${src}/internal/accessibility/accessibleipv6address.h
        ${src}/internal/accessibility/accessibleoctet.cpp
        ${src}/internal/accessibility/accessibleoctet.h
        ${src}/internal/dotquad6private.cpp
        ${src}/internal/dotquad6private.h
        ${src}/internal/dotquadpart.cpp
        ${src}/internal/dotquadpart.h
        ${src}/internal/dotquadprivate.cpp
        ${src}/internal/dotquadprivate.h
        ${src}/internal/editorframe.cpp
        ${src}/internal/editorframe.h
        ${src}/internal/fieldclipboard.cpp
        ${src}/internal/groupfield.cpp
        ${src}/internal/groupfield.h
    )
    target_include_directories(${target} PRIVATE ${src} ${src}/internal)
    target_compile_definitions(${target} PRIVATE DOTQUAD_LIBRARY QT_NO_KEYWORDS)
    target_link_libraries(${target} PUBLIC Qt${QT_MAJOR_VERSION}::Widgets Qt${QT_MAJOR_VERSION}::Network PRIVATE dotquad_model dotquad_validator)
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        OUTPUT_NAME dotquad${DOTQUAD_SUFFIX}
    )
    if(arg_VERSION_SCRIPT)
        set_target_properties(${target} PROPERTIES LINK_DEPENDS ${src}/dotquad.map)
        target_link_options(${target} PRIVATE -Wl,--version-script=${src}/dotquad.map)
    endif()
endfunction()
