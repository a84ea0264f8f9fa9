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
  src/domain/EscrituraComanCyG.cpp        # kTabla
  src/domain/LibroCxPg.cpp                # kTabla
  src/domain/ResumenDiario.cpp            # kTabla, kClave
  src/orders/CuentasAbiertas.cpp          # numero, minutoDelDia
  # Screens
  src/screens/catalogue/dlgListaPrecio.cpp     # kAlto
  src/screens/closing/PanelAsistencia.cpp      # kAltoFila
  src/screens/config/PaginaMediosPago.cpp      # kNinguno
  src/screens/login/MDIForm1.cpp               # kTituloPrograma
  src/screens/login/dlgAcceso.cpp              # etiqueta
  src/screens/login/frmConfigAccesos.cpp       # ensanchar, etiqueta, fuente
  src/screens/orderoptions/DialogOpcionesComanda.cpp # kSeparacionTwips, textoBoton
  src/screens/orderoptions/FrmCorrecciones.cpp # kInstrucciones
  src/screens/orderoptions/dlgPreferencias.cpp # kAltoFila
  src/screens/orderoptions/frmBloquearAdicionales.cpp # kAltoFila
  src/screens/orderoptions/frmBloquearProductos.cpp # kAltoFila
  src/screens/ordertaking/VistaCodigos.cpp     # caja
  src/screens/ordertaking/frmPendientesComanda.cpp # Columna
  src/screens/parties/FrmCProvee.cpp           # kAzulClaro
  src/screens/parties/FrmRCxP.cpp              # kRojo, leerValor
  src/screens/parties/dlgClienteCredito.cpp    # kAlto
  src/screens/parties/frmCCxPg.cpp             # kRojo, kVerde
  src/screens/parties/frmCreditos.cpp          # fecha
  src/screens/payment/dlgDevoluciones.cpp      # caja, etiqueta
  src/screens/payment/dlgPagoCuenta.cpp        # dinero
  src/screens/payment/frmPrePago.cpp           # titulo
  src/screens/payment/frmRPrePago.cpp          # caja, titulo
  src/screens/purchases/frmComprasProveedor.cpp # etiqueta
  src/screens/purchases/frmRemision.cpp        # kCreacion, kModificacion, texto
  src/screens/recipes/FrmVerInvt.cpp           # kSeleccione, titulo
  src/screens/recipes/frmRz.cpp                # kAltoFila
  src/screens/staff/DialogAsistIndividual.cpp  # kVerdeOscuro
  src/screens/staff/FrmAsigMetas.cpp           # kAltoFila
  src/screens/staff/FrmReservas.cpp            # grilla, kDedo, kVerdeClaro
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
