#pragma once

#include "recipes/OpcionesBodega.h"

#include <QWidget>

class BtnGeneral;
class QCheckBox;
class QLineEdit;
class QTableWidget;

// "Opciones de Bodega": the names of the inventory lists (row n is list n), the four warehouse
// switches and the last remission and receipt numbers. "Guardar" keeps them all at once and
// closes; "Salir" drops the edits.
class frmOpcionesBodega : public QWidget {
    Q_OBJECT
public:
    explicit frmOpcionesBodega(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *construirListas();
    QWidget *construirOpciones();
    void Cargar();
    void msgTipoInv_Click(int fila);
    void TxtInventario_Enter();
    void ButtonAplicar_Click();

    bool m_cargado = false;
    OpcionesBodega::Datos m_cargados; // as the window loaded them
    QTableWidget *msgTipoInv = nullptr;
    QLineEdit *TxtInventario = nullptr;
    QCheckBox *chkRegistroCompletoInventario = nullptr;
    QCheckBox *chkManejoInventarioPresentaciones = nullptr;
    QCheckBox *chkNoComandaInventarioNegativo = nullptr;
    QCheckBox *chkCierreSaldoNegativo = nullptr;
    QLineEdit *txtNumeroRemision = nullptr;
    QLineEdit *txtNumeroRecibo = nullptr;
    BtnGeneral *ButtonAplicar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
