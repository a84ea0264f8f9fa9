#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class QPushButton;

// A set of like buttons of one window that share a name and are told apart by an index, as the
// screens build their blocks of touch buttons at run time. The first element exists beforehand
// (usually built with the screen); new elements are hidden copies of it in the same parent, named
// "<name>_<index>" so that tests and people find them.
class ArregloBotones {
public:
    // `primero` is the element with index `indice`; its object name becomes "<nombre>_<indice>".
    ArregloBotones(QPushButton *primero, const QString &nombre, int indice = 0);

    [[nodiscard]] const QString &nombre() const { return m_nombre; }
    [[nodiscard]] int primerIndice() const { return m_primero; }
    // Nullptr when there is no element of that index.
    [[nodiscard]] QPushButton *elemento(int indice) const;
    [[nodiscard]] bool existe(int indice) const { return elemento(indice) != nullptr; }
    // The highest index that holds an element; -1 when the array is empty.
    [[nodiscard]] int ultimo() const;
    [[nodiscard]] QList<int> indices() const;

    // Makes element `indice` as a hidden copy of the first element (caption, font, colours,
    // picture, size, enabled state); an element that exists already is returned as it is.
    QPushButton *crear(int indice);
    // Removes and deletes an element; the first element stays.
    void quitar(int indice);

private:
    QString m_nombre;
    int m_primero;
    QMap<int, QPointer<QPushButton>> m_elementos;
};
