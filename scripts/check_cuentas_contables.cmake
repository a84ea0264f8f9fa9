# Checks that every account of the chart the program posts to or stores is named in one place:
# no source outside src/data/CuentasContables.* (and the migrations, which load the chart) writes
# an account's number, neither as a text ("143010001", '110505001', a sub-account "519505", the
# prefix "24080100") nor as a number of nine digits (511095001); it takes it from
# CuentasContables. Only the classes that books carry (1 to 7) are looked for. A line at a time;
# comments are skipped.
# Run by CTest (test "cuentas_contables"):  cmake -DSOURCE_DIR=<source> -P check_cuentas_contables.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_cuentas_contables: SOURCE_DIR is required")
endif()

set(patrones
  "[\"'][1-7][0-9][0-9][0-9][0-9][0-9]([0-9][0-9]|[0-9][0-9][0-9])?[\"']"
  "(^|[^0-9.A-Za-z_])[1-7][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]($|[^0-9.])")

file(GLOB_RECURSE fuentes RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(faltas "")
foreach(fuente IN LISTS fuentes)
  if(fuente MATCHES "^src/data/CuentasContables\\.")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${fuente}" lineas REGEX "[1-7][0-9][0-9][0-9][0-9][0-9]")
  foreach(linea IN LISTS lineas)
    string(STRIP "${linea}" linea)
    if(linea MATCHES "^//")
      continue()
    endif()
    foreach(patron IN LISTS patrones)
      if(linea MATCHES "${patron}")
        string(APPEND faltas "\n  ${fuente}: ${linea}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faltas)
  message(FATAL_ERROR "check_cuentas_contables: an account of the chart is written outside "
                      "CuentasContables; name it there and take it from there:${faltas}")
endif()
message(STATUS "check_cuentas_contables: every account comes from CuentasContables")
