#pragma once

#include "closing/CierreDiario.h"
#include "closing/MovimientoCaja.h"

#include <QWidget>

#include <functional>
#include <memory>

class ImpresionCaja;
class PanelAsistencia;
class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class BtnGeneral;

// The cash summary "Informacion Administrativa" (menu "Movimiento de Caja"): the till figures of
// the open period, recomputed every time the window comes to the front, the screens behind them,
// the staff attendance confirmation and the partial and final daily close. The figures a user
// sees follow the rights of the profile; the close buttons show only while nothing is left to
// invoice, the balance squares and the profile enables "Cierre". The hidden button "Registro
// Entrega Efectivo" (facturax) holds the focus, so Enter opens the cash hand-over.
//
// A successful close ends the program (the next operator logs in to the new period); a close
// that fails keeps nothing, says so and closes the screen.
class frmCaja : public QWidget, private CierreDiario::Entorno {
    Q_OBJECT
public:
    // The screens the cash summary opens, each modal over it.
    enum class Pantalla {
        Frmmesas,
        FrmCFacturas,
        DialogVentas,
        frmEgresos,
        frmCompras,
        FrmEntregaDCaja
    };
    // The screens of other subsystems above this one and the daily closing report, installed by
    // the executable; one that is not installed answers that it is not available yet.
    struct Enlaces {
        std::function<void(QWidget *)> Frmmesas;
        std::function<void(QWidget *)> FrmCFacturas;
        // Prints the closing report of the date; why it was not printed, or empty.
        std::function<QString(const QString &fecha)> cierreDiario;

        static Enlaces &actuales();
    };

    explicit frmCaja(QWidget *parent = nullptr);
    ~frmCaja() override;

    // Where the reports of the close go (the cash-side prints).
    void setImpresion(std::shared_ptr<ImpresionCaja> impresion);
    // How a screen is opened; by default modally over this one.
    void setAbrirPantalla(std::function<void(Pantalla)> abrir);

    // What the window does each time it comes to the front: the attendance mark back to "No"
    // and every figure recomputed.
    void Form_Activate();
    [[nodiscard]] QString EstadoAsistencia() const { return m_estadoAsistencia; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void construirCifras(QGridLayout *grilla);
    QWidget *construirPie();
    void construirCierre();

    QPushButton *cifra(const char *nombre, bool boton);
    void CargarMovimientoCaja();
    void mostrarCifras(const MovimientoCaja::Cifras &c);
    void abrir(Pantalla pantalla);
    void abrirPorDefecto(Pantalla pantalla);

    void cmdCierreParcial_Click();
    void CmdCierre_Click();
    void CierreDiario(bool parcial);
    // The question before a close, naming the close asked for; answered no, the screen is given
    // back as an activation shows it.
    bool confirmarCierre(bool parcial);
    void ConfirmarAsistencia();
    void Command2_Click();
    void CentrarFormulario();
    void mostrarPanel(bool visible);

    // The close's steps and prints (CierreDiario::Entorno).
    void MostrarProgreso(const QString &paso) override;
    QString CuadreCaja() override;
    QString RelacionFacturas(bool agrupar) override;
    QString VentaDiaria() override;
    QString VentaDiariaConAcompanamientos() override;
    QString cierreDiario(const QString &fecha) override;
    QString Anulaciones(const QString &fecha) override;

    QString m_estadoAsistencia = QStringLiteral("No");
    std::shared_ptr<ImpresionCaja> m_impresion;
    std::function<void(Pantalla)> m_abrir;
    bool m_cargando = false;

    QWidget *m_principal;
    QList<QPushButton *> m_valores;
    QList<QPushButton *> m_botones;
    QLabel *Label12;
    QLabel *Lblfact;
    QLabel *Label13;
    QPushButton *cmdCierreParcial;
    QPushButton *CmdCierre;
    BtnGeneral *cmdCerrar;
    QPushButton *facturax;
    QFrame *frmCierre;
    QProgressBar *pgbProceso;
    QLabel *lblCaptionProgres;
    PanelAsistencia *m_panel;
};
