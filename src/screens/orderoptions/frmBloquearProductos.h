#pragma once

#include "data/BloqueoCategoria.h"

#include <QDialog>
#include <QList>
#include <QString>

class BtnGeneral;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Bloquear Productos": takes products out of sale and keeps a blocking window of hours per
// product category. "Por Producto" lists the products of the chosen category (all of them for
// "TODAS") with a ticked box for a blocked one; a touch switches it. "Por Categoria" lists the
// categories with the start and end hour of their window, chosen from a list of hours. Choosing
// another category stores the product marks shown first; "Aceptar" stores the marks shown and
// replaces every category window, all in one transaction, tells "Proceso completo" and loads the
// window again. "Cerrar" stores nothing.
class frmBloquearProductos : public QDialog {
    Q_OBJECT
public:
    explicit frmBloquearProductos(QWidget *parent = nullptr);

    static const QString kBloqueado;  // "☑": out of sale
    static const QString kDisponible; // "☐"
    static const QString kTodas;      // "TODAS"

    // Both grids and the filter anew: all products, the categories with their windows.
    void CargarPantalla();
    // The product grid for a category ("TODAS" or "": every product outside "NN").
    void CargarProductos(const QString &filtro);

private:
    void construirProductos(QWidget *pagina);
    void construirCategorias(QWidget *pagina);
    void cargarCategorias();
    void elegirFiltro(int indice);
    void alternarProducto(int fila);
    void marcarTodo();
    void marcarProducto(int fila, bool bloqueado, bool cambiado);
    void editarHora(int fila, int columna);
    void elegirHora(int indice);
    void aceptar();
    [[nodiscard]] QList<QPair<QString, bool>> marcasMostradas() const;
    [[nodiscard]] QList<BloqueoCategoria> ventanasMostradas() const;

    QComboBox *cboBloqueo = nullptr;
    QPushButton *cmdTodo = nullptr;
    QTabWidget *stbProductosCategorias = nullptr;
    QTableWidget *TablaBloqueoProductos = nullptr;
    QTableWidget *msgBloqueoCategorias = nullptr;
    QComboBox *cboHoraBloqueo = nullptr;
    BtnGeneral *cmdAceptar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
    QString m_filtro;
    int m_filaHora = 0;
    int m_columnaHora = 0;
};
