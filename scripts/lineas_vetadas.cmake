# The scan the checks of one rule's home share (medios_pago, clases_medio, cuentas_contables,
# regimen, clases_cuenta, propinas): every line of the project's sources (src/**/*.h,
# src/**/*.cpp) that holds a text, that a source outside the rule's home may not write. A line at
# a time, read without its comment (a line that begins one is skipped, one after " // " is cut
# off), so that prose may name the texts. Included by those checks; it runs nothing of its own.
#
#   lineas_vetadas(<faltas> SOURCE_DIR <dir> TEXTO <regex> HOGAR <regex>
#                  PATRONES <regex>... [PATRONES_LOGICA <regex>...])
#
# <faltas> receives one "\n  <file>: <line>" per line that matches a pattern. TEXTO picks the
# lines worth a look, HOGAR the files of the rule's home (left out), PATRONES apply to every
# source, PATRONES_LOGICA only outside the screens (src/*/ui), which may show texts as captions.
function(lineas_vetadas resultado)
  cmake_parse_arguments(A "" "SOURCE_DIR;TEXTO;HOGAR" "PATRONES;PATRONES_LOGICA" ${ARGN})
  file(GLOB_RECURSE fuentes RELATIVE "${A_SOURCE_DIR}" "${A_SOURCE_DIR}/src/*.h"
       "${A_SOURCE_DIR}/src/*.cpp")
  set(faltas "")
  foreach(fuente IN LISTS fuentes)
    if(fuente MATCHES "${A_HOGAR}")
      continue()
    endif()
    set(patrones ${A_PATRONES})
    if(NOT fuente MATCHES "^src/[^/]+/ui/")
      list(APPEND patrones ${A_PATRONES_LOGICA})
    endif()
    file(STRINGS "${A_SOURCE_DIR}/${fuente}" lineas REGEX "${A_TEXTO}")
    foreach(linea IN LISTS lineas)
      string(STRIP "${linea}" linea)
      if(linea MATCHES "^//")
        continue()
      endif()
      string(REGEX REPLACE " // .*$" "" codigo "${linea}")
      foreach(patron IN LISTS patrones)
        if(codigo MATCHES "${patron}")
          string(APPEND faltas "\n  ${fuente}: ${linea}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${resultado} "${faltas}" PARENT_SCOPE)
endfunction()
