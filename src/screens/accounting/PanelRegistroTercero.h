#pragma once

#include <QGroupBox>
#include <QList>

class QAbstractButton;
class QKeyEvent;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Registro Unico de Tercero", the counterparty register panel of the accounting screen (frame
// "FrmTercero"): a new counterparty or a correction of one picked from the list that matching
// names or documents fill while they are typed, with its document and person kinds, tax regime
// and flags, roles, branches flag, contact data, blood type and three dates. Boxes left empty
// show "No Definido", Enter moves on, date boxes complete "dd/mm/aa" as they are typed, and the
// city box lists the matching municipalities. It saves through the register of counterparties.
class PanelRegistroTercero : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelRegistroTercero(QWidget *parent);

    // The save: a new counterparty, or the one picked; then the panel is cleared.
    void GuardarTercero();
    // Empties every box and choice and goes back to a new counterparty.
    void LimpiarTercero();
    // Lists the municipalities whose name holds the city typed.
    void BuscarMunicipio();
    // A click on a row of the list: picks that counterparty, or that municipality as the city.
    void ElegirFila(int fila);
    // The list's column widths, set again at every activation of the screen.
    void AnchosLista();

    // The text box or button that last took the focus, lost it, changed or took a key.
    [[nodiscard]] int campoActual() const { return m_campo; }
    // True while a picked counterparty is being edited.
    [[nodiscard]] bool enEdicion() const { return m_idTercero != 0; }

signals:
    // "Grabar y Salir" and "Borrar y Salir": the screen hides the panel and switches its
    // controls on again.
    void Salir();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void construir();
    QButtonGroup *grupoOpciones(const QString &nombre, const QString &item0, const QString &item1);
    void alCambiar(int indice);
    void alSoltarTecla(int indice, QKeyEvent *evento);
    void alEntrar(int indice);
    void alSalir(int indice);
    void buscarTercero(int indice);
    void pulsarCmd(int indice);
    void mostrarLista(int columnas);
    void ponerTexto(int indice, const QString &texto);
    static void elegirOpcion(QButtonGroup *grupo, int item);
    [[nodiscard]] QString texto(int indice) const;

    QList<QLineEdit *> Txt1;
    QButtonGroup *Option1 = nullptr;
    QButtonGroup *Option2 = nullptr;
    QButtonGroup *Option3 = nullptr;
    QList<QCheckBox *> Chk; // Chk1 .. Chk5
    QCheckBox *Check4 = nullptr;
    QCheckBox *Check5 = nullptr;
    QCheckBox *Check6 = nullptr;
    QList<QPushButton *> Cmd;
    QTableWidget *FlexTercero = nullptr;

    int m_campo = 0;
    int m_idTercero = 0;
    bool m_cambiando = false;
};
