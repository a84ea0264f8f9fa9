/*
 * Builds the shared look of the counterparty dialogs as free functions that keep no state. Each
 * widget made here gets a Qt parent, which owns and frees it.
 */
#include "FormularioTercero.h"

#include "controls/Negrita.h"
#include "controls/TextValidador.h"

#include "data/TextoNumerico.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

namespace FormularioTercero {

// setWindowFlags replaces the whole set of flags and hides a window already on screen, so call
// this before showing the dialog.
void prepararDialogo(QDialog *dialogo, const QString &nombre, const QString &titulo)
{
    dialogo->setObjectName(nombre);
    dialogo->setWindowTitle(titulo);
    dialogo->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    dialogo->setAutoFillBackground(true);
    QPalette fondo = dialogo->palette();
    fondo.setColor(QPalette::Window, Qt::white);
    dialogo->setPalette(fondo);
}

QLabel *etiqueta(const QString &texto, QWidget *padre, double puntos)
{
    return Negrita::arial(texto, padre, puntos, Qt::AlignRight | Qt::AlignVCenter);
}

QLineEdit *caja(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(kAltoCaja);
    return c;
}

// Both box pointers are outputs, overwritten with widgets that belong to the frame. The caller
// must show the frame when the rates apply.
QGroupBox *marcoImpuestos(QWidget *padre, TextValidador *&txtIcaP, TextValidador *&txtRteFteP)
{
    auto *marco = new QGroupBox(QStringLiteral("Impuestos"), padre);
    marco->setObjectName(QStringLiteral("frmImpuestos"));
    txtIcaP = new TextValidador(marco);
    txtIcaP->setObjectName(QStringLiteral("txtIcaP"));
    txtIcaP->tipo(3);
    txtIcaP->setMinimumSize(110, kAltoCaja);
    txtRteFteP = new TextValidador(marco);
    txtRteFteP->setObjectName(QStringLiteral("txtRteFteP"));
    txtRteFteP->tipo(3);
    txtRteFteP->Caption(QStringLiteral("%"));
    txtRteFteP->setMinimumSize(110, kAltoCaja);
    auto *rejilla = new QGridLayout(marco);
    rejilla->addWidget(new QLabel(QStringLiteral("Valor ICA"), marco), 0, 0);
    rejilla->addWidget(txtIcaP, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("x 1000"), marco), 0, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Valor Rte Fuente"), marco), 1, 0);
    rejilla->addWidget(txtRteFteP, 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("%"), marco), 1, 2);
    marco->setVisible(false);
    return marco;
}

// Rounds to six decimals after scaling: 0.0041234567 with escala 1000 gives 4.1234567, then
// 4123457 once multiplied and rounded, and finally 4.123457.
QString tasa(double fraccion, double escala)
{
    return TextoNumerico::textoPorDefecto(std::round(fraccion * escala * 1e6) / 1e6);
}

} // namespace FormularioTercero
