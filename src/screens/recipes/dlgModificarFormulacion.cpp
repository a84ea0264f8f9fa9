/*
 * Lets the operator enter how much of each raw material one order line used, and saves the
 * quantities in one go. exec loads the formulation of CodigoProducto into the grid before the
 * dialog appears, so the opener must set CodigoProducto and idcomanda first. Typed quantities live
 * only in the grid until cmdGrabar_Click collects them and hands them to
 * RegistroFormulacion::Grabar. The dialog ends as accepted only after a successful save.
 */
#include "dlgModificarFormulacion.h"

#include "orders/RegistroFormulacion.h"
#include "recipes/DAO_Rzs.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

dlgModificarFormulacion::dlgModificarFormulacion(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgModificarFormulacion"));
    setWindowTitle(QStringLiteral("Formulacion"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *ayuda = new QLabel(QStringLiteral("Selecciona el insumo y escriba la cantidad que se uso "
                                            "seguida de la tacla Enter. Cuando termine haga clic "
                                            "en grabar."),
                             this);
    ayuda->setObjectName(QStringLiteral("ldlCaption"));
    ayuda->setWordWrap(true);
    msgFormulacion = new FlexGridReport(this);
    msgFormulacion->setObjectName(QStringLiteral("msgFormulacion"));
    msgFormulacion->Filtro(true);
    // Quantities only: digits and a decimal comma.
    msgFormulacion->TipoTextPivote(3);
    // Rows a finger picks.
    msgFormulacion->RowHeightMin(720);
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(ayuda);
    todo->addWidget(msgFormulacion, 1);
    todo->addLayout(botones);
    resize(720, 560);

    // Whichever column was touched, the editor opens on the quantity, so the other columns are not
    // edited through this handler.
    connect(msgFormulacion, &FlexGridReport::SelectRow, this,
            [this] { msgFormulacion->UbicarTextBox(QStringLiteral("Cantidad")); });
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgModificarFormulacion::cmdGrabar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

int dlgModificarFormulacion::exec()
{
    // Without a formulation the dialog never appears, and the caller gets the same result as when
    // the operator closes it.
    if (!Cargar()) {
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool dlgModificarFormulacion::Cargar()
{
    const QList<LineaReceta> formulacion = DAO_Rzs().getFormulacion(CodigoProducto, QString());
    // A first line without a supply name counts as no formulation at all, just like an empty list.
    if (formulacion.isEmpty() || formulacion.first().Insumo.isEmpty()) {
        ModuleMsg::MensajeError(
            QStringLiteral("El producto no registra modificaciones para la formulacion"),
            cfg().cfgNombreEstablecimiento);
        return false;
    }
    QList<QVariantList> filas;
    for (const LineaReceta &l : formulacion) {
        // Later lines without a supply name are skipped, so the grid can hold fewer rows than the
        // formulation has lines.
        if (!l.Insumo.isEmpty()) {
            // The values must follow the order of the column titles given to fromRows below. The
            // quantity starts at 0 for the operator to replace.
            filas << QVariantList{QString::number(l.IdInsumo), l.Empaque, l.Insumo,
                                  QStringLiteral("0"),
                                  TextoNumerico::textoPorDefecto(l.CostoEstimado)};
        }
    }
    Recordset rs = Recordset::fromRows({QStringLiteral("Codigo"), QStringLiteral("Referencia"),
                                        QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                                        QStringLiteral("Costo")},
                                       std::move(filas));
    // The code column has width 0: it is there for cmdGrabar_Click, which reads it by title, and
    // not for the operator. Dropping it from the rows would leave the save without the supply's
    // id.
    msgFormulacion->colsWidth({{QStringLiteral("Codigo"), 0},
                               {QStringLiteral("Referencia"), 1200},
                               {QStringLiteral("Nombre"), 3500},
                               {QStringLiteral("Cantidad"), 1500},
                               {QStringLiteral("Costo"), 1500}});
    msgFormulacion->CargarTabla(rs);
    msgFormulacion->FormatoTabla();
    return true;
}

void dlgModificarFormulacion::cmdGrabar_Click()
{
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro que desea hacer el registro"),
                             cfg().cfgNombreEstablecimiento)) {
        return;
    }
    // Every row, those the filter hides as well.
    QList<RegistroFormulacion::Linea> lineas;
    // Row 0 holds the titles, so the data starts at 1. Rows still at 0 are passed on as well;
    // nothing is sorted out here.
    for (int f = 1; f < msgFormulacion->RowsAux(); ++f) {
        // Quantities go over as the text in the cell, without being parsed or checked in this
        // dialog.
        lineas << RegistroFormulacion::Linea{
            msgFormulacion->ValorAuxiliar(f, QStringLiteral("Codigo")).toString(),
            msgFormulacion->ValorAuxiliar(f, QStringLiteral("Nombre")).toString(),
            msgFormulacion->ValorAuxiliar(f, QStringLiteral("Cantidad")).toString()};
    }
    // An empty result means success; otherwise it is the message to show. On failure the dialog
    // stays open, so the operator can correct and save again.
    const QString falla = RegistroFormulacion::Grabar(idcomanda, CodigoProducto, lineas);
    if (!falla.isEmpty()) {
        // The quantities stay as typed, to be mended.
        ModuleMsg::MensajeError(falla, cfg().cfgNombreEstablecimiento);
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Datos almacenados correctamente"),
                                  cfg().cfgNombreEstablecimiento);
    // Makes exec return Accepted, which tells the opener that the quantities were stored.
    accept();
}
