#pragma once

#include "data/Dinero.h"
#include "domain/FichaTercero.h"

#include <QDate>
#include <QWidget>

#include <optional>

class Almanaque;
class BtnGeneral;
class ControlPanelXP;
class FlexGridReport;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TextValidador;
class clsReserva;

// "Registro de Reservas": the staff register table reservations with their deposits, change
// them, fulfil them by hand, print their ticket, look up any day on the month calendar and close
// the older ones never used. Three tabs: "Registrar o Modificar" (today's registrations and the
// fields of a new or loaded reservation), "Consulta" (a day's reservations, the calendar and
// further deposits) and "Sin Cumplirr" (the older pending ones). Rows are painted pink while
// pending and light green once fulfilled. Every read and write goes through DAO_Reservas; a
// write or a ticket that fails is told to the operator.
class FrmReservas : public QWidget {
    Q_OBJECT
public:
    explicit FrmReservas(QWidget *parent = nullptr);

    // ---- What the operator presses, for the screen's own wiring and its tests ----
    void BtnRegistrar_Click();
    void cmdModificar_Click();
    void cmdNuevo_Click();
    void chkEstado_Click();
    // "Imprimir" on either tab.
    void cmdImprimir_Click();
    // A row of today's list, of the day's list, and of the pending list with the title of the
    // column pressed (data rows from 1).
    void fgrReservasHoy_Click(int fila);
    void fgrConsultaReservas_Click(int fila);
    void fgrListaPendientes_Click(int fila, const QString &columna);

    [[nodiscard]] bool Editando() const { return m_editando; }
    [[nodiscard]] qint32 IdReservaActual() const { return m_idReservaActual; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    void construirRegistro(QWidget *pagina);
    void construirConsulta(QWidget *pagina);
    void construirPendientes(QWidget *pagina);
    QWidget *construirLeyenda();

    void LimpiarCampos();
    void CargarReserva(qint32 numero);
    void CargarReservaConsulta(qint32 numero);
    void MarcarDiasReservados();
    void ListarDia(const QDate &dia);
    void ListarRegistradasHoy();
    void ListarPendientes();
    void MostrarDiaSemana();
    void imprimirTiquete(qint32 numero);

    // The fields of a reservation on one tab: "Registrar o Modificar" or "Consulta".
    struct Campos {
        QLineEdit *nombre;
        QLineEdit *telefono;
        QDateEdit *fecha;
        QTimeEdit *hora;
        QLineEdit *personas;
        QLineEdit *mesa;
        QLineEdit *detalles;
        TextValidador *efectivo;
        TextValidador *tarjeta;
        TextValidador *consignacion;
    };
    // What a save takes from them: the three deposits and the persons.
    struct Lectura {
        Dinero efectivo;
        Dinero tarjeta;
        Dinero consignacion;
        qint32 personas = 0;
    };
    [[nodiscard]] Campos camposRegistro() const;
    [[nodiscard]] Campos camposConsulta() const;
    // The tab's fields read for a save, the customer taken from them; nothing after telling the
    // operator what is missing.
    std::optional<Lectura> leer(const Campos &c);
    // The reservation's own data shown in the tab's fields (not its deposits).
    static void mostrar(const Campos &c, const clsReserva &r);
    // The loaded reservation changed from the tab's fields, adding the deposits typed on the
    // "Consulta" tab or replacing them on the other; false after telling the operator.
    bool modificar(const Campos &c, const Lectura &l, bool consulta);
    // The checks before a save, on one tab's fields: false after telling the operator.
    bool datosValidos(QLineEdit *nombre, QLineEdit *personas, QLineEdit *mesa, QDateEdit *dia);
    // An amount box read as money; an empty or unreadable one is set to "0" first.
    static Dinero monto(TextValidador *caja);
    static bool personasValidas(const QString &texto);

    bool m_editando = false;
    qint32 m_idReservaActual = 0;
    FichaTercero m_clienteReserva;
    bool m_cargada = false;

    QTabWidget *tabReservas = nullptr;
    BtnGeneral *cmdCerrar = nullptr;

    FlexGridReport *fgrReservasHoy = nullptr;
    ControlPanelXP *frmRegistroReserva = nullptr;
    BtnGeneral *cmdNuevo = nullptr;
    BtnGeneral *cmdImprimir = nullptr;
    BtnGeneral *BtnRegistrar = nullptr;
    QLabel *Label7 = nullptr;
    QGroupBox *Frame = nullptr;
    QLineEdit *TextNombreCliente = nullptr;
    QLineEdit *TextTelefono = nullptr;
    QDateEdit *dtpFecha = nullptr;
    QTimeEdit *dtpHora = nullptr;
    QLineEdit *TextPersonas = nullptr;
    QLineEdit *TextMesa = nullptr;
    QLineEdit *TextDetalles = nullptr;
    TextValidador *txtAbonoEfectivo = nullptr;
    TextValidador *txtAbonoTarjeta = nullptr;
    TextValidador *txtAbonoConsignacion = nullptr;
    QPushButton *chkEstado = nullptr;

    QLabel *LabelFechaConsulta = nullptr;
    FlexGridReport *fgrConsultaReservas = nullptr;
    Almanaque *dtpAlmanaque = nullptr;
    QGroupBox *frmConsultaReserva = nullptr;
    QLineEdit *txtClienteConsulta = nullptr;
    QLineEdit *txtTelefonoConsulta = nullptr;
    QDateEdit *dtpFechaConsulta = nullptr;
    QTimeEdit *dtpHoraConsulta = nullptr;
    QLineEdit *txtPersonasConsulta = nullptr;
    QLineEdit *txtMesaConsulta = nullptr;
    QLineEdit *txtDetalleConsulta = nullptr;
    BtnGeneral *cmdModificar = nullptr;
    BtnGeneral *cmdImprimirConsulta = nullptr;
    QLabel *lblAbonoEfectivo = nullptr;
    QLabel *lblAbonoTarjeta = nullptr;
    QLabel *lblAbonoConsignacion = nullptr;
    TextValidador *txtAbonoEfectivoConsulta = nullptr;
    TextValidador *txtAbonoTarjetaConsulta = nullptr;
    TextValidador *txtAbonoConsignacionConsulta = nullptr;

    FlexGridReport *fgrListaPendientes = nullptr;
};
