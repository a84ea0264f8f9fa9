#pragma once

#include <QString>
#include <QWidget>

class FlexGridReport;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "INCONSISTENCIAS DE INVENTARIO": the shortages and surpluses of a day or a month by supply
// group, with a picked supply's kardex, its own recipe and the recipes that use it; the rebuild
// of every counted supply's differences ("Recalcular"); the count sheet and the differences of
// every inventory list printed from the list; and the traceability audits of raw materials,
// products in process and finished products.
class DialogInconsistenciasInventario : public QWidget {
    Q_OBJECT
public:
    explicit DialogInconsistenciasInventario(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construirOpciones();
    void construirPaneles();
    void LlenarDiferencias();
    void LlenarTrazabilidad(const QString &categoria);
    void Opt_Click(int indice);
    void FlexDifer_SelectRow();
    void cargarReceta(const QString &codigo);
    void cargarComponenteDe(const QString &codigo);
    void cmdReCalcular_Click();
    void FlexDifer_PrintClick();
    // The list at its size for the differences: beside the kardex.
    void vistaDiferencias();

    bool m_cargado = false;
    QString m_codigo;
    QString m_fecha;
    QString m_categoria;

    QGroupBox *Frame1 = nullptr;
    QRadioButton *Opt[4] = {};
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Opt1[2] = {};
    QDateEdit *DTPicker1 = nullptr;
    FlexGridReport *FlexDifer = nullptr;
    FlexGridReport *FlexInsumos = nullptr;
    QLabel *LblComp = nullptr;
    QTableWidget *FlexComponenteD = nullptr;
    QLabel *LblRz = nullptr;
    QTableWidget *FlexRz = nullptr;
    QPushButton *cmdReCalcular = nullptr;
    QHBoxLayout *m_centro = nullptr;
};
