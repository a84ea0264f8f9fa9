# Checks that the kind of an account of the day journal (table, counter sale, delivery, waiting)
# is known from one place: no source outside src/data/ClaseCuenta.* writes the keys that tell it
# ("MOSTRADOR", "DOMICILIO", "ESPERA", in C++ or as SQL literals), compares a kind with a number
# (tipoCuenta == 2), or compares an account's number with the numbers where the kinds begin
# (1000, 2000, 3000 and their neighbours); it asks ClaseCuenta (de, esDomicilio, esMostrador,
# esNumeroMostrador…) and takes the keys and bases from there. Printed labels that merely begin
# with those words ("DOMICILIO # 3") stay. A line at a time, without its comment.
# Run by CTest (test "clases_cuenta"):  cmake -DSOURCE_DIR=<source> -P check_clases_cuenta.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_clases_cuenta: SOURCE_DIR is required")
endif()

set(clave "(MOSTRADOR?|DOMICILIO|ESPERA)")
set(base "(1000|1001|1999|2000|2001|2999|3000)")
set(cuenta "(idmesa|[Mm]esa|[Cc]uenta|\\*n[^A-Za-z0-9_])")
set(patrones
  "\"${clave} ?\""
  "'${clave} ?%?'"
  "[Tt]ipoCuenta(\\([^)]*\\))? *(==|!=|<|>) *[0-9]"
  "[0-9] *(==|!=|<|>) *[A-Za-z_.]*[Tt]ipoCuenta"
  "${cuenta}[^;]*[-+<>=] *'?${base}[^0-9.]"
  "${cuenta}[^;]*[-+<>=] *'?${base}$"
  "[^0-9.]${base}'? *[-+<>][^;]*${cuenta}")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}"
  TEXTO "(MOSTRADO|DOMICILIO|ESPERA|[Tt]ipoCuenta|${base})"
  HOGAR "^src/data/ClaseCuenta\\." PATRONES ${patrones})

if(faltas)
  message(FATAL_ERROR "check_clases_cuenta: a source tells the kind of an account itself; ask "
                      "ClaseCuenta:${faltas}")
endif()
message(STATUS "check_clases_cuenta: the kind of an account is told in one place")
