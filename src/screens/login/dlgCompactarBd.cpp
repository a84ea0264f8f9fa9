/*
 * Builds the compaction dialog and does the work when its button is pressed. The first showing
 * picks the text: the server notice wins over the size warning, and with neither the label stays
 * empty. The button handler stops the synchroniser, compacts the file at Estacion::RutaBaseDatos,
 * starts the synchroniser again if one was stopped, and closes. It closes as accepted whether or
 * not the compaction worked, so a caller must read compactada() to know the result.
 */
#include "dlgCompactarBd.h"

#include "login/CompactacionBaseDatos.h"
#include "login/ModuleEjecutables.h"

#include "data/Configuracion.h"
#include "data/DatabaseEngine.h"
#include "data/Estacion.h"
#include "data/ModuleMsg.h"

#include "platform/Paths.h"
#include "platform/Processes.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The database picture: a stack of three discs, drawn so that it needs no picture file.
QPixmap dibujoBaseDatos()
{
    QPixmap px(80, 88);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cuerpo(70, 120, 190);
    const QColor borde(30, 60, 110);
    p.setPen(QPen(borde, 2));
    // Drawn from the bottom disc up, so that each disc covers the top of the one below it. With i
    // = 2, 1, 0 the bodies start at y = 56, 34, 12; the lowest rim ends at 56 + 12 + 20 = 88, the
    // height of the pixmap.
    for (int i = 2; i >= 0; --i) {
        const int y = 12 + i * 22;
        p.setBrush(cuerpo);
        p.drawRect(QRectF(6, y, 68, 22));
        p.drawEllipse(QRectF(6, y + 22 - 10, 68, 20));
        // The lid is painted last, in a lighter tone, to hide the straight top edge of the body.
        p.setBrush(cuerpo.lighter(140));
        p.drawEllipse(QRectF(6, y - 10, 68, 20));
    }
    return px;
}

} // namespace

const QString dlgCompactarBd::kTextoLimite = QStringLiteral(
    "El tamaño de la base de datos a excedido el limite, por favor, cierre todas las instancias "
    "de ZafiroPOS en computadores terminales y haga clic en 'Aceptar' para reparar la base de "
    "datos");
const QString dlgCompactarBd::kTextoServidor = QStringLiteral(
    "La base de datos está en un servidor PostgreSQL, que se mantiene por sí mismo: no hay nada "
    "que compactar en esta estación.");

dlgCompactarBd::dlgCompactarBd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgCompactarBd"));
    setWindowTitle(QStringLiteral("Compactar Base de Datos"));

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(12);
    negrita.setBold(true);
    lblText->setFont(negrita);
    lblText->setWordWrap(true);
    lblText->setMinimumWidth(460);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    imgBd = new QLabel(this);
    imgBd->setObjectName(QStringLiteral("imgBd"));
    imgBd->setPixmap(dibujoBaseDatos());
    imgBd->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    QFont boton(QStringLiteral("Arial"));
    boton.setPointSizeF(12);
    cmdAceptar->setFont(boton);
    cmdAceptar->setMinimumSize(180, 56);
    cmdAceptar->setDefault(true);

    auto *arriba = new QHBoxLayout;
    arriba->setSpacing(18);
    arriba->addWidget(imgBd);
    arriba->addWidget(lblText, 1);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdAceptar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(24, 24, 24, 20);
    todo->setSpacing(20);
    todo->addLayout(arriba, 1);
    todo->addLayout(abajo);
    // The dialog keeps to the size its layout asks for, so it adapts when Form_Load sets the text
    // later and cannot be resized by hand.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAceptar, &QPushButton::clicked, this, &dlgCompactarBd::cmdAceptar_Click);
}

void dlgCompactarBd::showEvent(QShowEvent *event)
{
    // The text is chosen once, at the first showing; a change of tipo after that has no effect.
    if (!m_cargado) {
        m_cargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void dlgCompactarBd::Form_Load()
{
    if (DatabaseEngine::isServerUri(Estacion::RutaBaseDatos)) {
        lblText->setText(kTextoServidor);
    } else if (tipo) {
        lblText->setText(kTextoLimite);
    }
}

void dlgCompactarBd::iniciarSincronizador()
{
    const QString ruta = ModuleEjecutables::rutaSincronizador();
    if (!ruta.isEmpty()) {
        platform::Processes::current().startDetached(ruta);
    }
}

void dlgCompactarBd::cmdAceptar_Click()
{
    // This method is public and can be called without a showing, so the form is loaded here if it
    // was not yet.
    if (!m_cargado) {
        m_cargado = true;
        Form_Load();
    }
    // A server database is looked after by its server; the synchroniser keeps running.
    if (DatabaseEngine::isServerUri(Estacion::RutaBaseDatos)) {
        accept();
        return;
    }
    cmdAceptar->setText(QStringLiteral("Procesando..."));
    cmdAceptar->setEnabled(false);
    // Painted at once: a queued update could wait until this handler returns, after the compaction
    // is over.
    cmdAceptar->repaint();

    // The synchroniser writes to the database: it must not hold it while the file is replaced.
    const int detenidos = ModuleEjecutables::DetenerSincronizador();
    CompactacionBaseDatos compactacion(Estacion::RutaBaseDatos);
    m_compactada = compactacion.CompactarBase();
    // Started again after a failed compaction too, but not on a station where none was running.
    if (detenidos > 0) {
        iniciarSincronizador();
    }
    if (m_compactada) {
        ModuleMsg::MensajeSimple(QStringLiteral("Proceso finalizado con exito"),
                                 QStringLiteral("Zafiro POS"));
    }
    accept();
}
