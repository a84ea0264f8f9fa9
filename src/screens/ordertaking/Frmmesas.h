#pragma once

#include <QDialog>

class BtnGeneral;
class QTableWidget;

// "Estado de las Mesas": one row per account with pending lines, with what it has consumed, when
// it arrived, its minutes at the table, its persons, its last order and the minutes since then;
// yellow once that wait reaches 30 minutes, red at an hour, with the legend below. It is filled
// each time it is shown (the cash summary shows it modally) and does not refresh itself.
class Frmmesas : public QDialog {
    Q_OBJECT
public:
    explicit Frmmesas(QWidget *parent = nullptr);

    [[nodiscard]] QTableWidget *MSFlexGrid1() const { return m_grilla; }
    // Fills the grid anew from the open accounts.
    void Llenar();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *construirLeyenda();

    QTableWidget *m_grilla = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
