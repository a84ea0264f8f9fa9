#pragma once

#include "accounting/DAO_Konta.h"
#include "stock/DAO_Inventar.h"

#include <QDialog>

class BtnGeneral;
class QComboBox;
class QFrame;
class QLabel;
class QTableWidget;
class TextSearch;

// "Registro de Egresos": defines the expense concepts and ties each to an account of the chart.
// A concept is an item of INVENTAR whose Codigo is the account (a sub-account is stored as its
// first auxiliary, "519505" as 519505001) and whose Tipo is the group of accounts offered:
// "ACTIVOS" (class 1), "GASTOS" (class 5) or "PATRIMONIO" (class 3). "Grabar" shows only once a
// sub-account or an auxiliary has been chosen; changing an existing concept rewrites only its
// account and type.
class DialogEgresos : public QDialog {
    Q_OBJECT
public:
    explicit DialogEgresos(QWidget *parent = nullptr);

    // "Inventario" while a new concept is edited, "Modificando" while an existing one is, "o"
    // after a save; empty at first.
    [[nodiscard]] QString modo() const { return m_modo; }

private:
    void Reiniciar();
    void BuscarConcepto();
    void FijarModo(int modo, const QString &nombre);
    void TipoElegido();
    void CargarCuentasClase(int clase);
    void CuentaElegida(int fila);
    void Grabar();

    TextSearch *txtNombre = nullptr;
    BtnGeneral *ButtonAceptar = nullptr;
    QLabel *LabelCinsumoSelec = nullptr;
    QFrame *Frame = nullptr;
    QComboBox *ComboTipoGasto = nullptr;
    QTableWidget *listaCodigoContable = nullptr;
    QLabel *LabelTip2 = nullptr;
    BtnGeneral *ButtonGrabar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;

    QString m_modo;
    QString m_codigoCuenta; // the class digit once a type is chosen, then the account chosen
    DAO_Inventar m_inventar;
    DAO_Konta m_konta;
};
