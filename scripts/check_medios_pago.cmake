# Checks that the means of payment are known from one place: no logic source outside
# src/data/MediosPago.* compares the texts "Efectivo" or "Tarjeta" itself in C++ (==, !=,
# compare, contains, startsWith, endsWith, the case-blind helpers) nor in SQL ('Efectivo'), nor
# keeps its own copy of them; it asks MediosPago, by code, by stored kind or for the kind's SQL
# literal, or binds the kind as a value. Screens (src/screens) may show the texts as
# captions. A line at a time: a comparison split over lines is not seen.
# Run by CTest (test "medios_pago"):  cmake -DSOURCE_DIR=<source> -P check_medios_pago.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_medios_pago: SOURCE_DIR is required")
endif()

set(texto "(Efectivo|Tarjeta)")
set(compara "(==|!=|compare\\(|contains\\(|startsWith\\(|endsWith\\(|igual\\(|empieza\\()")
set(patrones
  "${compara}[^;]*\"${texto}\""
  "\"${texto}\"\\)?[^;]*(==|!=)"
  "k${texto} *= *Q"
  "'${texto}'")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}" TEXTO "${texto}"
               HOGAR "^src/data/MediosPago\\." PATRONES_LOGICA ${patrones})

if(faltas)
  message(FATAL_ERROR "check_medios_pago: logic compares the texts of the means of payment; "
                      "ask MediosPago instead:${faltas}")
endif()
message(STATUS "check_medios_pago: no logic compares the texts of the means of payment")
