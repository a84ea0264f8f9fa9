# Checks that a courtesy's sales summary row is known by its kind (RVENT.Clase), asked through
# src/domain/ClaseResumen.h, and never by its concept: the concept carries the name the owner gave
# the courtesy ("Cortesia - " and that name) for the reports to print. No source outside that
# home writes the summary prefix "Cortesia - ", matches a concept with LIKE 'Cortesia%' (in any
# letter case; a settings name "Cortesia%1" is no match), or looks for "Cortesia" at the start of
# a text (startsWith, empieza); nor matches a ledger row's concept "Cortesia Factura" with LIKE
# outside DAO_CxPg, the home of the ledger's concepts. A line at a time, without its comment.
# The migrations written after the kind took over (numbers above 122) are read as well: the one
# that filled the kind of the rows already stored read their concept once, and no view reads it
# since.
# Run by CTest (test "cortesias"):  cmake -DSOURCE_DIR=<source> -P check_cortesias.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_cortesias: SOURCE_DIR is required")
endif()

set(palabra "[Cc][Oo][Rr][Tt][Ee][Ss][Ii][Aa]")
set(patrones
  "${palabra} - "
  "${palabra}%([^0-9]|$)"
  "(startsWith|empieza)\\([^;]*\"${palabra}\"")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}"
  TEXTO "${palabra}"
  HOGAR "^src/domain/ClaseResumen\\." PATRONES ${patrones})

# A courtesy charged to its holder is a ledger row whose concept begins "Cortesia Factura", with
# a sale on credit the rows the lists of sales on credit read: DAO_CxPg says which, no other
# source matches the concept itself.
lineas_vetadas(faltasCuenta SOURCE_DIR "${SOURCE_DIR}"
  TEXTO "${palabra}"
  HOGAR "^src/parties/DAO_CxPg\\." PATRONES "${palabra} +[Ff][Aa][Cc][Tt][Uu][Rr][Aa][^'\"]*%")
string(APPEND faltas "${faltasCuenta}")

# The migrations after the last one written before the kind.
migraciones_posteriores(posteriores SOURCE_DIR "${SOURCE_DIR}" DESPUES 122)
if(posteriores)
  lineas_vetadas(faltasMigracion SOURCE_DIR "${SOURCE_DIR}"
    TEXTO "${palabra}" HOGAR "^$" PATRONES ${patrones}
    FUENTES ${posteriores} COMENTARIO "--")
  string(APPEND faltas "${faltasMigracion}")
endif()

if(faltas)
  message(FATAL_ERROR "check_cortesias: a source tells a courtesy's summary row by its concept; "
                      "ask ClaseResumen (summary rows) or DAO_CxPg (ledger rows):${faltas}")
endif()
message(STATUS "check_cortesias: a courtesy's summary row is known by its kind")
