/*
 * Shows a short text in a small window that removes itself. The button and the timer both end in
 * close(), and showEvent starts the countdown, so a notice that is built but not yet shown does
 * not expire.
 */
#include "dlgCaption.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

dlgCaption::dlgCaption(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), lblText(new QLabel(this)),
      cmdCerrar(new QPushButton(QStringLiteral("Cerrar"), this)), trmClose(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Form1"));
    // Closing deletes the object, so it must be created with new and its pointer not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(paleta);

    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(15.75);
    lblText->setFont(fuente);

    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setMinimumSize(96, 48);
    connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::close);

    trmClose->setObjectName(QStringLiteral("trmClose"));
    trmClose->setSingleShot(true);
    trmClose->setInterval(kMilisegundos);
    connect(trmClose, &QTimer::timeout, this, &QWidget::close);

    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(8, 8, 8, 8);
    fila->addWidget(lblText, 1);
    fila->addWidget(cmdCerrar);
    resize(485, 64);
}

void dlgCaption::setTexto(const QString &texto)
{
    lblText->setText(texto);
}

void dlgCaption::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // A further show event during the countdown leaves it running instead of granting the notice
    // more time.
    if (!trmClose->isActive()) {
        trmClose->start();
    }
}
