# Precompiled headers, one per band of targets. Parsing the same Qt, GoogleTest and standard
# headers again in every file was most of the build's time; each band now parses them once, in a
# small target of its own, and every target of the band reuses that one result. A header in these
# lists is one that most files of the band include anyway, so a file never sees a name it did not
# already see through its own includes in practice; each file still includes what it uses.
#
# GCC accepts a reused header only when the macros it tested are defined alike: the bands differ
# in the Qt modules they link (each adds its QT_<MODULE>_LIB), which no header below tests.

set(ZAFIRO_PCH_LOGICA
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QMap>
  <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QTime> <QVariant>
  <algorithm> <array> <cmath> <functional> <limits> <memory> <optional> <utility> <vector>)

set(ZAFIRO_PCH_PANTALLAS
  <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QEvent> <QFont> <QFrame>
  <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
  <QMouseEvent> <QPainter> <QPixmap> <QPointer> <QPushButton> <QScrollBar> <QTabWidget>
  <QTableWidget> <QTimer> <QVBoxLayout> <QWidget>)

set(ZAFIRO_PCH_PRUEBAS
  <gmock/gmock.h> <gtest/gtest.h> <QCoreApplication> <QElapsedTimer> <QProcess> <QSqlDatabase>
  <QSqlQuery> <QSqlRecord> <QTemporaryDir>)

# The four bands: logic libraries, screen libraries, test programs of logic and of screens.
function(zafiro_portador_pch nombre)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(fuente ${CMAKE_BINARY_DIR}/pch/${nombre}.cpp)
  file(CONFIGURE OUTPUT ${fuente} CONTENT "// Holds the precompiled headers of a band.\n")
  add_library(${nombre} STATIC ${fuente})
  target_link_libraries(${nombre} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${nombre} PRIVATE ${ARG_HEADERS})
  set_target_properties(${nombre} PROPERTIES AUTOMOC OFF)
endfunction()

function(zafiro_precompilar)
  zafiro_portador_pch(zafiro_pch_logica LIBS Qt6::Core HEADERS ${ZAFIRO_PCH_LOGICA})
  zafiro_portador_pch(zafiro_pch_pantallas LIBS Qt6::Widgets
    HEADERS ${ZAFIRO_PCH_LOGICA} ${ZAFIRO_PCH_PANTALLAS})
  # A header is reused only with the debug information it was built with.
  if(ZAFIRO_DEBUG_COMPLETO)
    target_compile_options(zafiro_pch_logica PRIVATE -g)
    target_compile_options(zafiro_pch_pantallas PRIVATE -g)
  endif()
  if(TARGET GTest::gmock)
    zafiro_portador_pch(zafiro_pch_pruebas LIBS Qt6::Core Qt6::Sql GTest::gtest GTest::gmock
      HEADERS ${ZAFIRO_PCH_LOGICA} ${ZAFIRO_PCH_PRUEBAS})
    zafiro_portador_pch(zafiro_pch_pruebas_pantallas
      LIBS Qt6::Widgets Qt6::Sql GTest::gtest GTest::gmock
      HEADERS ${ZAFIRO_PCH_LOGICA} ${ZAFIRO_PCH_PANTALLAS} ${ZAFIRO_PCH_PRUEBAS})
    target_compile_options(zafiro_pch_pruebas PRIVATE ${ZAFIRO_OPT_PRUEBAS})
    target_compile_options(zafiro_pch_pruebas_pantallas PRIVATE ${ZAFIRO_OPT_PRUEBAS})
  endif()

  zafiro_objetivos_de(${PROJECT_SOURCE_DIR} objetivos)
  foreach(objetivo ${objetivos})
    get_target_property(tipo ${objetivo} TYPE)
    if(NOT tipo MATCHES "STATIC_LIBRARY|EXECUTABLE" OR objetivo MATCHES "^zafiro_pch_")
      continue()
    endif()
    get_target_property(carpeta ${objetivo} SOURCE_DIR)
    file(RELATIVE_PATH relativa ${PROJECT_SOURCE_DIR} ${carpeta})
    # A target reaches Qt Widgets when it or a library below it links them. A program that links
    # neither Qt nor a library of ours (a network relay of the benchmarks) has no use for them.
    get_target_property(enlaces ${objetivo} LINK_LIBRARIES)
    if(NOT "${enlaces}" MATCHES "Qt6::|zafiro_|GTest::")
      continue()
    endif()
    set(pantallas OFF)
    if(objetivo MATCHES "_ui(_tests)?$|^zafiro_controls|^zafiro_app|^zafiro$|^zafiro_estacion_dia"
       OR "${enlaces}" MATCHES "_ui|zafiro_controls|Qt6::Widgets|zafiro_test_main_ui")
      set(pantallas ON)
    endif()
    # Test programs are compiled with their own optimisation (ZAFIRO_OPT_PRUEBAS) and stand on
    # GoogleTest; the test support, the benchmarks and the stations that tests start are built
    # as the program is, with the headers of their band.
    set(pruebas OFF)
    get_target_property(opciones ${objetivo} COMPILE_OPTIONS)
    if(TARGET zafiro_pch_pruebas AND "${opciones}" MATCHES "${ZAFIRO_OPT_PRUEBAS}")
      set(pruebas ON)
    endif()
    if(pruebas)
      if(pantallas)
        set(portador zafiro_pch_pruebas_pantallas)
      else()
        set(portador zafiro_pch_pruebas)
      endif()
    elseif(pantallas)
      set(portador zafiro_pch_pantallas)
    else()
      set(portador zafiro_pch_logica)
    endif()
    target_precompile_headers(${objetivo} REUSE_FROM ${portador})
  endforeach()
endfunction()
