# Checks that the tax regime is known from one place: no source of src outside
# src/data/RegimenTributario.* holds the texts "Comun" or "Simplificado" (in any letter case, in
# C++ or as SQL literals), compares a regime text itself (toUpper, ==, compare…), or compares
# with the home's own texts; it asks Configuracion::esRegimenComun (the establishment) or
# FichaTercero::esRegimenComun (a counterparty), and takes the texts from RegimenTributario.
# Run by CTest (test "regimen"):  cmake -DSOURCE_DIR=<source> -P check_regimen.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_regimen: SOURCE_DIR is required")
endif()

set(comun "[Cc][Oo][Mm][Uu][Nn]")
set(simplificado "[Ss][Ii][Mm][Pp][Ll][Ii][Ff][Ii][Cc][Aa][Dd][Oo]")
set(compara "(==|!=|compare\\(|contains\\(|startsWith\\(|endsWith\\()")
include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}"
  HOGAR "^src/data/RegimenTributario\\."
  TEXTO "([Rr]egimen|${comun}|${simplificado})"
  PATRONES
    "[\"']${comun}[\"']"
    "[\"']${simplificado}[\"']"
    "[Rr]egimen(\\(\\))?\\.to(Upper|Lower|CaseFolded)\\("
    "cfgRegimen(\\(\\))? *${compara}"
    "cfgRegimen(\\(\\))?\\.${compara}"
    "RegimenTributario::k[A-Za-z]+ *(==|!=)"
    "${compara} *RegimenTributario::k"
    "compare\\([^;]*RegimenTributario::k")

if(faltas)
  message(FATAL_ERROR "check_regimen: a source reads the tax regime itself; ask "
                      "Configuracion::esRegimenComun or FichaTercero::esRegimenComun:${faltas}")
endif()
message(STATUS "check_regimen: the tax regime is read in one place")
