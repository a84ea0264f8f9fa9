#pragma once

#include "closing/AsistenciaCierre.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The attendance confirmation panel of the cash summary: the instructions (lblAsistencia), one
// line per attendance row of the working date (msgAsistencia: state, name, note; red for "No",
// green otherwise) and the button "Asistencia Confirmada" (Command2). A touch on the state or the
// name switches "Si" and "No" and leaves the note cell current, so what is typed next goes into
// the note; typed characters are appended, Backspace takes the last one off, Delete empties the
// cell and Enter moves on to the next control.
class PanelAsistencia : public QWidget {
    Q_OBJECT
public:
    explicit PanelAsistencia(QWidget *parent = nullptr);

    void cargar(const QList<AsistenciaCierre::Fila> &filas);
    [[nodiscard]] QList<AsistenciaCierre::Fila> filas() const;
    [[nodiscard]] QLabel *etiqueta() const { return lblAsistencia; }

    static const QString kInstrucciones;

signals:
    // "Asistencia Confirmada" was pressed.
    void confirmada();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void msgAsistencia_Click(int fila, int columna);
    void colorear(int fila);

    QLabel *lblAsistencia;
    QTableWidget *msgAsistencia;
    QPushButton *Command2;
};
