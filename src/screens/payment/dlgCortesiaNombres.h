#pragma once

#include <QDialog>
#include <QString>

class MatrizBotones;

// "Conceptos de Cortesia": the concept a courtesy is given under, one button per concept of the
// settings ("Cortesia", "Consumo Administrativo" and "Consumo Empleados" when none is set). The
// opener shows it modally and reads Cortesia: "" when it was closed without a choice, and then
// no courtesy is given.
class dlgCortesiaNombres : public QDialog {
    Q_OBJECT
public:
    explicit dlgCortesiaNombres(QWidget *parent = nullptr);

    // The concept pressed; "" until one is.
    QString Cortesia;

    // Builds the buttons afresh; exec() does it before showing.
    void Cargar();
    int exec() override;
    // Presses the concept button of that position.
    void elegir(int indice);
    [[nodiscard]] MatrizBotones *mtzCortesias() const { return m_mtzCortesias; }

protected:
    // A twin with its own name, caption, size in pixels and button colours (RGB with red in the
    // low byte).
    dlgCortesiaNombres(const QString &nombre, const QString &titulo, QSize tamano,
                       quint32 colorBoton, quint32 colorPivote, QWidget *parent);

private:
    MatrizBotones *m_mtzCortesias = nullptr;
};
