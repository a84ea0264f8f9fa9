# Checks that each replicated table listed below has one writer: no source outside that writer
# writes a statement that adds, changes or deletes its rows (INSERT INTO, UPDATE, DELETE FROM, in
# any letter case; an updatable recordset or a bulk copy over it; the generic announced change
# or deletion given its name), nor queues an outbox row of its table code
# (DAO_Comunicaciones::<code>). The writer queues the notice in the transaction of the write it
# announces, so a write and its notice cannot part. A line at a time, without its comment: a
# statement split between two lines of code is not seen.
# Run by CTest (test "escritores"):  cmake -DSOURCE_DIR=<source> -P check_escritores.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_escritores: SOURCE_DIR is required")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")

# The name in any letter case, as a regular expression.
function(sin_caja resultado texto)
  string(LENGTH "${texto}" n)
  math(EXPR ultimo "${n} - 1")
  set(patron "")
  foreach(i RANGE ${ultimo})
    string(SUBSTRING "${texto}" ${i} 1 letra)
    string(TOUPPER "${letra}" mayuscula)
    string(TOLOWER "${letra}" minuscula)
    if(mayuscula STREQUAL minuscula)
      string(APPEND patron "${letra}")
    else()
      string(APPEND patron "[${mayuscula}${minuscula}]")
    endif()
  endforeach()
  set(${resultado} "${patron}" PARENT_SCOPE)
endfunction()

sin_caja(insert "INSERT")
sin_caja(into "INTO")
sin_caja(update "UPDATE")
sin_caja(delete "DELETE")
sin_caja(from "FROM")

# Each finished writer: the table, its outbox code, and the files of its home.
set(escritores "COMANDAS|Comandas|^src/domain/DiarioComandas\\."
                "CXPG|Cxpg|^src/domain/LibroCxPg\\."
                "RVENT|Rvent|^src/domain/ResumenDiario\\."
                "ACOMPANAMIENTOS|Acompanamientos|^src/domain/DiarioAcompanamientos\\."
                "CORRECCIONES|Correcciones|^src/domain/LibroCorrecciones\\."
                "KONTA|Konta|^src/domain/LibroKonta\\."
                "MOVINV|MovInv|^src/stock/LibroMovInv\\."
                "MOVINVHOY|MovInv|^src/stock/LibroMovInv\\."
                "MOVINV2|MovInv|^src/stock/LibroMovInv\\."
                "PW|Pw|^src/data/EscrituraPw\\."
                "COMANCYG|Comancyg|^src/domain/EscrituraComanCyG\\."
                "TERCEROS|Terceros|^src/parties/DAO_Terceros\\."
                "COSTOS|Costos|^src/recipes/DAO_Costos\\."
                "ENTREFECTIVO|EntrEfectivo|^src/payment/DAO_EntrEfectivo\\."
                "SUCYAGEN|SucYAgen|^src/parties/DAO_Terceros\."
                "PROGRAM|Program|^src/staff/DAO_Program\."
                "RZS|Rzs|^src/recipes/DAO_Rzs\."
                "CONGEN|Congen|^src/closing/EscrituraConGen\."
                "XX0100|XX0100|^src/data/DAO_XX0100\."
                "INSUMOS|Insumos|^src/stock/EscrituraInsumos\."
                "PRODUCTOS|Productos|^src/data/EscrituraProductos\.")

set(todas "")
foreach(escritor IN LISTS escritores)
  string(REPLACE "|" ";" partes "${escritor}")
  list(GET partes 0 tabla)
  list(GET partes 1 codigo)
  list(GET partes 2 hogar)
  sin_caja(nombre "${tabla}")
  set(fin "([^A-Za-z0-9_]|$)")
  set(patrones
    "${insert} +${into} +${nombre}${fin}"
    "${update} +${nombre}${fin}"
    "${delete} +${from} +${nombre}${fin}"
    "(QueryUpdate|copiarFilas|insertarFilas|insertarFilasEnCola)\\([^;]*${nombre}${fin}"
    "(CambioAnunciado|BorradoAnunciado)::[^;]*\"${nombre}\""
    "DAO_Comunicaciones::${codigo}${fin}")
  lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}"
    TEXTO "(${nombre}|DAO_Comunicaciones::${codigo})"
    HOGAR "${hogar}" PATRONES ${patrones})
  if(faltas)
    string(APPEND todas "\n ${tabla} (its writer: ${hogar}):${faltas}")
  endif()
endforeach()

if(todas)
  message(FATAL_ERROR "check_escritores: a replicated table written, or its outbox row queued, "
                      "outside its one writer:${todas}")
endif()
message(STATUS "check_escritores: each replicated table listed is written by its writer alone")
