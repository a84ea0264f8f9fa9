#pragma once

#include <QGroupBox>
#include <QStringList>

#include <map>
#include <memory>

class ArregloBotones;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The chart of accounts browser of the accounting screen (frame "Frame1B"): the chart walked
// level by level with touch buttons (the nine classes, then the groups, accounts, sub-accounts
// and auxiliaries of the one chosen, each level ending in "Regresar"), the path chosen so far in
// a small grid, and a new account added under the one chosen with the next free code proposed.
// The browser says when it opens and closes (exploradorAbierto, exploradorCerrado); the screen
// answers by switching its own group of controls off and on again.
class PanelPlanCuentas : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelPlanCuentas(QWidget *parent);
    ~PanelPlanCuentas() override;

    // Opens the browser at the nine classes.
    void AbrirPlanCuentas();
    // Shows the children of the current code at a level (1, 2, 4, 6 or 9); a code without
    // children shows again the list it was chosen from and proposes its first child.
    void CargarNivelPuc(int nivel);
    // The choice of the button `indice` of the level shown at `nivel`; the last button of every
    // level below the classes goes back one level.
    void ElegirBoton(int nivel, int indice);
    // Proposes, in the entry box, the next free code under the current code.
    void ProponerCodigoCuenta();
    // "Nueva Cuenta" / "Nueva Sub Cuenta": a new account beside the ones shown.
    void BotoNvo_Click();
    // Enter in the name box: asks, then adds the account proposed with the name typed.
    void GuardarCuentaNueva();
    // The close label: every level button goes, the browser hides and the screen's controls
    // are switched on again.
    void Cerrar();

    // The code the next load, proposal or new account works under.
    [[nodiscard]] QString codigoActual() const { return m_codigoActual; }

signals:
    void exploradorAbierto();
    void exploradorCerrado();

private:
    void construir();
    void disponer();
    ArregloBotones &arreglo(int nivel);
    void mostrarBotones(int nivel, int cantidad);
    void ocultarArreglo(int nivel);
    void sinHijos(int nivel);
    void regresar(int nivel);
    void escribirRuta(int fila, const QString &codigo, const QString &nombre, int anchoCodigo);
    void vaciarRuta(int desde, int hasta);
    void ponerBotoNvo(int nivel);
    void vaciarEntrada(bool ocultar);
    [[nodiscard]] QString nombreRuta(int fila) const;

    QFrame *Frame1A = nullptr;
    QTableWidget *FlexAuxiliar = nullptr;
    QLabel *LblCuenta = nullptr;
    QLabel *lblTituloCuentas = nullptr;
    QPushButton *lblCerrarFrmCuentas = nullptr;
    QPushButton *BotoNvo = nullptr;
    QFrame *FrmNvoCod = nullptr;
    QLabel *Lbl20 = nullptr;
    QLineEdit *TxtCodNvo = nullptr;
    QLineEdit *TxtNvoNomb = nullptr;
    std::map<int, std::unique_ptr<ArregloBotones>> m_arreglos; // by level

    QStringList m_codigos; // the code behind each button of the level shown
    int m_indiceBoton = 0;
    QString m_codigoActual;
    int m_anchoNombreRuta = 0;
};
