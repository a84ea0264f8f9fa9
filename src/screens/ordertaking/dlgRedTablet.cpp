/*
 * Shows the address a tablet has to open. The constructor asks the interface source once and hands
 * the list to DireccionTablet, which picks the text, so an open dialog does not follow later
 * network changes.
 */
#include "dlgRedTablet.h"

#include "controls/BtnGeneral.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

// One source for the whole process, made on the first call and returned by reference: assigning to
// it replaces it for dialogs built afterwards, so it has to be set before the constructor runs.
dlgRedTablet::FuenteInterfaces &dlgRedTablet::interfaces()
{
    static FuenteInterfaces fuente = DireccionTablet::InterfacesEstacion;
    return fuente;
}

dlgRedTablet::dlgRedTablet(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRedTablet"));
    setWindowTitle(QStringLiteral("Red Tablet"));
    setWindowIcon(QApplication::windowIcon());
    // setWindowFlags replaces the whole set, so the title and the close button have to be named.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *indicacion = new QLabel(
        QStringLiteral("Ingresa la siguiente dirección en la tablet para poder conectarla al "
                       "sistema"),
        this);
    indicacion->setObjectName(QStringLiteral("lblIndicacion"));
    indicacion->setWordWrap(true);
    indicacion->setAlignment(Qt::AlignCenter);

    m_ip = new QLabel(QStringLiteral("0.0.0.0"), this);
    m_ip->setObjectName(QStringLiteral("lblIp"));
    m_ip->setAlignment(Qt::AlignCenter);
    m_ip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fuente(QStringLiteral("Arial"), 12);
    fuente.setBold(true);
    m_ip->setFont(fuente);

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(indicacion);
    l->addSpacing(8);
    l->addWidget(m_ip);
    l->addSpacing(8);
    l->addWidget(cmdCerrar, 0, Qt::AlignCenter);
    setFixedWidth(420);

    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::accept);

    const FuenteInterfaces &fuenteInterfaces = interfaces();
    // Calling an empty std::function throws, so an unset source counts as a station with no
    // interfaces.
    m_ip->setText(DireccionTablet::Direccion(
        fuenteInterfaces ? fuenteInterfaces() : QList<DireccionTablet::Interfaz>{}));
}
