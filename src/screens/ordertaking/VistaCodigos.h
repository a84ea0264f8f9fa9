#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class MatrizBotones;
class QLabel;
class QLineEdit;
class TextSearch;
struct LineaComanda;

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

    // Ready for the next product of a counter sale: the search runs that query of the products,
    // the pad lists the pending counter accounts, the boxes are empty and the barcode box has
    // the focus. Called once the view is shown: the search's columns follow its width.
    void preparar(const QString &consultaProductos, const QList<LineaComanda> &cuentasMostrador);

private:
    QLineEdit *m_txtCodigo = nullptr;
    TextSearch *m_txtNombreProducto = nullptr;
    QLineEdit *m_txtCantidad = nullptr;
    QLabel *m_lblCodigoNoAsignado = nullptr;
    MatrizBotones *m_mtzFacturasReversadas = nullptr;
};
