/*
 * Fills a read-only grid with one party's account and closes it with a balance row. The
 * constructor builds the grid before it loads the logged-in user's statement, so the window has
 * its rows before it is shown. CargarCuentaPersonal empties the grid first and can be called
 * again, but the title and export name stay those of the logged-in user.
 */
#include "dlgCuentaPersonal.h"

#include "EstiloCaja.h"

#include "parties/DAO_CxPg.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/Utilidades.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QVBoxLayout>

dlgCuentaPersonal::dlgCuentaPersonal(QWidget *parent) : QWidget(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("dlgCuentaPersonal"),
                                QStringLiteral("Estado de Cuenta - ") + UsuarioActual().Nombre());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    fgrCuentaPersonal = EstiloCaja::grillaSinFiltro(QStringLiteral("fgrCuentaPersonal"), this);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(fgrCuentaPersonal, 1);
    l->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(560, 460);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrCuentaPersonal, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Estado de cuenta ") + UsuarioActual().Nombre();
        fgrCuentaPersonal->NombreArchivo = nombre;
    });
    CargarCuentaPersonal(UsuarioActual().id());
}

void dlgCuentaPersonal::CargarCuentaPersonal(qint32 idTercero)
{
    fgrCuentaPersonal->Limpiar();
    Recordset rs = DAO_CxPg().CuentaTercero(idTercero, cfg().FechaTrabajoTexto);
    fgrCuentaPersonal->CargarTabla(rs);
    // Columns 0 and 1 stay loaded but get no width, so the amount is still column 4 for the loop
    // below.
    fgrCuentaPersonal->ColWidth(0, 0);
    fgrCuentaPersonal->ColWidth(1, 0);
    fgrCuentaPersonal->ColWidth(2, 1000);
    fgrCuentaPersonal->ColWidth(3, 2700);
    fgrCuentaPersonal->ColWidth(4, 1500);
    Dinero total;
    // Row 0 is the heading. A cell that is no number counts as 0 and keeps its text.
    for (int f = 1; f < fgrCuentaPersonal->rows(); ++f) {
        const std::optional<double> valor =
            TextoNumerico::aNumero(fgrCuentaPersonal->TextMatrix(f, 4));
        total += Dinero::desde(valor.value_or(0));
        if (valor) {
            fgrCuentaPersonal->TextMatrix(f, 4, Utilidades::FormatoMoneda(*valor));
        }
    }
    // A settled account, or one without movements, gets neither colour nor balance row.
    if (total.esCero()) {
        return;
    }
    const bool debe = total > Dinero();
    fgrCuentaPersonal->BackColor(debe ? QColor(128, 255, 128) : QColor(255, 0, 0));
    // Three leading tabs skip columns 0 to 2, which puts the caption in column 3 and the balance
    // in column 4.
    fgrCuentaPersonal->AddItem(QStringLiteral("\t\t\t%1\t%2")
                                   .arg(debe ? QStringLiteral("Saldo en contra del Proveedor")
                                             : QStringLiteral("Saldo a Favor del Proveedor"),
                                        Utilidades::FormatoMoneda(total.aDouble())));
}
