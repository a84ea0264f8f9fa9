# Checks that the means of payment are known from one place: no logic source outside
# src/data/MediosPago.* compares the texts "Efectivo" or "Tarjeta" itself in C++ (==, !=,
# compare, contains, startsWith, endsWith, the case-blind helpers) nor in SQL ('Efectivo'), nor
# keeps its own copy of them; it asks MediosPago, by code, by stored kind or for the kind's SQL
# literal, or binds the kind as a value. Screens (src/*/ui) may show the texts as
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

file(GLOB_RECURSE fuentes RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(faltas "")
foreach(fuente IN LISTS fuentes)
  if(fuente MATCHES "^src/[^/]+/ui/" OR fuente MATCHES "^src/data/MediosPago\\.")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${fuente}" lineas REGEX "${texto}")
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
  message(FATAL_ERROR "check_medios_pago: logic compares the texts of the means of payment; "
                      "ask MediosPago instead:${faltas}")
endif()
message(STATUS "check_medios_pago: no logic compares the texts of the means of payment")
