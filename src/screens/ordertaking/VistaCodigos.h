#pragma once

#include <QFrame>

class MatrizBotones;
class QLabel;
class QLineEdit;
class TextSearch;

// The code-entry view of counter sales (frmCodigos): the barcode box txtCodigo, the product search
// txtNombreProducto, the quantity box txtCantidad, the warning lblCodigoNoAsignado and the pad of
// pending counter accounts mtzFacturasReversadas.
class VistaCodigos : public QFrame {
    Q_OBJECT
public:
    explicit VistaCodigos(QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *txtCodigo() const { return m_txtCodigo; }
    [[nodiscard]] TextSearch *txtNombreProducto() const { return m_txtNombreProducto; }
    [[nodiscard]] QLineEdit *txtCantidad() const { return m_txtCantidad; }
    [[nodiscard]] QLabel *lblCodigoNoAsignado() const { return m_lblCodigoNoAsignado; }
    [[nodiscard]] MatrizBotones *mtzFacturasReversadas() const { return m_mtzFacturasReversadas; }

private:
    QLineEdit *m_txtCodigo = nullptr;
    TextSearch *m_txtNombreProducto = nullptr;
    QLineEdit *m_txtCantidad = nullptr;
    QLabel *m_lblCodigoNoAsignado = nullptr;
    MatrizBotones *m_mtzFacturasReversadas = nullptr;
};
