/*
 * Asks for one discount and leaves the answer in two public fields, a percentage or an amount.
 * exec() resets both through Cargar before the dialog runs, then either a percentage button or the
 * value box writes the answer and accepts. Each of those two paths zeroes the other field, so at
 * most one of them is non-zero when the opener reads them.
 */
#include "dlgDescuento.h"

#include "EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"

#include "data/TextoNumerico.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Cargar creates this many buttons and the click handler checks its index against it, so both
// follow a change here.
constexpr int kBotones = 10;

} // namespace

dlgDescuento::dlgDescuento(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("dlgDescuento"), QStringLiteral("Descuento"),
                                true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    mtzDescuentos = new MatrizBotones(this);
    mtzDescuentos->setObjectName(QStringLiteral("mtzDescuentos"));
    mtzDescuentos->setBgBotonNormal(0xE0E0E0u);
    mtzDescuentos->setFontSize(14);
    lblValor = new QLabel(QStringLiteral("Valor del descuento"), this);
    lblValor->setObjectName(QStringLiteral("lblValor"));
    lblValor->setFont(EstiloCaja::arial(12, true));
    TextValidador1 = new TextValidador(this);
    TextValidador1->setObjectName(QStringLiteral("TextValidador1"));
    TextValidador1->tipo(3);
    TextValidador1->setMinimumHeight(48);
    BtnGeneral1 = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    BtnGeneral1->setObjectName(QStringLiteral("BtnGeneral1"));

    auto *l = new QGridLayout(this);
    l->setContentsMargins(8, 12, 8, 8);
    l->addWidget(mtzDescuentos, 0, 0, 1, 3);
    l->addWidget(lblValor, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(TextValidador1, 1, 1);
    l->addWidget(BtnGeneral1, 1, 2);
    l->setRowStretch(0, 1);
    setFixedSize(490, 360);

    connect(mtzDescuentos, &MatrizBotones::ClickRight, this,
            &dlgDescuento::mtzDescuentos_ClickRight);
    connect(TextValidador1, &TextValidador::KeyPress, this, [this](int &tecla) {
        // 13 is the carriage return, so Enter does the same as the button.
        if (tecla == 13) {
            AceptarValor();
        }
    });
    connect(BtnGeneral1, &BtnGeneral::Click, this, &dlgDescuento::AceptarValor);
}

int dlgDescuento::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgDescuento::Cargar()
{
    // A dialog closed without a choice answers no discount, whatever an earlier showing chose.
    descuentoPorcentaje = 0;
    descuentoValor = 0;
    TextValidador1->Text(QString());
    mtzDescuentos->setNumeroElementos(kBotones);
    mtzDescuentos->Distribuir();
    for (int i = 0; i < kBotones; ++i) {
        // Button 0 reads 5%, button 2 reads 15% and button 9 reads 50%.
        mtzDescuentos->setCaption(i, QString::number(5 * i + 5) + QLatin1Char('%'));
    }
}

void dlgDescuento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    TextValidador1->cajaTexto()->setFocus();
}

void dlgDescuento::mtzDescuentos_ClickRight(int indice)
{
    if (indice < 0 || indice >= kBotones) {
        return;
    }
    const QString caption = mtzDescuentos->Caption(indice);
    // The percentage is read back from the caption without its last character, so "15%" gives 15.
    // A caption in another format would break this.
    descuentoPorcentaje = caption.left(caption.size() - 1).toInt();
    descuentoValor = 0;
    accept();
}

void dlgDescuento::AceptarValor()
{
    descuentoPorcentaje = 0;
    // Text that is no number becomes 0 and the dialog is still accepted, which the opener sees as
    // no discount.
    descuentoValor = TextoNumerico::aNumero(TextValidador1->Text()).value_or(0);
    accept();
}
