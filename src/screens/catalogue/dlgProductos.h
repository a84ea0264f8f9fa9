#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QFrame;

// The product list "Lista de Precios": every item of the catalogue, products and supplies, in a
// report grid with its filter box. Opens the item editor for a new item or the item under a
// double click, exports the price list and the recipes to workbooks, imports a price list, and
// opens the blocking screens. Closing it rebuilds the list of products on sale. Shown modeless
// from the menu.
class dlgProductos : public QDialog {
    Q_OBJECT
public:
    explicit dlgProductos(QWidget *parent = nullptr);

    // Loads the grid from the catalogue and sets its column widths.
    void CargarListaPrecios();

    // What the screen asks of the rest of the program. The program's defaults are the file
    // dialogs and the item editor. Tests install their own.
    struct Enlaces {
        // A file to write (guardar) or to read; "" when the operator cancelled.
        std::function<QString(QWidget *padre, bool guardar)> elegirArchivo;
        // Shows the item editor modally for the code ("" for a new item).
        std::function<void(QWidget *padre, const QString &codigo)> editarItem;
        // Opens a file with its associated program.
        std::function<void(const QString &ruta)> abrirArchivo;

        static Enlaces &actuales();
    };

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void nuevoProducto();
    void editarFila();
    void exportar(bool recetas);
    void importar();
    void bloquear(bool adicionales);

    bool m_activado = false;
    FlexGridReport *fgrListaPrecios = nullptr;
    QFrame *frmBotones = nullptr;
    BtnGeneral *cmdNuevoProducto = nullptr;
    BtnGeneral *cmdExportarExcel = nullptr;
    BtnGeneral *cmdImportarExcel = nullptr;
    BtnGeneral *cmdExcelRecetas = nullptr;
    BtnGeneral *cmdBloquear = nullptr;
    BtnGeneral *cmdBloquearAcomp = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
