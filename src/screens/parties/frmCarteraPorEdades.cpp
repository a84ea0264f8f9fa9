/*
 * Shows a grid of debtors that GrillaDeudores fills, with a single button that closes the window.
 * The constructor only builds and places the widgets; the loading hangs on two window events,
 * being shown and being activated, and both go through CargarDeudores, so the grid is read again
 * when the user comes back from another window.
 */
#include "frmCarteraPorEdades.h"

#include "GrillaDeudores.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

frmCarteraPorEdades::frmCarteraPorEdades(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCarteraPorEdades"));
    setWindowTitle(QStringLiteral("Cartera Por Edades"));
    setWindowIcon(QApplication::windowIcon());
    fgrCarteraEdades = new FlexGridReport(this);
    fgrCarteraEdades->setObjectName(QStringLiteral("fgrCarteraEdades"));
    fgrCarteraEdades->Filtro(false);
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setMinimumSize(105, 57);
    auto *l = new QVBoxLayout(this);
    l->addWidget(fgrCarteraEdades, 1);
    l->addWidget(cmdSalir, 0, Qt::AlignRight);
    // Nine tenths of the screen, a twentieth of it from the top and left edges.
    if (const QScreen *pantalla = QApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        // With an available area of 1920 by 1040 at 0,0 the window starts at 96,52 and measures
        // 1728 by 936.
        setGeometry(r.x() + r.width() / 20, r.y() + r.height() / 20, r.width() * 9 / 10,
                    r.height() * 9 / 10);
    }
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmCarteraPorEdades::CargarDeudores()
{
    GrillaDeudores::Cargar(fgrCarteraEdades);
}

void frmCarteraPorEdades::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    CargarDeudores();
}

bool frmCarteraPorEdades::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        CargarDeudores();
    }
    // Activation still goes on to QWidget, which does its own handling.
    return QWidget::event(e);
}
