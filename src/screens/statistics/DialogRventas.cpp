/*
 * Shows one month's sales per product in a grid with their sums in a one-row grid below, and
 * writes the product grid to a workbook. The constructor builds the controls and then runs the
 * same load as the query button, so the dialog opens on the working month. A load goes from the
 * boxes to DAO_Rvent and into a Recordset that is read twice: first to collect the amounts as
 * numbers, then to fill the grid, whose money cells are rewritten from those numbers. The export
 * reads what the grid holds and makes no query of its own.
 */
#include "DialogRventas.h"

#include "ConsultaEnCurso.h"
#include "EstiloEstadistica.h"

#include "statistics/AnoConsulta.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "excel/GrillaExportable.h"
#include "excel/modExcel.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using EstiloEstadistica::etiqueta;

namespace {

// One width per column of the result, in the unit modTabla::aPixeles converts from. Both grids
// take them, so a sum stands under its own column.
const QList<int> kAnchos = {2500, 1200, 1500, 1500, 1500};
const QString kSinIva = QStringLiteral("Valor sin\n   Iva");

// A grid of the dialog as the workbook export reads it: the header, then its rows.
class GrillaTabla final : public GrillaExportable {
public:
    // Borrows the table, which must outlive this adapter; Exportar meets that by making the
    // adapter as a temporary for the length of one call.
    explicit GrillaTabla(const QTableWidget *tabla) : m_tabla(tabla) {}
    // Counts the header as a row, so a table with 3 products gives 4 and texto(0, c) is a caption.
    [[nodiscard]] int filas() const override { return modTabla::Filas(m_tabla); }
    [[nodiscard]] int columnas() const override { return m_tabla->columnCount(); }
    [[nodiscard]] QString texto(int fila, int columna) const override
    {
        return modTabla::Texto(m_tabla, fila, columna);
    }
    [[nodiscard]] int anchoColumna(int columna) const override
    {
        return m_tabla->isColumnHidden(columna) ? 0
                                                : modTabla::aTwips(m_tabla->columnWidth(columna));
    }

private:
    const QTableWidget *m_tabla;
};

QTableWidget *grilla(const QString &nombre, QWidget *padre)
{
    auto *g = new QTableWidget(padre);
    g->setObjectName(nombre);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

} // namespace

DialogRventas::DialogRventas(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("DialogRventas"),
                                QStringLiteral("Resumen de Ventas"));
    // The controls must exist before the load, which reads the year and month boxes and writes to
    // both grids.
    construir();
    CargarResumenMes();
    resize(900, 640);
}

void DialogRventas::construir()
{
    m_controles = new QWidget(this);
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(m_controles);

    TextAno =
        EstiloEstadistica::ano(QStringLiteral("TextAno"), m_controles, cfg().FechaTrabajo.year());
    ComboMes = EstiloEstadistica::meses(QStringLiteral("ComboMes"), m_controles);
    CommandButton1 = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), m_controles);
    CommandButton1->setObjectName(QStringLiteral("CommandButton1"));
    CommandButton2 = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar"), m_controles);
    CommandButton2->setObjectName(QStringLiteral("CommandButton2"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), m_controles);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    connect(CommandButton1, &BtnGeneral::Click, this, &DialogRventas::CargarResumenMes);
    connect(CommandButton2, &BtnGeneral::Click, this, &DialogRventas::Exportar);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QDialog::close);
    TablaVentas = grilla(QStringLiteral("TablaVentas"), m_controles);
    TablaTotales = grilla(QStringLiteral("TablaTotales"), m_controles);
    TablaTotales->horizontalHeader()->hide();
    TablaTotales->setFixedHeight(40);

    auto *arriba = new QGridLayout;
    arriba->addWidget(etiqueta(QStringLiteral("lblAno"), QStringLiteral("Año"), m_controles), 0, 0);
    arriba->addWidget(TextAno, 1, 0);
    arriba->addWidget(etiqueta(QStringLiteral("lblMes"), QStringLiteral("Mes"), m_controles), 0, 1);
    arriba->addWidget(ComboMes, 1, 1);
    arriba->addWidget(CommandButton1, 0, 2, 2, 1);
    arriba->addWidget(CommandButton2, 0, 3, 2, 1);
    arriba->setColumnStretch(4, 1);
    arriba->addWidget(ButtonCerrar, 0, 5, 2, 1);
    auto *todo = new QVBoxLayout(m_controles);
    todo->setContentsMargins(10, 8, 10, 8);
    todo->addLayout(arriba);
    todo->addWidget(TablaVentas, 1);
    todo->addWidget(TablaTotales);
}

