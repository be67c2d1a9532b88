# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Fails unless each exported class's vtable in LIBRARY has the size it had in every released
# dump of it, RELEASES/<release>/NAME.abi: abidiff reads overrides.suppr, which would let a new
# virtual function through, and a new virtual grows the vtable while an override in an existing
# slot does not. Every release is read, since a class that came after 1.0 (DotquadDelegate, in
# 1.1) is in the later dumps only.
# cmake -DNM=nm -DLIBRARY=libdotquad.so.1 -DRELEASES=abi -DNAME=libdotquad.so.1
#       -P checkvtables.cmake

file(GLOB dumps ${RELEASES}/*/${NAME}.abi)
if(NOT dumps)
    message(FATAL_ERROR "no ${NAME}.abi under ${RELEASES}")
endif()
execute_process(COMMAND ${NM} -DS --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
foreach(release IN LISTS dumps)
    file(READ ${release} dump)
    string(REGEX MATCHALL "<elf-symbol name='_ZTV[^']+' size='[0-9]+'" released "${dump}")
    if(NOT released)
        message(FATAL_ERROR "no vtable in ${release}")
    endif()
    foreach(entry IN LISTS released)
        string(REGEX REPLACE "^<elf-symbol name='([^']+)' size='([0-9]+)'$" "\\1;\\2" entry
                             "${entry}")
        list(GET entry 0 symbol)
        list(GET entry 1 size)
        if(NOT listing MATCHES "[0-9a-f]+ ([0-9a-f]+) [A-Za-z] ${symbol}(@|\n)")
            message(FATAL_ERROR "${symbol} is missing from ${LIBRARY}")
        endif()
        math(EXPR now "0x${CMAKE_MATCH_1}")
        if(NOT now EQUAL size)
            message(FATAL_ERROR "${symbol} is ${now} bytes in ${LIBRARY}, ${size} in ${release}")
        endif()
        message(STATUS "${symbol}: ${now} bytes, as in ${release}")
    endforeach()
endforeach()
