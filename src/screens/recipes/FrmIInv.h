#pragma once

#include <QWidget>

class BtnGeneral;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;

// "Inventario": the physical count of one inventory list. The operator chooses the list, types
// each supply's count over its row (the arrows and Enter walk the rows) and saves; the count is
// stored for the day before the working date with its shortages and surpluses, and the count
// sheet can be printed. "Lista inventario" turns the window into the assignment of supplies to
// the lists, each click stored at once.
class FrmIInv : public QWidget {
    Q_OBJECT
public:
    explicit FrmIInv(QWidget *parent = nullptr);

    // Columns of the count grid.
    enum Columna {
        UltimoInventario = 0,
        Producto = 1,
        Medida = 2,
        UltimoRegistro = 3,
        RegistroInventario = 4,
        Fecha = 5,
        Codigo = 6,
        Padre = 7,
    };

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *construirBotones();
    void CargarListasInventario();
    [[nodiscard]] qint16 listaElegida() const;
    void ButtonFiltro_Click();
    void CargarRegistroInventario();
    void editarFila(int fila);
    void PintarFila(int fila);
    // The count typed over the current row: stored and the next row opened (Down, Enter).
    void guardarYBajar();
    // Up (-1) or down (+1) to the next row whose parent is no "0000" class, the editor opened.
    void moverEditor(int paso);
    void ordenar(int columna);
    void ButtonGrabar_Click();
    void ButtonImprimir_Click();
    void ButtonConfiguracion_Click();
    void mshTablaAsignacionLista_Click(int fila, int columna);

    bool m_cargado = false;
    bool m_ordenDescendente = true;
    int m_filaEditada = 0;
    QComboBox *cmbCategorias = nullptr;
    QLabel *lblFechaConteo = nullptr; // the date the counts are filed under, said before saving
    QTableWidget *mshTablaRegistro = nullptr;
    QTableWidget *mshTablaAsignacionLista = nullptr;
    QLineEdit *txtPivote = nullptr;
    QProgressBar *pgrProcesoGuardado = nullptr;
    BtnGeneral *ButtonFiltro = nullptr;
    BtnGeneral *ButtonGrabar = nullptr;
    BtnGeneral *ButtonImprimir = nullptr;
    BtnGeneral *ButtonConfiguracion = nullptr;
    BtnGeneral *ButtonCerrar = nullptr;
};
