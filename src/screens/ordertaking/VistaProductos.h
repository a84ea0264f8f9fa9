#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class MatrizBotones;
struct FichaProducto;

// The pads of order entry (pctProductos): the category pad mzCategorias on top, the product pad
// mzProductos under it and the waiting-accounts pad mtzEspera at the foot (kept hidden: no road
// of the screen opens a waiting account).
class VistaProductos : public QFrame {
    Q_OBJECT
public:
    explicit VistaProductos(QWidget *parent = nullptr);

    [[nodiscard]] MatrizBotones *mzCategorias() const { return m_mzCategorias; }
    [[nodiscard]] MatrizBotones *mzProductos() const { return m_mzProductos; }
    [[nodiscard]] MatrizBotones *mtzEspera() const { return m_mtzEspera; }

    // Sizes the category pad for its number of rows: the height in twips, but never less than a
    // finger needs per row.
    void altoCategorias(int twips, int filas);
    // One category button per category, the pad as tall as their number asks.
    void mostrarCategorias(const QStringList &categorias);
    // One product button per product of a category, off while blocked or sold out; the pad
    // hides for a category without products.
    void mostrarProductos(const QList<FichaProducto> &productos);

private:
    MatrizBotones *m_mzCategorias = nullptr;
    MatrizBotones *m_mzProductos = nullptr;
    MatrizBotones *m_mtzEspera = nullptr;
};
