#pragma once

#include "printing/ConfiguracionImpresoras.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QTableWidget;

// The area printer grid of the printer settings screens: one row per preparation area with its
// primary and backup printer, chosen with a printer list laid over the touched printer cell
// (hidden elsewhere and when the grid scrolls). Nothing is stored here.
class GrillaImpresorasArea : public QWidget {
    Q_OBJECT
public:
    explicit GrillaImpresorasArea(QWidget *parent = nullptr);

    // Fills the printer list ("Ninguna" and the installed printers) and the grid.
    void cargar(const QList<AsignacionImpresora> &filas);
    [[nodiscard]] QList<AsignacionImpresora> asignaciones() const;
    void ocultarEditor();

    void TablaAsignacionImpresoras_Click(int fila, int columna);
    void cboImpres_Click();

private:
    QTableWidget *TablaAsignacionImpresoras;
    QComboBox *cboImpres;
};
