#pragma once

#include "domain/FichaInsumo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class BtnGeneral;
class QLabel;
class QProgressBar;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Registro de Recetas": the fixed recipe of a product made in house (in process or finished,
// counted in units), line by line with the calculated cost (the supplies' current cost) and the
// estimated cost of each line and their totals. Saving replaces the recipe and stores the two
// totals as the product's cost and estimated cost; nothing is written before. It also exports
// every recipe line of the system to a workbook.
class frmRz : public QWidget {
    Q_OBJECT
public:
    // What the window asks of the desktop; tests install their own.
    struct Enlaces {
        // The workbook to write; empty when the operator cancelled.
        std::function<QString(QWidget *padre)> elegirArchivo;
        std::function<void(const QString &ruta)> abrirArchivo;

        static Enlaces &actuales();
    };

    explicit frmRz(QWidget *parent = nullptr);

    // The product being edited; empty before a choice.
    [[nodiscard]] const FichaInsumo &producto() const { return m_producto; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construirBusquedas();
    void txtNombreProducto_SelectOption(const QStringList &fila);
    void txtNombreInsumo_SelectOption(const QStringList &fila);
    void CargarReceta();
    void agregarFila(const QStringList &celdas);
    void CalcularTotales();
    void TablaReceta_Click(int fila, int columna);
    void confirmarEditores(int columna);
    void abrirEditorInsumo(int fila);
    void txtPivote_KeyPress(int &tecla);
    // The quantity typed for the current row: the cell, the row's costs from its supply's current
    // costs and the totals; a last row gets a blank row after it.
    void aplicarCantidad(const QString &texto);
    void Reiniciar();
    void Grabar();
    void Exportar();

    [[nodiscard]] int columna(const QString &nombre) const;
    [[nodiscard]] QString celda(int fila, const QString &columna) const;
    void ponerCelda(int fila, const QString &columna, const QString &texto);
    [[nodiscard]] int filaActual() const;

    FichaInsumo m_producto;
    // The grid row the open editor writes to (a click moves the current row before it lands).
    int m_filaEditor = 0;
    bool m_cargado = false;
    TextSearch *txtNombreProducto = nullptr;
    TextSearch *txtNombreInsumo = nullptr;
    TextValidador *txtPivote = nullptr;
    QTableWidget *TablaReceta = nullptr;
    QProgressBar *pgrExportacionExcel = nullptr;
    BtnGeneral *BtnExportar = nullptr;
    BtnGeneral *BtnReiniciar = nullptr;
    BtnGeneral *bntGrabar = nullptr;
    BtnGeneral *btnCerrar = nullptr;
    QLabel *Lbl1 = nullptr;
    QLabel *LabelMedida = nullptr;
    QLabel *lblTotalReceta = nullptr;
    QLabel *lblTotalCostoEstimado = nullptr;
};
