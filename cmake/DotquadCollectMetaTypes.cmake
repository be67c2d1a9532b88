# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

# Joins the JSON files that moc --output-json wrote for a target into one file of meta types.
#   cmake -DMOC=… -DAUTOGEN_DIR=… -DOUTPUT=… -P DotquadCollectMetaTypes.cmake
file(GLOB_RECURSE parts ${AUTOGEN_DIR}/*.cpp.json ${AUTOGEN_DIR}/*.moc.json)
if(NOT parts)
    message(FATAL_ERROR "moc wrote no meta types under ${AUTOGEN_DIR}")
endif()
list(SORT parts)
execute_process(COMMAND ${MOC} --collect-json -o ${OUTPUT} ${parts} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "moc --collect-json failed")
endif()
