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
        ${src}/accessibleaddress.cpp
        ${src}/accessibleaddress.h
        ${src}/accessiblefactory.cpp
        ${src}/accessiblefactory.h
        ${src}/accessibleoctet.cpp
        ${src}/accessibleoctet.h
        ${src}/addresstext.cpp
        ${src}/addresstext.h
        ${src}/dotquad.cpp
        ${src}/dotquad.h
        ${src}/dotquaddelegate.cpp
        ${src}/dotquaddelegate.h
        ${src}/dotquadexport.h
        ${src}/dotquadpart.cpp
        ${src}/dotquadpart.h
        ${src}/framevalidator.cpp
        ${src}/framevalidator.h
        ${src}/octetvalidator.cpp
        ${src}/octetvalidator.h
    )
    target_compile_definitions(${target} PRIVATE DOTQUAD_LIBRARY QT_NO_KEYWORDS)
    target_link_libraries(${target} PUBLIC Qt${QT_MAJOR_VERSION}::Widgets)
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
