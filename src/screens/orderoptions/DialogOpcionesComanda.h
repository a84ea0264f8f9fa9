#pragma once

#include "domain/LineaReceta.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ArregloBotones;
class BtnGeneral;
class QFrame;
class QLabel;
class QPushButton;

// The side-dish chooser of the order screen: the options of one side-dish group of a product
// (its recipe lines of type Variable) as large touch buttons, pressed once to choose. Blocked
// options stay visible but cannot be pressed; a group without options closes at once. The caller
// sets Variable and producto, runs exec() and reads the three results, which stay readable after
// the window closes; CodigoAcompanamiento 0 means that nothing was chosen. In the beauty-salon
// mode every raw material is offered instead, whatever the group.
class DialogOpcionesComanda : public QDialog {
    Q_OBJECT
public:
    explicit DialogOpcionesComanda(QWidget *parent = nullptr);
    ~DialogOpcionesComanda() override;

    QString Variable; // "VARIABLE " and the group number
    QString producto; // code of the product being ordered
    qint32 CodigoAcompanamiento = 0;
    double CantidadAcompanamiento = 0;
    QString NombreAcompanamiento;

    // Reads the options and lays them out; the results start with no choice. False when the
    // group has none (the window is then not worth showing).
    bool Cargar();
    // Cargar, then the window modally; a group without options returns at once, rejected.
    int exec() override;

    // The number of options of the last load (the highlight element is not one).
    [[nodiscard]] int cantidadOpciones() const { return int(m_opciones.size()) - 1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void distribuir();
    void elegir(int indice);
    QPushButton *boton(int indice) const;

    QLabel *LabelTitulo = nullptr;
    QFrame *frmOpciones = nullptr;
    BtnGeneral *cmdSalir = nullptr;
    std::unique_ptr<ArregloBotones> CommandFoto;
    // The options as read, the blank trailing one included, and the caption of each button (the
    // highlight element's is that of the first button).
    QList<LineaReceta> m_opciones;
    QStringList m_captions;
    QList<int> m_conectados;
};
