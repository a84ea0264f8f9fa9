# Checks that the closing-balance rows and the day's result line of the accounting journal (Konta)
# are known by their kind (Konta.Clase, named in src/domain/LibroKonta.h), never by their concept:
# a concept is text the journal prints, and an ordinary line may read the same. No source
# compares a concept with "Saldo al cierre ***" or "UTILIDAD DEL EJERCICIO" (=, <>, !=, ==, LIKE,
# IN), and no source but their one writer, src/closing/CierreContable.*, writes those texts at
# all (a constant compared elsewhere). The migrations after the one that gave the stored lines
# their kind (number 128, which read the concepts once) are read as well. A line at a time,
# without its comment.
# Run by CTest (test "clases_konta"):  cmake -DSOURCE_DIR=<source> -P check_clases_konta.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_clases_konta: SOURCE_DIR is required")
endif()

set(concepto "(Saldo al cierre \\*\\*\\*|UTILIDAD DEL EJERCICIO)")
set(comparaciones
  "(=|<>|!=) *'${concepto}'"
  "[Ll][Ii][Kk][Ee] +'[^']*(Saldo al cierre|UTILIDAD DEL EJERCICIO)"
  "[Ii][Nn] *\\([^)]*'${concepto}'"
  "(==|!=) *[A-Za-z0-9_:]*\\(?\"${concepto}\""
  "\"${concepto}\"\\)? *(==|!=)")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}" TEXTO "${concepto}" HOGAR "^$"
  PATRONES ${comparaciones})
lineas_vetadas(faltasTexto SOURCE_DIR "${SOURCE_DIR}" TEXTO "${concepto}"
  HOGAR "^src/closing/CierreContable\\." PATRONES "${concepto}")
string(APPEND faltas "${faltasTexto}")

migraciones_posteriores(posteriores SOURCE_DIR "${SOURCE_DIR}" DESPUES 128)
if(posteriores)
  lineas_vetadas(faltasMigracion SOURCE_DIR "${SOURCE_DIR}" TEXTO "${concepto}" HOGAR "^$"
    PATRONES ${comparaciones} FUENTES ${posteriores} COMENTARIO "--")
  string(APPEND faltas "${faltasMigracion}")
endif()

if(faltas)
  message(FATAL_ERROR "check_clases_konta: a journal line is told by its concept; ask its kind "
                      "(LibroKonta::esClaseSql, LibroKonta::Clase):${faltas}")
endif()
message(STATUS "check_clases_konta: the journal's closing-balance and result lines are known by "
               "their kind")
