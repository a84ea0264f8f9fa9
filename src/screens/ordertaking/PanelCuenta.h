#pragma once

#include "ordertaking/CalculoTotalesCuenta.h"

#include <QFrame>
#include <QColor>
#include <QList>

class GrillaPedido;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;

// The account panel of the order screen (pctCuenta): the account's caption and waiter, the order
// grid over the grid model, the detail button, the totals grid at the foot of the panel and, under
// it, the customer and recommender blocks. It only shows: the order screen fills it.
class PanelCuenta : public QFrame {
    Q_OBJECT
public:
    PanelCuenta(GrillaPedido *modelo, QWidget *parent = nullptr);

    // Widths of the panel and of the grid columns for an account width in twips: the normal
    // layout shows "Cnt", "Nombre" and "Valor"; the industrial one also "Impuesto Nombre".
    void configurarAnchos(int anchoCuenta, bool industrial);
    // The customer of the account in its block; empty texts leave it empty and small.
    void mostrarCliente(const QString &nombre, const QString &telefono, const QString &direccion);
    // The rows of the totals grid, the amounts as money text; the grid takes their height.
    void mostrarTotales(const QList<FilaTotal> &filas);
    // The recommender's name and document in its block; its button hides.
    void mostrarRecomendador(const QString &nombre, const QString &documento);
    // The detail view (notes and discounts shown, the panel at least 5000 twips wider and free
    // to take the room it is given, taller rows) or the normal one, for an account width in
    // twips.
    void mostrarDetalle(bool detalle, int anchoCuenta);
    // The height of a line's row for its note: 800 twips, 300 more for each line of the note
    // beyond the second (never under a finger's height).
    void altoFilaNota(int fila, const QString &nota);
    // The background of the order grid (white, or the transfer's colour while lines are picked).
    void pintarFondoGrilla(const QColor &color);

    [[nodiscard]] QLabel *lblMesa() const { return m_lblMesa; }
    [[nodiscard]] QLabel *lblMesero() const { return m_lblMesero; }
    [[nodiscard]] QTableView *msgPedido() const { return m_msgPedido; }
    [[nodiscard]] QPushButton *cmdDetallePedido() const { return m_cmdDetallePedido; }
    [[nodiscard]] QPlainTextEdit *TxtOp() const { return m_txtOp; }
    [[nodiscard]] QTableWidget *msgTotalesCuenta() const { return m_msgTotalesCuenta; }
    [[nodiscard]] QFrame *pctDatosCliente() const { return m_pctDatosCliente; }
    [[nodiscard]] QFrame *pctDatosRecomendado() const { return m_pctDatosRecomendado; }
    [[nodiscard]] QLabel *LabelNombre() const { return m_labelNombre; }
    [[nodiscard]] QLabel *LabelTelefono() const { return m_labelTelefono; }
    [[nodiscard]] QLabel *LabelDireccion() const { return m_labelDireccion; }
    [[nodiscard]] QPushButton *cmdAsignarCliente() const { return m_cmdAsignarCliente; }
    [[nodiscard]] QPushButton *cmdAsignaRecomendador() const { return m_cmdAsignaRecomendador; }
    [[nodiscard]] QLabel *lblNombreRecomendador() const { return m_lblNombreRecomendador; }
    [[nodiscard]] QLabel *lblDocumentoRecomendador() const { return m_lblDocumentoRecomendador; }

private:
    void construirGrillas(GrillaPedido *modelo);
    void construirCliente();

    QLabel *m_lblMesa = nullptr;
    QLabel *m_lblMesero = nullptr;
    QTableView *m_msgPedido = nullptr;
    QPushButton *m_cmdDetallePedido = nullptr;
    QPlainTextEdit *m_txtOp = nullptr;
    QTableWidget *m_msgTotalesCuenta = nullptr;
    QFrame *m_pctDatosCliente = nullptr;
    QLabel *m_labelNombre = nullptr;
    QLabel *m_labelTelefono = nullptr;
    QLabel *m_labelDireccion = nullptr;
    QPushButton *m_cmdAsignarCliente = nullptr;
    QFrame *m_pctDatosRecomendado = nullptr;
    QLabel *m_lblNombreRecomendador = nullptr;
    QLabel *m_lblDocumentoRecomendador = nullptr;
    QPushButton *m_cmdAsignaRecomendador = nullptr;
};
