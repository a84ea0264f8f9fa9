# Sources that a unity build compiles on their own: each keeps a private name (a constant, a
# helper, a type in its unnamed namespace) that a sibling of the same target also uses, so the
# two cannot share one batch. A new name private to a file should be one its target does not
# use yet; a rule written twice belongs in one shared function, not on this list.
set(ZAFIRO_COMPILAR_APARTE
  # Logic
  src/closing/CierresPendientes.cpp       # Paso
  src/closing/DAO_Rvent.cpp               # iso
  src/closing/InformeCierre.cpp           # igual
  src/closing/MovimientoCaja.cpp          # numero
  src/config/OpcionesAdicionales.cpp      # soloDigitos
  src/controls/ModuleComponentes.cpp      # techo
  src/controls/clasBackGround.cpp         # tamanoLogico
  src/orders/CuentasAbiertas.cpp          # numero, minutoDelDia
  # Screens
  src/catalogue/ui/dlgListaPrecio.cpp     # kAlto
  src/closing/ui/PanelAsistencia.cpp      # kAltoFila
  src/config/ui/PaginaMediosPago.cpp      # kNinguno
  src/login/ui/MDIForm1.cpp               # kTituloPrograma
  src/login/ui/dlgAcceso.cpp              # etiqueta
  src/login/ui/frmConfigAccesos.cpp       # ensanchar, etiqueta, fuente
  src/orderoptions/ui/DialogOpcionesComanda.cpp # kSeparacionTwips, textoBoton
  src/orderoptions/ui/FrmCorrecciones.cpp # kInstrucciones
  src/orderoptions/ui/dlgPreferencias.cpp # kAltoFila
  src/orderoptions/ui/frmBloquearAdicionales.cpp # kAltoFila
  src/orderoptions/ui/frmBloquearProductos.cpp # kAltoFila
  src/ordertaking/ui/VistaCodigos.cpp     # caja
  src/ordertaking/ui/frmPendientesComanda.cpp # Columna
  src/parties/ui/FrmCProvee.cpp           # kAzulClaro
  src/parties/ui/FrmRCxP.cpp              # kRojo, leerValor
  src/parties/ui/dlgClienteCredito.cpp    # kAlto
  src/parties/ui/frmCCxPg.cpp             # kRojo, kVerde
  src/parties/ui/frmCreditos.cpp          # fecha
  src/payment/ui/dlgDevoluciones.cpp      # caja, etiqueta
  src/payment/ui/dlgPagoCuenta.cpp        # dinero
  src/payment/ui/frmPrePago.cpp           # titulo
  src/payment/ui/frmRPrePago.cpp          # caja, titulo
  src/purchases/ui/frmComprasProveedor.cpp # etiqueta
  src/purchases/ui/frmRemision.cpp        # kCreacion, kModificacion, texto
  src/recipes/ui/FrmVerInvt.cpp           # kSeleccione, titulo
  src/recipes/ui/frmRz.cpp                # kAltoFila
  src/staff/ui/DialogAsistIndividual.cpp  # kVerdeOscuro
  src/staff/ui/FrmAsigMetas.cpp           # kAltoFila
  src/staff/ui/FrmReservas.cpp            # grilla, kDedo, kVerdeClaro
  # Tests
  tests/dias/maquina/GeneradorCaja.cpp    # numero
  tests/dias/maquina/GeneradorCompras.cpp # mismoDinero, montoImpreso, numero
  tests/dias/maquina/Revisor.cpp          # mismoDinero
)

function(zafiro_compilar_aparte)
  set(aparte "")
  foreach(relativa ${ZAFIRO_COMPILAR_APARTE})
    list(APPEND aparte ${PROJECT_SOURCE_DIR}/${relativa})
  endforeach()
  zafiro_objetivos_de(${PROJECT_SOURCE_DIR} objetivos)
  foreach(objetivo ${objetivos})
    get_target_property(fuentes ${objetivo} SOURCES)
    get_target_property(carpeta ${objetivo} SOURCE_DIR)
    if(NOT fuentes)
      continue()
    endif()
    foreach(fuente ${fuentes})
      cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${carpeta} NORMALIZE OUTPUT_VARIABLE ruta)
      if(ruta IN_LIST aparte)
        set_source_files_properties(${ruta} TARGET_DIRECTORY ${objetivo}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
