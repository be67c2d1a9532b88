# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Compares the dynamic symbols that LIBRARY defines with EXPECTED: the library's exported
# classes and nothing else (the octet field, its validator and Qt's inline functions stay
# hidden), each under the version node VERSION.
# cmake -DNM=nm -DLIBRARY=libdotquad.so -DEXPECTED=exported-symbols.txt -DVERSION=DOTQUAD_1
#       -P checksymbols.cmake

execute_process(COMMAND ${NM} -DC --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(symbols "")
set(unversioned "")
foreach(line IN LISTS lines)
    # "<address> <type> <name>[@@<version>]", the name possibly with spaces
    if(line MATCHES "^[0-9a-f]+ ([A-Za-z]) (.+)$")
        set(type "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        set(version "")
        if(name MATCHES "^([^@]+)@@?([^@]+)$")
            set(name "${CMAKE_MATCH_1}")
            set(version "${CMAKE_MATCH_2}")
        endif()
        if(type STREQUAL "A" AND name STREQUAL VERSION)
            continue() # the version node itself
        endif()
        if(NOT name MATCHES "^_(_bss_start|edata|end)$")
            list(APPEND symbols "${name}")
            if(NOT version STREQUAL VERSION)
                list(APPEND unversioned "${name}")
            endif()
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)

file(STRINGS ${EXPECTED} expected)
list(SORT expected)
if(NOT symbols STREQUAL expected)
    set(extra ${symbols})
    list(REMOVE_ITEM extra ${expected})
    set(absent ${expected})
    list(REMOVE_ITEM absent ${symbols})
    message(FATAL_ERROR "exported symbols differ\n  unexpected: ${extra}\n  missing: ${absent}")
endif()
if(unversioned)
    list(REMOVE_DUPLICATES unversioned)
    message(FATAL_ERROR "not under the version node ${VERSION}: ${unversioned}")
endif()
message(STATUS "${LIBRARY} exports exactly the expected symbols, under ${VERSION}")
