#pragma once

#include "data/clsUsuario.h"

#include "controls/ModuleComponentes.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class ArregloBotones;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Empleados": the staff of some labours, one photo button each, for the operator to pick one
// with a touch (or the arrows and Enter). The caller sets Accesos, shows the dialog modally and
// reads idTercero; a dialog closed without a choice says "Seleccione el empleado por favor" and
// answers 0.
class DialogSeleccionEmpleado : public QDialog {
    Q_OBJECT
public:
    explicit DialogSeleccionEmpleado(QWidget *parent = nullptr);
    ~DialogSeleccionEmpleado() override;

    // In: the labours offered, comma-separated ("MESERO, CAJERO"); "" offers every person who
    // is neither a customer nor a supplier. Emptied once the buttons are built.
    QString Accesos;
    // Out: the employee chosen; 0 when none.
    qint32 idTercero = 0;
    QString NombreEmpleado;

    // Builds the buttons for Accesos (then emptied), sized to 90 % of the screen, the first
    // employee selected; exec() does it before showing.
    void Cargar();
    int exec() override;

    // The employees offered, in order.
    [[nodiscard]] const QList<clsUsuario> &empleados() const { return m_empleados; }
    // Picks the employee of that position, as a touch on its button does.
    void elegir(int indice);
    // The selected position (0 the first).
    [[nodiscard]] int seleccionado() const { return m_seleccionado; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int resultado) override;

private:
    void distribuir();
    QPushButton *boton(int indice) const;

    QLabel *Label1 = nullptr;
    QFrame *Frame1 = nullptr;
    QLineEdit *TextMov = nullptr;
    std::unique_ptr<ArregloBotones> CommandFoto;
    QList<clsUsuario> m_empleados;
    ModuleComponentes::MatrizPosiciones m_matriz;
    int m_seleccionado = 0;
    bool m_elegido = false;
    QList<int> m_conectados;
};
