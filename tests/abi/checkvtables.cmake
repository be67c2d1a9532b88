# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Fails unless each exported class's vtable in LIBRARY has the size it had in the dump RELEASE:
# abidiff reads overrides.suppr, which would let a new virtual function through, and a new
# virtual grows the vtable while an override in an existing slot does not.
# cmake -DNM=nm -DLIBRARY=libdotquad.so.1 -DRELEASE=abi/1.0.0/libdotquad.so.1.abi
#       -P checkvtables.cmake

file(READ ${RELEASE} dump)
string(REGEX MATCHALL "<elf-symbol name='_ZTV[^']+' size='[0-9]+'" released "${dump}")
if(NOT released)
    message(FATAL_ERROR "no vtable in ${RELEASE}")
endif()
execute_process(COMMAND ${NM} -DS --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
foreach(entry IN LISTS released)
    string(REGEX REPLACE "^<elf-symbol name='([^']+)' size='([0-9]+)'$" "\\1;\\2" entry "${entry}")
    list(GET entry 0 symbol)
    list(GET entry 1 size)
    if(NOT listing MATCHES "[0-9a-f]+ ([0-9a-f]+) [A-Za-z] ${symbol}(@|\n)")
        message(FATAL_ERROR "${symbol} is missing from ${LIBRARY}")
    endif()
    math(EXPR now "0x${CMAKE_MATCH_1}")
    if(NOT now EQUAL size)
        message(FATAL_ERROR "${symbol} is ${now} bytes in ${LIBRARY}, ${size} in ${RELEASE}")
    endif()
    message(STATUS "${symbol}: ${now} bytes, as released")
endforeach()
