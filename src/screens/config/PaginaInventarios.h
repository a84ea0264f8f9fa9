#pragma once

#include "config/OpcionesInventario.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The tab "Inventarios" of the general configuration: the stock switches, the last remission
// and receipt numbers used, the names of the inventory lists in the grid msgTipoInv (row n is the
// list "Inventario" + n) and, behind "Edicion Individual", the list of each supply (FlexInsumos),
// chosen with CmboInv and written at once.
class PaginaInventarios : public QWidget {
    Q_OBJECT
public:
    explicit PaginaInventarios(QWidget *parent = nullptr);

    void cargar(const DatosOpcionesInventario &datos);
    // The shown values over datos (the loaded counters stay, so an edit can be told).
    void leer(DatosOpcionesInventario &datos) const;

    void Command2_Click();

private:
    QWidget *construirInterruptores();
    QWidget *construirListas();
    void CargarInsumosTipoInventario();
    void msgTipoInv_Click(int fila);
    void FlexInsumos_Click(int fila);
    void CmboInv_Click();
    [[nodiscard]] QString nombreLista(int numero) const;

    QCheckBox *chkRegistroCompletoInventario;
    QCheckBox *chkManejoInventarioPresentaciones;
    QCheckBox *chkNoComandaInventarioNegativo;
    QCheckBox *chkCierreSaldoNegativo;
    QLineEdit *txtNumeroRemision;
    QLineEdit *txtNumeroRecibo;
    QGroupBox *Frame1;
    QTableWidget *msgTipoInv;
    QLineEdit *TxtInventario;
    QPushButton *Command2;
    QTableWidget *FlexInsumos;
    QComboBox *CmboInv;
    // The stored lists by number, as the chooser offers them.
    QList<QPair<int, QString>> m_listas;
    int m_filaNombre = -1;
    int m_filaInsumo = -1;
};
