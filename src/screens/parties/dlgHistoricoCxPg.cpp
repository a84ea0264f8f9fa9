/*
 * Builds a search screen that lists the settled movements of one counterparty between two dates.
 * Choosing a row in the name search stores that party's key in m_idTercero, and the search button
 * sends the key and both dates to DAO_CxPg and loads the answer into the grid. The key is the only
 * state kept between the two steps, so a party has to be chosen before the search; until then the
 * query runs with key 0.
 */
#include "dlgHistoricoCxPg.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/OleColor.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Both date boxes start on the configured working date, or on today's date when that one is not
// valid, so an untouched screen asks for a single day.
QDateEdit *fecha(const QString &nombre, QWidget *padre)
{
    auto *d = new QDateEdit(
        cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo : QDate::currentDate(), padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumSize(150, 48);
    return d;
}

} // namespace

dlgHistoricoCxPg::dlgHistoricoCxPg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dlgHistoricoCxPg"));
    setWindowTitle(QStringLiteral("Historico cuentas cerradas"));
    setWindowIcon(QApplication::windowIcon());

    txtNombreTercero = new TextSearch(this);
    txtNombreTercero->setObjectName(QStringLiteral("txtNombreTercero"));
    txtNombreTercero->Caption(QStringLiteral("Nombre Tercero"));
    txtNombreTercero->setMinimumHeight(48);
    txtNombreTercero->CargarConsulta(DAO_Terceros().ListaNombreSql(true, 10));
    txtNombreTercero->ColumnaFiltro(2);
    txtNombreTercero->ColumnaFiltro(1);
    // Only columns 1 and 2 get a width. The others are loaded at width 0 because the code still
    // needs them: column 0 holds the key read on selection, and columns 3 and 4 feed the highlight
    // rules below.
    for (int c = 0; c < 7; ++c) {
        txtNombreTercero->ColWidth(c, c == 1 ? 1500 : c == 2 ? 3000 : 0);
    }
    txtNombreTercero->NumeroResultados(8);
    // Users of the system, the others, and customers over either.
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("INTERNO"),
                                       OleColor::toColor(0x8080FF, palette()));
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("EXTERNO"),
                                       OleColor::toColor(0xFFFFFF, palette()));
    txtNombreTercero->ResaltarIgualQue(4, QStringLiteral("True"),
                                       OleColor::toColor(0xFFC0C0, palette()));
    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"), this);
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"), this);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Buscar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrHistorico = new FlexGridReport(this);
    fgrHistorico->setObjectName(QStringLiteral("fgrHistorico"));
    fgrHistorico->Filtro(false);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *filtro = new QGridLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Nombre Tercero"), this), 0, 0);
    filtro->addWidget(txtNombreTercero, 1, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this), 0, 1);
    filtro->addWidget(dtpFechaInicial, 1, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Fecha Final"), this), 0, 2);
    filtro->addWidget(dtpFechaFinal, 1, 2);
    filtro->addWidget(cmdConsultar, 0, 3, 2, 1);
    filtro->setColumnStretch(0, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtro);
    l->addWidget(fgrHistorico, 1);
    l->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(900, 600);

    connect(txtNombreTercero, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtNombreTercero_SelectOption(fila); });
    connect(cmdConsultar, &BtnGeneral::Click, this, &dlgHistoricoCxPg::cmdConsultar_Click);
    // The name arrives by reference, and what is written here is what the grid gets back for the
    // export; it takes the text in the search box at that moment.
    connect(fgrHistorico, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Historico de cuentas ") + txtNombreTercero->Text();
    });
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

// Column 0 of the chosen row is the key and column 2 the name. A missing or non-numeric key turns
// into 0, the same value as no party chosen.
void dlgHistoricoCxPg::txtNombreTercero_SelectOption(const QStringList &fila)
{
    m_idTercero = fila.value(0).trimmed().toInt();
    txtNombreTercero->Text(fila.value(2));
}

void dlgHistoricoCxPg::cmdConsultar_Click()
{
    // The dates travel as ISO text (2024-03-05), independent of the dd/MM/yyyy shown in the boxes.
    Recordset rs = DAO_CxPg().getCuentaCerradaTerceroRs(
        m_idTercero, dtpFechaInicial->date().toString(Qt::ISODate),
        dtpFechaFinal->date().toString(Qt::ISODate));
    // On a failed query the grid is left as it was, with the previous result still in it.
    if (!rs.ok()) {
        return;
    }
    // The column names are taken before the recordset goes to the grid, so the empty case below
    // does not depend on what loading does to it.
    QStringList encabezados;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        encabezados << rs.FieldName(c);
    }
    fgrHistorico->CargarTabla(rs);
    // A party without settled movements in the range still shows the columns.
    if (fgrHistorico->rows() <= 1 && !encabezados.isEmpty()) {
        // One row or fewer means there is no data below the heading row, so the columns and their
        // titles are written by hand into row 0.
        fgrHistorico->Cols(int(encabezados.size()));
        for (int c = 0; c < encabezados.size(); ++c) {
            fgrHistorico->TextMatrix(0, c, encabezados.at(c));
        }
    }
    // The concept is the longest text; the grid's own width would cut it.
    fgrHistorico->ColWidth(QStringLiteral("concepto"), 3500);
}
