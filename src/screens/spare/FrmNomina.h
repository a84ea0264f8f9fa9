#pragma once

#include <QWidget>

class QTableWidget;

// "Liquidacion de Nomina": the staff's names, in order, with a column for each of the month's
// payroll figures (days, fees, tips, commissions, extras, fines, insurance), typed as numbers.
// Nothing stores the figures: the form is a sheet to fill in.
class FrmNomina : public QWidget {
    Q_OBJECT
public:
    static const QStringList kEncabezados;

    explicit FrmNomina(QWidget *parent = nullptr);

    // Fills the grid with the names of the users register, sorted; the figures start empty.
    void cargarNomina();

protected:
    bool eventFilter(QObject *observado, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    bool teclaPulsada(QKeyEvent *tecla);
    bool teclaSoltada(QKeyEvent *tecla);

    QTableWidget *MSFlexGrid1;
    bool m_cargada = false;
};
