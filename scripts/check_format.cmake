# Checks that every C++ source of the tree is as its own .clang-format writes it, braces on every
# body included: a file clang-format would change fails the test, named with the first lines it
# would change. The style is clang-format 16's (its version decides some layouts, and braces are
# inserted from 15 on), installed by scripts/install-deps.sh; to mend a file, run
# `clang-format-16 -i <file>`.
# Run by CTest (test "format"):  cmake -DSOURCE_DIR=<source> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_format: SOURCE_DIR is required")
endif()

find_program(CLANG_FORMAT NAMES clang-format-16 clang-format)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "check_format: clang-format 16 is not installed (scripts/install-deps.sh)")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 16\\.")
  message(FATAL_ERROR "check_format: ${CLANG_FORMAT} is not clang-format 16: ${version}")
endif()

file(GLOB_RECURSE fuentes "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
  "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp"
  "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp"
  "${SOURCE_DIR}/fuzz/*.h" "${SOURCE_DIR}/fuzz/*.cpp")
list(SORT fuentes)
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${fuentes}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE estado ERROR_VARIABLE salida)
if(NOT estado EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: error: [^\n]*" errores "${salida}")
  set(archivos "")
  foreach(error IN LISTS errores)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error:.*" "" archivo "${error}")
    list(APPEND archivos "${archivo}")
  endforeach()
  list(REMOVE_DUPLICATES archivos)
  list(LENGTH archivos cuantos)
  list(JOIN archivos "\n  " lista)
  message(FATAL_ERROR "check_format: ${cuantos} file(s) differ from .clang-format:\n  ${lista}\n"
    "(clang-format-16 -i <file> writes them as the style asks)")
endif()
list(LENGTH fuentes cuantos)
message(STATUS "check_format: ${cuantos} files as .clang-format writes them")
