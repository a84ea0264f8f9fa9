# Checks that a payment that paid the tip or a delivery's charge, rather than the sale, is known
# from one place: the concept of its row, asked through PagoCuenta::pagaPropina(). No source outside
# src/data/PagoCuenta.* tells it by a word of a text: it does not search a text for "propina" or
# "domicilio" (contains, startsWith, endsWith, indexOf, a regular expression, in any letter case),
# nor for the concepts' names, match those words with LIKE in SQL (literal or bound "%…%"), or
# compare a payment's description with a text that holds them. A means named "Bono propina" or
# "Pago contra domicilio" pays the sale. A line at a time, without its comment.
# Run by CTest (test "propinas"):  cmake -DSOURCE_DIR=<source> -P check_propinas.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_propinas: SOURCE_DIR is required")
endif()

set(palabra "([Pp][Rr][Oo][Pp][Ii][Nn][Aa]|[Dd][Oo][Mm][Ii][Cc][Ii][Ll][Ii][Oo])")
set(busca "(contains|startsWith|endsWith|indexOf|lastIndexOf)")
set(patrones
  "\\.${busca}\\([^;)]*\"[^\"]*${palabra}"
  "\\.${busca}\\([^;)]*k[A-Za-z]*(Propina|Domicilio)"
  "QRegularExpression[^;]*${palabra}"
  "[Ll][Ii][Kk][Ee] *'[^']*${palabra}"
  "\"%[^\"]*${palabra}[^\"]*%\""
  "[Dd]escripcion(\\(\\))? *(==|!=)[^;]*${palabra}"
  "[Dd]escripcion(\\(\\))?\\.compare\\([^;]*${palabra}")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}"
  TEXTO "${palabra}"
  HOGAR "^src/data/PagoCuenta\\." PATRONES ${patrones})

if(faltas)
  message(FATAL_ERROR "check_propinas: a source tells a tip or delivery charge by a word of a "
                      "text; ask PagoCuenta::pagaPropina:${faltas}")
endif()
message(STATUS "check_propinas: a tip or delivery charge is told in one place")
