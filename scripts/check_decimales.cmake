# Checks that whether money is charged with cents ("Facturacion Decimales") is read in one place:
# no source of src names the setting's field cfgFacturacionDecimales outside Dinero (conCentavos,
# decimalesMoneda, unidadesPorPeso, tipoCajaMoneda), the header that declares it, its loader and
# the settings screen with its options. A screen or a rule that wants the decimals, the units per
# peso or the kind of an amount box asks Dinero, so the figures of every document turn on the one
# rule.
# Run by CTest (test "decimales"):  cmake -DSOURCE_DIR=<source> -P check_decimales.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_decimales: SOURCE_DIR is required")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/lineas_vetadas.cmake")
set(hogar "^src/data/(Dinero\\.(h|cpp)|Configuracion\\.h|CargaConfiguracion\\.cpp)$")
string(APPEND hogar "|^src/ordertaking/(OpcionesComanda\\.cpp|ui/PanelOpcionesComanda\\.cpp)$")
lineas_vetadas(faltas SOURCE_DIR "${SOURCE_DIR}"
  HOGAR "${hogar}"
  TEXTO "cfgFacturacionDecimales"
  PATRONES "cfgFacturacionDecimales")

if(faltas)
  message(FATAL_ERROR "check_decimales: a source reads \"Facturacion Decimales\" itself; ask "
                      "Dinero (conCentavos, decimalesMoneda, unidadesPorPeso, "
                      "tipoCajaMoneda):${faltas}")
endif()
message(STATUS "check_decimales: the decimals of money are read in one place")
