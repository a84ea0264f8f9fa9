/*
 * Shows one button per courtesy concept and hands back the caption of the one pressed. exec()
 * rebuilds the buttons through Cargar, and a press reaches elegir, which stores the caption in
 * Cortesia and closes the dialog as accepted.
 */
#include "dlgCortesiaNombres.h"

#include "EstiloCaja.h"

#include "controls/MatrizBotones.h"

#include "data/DAO_XX0100.h"

#include <QVBoxLayout>

// Delegates to the protected constructor with this dialog's own look. Red is the low byte, so
// 0x80FFFF is red 255, green 255, blue 128, a light yellow.
dlgCortesiaNombres::dlgCortesiaNombres(QWidget *parent)
    : dlgCortesiaNombres(QStringLiteral("dlgCortesiaNombres"),
                         QStringLiteral("Conceptos de Cortesia"), QSize(560, 420), 0x80FFFFu,
                         MatrizBotones::kBgBotonPivoteInicial, parent)
{
}

dlgCortesiaNombres::dlgCortesiaNombres(const QString &nombre, const QString &titulo, QSize tamano,
                                       quint32 colorBoton, quint32 colorPivote, QWidget *parent)
    : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, nombre, titulo, true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_mtzCortesias = new MatrizBotones(this);
    m_mtzCortesias->setObjectName(QStringLiteral("mtzCortesias"));
    m_mtzCortesias->setBgBotonNormal(colorBoton);
    m_mtzCortesias->setBgBotonPivote(colorPivote);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(m_mtzCortesias);
    setFixedSize(tamano);
    connect(m_mtzCortesias, &MatrizBotones::ClickRight, this, &dlgCortesiaNombres::elegir);
}

int dlgCortesiaNombres::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgCortesiaNombres::Cargar()
{
    // Cleared at each opening, so closing without a press can't return the former choice.
    Cortesia.clear();
    const QStringList conceptos = DAO_XX0100().getConceptosCortesias();
    // The buttons must exist before they get captions.
    m_mtzCortesias->setNumeroElementos(int(conceptos.size()));
    m_mtzCortesias->Distribuir();
    for (int i = 0; i < conceptos.size(); ++i) {
        m_mtzCortesias->setCaption(i, conceptos.at(i));
    }
}

void dlgCortesiaNombres::elegir(int indice)
{
    // With three concepts only 0 to 2 pass; another index leaves the dialog open.
    if (indice < 0 || indice >= m_mtzCortesias->NumeroElementos()) {
        return;
    }
    Cortesia = m_mtzCortesias->Caption(indice);
    accept();
}
