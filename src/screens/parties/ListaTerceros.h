#pragma once

#include <QString>
#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// The register list both counterparty screens are: a title, a line of help, the filterable
// grid of the register (its key in column 0) and the buttons "Nuevo" and "Salir". A double click
// on a row opens that record, "Nuevo" an empty one, and the list is read again whenever the
// record dialog closes, saved or not. Each screen says what it lists and which dialog it opens.
class ListaTerceros : public QWidget {
    Q_OBJECT
public:
    void FlexGridReport1_DblClk();
    virtual void Cargar() = 0;

protected:
    struct Textos {
        QString nombre;      // object name of the screen
        QString titulo;      // window caption
        QString lista;       // the title above the grid
        QString ayuda;       // the line of help under it
        QString archivo;     // file name of the grid's export
        QString nombreNuevo; // object name of the button "Nuevo"
    };
    ListaTerceros(const Textos &textos, QWidget *parent);

    // The record of that key in its dialog, 0 for a new one; the list is read again after it.
    void abrirRegistro(qint32 id);
    virtual void editar(qint32 id) = 0;

    FlexGridReport *FlexGridReport1 = nullptr;
    BtnGeneral *botonNuevo = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
