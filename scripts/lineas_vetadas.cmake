# The scan the checks of one rule's home share (medios_pago, clases_medio, cuentas_contables,
# regimen, clases_cuenta, propinas, escritores, cortesias, clases_konta, decimales): every line of
# the project's sources (src/**/*.h, src/**/*.cpp) that holds a text, that a source outside the
# rule's home may not write. A line at a time, read as UTF-8 so that a line with a letter such as
# "°" stays whole, without its comment (a line that begins one is skipped, one after " // " is
# cut off), so that prose may name the texts. Included by those checks; it runs nothing of its
# own.
#
#   lineas_vetadas(<faltas> SOURCE_DIR <dir> TEXTO <regex> HOGAR <regex>
#                  PATRONES <regex>... [PATRONES_LOGICA <regex>...]
#                  [FUENTES <file>... COMENTARIO <text>])
#
# <faltas> receives one "\n  <file>: <line>" per line that matches a pattern. TEXTO picks the
# lines worth a look, HOGAR the files of the rule's home (left out), PATRONES apply to every
# source, PATRONES_LOGICA only outside the screens (src/screens), which may show texts as captions.
# FUENTES (paths below <dir>) reads those files instead of the C++ sources, COMENTARIO being
# what begins a comment in them ("--" in SQL).
#
#   migraciones_posteriores(<lista> SOURCE_DIR <dir> DESPUES <number>)
#
# <lista> receives the migrations (src/data/schema/*.sql, paths below <dir>) numbered above
# <number>: a rule that took over from a stored text at that migration still binds every one
# written since, while the ones before may read the text to fill the rule's column.
function(lineas_vetadas resultado)
  cmake_parse_arguments(A "" "SOURCE_DIR;TEXTO;HOGAR;COMENTARIO" "PATRONES;PATRONES_LOGICA;FUENTES"
                        ${ARGN})
  if(DEFINED A_FUENTES)
    set(fuentes ${A_FUENTES})
  else()
    file(GLOB_RECURSE fuentes RELATIVE "${A_SOURCE_DIR}" "${A_SOURCE_DIR}/src/*.h"
         "${A_SOURCE_DIR}/src/*.cpp")
  endif()
  if(NOT A_COMENTARIO)
    set(A_COMENTARIO "//")
  endif()
  set(faltas "")
  foreach(fuente IN LISTS fuentes)
    if(fuente MATCHES "${A_HOGAR}")
      continue()
    endif()
    set(patrones ${A_PATRONES})
    if(NOT fuente MATCHES "^src/screens/")
      list(APPEND patrones ${A_PATRONES_LOGICA})
    endif()
    file(STRINGS "${A_SOURCE_DIR}/${fuente}" lineas REGEX "${A_TEXTO}" ENCODING UTF-8)
    foreach(linea IN LISTS lineas)
      string(STRIP "${linea}" linea)
      string(FIND "${linea}" "${A_COMENTARIO}" inicio)
      if(inicio EQUAL 0)
        continue()
      endif()
      string(FIND "${linea}" " ${A_COMENTARIO} " corte)
      set(codigo "${linea}")
      if(corte GREATER -1)
        string(SUBSTRING "${linea}" 0 ${corte} codigo)
      endif()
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

function(migraciones_posteriores resultado)
  cmake_parse_arguments(A "" "SOURCE_DIR;DESPUES" "" ${ARGN})
  file(GLOB migraciones RELATIVE "${A_SOURCE_DIR}" "${A_SOURCE_DIR}/src/data/schema/*.sql")
  set(posteriores "")
  foreach(migracion IN LISTS migraciones)
    get_filename_component(nombre "${migracion}" NAME)
    string(REGEX MATCH "^[0-9]+" numero "${nombre}")
    if(numero AND numero GREATER A_DESPUES)
      list(APPEND posteriores "${migracion}")
    endif()
  endforeach()
  set(${resultado} "${posteriores}" PARENT_SCOPE)
endfunction()
