#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
class Recordset;

// A modal list of rows for the operator to read (for instance the products without a consistent
// cost that stop the daily close): a message, the rows of a recordset with its column names, and
// a button to close it.
//
// Child names: "lblCaption", "grdLista", "cmdSalir" (a BtnGeneral of the close kind).
class dlgMostrarLista : public QDialog {
    Q_OBJECT
public:
    explicit dlgMostrarLista(QWidget *parent = nullptr);

    // Fills the dialog; the recordset's current row is left where the caller had it. A message
    // longer than 50 characters is shown at 12 points.
    void cargar(const QString &texto, const Recordset &rs, const QString &titulo);

private:
    QLabel *lblCaption;
    QTableWidget *grdLista;
};
