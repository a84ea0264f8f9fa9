# Checks that what a means of payment is (cash, card, bank, a charge to an account, a purchase on
# credit, a deposit paid before, a courtesy) is known from one place: no source outside
# src/data/MediosPago.* tells a means by a word of its name. Flagged: an SQL text that names
# credit ('Crédito', LIKE 'CREDITO%', 'Cr_dito'), and in C++ a comparison with a text that names
# it (==, !=, compare, contains, startsWith, endsWith, indexOf) or a constant of its own copied
# from such a text; and in any source, the screens included, a means' caption (medio,
# descripcion) compared with the names the payment panel gives a road of its own ("Cortesia",
# "Cupo Credito", "Reservas"): a card captioned "Cortesia" is a card. The means' row says its kind
# (MediosPago::Clase, by code) and a stored kind of money is read with
# MediosPago::claseDeEspecie. Screens (src/screens) may show the words as captions, but they too keep
# no constant of their own. A line at a time; comments are skipped.
# Likewise a day journal row given away is told by its stored kind through MediosPago
# (esEspecieCortesia, sqlEsCortesia, kEspecieCortesia): no other source compares or writes an
# Especie with the text 'Cortesia' itself, in C++ or in SQL. The views of the migrations read the
# stored value as SQL must and are not scanned.
# Run by CTest (test "clases_medio"):  cmake -DSOURCE_DIR=<source> -P check_clases_medio.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_clases_medio: SOURCE_DIR is required")
endif()

set(credito "(Cr(e|é|_)dito|CR(E|É|_)DITO|cr(e|é|_)dito)")
set(compara "(==|!=|compare\\(|contains\\(|startsWith\\(|endsWith\\(|indexOf\\()")
set(camino "(Cortesia|Cupo Credito|Reservas)")
set(caption "([Mm]edio|[Dd]escripcion)[A-Za-z0-9_.()]*")
# For every source.
set(siempre
  "'[^']*${credito}[^']*'"
  "k[A-Za-z0-9_]* *= *Q[A-Za-z0-9]*\\(\"[^\"]*${credito}"
  "${caption} *(==|!=) *(QString[A-Za-z]*\\()?\"${camino}\""
  "${caption}\\.(compare|startsWith|contains)\\((QString[A-Za-z]*\\()?\"${camino}\""
  "\"${camino}\"\\)? *(==|!=) *${caption}")
# For the logic (not the screens).
set(logica
  "${compara}[^;]*\"[^\"]*${credito}[^\"]*\""
  "\"[^\"]*${credito}[^\"]*\"\\)?[^;]*(==|!=)")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}" TEXTO "(${credito}|${camino})"
               HOGAR "^src/data/MediosPago\\." PATRONES ${siempre} PATRONES_LOGICA ${logica})

# A journal row's kind compared with, or set to, the courtesy's stored text: Especie (in any
# letter case, a member or a column) beside =, ==, !=, <>, IN or a comparing call and the quoted
# word, either way round, or the means' caption constant.
set(especie "[Ee][Ss][Pp][Ee][Cc][Ii][Ee][A-Za-z0-9_]*")
set(cortesia "(Q[A-Za-z0-9]*\\()?['\"]Cortesia['\"]")
set(igual "(==|!=|<>|=)")
lineas_vetadas(faltasEspecie SOURCE_DIR "${SOURCE_DIR}" TEXTO "Cortesia"
               HOGAR "^src/data/MediosPago\\."
               PATRONES "${especie}[A-Za-z0-9_.()]* *${igual} *${cortesia}"
                        "${cortesia}\\)? *${igual} *[A-Za-z0-9_.()]*${especie}"
                        "${especie}[A-Za-z0-9_.()]*\\.(compare|startsWith|contains)\\(${cortesia}"
                        "${especie} +([Nn][Oo][Tt] +)?[Ii][Nn] *\\([^)]*'Cortesia'"
                        "${especie}[A-Za-z0-9_.()]* *${igual} *(MediosPago::)?kCortesia([^A-Za-z]|$)")
set(mensaje "")
if(faltas)
  string(APPEND mensaje "a means of payment is told by a word of its name; ask MediosPago for "
                        "its kind instead:${faltas}\n")
endif()
if(faltasEspecie)
  string(APPEND mensaje "a journal row given away is told by the text of its kind; ask "
                        "MediosPago (esEspecieCortesia, sqlEsCortesia):${faltasEspecie}")
endif()
if(mensaje)
  message(FATAL_ERROR "check_clases_medio: ${mensaje}")
endif()
message(STATUS "check_clases_medio: every means of payment is told by its kind")
