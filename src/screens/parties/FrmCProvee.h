#pragma once

#include <QDialog>
#include <QString>

class BtnGeneral;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The statement of one counterparty: its pending movements up to "Fecha Limite" with their
// total, the printed statement and the voucher of one movement, and the settlement of all of
// them at once in cash or by card (only with the right "Registrar Cuentas por Pagar"). The
// opener sets idTercero before showing it; the statement is read when it is first shown.
class FrmCProvee : public QDialog {
    Q_OBJECT
public:
    explicit FrmCProvee(QWidget *parent = nullptr);

    qint32 idTercero = 0;

    // Reads the counterparty and its statement up to the working date (the first showing does it).
    void Cargar();
    void PonerFechaTrabajo();
    void CargarEstadoCuenta(qint32 id, const QString &nombre);
    // Settles every pending movement up to the picker's date with the means chosen, tells the
    // operator how it went and closes.
    void PagarCuenta();

    [[nodiscard]] double total() const { return m_total; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdImprimir_Click();
    void cmdPagar_Click();
    void elegirMedio();
    void msgDetalleCuenta_Click(int fila, int columna);

    QFrame *FrameDatosClientes = nullptr;
    QLabel *LabelCFecha = nullptr;
    QDateEdit *DTPickerFecha = nullptr;
    QPushButton *CommandFiltarFecha = nullptr;
    QTableWidget *msgDetalleCuenta = nullptr;
    QLabel *lblTotal = nullptr;
    BtnGeneral *cmdImprimir = nullptr;
    BtnGeneral *cmdPagar = nullptr;
    BtnGeneral *cmdReiniciar = nullptr;
    QFrame *Frame3 = nullptr;
    QRadioButton *MatOp1[2] = {};
    QPushButton *Command6 = nullptr;

    QString m_nombre;
    QString m_especie = QStringLiteral("Efectivo");
    double m_total = 0;
    bool m_cargada = false;
};
