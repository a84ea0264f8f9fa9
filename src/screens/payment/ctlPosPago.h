#pragma once

#include "PanelPago.h"

#include "payment/EstadoPago.h"
#include "payment/GrabacionPago.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ControlListaReservas;
class DialogosPago;
class MatrizBotones;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TextValidador;
class xcKeypad;
struct MedioPago;

// The payment panel of the order screen: it takes the account to settle, offers the means of
// payment as picture buttons, takes amounts from its box, keypad or banknotes into one payment
// line per means, pays the rest with or without the tip in one touch, and once the lines reach
// what is due confirms the change and records the invoice (GrabacionPago). A few means take a
// road of their own: one that charges a customer's or an employee's account, "Cortesia", "Cupo
// Credito", "Reservas" and "Fidelizacion Cliente". The tip is edited in the summary grid by a
// user who may change it (or with the code of one who may). Child object names are the
// documented control names.
class ctlPosPago : public PanelPago {
    Q_OBJECT
public:
    explicit ctlPosPago(std::shared_ptr<DialogosPago> dialogos = {}, QWidget *parent = nullptr);
    ~ctlPosPago() override;

    void cargaMediosPago() override;
    void CargaCuenta(const CuentaEnPantalla &cuenta,
                     const QList<clsComandas> &pedidoOrigen) override;
    // Asks the code (employee code and password) of a user who may change the tip; true when
    // that user has "Modificar Propina", who is then named in the audit row of the change.
    bool ClaveCambioPropina();

    // ---- What the fingers do ----
    // The means button of that position pressed.
    void mzMediosPago_ClickRight(int indice);
    // An amount entered for the means chosen (Enter in the amount box, the keypad, a banknote).
    void ValidarMedioPago(const QString &monto);
    void cmdPagoTotal_Click();
    void cmdPagoParcial_Click();
    // A key of the keypad: a digit, ",", "Clear", or any other as Enter.
    void xcKeypadPago_KeyPress(const QVariant &tecla);
    // The banknote of that position (0 is 50000, 9 is 50).
    void Image1_Click(int indice);
    // A touch on the summary grid's row (0 value, 1 tip, 2 total).
    void FlexPago_Click(int fila);
    // Enter in the tip editor.
    void txtPivotePropina_Enter();

    // ---- The state, for the order screen's tests ----
    [[nodiscard]] const EstadoPago &estado() const { return m_estado; }
    [[nodiscard]] const QString &mesa() const { return m_mesa; }
    [[nodiscard]] qint32 factura() const { return m_factura; }
    [[nodiscard]] qint32 idReserva() const { return m_idReserva; }
    [[nodiscard]] qint32 idTercero() const { return m_idTercero; }
    [[nodiscard]] const QString &autorizadorPropina() const { return m_autorizador; }
    [[nodiscard]] const QString &medio() const { return m_medio; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void construir();
    QGroupBox *construirResumen();
    QGroupBox *construirMultipago();
    QWidget *construirEstados();
    QGroupBox *construirValorRecibido();
    QFrame *construirBilletes();
    void conectar();

    [[nodiscard]] const MedioPago *medioElegido() const;
    [[nodiscard]] qint32 codigoElegido() const;
    void MostrarEstadoPago();
    void mostrarLineas();
    void mostrarResumen();
    // Records, asks for the change or refuses the payment the lines now make; antes is the
    // payment as it was before the entry that completed it.
    void ConfirmarPago(const EstadoPago &antes);
    qint32 GrabarPag();
    // A settlement that was not stored: the payment as it was before that entry, both payment
    // buttons enabled, so that the same payment can be made again.
    void volverAlPago(const EstadoPago &antes);
    void finalizar(bool pagada);
    void RegistrarConsumoCredito(const MedioPago &medio);
    void RegistrarCortesia();
    void RegistrarPagoCupoCredito();
    void mostrarReservas();
    void ctrListaReservas_Seleccionar();
    bool localizadorValido();
    void pagarSaldo();
    bool autorizarCambioPropina();
    // Enter on the amount box: its amount for the means chosen, or the refusal told.
    void aceptarMonto();

    std::shared_ptr<DialogosPago> m_dialogos;

    // The account
    QString m_mesa;
    qint32 m_idTercero = 0;
    qint32 m_idRecomendado = 0;
    Dinero m_valorDescuento;
    double m_porcentajeDescuento = 0;
    QList<clsComandas> m_pedido;
    QList<clsAcompanamientos> m_adicionales;
    EstadoPago m_estado;
    // The means chosen
    QString m_medio;
    int m_indiceMedio = -1;
    // The special roads
    QString m_fechaCredito;
    qint32 m_idReserva = 0;
    QString m_autorizador;
    std::optional<GrabacionPago::Cargo> m_cargo;
    qint32 m_codigoCargo = -1;
    qint32 m_factura = 0;
    bool m_finalizado = false;
    bool m_mostrado = false;

    // Widgets
    QGroupBox *FrmPago = nullptr;
    QTableWidget *FlexPago = nullptr;
    TextValidador *txtPivotePropina = nullptr;
    QWidget *FrameEstadosPago = nullptr;
    QLabel *LblMpago = nullptr;
    QLabel *LblPagoFracion = nullptr;
    QLabel *LblXPagar = nullptr;
    QGroupBox *FrmMultipago = nullptr;
    QTableWidget *FlexMultipago = nullptr;
    QGroupBox *frmLocalizador = nullptr;
    QLineEdit *txtLocalizador = nullptr;
    QGroupBox *FrmValorRecibido = nullptr;
    TextValidador *TxtPago = nullptr;
    xcKeypad *xcKeypadPago = nullptr;
    QPushButton *cmdPagoTotal = nullptr;
    QPushButton *cmdPagoParcial = nullptr;
    MatrizBotones *mzMediosPago = nullptr;
    QFrame *frmBilletes = nullptr;
    ControlListaReservas *ctrListaReservas = nullptr;
    int m_filaPropina = 0;    // the summary row being edited
    bool m_conPropina = true; // the account takes a tip (not a counter one without its setting)
};
