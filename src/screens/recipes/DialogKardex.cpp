/*
 * Lets an operator pick a supply and read its stock card from a chosen date, with costs on
 * request. The constructor builds and wires the widgets, and the first show loads the supply names
 * into the search box. Picking a name fills m_insumo through DAO_Inventar, and MostrarKardex then
 * queries the card for that supply with the date and the cost box as they stand. The button runs
 * the same query again, so m_insumo must be filled before it can show anything.
 */
#include "DialogKardex.h"

#include "LeyendaColor.h"

#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/Negrita.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using LeyendaColor::muestra;

// Lays out the window without touching stock data, which waits for showEvent. The date and the
// cost box have no connection of their own: a change in either reaches the grid at the next run of
// MostrarKardex, by the button or by a new pick.
DialogKardex::DialogKardex(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DialogKardex"));
    setWindowTitle(QStringLiteral("Kardek de Inventario"));

    // Gives each label an object name, as the other widgets get, so that it can be found or styled
    // by that name.
    const auto etiqueta = [this](const QString &nombre, const QString &texto) {
        auto *l = Negrita::etiqueta(texto, this);
        l->setObjectName(nombre);
        return l;
    };

    txtNombreInsumo = new TextSearch(this);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->setMinimumSize(360, 48);
    DTPickerFechaInicial = new QDateEdit(this);
    DTPickerFechaInicial->setObjectName(QStringLiteral("DTPickerFechaInicial"));
    DTPickerFechaInicial->setCalendarPopup(true);
    DTPickerFechaInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPickerFechaInicial->setMinimumSize(150, 48);
    chkMostrarValores = new QCheckBox(QStringLiteral("Ver Costos"), this);
    chkMostrarValores->setObjectName(QStringLiteral("chkMostrarValores"));
    chkMostrarValores->setMinimumHeight(48);
    ButtonKardex = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Mostrar Kardex"), this);
    ButtonKardex->setObjectName(QStringLiteral("ButtonKardex"));
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
    lblMedida = etiqueta(QStringLiteral("lblMedida"), QStringLiteral("Medida: "));
    lblMinimo = etiqueta(QStringLiteral("lblMinimo"), QStringLiteral("Minimo: 0"));
    lblMaximo = etiqueta(QStringLiteral("lblMaximo"), QStringLiteral("Maximo: 0"));
    FlexGridKardex = new FlexGridReport(this);
    FlexGridKardex->setObjectName(QStringLiteral("FlexGridKardex"));
    FlexGridKardex->Filtro(true);

    auto *busqueda = new QGridLayout;
    busqueda->addWidget(
        etiqueta(QStringLiteral("lblNombreInsumo"), QStringLiteral("Nombre del Insumo")), 0, 0);
    busqueda->addWidget(txtNombreInsumo, 0, 1);
    busqueda->addWidget(
        etiqueta(QStringLiteral("lblFechaInicial"), QStringLiteral("Fecha Inicial")), 1, 0);
    busqueda->addWidget(DTPickerFechaInicial, 1, 1, Qt::AlignLeft);
    busqueda->addWidget(chkMostrarValores, 1, 2);
    // Placed in row 0, column 3 and spanning two rows, so the button sits centred beside both the
    // name and the date.
    busqueda->addWidget(ButtonKardex, 0, 3, 2, 1, Qt::AlignVCenter);
    auto *datos = new QVBoxLayout;
    datos->addWidget(lblMedida);
    datos->addWidget(lblMinimo);
    datos->addWidget(lblMaximo);
    busqueda->addLayout(datos, 0, 4, 2, 1);
    // Column 5 holds no widget and takes the spare width, which keeps the fields together at the
    // left when the window grows.
    busqueda->setColumnStretch(5, 1);

    auto *leyenda = new QHBoxLayout;
    leyenda->addStretch(1);
    // These samples only explain colours; nothing here paints the rows of the grid. Whoever
    // changes a row colour must change its sample too.
    leyenda->addWidget(muestra(Qt::white, QStringLiteral("Registro Manual"), this));
    leyenda->addWidget(muestra(QColor(192, 255, 192), QStringLiteral("Registro Automatico"), this));
    leyenda->addWidget(
        muestra(QColor(255, 128, 128), QStringLiteral("Diferencia Calculada"), this));
    leyenda->addSpacing(16);
    leyenda->addWidget(btnCerrar);

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(busqueda);
    todo->addWidget(FlexGridKardex, 1);
    todo->addLayout(leyenda);
    resize(1000, 700);

    connect(txtNombreInsumo, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtNombreInsumo_SelectOption(fila); });
    connect(ButtonKardex, &BtnGeneral::Click, this, &DialogKardex::MostrarKardex);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The title arrives by reference and is overwritten in place. It takes the text of the search
    // box at the moment of the export, so a box reading "Harina" gives "Kardex Harina".
    connect(FlexGridKardex, &FlexGridReport::BeforeExport, this, [this](QString &titulo) {
        titulo = QStringLiteral("Kardex ") + txtNombreInsumo->Text();
    });
}

// A window restored after being minimised can receive a show event again. m_cargado lets the
// loading run once, so the typed name and the chosen date survive that.
void DialogKardex::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    FlexGridKardex->Limpiar();
    txtNombreInsumo->Text(QString());
    DTPickerFechaInicial->setDate(cfg().FechaTrabajo);
    // Every supply, raw material or not; typed text matches the name or the code.
    Recordset nombres = DAO_Inventar().listaNombres(false, true);
    txtNombreInsumo->CargarRecordSet(nombres);
    txtNombreInsumo->ColumnaFiltro(0);
    txtNombreInsumo->ColumnaFiltro(1);
}

// Takes the picked row of the names list, with the code in column 0 and the name in column 1. The
// code fetches the full record that MostrarKardex needs.
void DialogKardex::txtNombreInsumo_SelectOption(const QStringList &fila)
{
    txtNombreInsumo->Text(fila.value(1));
    m_insumo = DAO_Inventar().cargarInsumo(fila.value(0), false);
    // The record's Stock field is shown as the minimum and StockMx as the maximum; neither is used
    // here as the current balance.
    lblMinimo->setText(QStringLiteral("Minimo: ") + TextoNumerico::textoPorDefecto(m_insumo.Stock));
    lblMaximo->setText(QStringLiteral("Maximo: ") +
                       TextoNumerico::textoPorDefecto(m_insumo.StockMx));
    MostrarKardex();
}

void DialogKardex::MostrarKardex()
{
    // m_insumo has an empty name until a supply is loaded, so the name serves as the test for a
    // choice. The focus goes back to the search box, where the choice is made.
    if (m_insumo.Nombre.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe seleccionar un producto"),
                                cfg().cfgNombreEstablecimiento);
        txtNombreInsumo->setFocus();
        return;
    }
    lblMedida->setText(QStringLiteral("Medida: ") + m_insumo.Medida);
    // The earlier card is cleared before the new one loads. The date travels in ISO form, so
    // 05/03/2024 on screen is passed as 2024-03-05, and the last argument is the negated box:
    // true, meaning without costs, while it is unticked.
    FlexGridKardex->Limpiar();
    // The value columns show only when the operator asks for costs.
    FlexGridKardex->CargarListado(
        DAO_Inventar().cargarKardex(m_insumo, DTPickerFechaInicial->date().toString(Qt::ISODate),
                                    !chkMostrarValores->isChecked()));
}