void DialogRventas::CargarResumenMes()
{
    // A second click while a query is still running is dropped here, before anything is read or
    // cleared.
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    // Without a usable year the method stops and both grids keep the last list.
    const std::optional<int> ano = AnoConsulta::leer(TextAno->Text());
    if (!ano) {
        return;
    }
    ConsultaEnCurso lectura(m_controles);
    Recordset rs = m_resumen.ResumenVentas(qint16(ComboMes->currentIndex() + 1), qint16(*ano));
    if (!rs.ok()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer el resumen de ventas: ") +
                                rs.errorText());
        return;
    }
    // The amounts come as numbers: the grid writes them as money, the totals add the numbers.
    const QList<int> columnasMoneda = {2, 3, 4};
    QList<QList<double>> montos;
    // One sum per entry of columnasMoneda, not per grid column: sumas[0] belongs to column 2 and
    // sumas[2] to column 4.
    QList<Dinero> sumas(columnasMoneda.size());
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        QList<double> fila;
        for (int i = 0; i < columnasMoneda.size(); ++i) {
            const double valor = rs.numero(rs.FieldName(columnasMoneda.at(i)));
            fila << valor;
            sumas[i] += Dinero::desde(valor);
        }
        montos << fila;
    }
    // The loop above left the recordset at its end, so it is put back on the first row for the
    // fill.
    rs.MoveFirst();
    TablaVentas->clear();
    TablaVentas->setRowCount(0);
    TablaVentas->setColumnCount(rs.FieldCount());
    modTabla::LlenarGrilla(rs, TablaVentas);
    // montos counts products from 0, while modTabla counts the header as row 0: the amounts of f =
    // 0 go to row 1, the first product. The second bound covers a grid that took fewer rows than
    // were read.
    for (int f = 0; f < montos.size() && f < TablaVentas->rowCount(); ++f) {
        for (int i = 0; i < columnasMoneda.size(); ++i) {
            modTabla::PonerTexto(TablaVentas, f + 1, columnasMoneda.at(i),
                                 Utilidades::FormatoMoneda(montos.at(f).at(i)));
        }
    }
    const QStringList titulos = {QStringLiteral("Nombre Producto"), QStringLiteral("Cantidad"),
                                 QStringLiteral("Valor"), QStringLiteral("Impuesto"), kSinIva};
    // clear() removed the header items with the cells, so the captions are set again on each load.
    TablaVentas->setHorizontalHeaderLabels(titulos);
    TablaTotales->clear();
    TablaTotales->setColumnCount(TablaVentas->columnCount());
    TablaTotales->setRowCount(1);
    for (int c = 0; c < kAnchos.size() && c < TablaVentas->columnCount(); ++c) {
        TablaVentas->setColumnWidth(c, modTabla::aPixeles(kAnchos.at(c)));
        TablaTotales->setColumnWidth(c, modTabla::aPixeles(kAnchos.at(c)));
    }
    // Column 1 gets no sum, so the quantity cell of the totals stays empty. setItem hands the item
    // to the table, which owns it from then on.
    TablaTotales->setItem(0, 0, new QTableWidgetItem(QStringLiteral("TOTALES")));
    for (int i = 0; i < columnasMoneda.size(); ++i) {
        if (columnasMoneda.at(i) < TablaTotales->columnCount()) {
            TablaTotales->setItem(
                0, columnasMoneda.at(i),
                new QTableWidgetItem(Utilidades::FormatoMoneda(sumas.at(i).aDouble())));
        }
    }
}

bool DialogRventas::Exportar()
{
    const QString mes = ComboMes->currentText();
    QString error;
    QString ruta =
        Utilidades::ArchivoInforme(QStringLiteral("Ventas") + mes, QStringLiteral("xlsx"), &error);
    if (ruta.isEmpty()) {
        ModuleMsg::MensajeError(error);
        return false;
    }
    QString titulo = QStringLiteral("Ventas ") + mes;
    // A workbook that could not be written has been explained to the operator already.
    if (!modExcel::ExportarTablaExcel(ruta, GrillaTabla(TablaVentas), titulo, nullptr)) {
        QFile::remove(ruta); // the empty file that held the name
        return false;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Datos totalmente exportados"),
                                  QStringLiteral("Proceso completo"));
    Utilidades::AbrirArchivo(ruta);
    return true;
}
