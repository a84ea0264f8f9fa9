/*
 * Builds a window whose row of buttons is hidden by the constructor and shown by event when the
 * window is activated.
 */
#include "FrmPuc.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

FrmPuc::FrmPuc(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPuc"));
    setWindowTitle(QStringLiteral("Puc"));
    setWindowFlag(Qt::Window);
    m_marco = new QFrame(this);
    m_marco->setObjectName(QStringLiteral("Frame1"));
    auto *fila = new QHBoxLayout(m_marco);
    const QStringList textos{QStringLiteral("Nuevo Insumo"),
                             QStringLiteral("Receta"),
                             QStringLiteral("Gestion de Produccion"),
                             QStringLiteral("Remision Productos"),
                             QStringLiteral("Recepcion Insumos"),
                             QStringLiteral("Cierre"),
                             QStringLiteral("Dinamica"),
                             QStringLiteral("7")};
    for (int i = 0; i < textos.size(); ++i) {
        auto *b = new QPushButton(textos.at(i), m_marco);
        // The names run from Command0 to Command7, in the order of the captions.
        b->setObjectName(QStringLiteral("Command%1").arg(i));
        b->setMinimumHeight(48);
        fila->addWidget(b);
    }
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_marco);
    m_marco->hide();
}

bool FrmPuc::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        m_marco->show();
    }
    // Every event, activation included, still goes on to QWidget for the window's normal handling;
    // a further activation finds the frame already shown and changes nothing.
    return QWidget::event(e);
}
