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
# withholding carries its kind (ReglasCuenta::TipoRetencion). The purchases (src/purchases) are
# held to the same: a supplier invoice stores each withholding on the account of its kind. Nor
# does a source of the sale, of the purchases or of the books (src/orders, src/purchases,
# src/closing) find a sale's discount row by its name ("Descuentos en Ventas"), in SQL or in C++:
# CuentasContables::esDescuentoVentasSql, and esDescuentoVentas over a row read, know it by its
# account, and the kind of row a sale's settlement writes is named once
# (kConceptoVentasComanCyG). The labels the close writes into its own summary are selected, not
# compared, and the one its report reads is named once there. A line at a time; comments are
# skipped.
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
     "${SOURCE_DIR}/src/printing/*.h" "${SOURCE_DIR}/src/printing/*.cpp"
     "${SOURCE_DIR}/src/purchases/*.h" "${SOURCE_DIR}/src/purchases/*.cpp")
lineas_vetadas(faltasLibros SOURCE_DIR "${SOURCE_DIR}" TEXTO "${retencion}" HOGAR "^$"
  FUENTES ${libros} PATRONES
  "(=|<>|!=) *'${retencion}"
  "[Ii][Nn] *\\([^)]*'${retencion}"
  "[Ll][Ii][Kk][Ee] +'[^']*${retencion}"
  "(==|!=) *[A-Za-z0-9_:]*\\(?\"${retencion}"
  "\"${retencion}[^\"]*\"\\)? *(==|!=)"
  "(compare|[Ww]ith|contains|indexOf)\\([^;]*\"${retencion}"
  "(if *\\(|&&|\\|\\||!) *[A-Za-z_][A-Za-z0-9_:.]*\\(([^;\"]*, *)?(QStringLiteral\\(|QLatin1String\\()?\"${retencion}")
string(APPEND faltasPareja "${faltasLibros}")

set(descuento "[Dd][Ee][Ss][Cc][Uu][Ee][Nn][Tt][Oo][Ss] [Ee][Nn] [Vv][Ee][Nn][Tt][Aa][Ss]")
file(GLOB_RECURSE ventasYCompras RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/orders/*.h"
     "${SOURCE_DIR}/src/orders/*.cpp" "${SOURCE_DIR}/src/purchases/*.h"
     "${SOURCE_DIR}/src/purchases/*.cpp" "${SOURCE_DIR}/src/closing/*.h"
     "${SOURCE_DIR}/src/closing/*.cpp")
lineas_vetadas(faltasDescuento SOURCE_DIR "${SOURCE_DIR}" TEXTO "${descuento}" HOGAR "^$"
  FUENTES ${ventasYCompras} PATRONES
  "(=|<>|!=) *'${descuento}"
  "[Ii][Nn] *\\([^)]*'${descuento}"
  "[Ll][Ii][Kk][Ee] +'[^']*${descuento}"
  "^\"'${descuento}' *([Aa][Nn][Dd] |[Oo][Rr] |\\)|\")"
  "(==|!=) *[A-Za-z0-9_:]*\\(?\"${descuento}"
  "\"${descuento}[^\"]*\"\\)? *(==|!=)"
  "(compare|[Ww]ith|contains|indexOf)\\([^;]*\"${descuento}"
  "(if *\\(|&&|\\|\\||!) *[A-Za-z_][A-Za-z0-9_:.]*\\(([^;\"]*, *)?(QStringLiteral\\(|QLatin1String\\()?\"${descuento}")
# A comparison whose text the formatter broke over two lines opens on the name and ends the line
# before its closing quote ("... = 'Descuentos en " / "Ventas' ..."): the part it opens on is enough.
set(descuentoPartido "[Dd][Ee][Ss][Cc][Uu][Ee][Nn][Tt][Oo][Ss]")
lineas_vetadas(faltasPartido SOURCE_DIR "${SOURCE_DIR}" TEXTO "${descuentoPartido}" HOGAR "^$"
  FUENTES ${ventasYCompras} PATRONES
  "(=|<>|!=|[Ii][Nn] *\\([^)]*) *'${descuentoPartido}( +[Ee][Nn])? *\"$")
string(APPEND faltasDescuento "${faltasPartido}")
# Both rules are told at once: a line that breaks one is no reason to hide one that breaks the
# other.
if(faltasPareja)
  message(SEND_ERROR "check_cuentas_contables: a withholding is told by its name; ask "
                     "CuentasContables::retencionSufrida (by the account its row was stored "
                     "on):${faltasPareja}")
endif()
if(faltasDescuento)
  message(SEND_ERROR "check_cuentas_contables: a sale's discount row is told by its name; ask "
                     "CuentasContables::esDescuentoVentasSql (by the account its row was "
                     "stored on):${faltasDescuento}")
endif()
if(faltasPareja OR faltasDescuento)
  return()
endif()
message(STATUS "check_cuentas_contables: every account comes from CuentasContables")
