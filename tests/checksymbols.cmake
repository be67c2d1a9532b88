# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Compares the dynamic symbols that LIBRARY defines with EXPECTED: the whole Dotquad class and
# nothing else (the octet field and its validator stay hidden).
# cmake -DNM=nm -DLIBRARY=libdotquad.so -DEXPECTED=exported-symbols.txt -P checksymbols.cmake

execute_process(COMMAND ${NM} -DC --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(symbols "")
foreach(line IN LISTS lines)
    # "<address> <type> <name>", the name possibly with spaces
    if(line MATCHES "^[0-9a-f]+ [A-Za-z] (.+)$")
        set(name "${CMAKE_MATCH_1}")
        if(NOT name MATCHES "^_(_bss_start|edata|end)$")
            list(APPEND symbols "${name}")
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
message(STATUS "${LIBRARY} exports exactly the expected symbols")
