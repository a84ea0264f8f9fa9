#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TextSearch;
class TextValidador;

// "Control de Terceros": one movement written by hand on a counterparty's ledger, something the
// business owes it (credit side, a payable) or something it owes the business (debit side, a
// receivable), paid in cash, by card or recorded as a note without money. While the operator
// works it shows the counterparty's pending statement with its balance and its settled movements
// grouped by the day they were paid. The ledger writes the rows; this window only gathers them.
// Opened without blocking from the menu, and modally from the list of balances.
class FrmRCxP : public QDialog {
    Q_OBJECT
public:
    explicit FrmRCxP(QWidget *parent = nullptr);

    // Back to the start: no counterparty, no side, no means, balance and account code 0.
    void LimpiarFormulario();
    // A row of the search box chosen: its cells, IDTERCERO first and NOMBRE third.
    void elegirTercero(const QStringList &fila);
    // "Grabar": the checks in order, the zero-balance question, the movement, then the window
    // closes (a failed check leaves it as it was).
    void cmdGrabar_Click();

    [[nodiscard]] double saldo() const { return m_saldo; }
    [[nodiscard]] double codigoConcepto() const { return m_codigo; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The parts the constructor builds, in its order: the colour legend of the search list, the
    // side, means and value frames, the search list's columns and colours, and the signals.
    QHBoxLayout *construirLeyenda();
    void construirOpciones();
    void configurarBusqueda();
    void conectar();
    void TomarDatos();
    void ConfirmarRegistro();
    void RegistrarMovimiento();
    void CargarEstadoCuenta();
    void CargarUltimosPagos();
    void CargarConceptosNota();
    void BorrarCodigoConcepto() { m_codigo = 0; }
    void CargarAsistencia(const QString &nombre);
    void elegirLado(int lado);
    void elegirMedio();
    void msgListaPagos_SelectRow();
    // The boxes of the window itself: the window is not reset when they hand the focus back.
    void mensaje(const std::function<void()> &mostrar);
    bool pregunta(const QString &texto, const QString &titulo);

    QLabel *LabelCNombreTercero = nullptr;
    TextSearch *txtNombreTercero = nullptr;
    QGroupBox *frmSigno = nullptr;
    QRadioButton *MatOp[2] = {};
    QGroupBox *FrameOpcionesCredito = nullptr;
    QRadioButton *MatOp1[3] = {};
    QGroupBox *frmValores = nullptr;
    TextValidador *TextValor = nullptr;
    QLineEdit *TextConcepto = nullptr;
    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdSalir = nullptr;
    QGroupBox *FramePagos = nullptr;
    FlexGridReport *msgListaPagos = nullptr;
    QTabWidget *SSTab1 = nullptr;
    FlexGridReport *msgDetalleCuenta = nullptr;
    FlexGridReport *fgrAsistencia = nullptr;

    qint32 m_id = 0;
    QString m_nombre;
    QString m_concepto;
    QString m_especie;
    double m_codigo = 0;
    double m_saldo = 0;
    bool m_listaNotas = false;
    // Set while a box of the window's own is up, so that its closing is not taken for a return
    // from another window.
    bool m_enMensaje = false;
    bool m_salidaPropia = false;
};
