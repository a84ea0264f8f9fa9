# Checks that every account of the chart the program posts to or stores is named in one place:
# no source outside src/domain/CuentasContables.* (and the migrations, which load the chart) writes
# an account's number, neither as a text ("143010001", '110505001', a sub-account "519505", the
# prefix "24080100") nor as a number of nine digits (511095001); it takes it from
# CuentasContables. Only the classes that books carry (1 to 7) are looked for. Nor does any
# source tell the historical inflation adjustments by their name ("AJUSTES POR INFLACIÓN", which a
# user may give or take away): CuentasContables knows them by code. Nor does the ledger know a
# withholding by its name ("Retencion Fuente", which a user may rename): no source pairs such a
# name with an account, and no source of the books (src/closing, src/accounting, their screens
# and CuentasContables) nor of the sale (src/orders, src/payment, src/printing) compares a text
# with one (=, <>, !=, ==, IN, LIKE, compare, startsWith, or a helper called with it in a
# condition); CuentasContables knows a withholding by the account its row was stored on, and a
# sale's withholding carries its kind (ReglasCuenta::TipoRetencion). DAO_ComanCyG is left out:
# the supplier invoice's withholdings it reads back are stored under one account for both kinds,
# so the names the purchase dialog writes are what tells them apart. A line at a time; comments
# are skipped.
# Run by CTest (test "cuentas_contables"):  cmake -DSOURCE_DIR=<source> -P check_cuentas_contables.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_cuentas_contables: SOURCE_DIR is required")
endif()

set(patrones
  "[\"'][1-7][0-9][0-9][0-9][0-9][0-9]([0-9][0-9]|[0-9][0-9][0-9])?[\"']"
  "(^|[^0-9.A-Za-z_])[1-7][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]($|[^0-9.])")

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}" TEXTO "[1-7][0-9][0-9][0-9][0-9][0-9]"
               HOGAR "^src/domain/CuentasContables\\." PATRONES ${patrones})

if(faltas)
  message(FATAL_ERROR "check_cuentas_contables: an account of the chart is written outside "
                      "CuentasContables; name it there and take it from there:${faltas}")
endif()

set(inflacion "(^|[^A-Za-z_])[Ii][Nn][Ff][Ll][Aa][Cc][Ii]")
lineas_vetadas(faltasNombre SOURCE_DIR "${SOURCE_DIR}" TEXTO "${inflacion}" HOGAR "^$"
               PATRONES "${inflacion}")
if(faltasNombre)
  message(FATAL_ERROR "check_cuentas_contables: the inflation adjustments are told by their "
                      "name; ask CuentasContables::esAjusteInflacionSql (by code):${faltasNombre}")
endif()
set(retencion "[Rr][Ee][Tt][Ee][Nn][Cc][Ii]([Oo]|ó|Ó)[Nn]")
lineas_vetadas(faltasPareja SOURCE_DIR "${SOURCE_DIR}" TEXTO "${retencion}" HOGAR "^$"
  PATRONES "\"${retencion}[^\"]*\"[^;]*(CuentasContables::k|[\"'][1-7][0-9][0-9][0-9])")
file(GLOB_RECURSE libros RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/closing/*.h"
     "${SOURCE_DIR}/src/closing/*.cpp" "${SOURCE_DIR}/src/accounting/*.h"
     "${SOURCE_DIR}/src/accounting/*.cpp" "${SOURCE_DIR}/src/screens/closing/*.h"
     "${SOURCE_DIR}/src/screens/closing/*.cpp" "${SOURCE_DIR}/src/screens/accounting/*.h"
     "${SOURCE_DIR}/src/screens/accounting/*.cpp" "${SOURCE_DIR}/src/domain/CuentasContables.*"
     "${SOURCE_DIR}/src/orders/*.h" "${SOURCE_DIR}/src/orders/*.cpp"
     "${SOURCE_DIR}/src/payment/*.h" "${SOURCE_DIR}/src/payment/*.cpp"
     "${SOURCE_DIR}/src/printing/*.h" "${SOURCE_DIR}/src/printing/*.cpp")
list(FILTER libros EXCLUDE REGEX "^src/orders/DAO_ComanCyG\\.")
lineas_vetadas(faltasLibros SOURCE_DIR "${SOURCE_DIR}" TEXTO "${retencion}" HOGAR "^$"
  FUENTES ${libros} PATRONES
  "(=|<>|!=) *'${retencion}"
  "[Ii][Nn] *\\([^)]*'${retencion}"
  "[Ll][Ii][Kk][Ee] +'[^']*${retencion}"
  "(==|!=) *[A-Za-z0-9_:]*\\(?\"${retencion}"
  "\"${retencion}[^\"]*\"\\)? *(==|!=)"
  "(compare|[Ww]ith|contains|indexOf)\\([^;]*\"${retencion}"
  "(if *\\(|&&|\\|\\||!) *[A-Za-z_][A-Za-z0-9_:.]*\\((QStringLiteral\\(|QLatin1String\\()?\"${retencion}")
string(APPEND faltasPareja "${faltasLibros}")
if(faltasPareja)
  message(FATAL_ERROR "check_cuentas_contables: a withholding is told by its name; ask "
                      "CuentasContables::retencionSufrida (by the account its row was stored "
                      "on):${faltasPareja}")
endif()
message(STATUS "check_cuentas_contables: every account comes from CuentasContables")
