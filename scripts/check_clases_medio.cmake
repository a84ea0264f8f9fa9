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

if(faltas)
  message(FATAL_ERROR "check_clases_medio: a means of payment is told by a word of its name; "
                      "ask MediosPago for its kind instead:${faltas}")
endif()
message(STATUS "check_clases_medio: every means of payment is told by its kind")
