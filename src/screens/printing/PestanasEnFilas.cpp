/*
 * Couples a grid of checkable buttons to a stack of pages through one shared number:
 * agregarPestana gives the button the index that the stack returned for its page. A click reaches
 * the stack by way of the exclusive button group, whereas setPestanaActual has to move both the
 * button and the stack itself.
 */
#include "PestanasEnFilas.h"

#include "ControlesAjustes.h"

#include "controls/AreaDesplazable.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

PestanasEnFilas::PestanasEnFilas(const QString &nombre, int porFila, QWidget *parent)
    : QWidget(parent), m_botones(new QGridLayout), m_grupo(new QButtonGroup(this)),
      m_paginas(new QStackedWidget(this)), m_porFila(porFila)
{
    setObjectName(nombre);
    m_botones->setSpacing(4);
    m_grupo->setExclusive(true);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(6);
    todo->addLayout(m_botones);
    todo->addWidget(m_paginas, 1);
    connect(m_grupo, &QButtonGroup::idClicked, m_paginas, &QStackedWidget::setCurrentIndex);
}

void PestanasEnFilas::agregarPestana(QWidget *pagina, const QString &titulo)
{
    // A page taller than the room left under the tabs scrolls, so the window keeps to the
    // screen and its buttons below the pages stay in sight.
    QWidget *hoja = pagina;
    if (!qobject_cast<QAbstractScrollArea *>(pagina)) {
        hoja = new AreaDesplazable(pagina);
        hoja->setObjectName(QStringLiteral("%1_hoja%2").arg(objectName()).arg(m_paginas->count()));
    }
    const int indice = m_paginas->addWidget(hoja);
    auto *boton = new QPushButton(titulo, this);
    boton->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(indice));
    boton->setCheckable(true);
    boton->setFont(ControlesAjustes::fuente(11, true));
    boton->setMinimumHeight(ControlesAjustes::kAlto);
    boton->setStyleSheet(QStringLiteral(
        "QPushButton:checked { background-color: rgb(255, 190, 110); border: 1px solid gray; }"));
    m_grupo->addButton(boton, indice);
    // Integer division gives the row and the remainder the column: with three tabs in a row, index
    // 4 lands in row 1, column 1.
    m_botones->addWidget(boton, indice / m_porFila, indice % m_porFila);
    if (indice == 0) {
        boton->setChecked(true);
    }
}

void PestanasEnFilas::setPestanaActual(int indice)
{
    // An index without a button changes nothing. setChecked() does not emit idClicked, so the page
    // has to be switched here as well.
    if (QAbstractButton *boton = m_grupo->button(indice)) {
        boton->setChecked(true);
        m_paginas->setCurrentIndex(indice);
    }
}

int PestanasEnFilas::pestanaActual() const
{
    return m_paginas->currentIndex();
}

int PestanasEnFilas::cantidad() const
{
    return m_paginas->count();
}
