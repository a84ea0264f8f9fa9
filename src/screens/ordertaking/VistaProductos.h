#pragma once

#include <QFrame>

class MatrizBotones;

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

private:
    MatrizBotones *m_mzCategorias = nullptr;
    MatrizBotones *m_mzProductos = nullptr;
    MatrizBotones *m_mtzEspera = nullptr;
};
