/*
 * Keeps the buttons in a map from index to guarded pointer, with the first button as the model for
 * the others. A button deleted elsewhere, for example along with its parent, leaves a null entry
 * behind, so the lookups test the pointer and not only the key, and crear can fill such an entry
 * again.
 */
#include "ArregloBotones.h"

#include <QPushButton>

ArregloBotones::ArregloBotones(QPushButton *primero, const QString &nombre, int indice)
    : m_nombre(nombre), m_primero(indice)
{
    if (primero) {
        primero->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(indice));
        m_elementos.insert(indice, primero);
    }
}

QPushButton *ArregloBotones::elemento(int indice) const
{
    return m_elementos.value(indice).data();
}

int ArregloBotones::ultimo() const
{
    // The map is sorted by key, so walking it backwards meets the highest live index first.
    for (auto it = m_elementos.cend(); it != m_elementos.cbegin();) {
        --it;
        if (it.value()) {
            return it.key();
        }
    }
    return -1;
}

QList<int> ArregloBotones::indices() const
{
    QList<int> resultado;
    for (auto it = m_elementos.cbegin(); it != m_elementos.cend(); ++it) {
        if (it.value()) {
            resultado.append(it.key());
        }
    }
    return resultado;
}

QPushButton *ArregloBotones::crear(int indice)
{
    if (QPushButton *existente = elemento(indice)) {
        return existente;
    }
    QPushButton *modelo = elemento(m_primero);
    // With the first button gone, the new one has no parent and a plain look.
    auto *nuevo = new QPushButton(modelo ? modelo->parentWidget() : nullptr);
    nuevo->setObjectName(QStringLiteral("%1_%2").arg(m_nombre).arg(indice));
    if (modelo) {
        nuevo->setText(modelo->text());
        nuevo->setFont(modelo->font());
        nuevo->setPalette(modelo->palette());
        nuevo->setAutoFillBackground(modelo->autoFillBackground());
        nuevo->setStyleSheet(modelo->styleSheet());
        nuevo->setIcon(modelo->icon());
        nuevo->setIconSize(modelo->iconSize());
        nuevo->setFocusPolicy(modelo->focusPolicy());
        nuevo->setFlat(modelo->isFlat());
        nuevo->setEnabled(modelo->isEnabled());
        nuevo->resize(modelo->size());
    }
    // The copy has the model's size but not its position or signal connections; the caller sets
    // those and shows it.
    nuevo->hide();
    m_elementos.insert(indice, nuevo);
    return nuevo;
}

void ArregloBotones::quitar(int indice)
{
    if (indice == m_primero) {
        return;
    }
    // take gives null for an unknown index, so removing an element twice does nothing.
    if (QPushButton *b = m_elementos.take(indice).data()) {
        delete b;
    }
}
