/*
 * Gives the counterparty dialogs a common look, with shared builders for the window, its bold
 * labels and its text boxes, and formats rates as text. The widgets belong to the parent passed
 * in.
 */
#include "FormularioTercero.h"

#include "data/TextoNumerico.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cmath>

namespace FormularioTercero {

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
    auto *l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *caja(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(kAltoCaja);
    return c;
}

// Rounds to six decimals after scaling, to drop the noise of binary fractions: 0.07 at scale 100
// gives 7.000000000000001, which becomes 7 before it is turned into text.
QString tasa(double fraccion, double escala)
{
    return TextoNumerico::textoPorDefecto(std::round(fraccion * escala * 1e6) / 1e6);
}

} // namespace FormularioTercero
