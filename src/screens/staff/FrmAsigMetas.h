#pragma once

#include <QWidget>

class BtnGeneral;
class QTableWidget;
class TextValidador;

// "Asigancion Metas": the day sales goals from five days before the working date to thirteen
// after it, one row a day (date, goal, weekday). A touch on a row opens the goal editor over its
// goal, Enter with a number puts it in the cell, Delete empties the current cell; closing the
// window (or "Grabar") writes every goal typed, all or nothing. A write that fails keeps the
// window open with the goals as typed.
class FrmAsigMetas : public QWidget {
    Q_OBJECT
public:
    explicit FrmAsigMetas(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cargar();
    void msgMetas_Click(int fila);
    void txtMeta_KeyPress(int &tecla);

    QTableWidget *msgMetas;
    TextValidador *txtMeta;
    BtnGeneral *ButtonGrabar;
};
