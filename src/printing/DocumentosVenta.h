#pragma once

#include <QString>

class imprimir;

// The documents of the day's sales on the invoice printer beyond the pre-bill and the invoice:
// the void list of the daily close. Each selects the invoice printer and its font ("Courier 14
// CPI" at 10 points) and tests that it answers before it lays anything out.
class DocumentosVenta {
public:
    explicit DocumentosVenta(imprimir &imp);

    // "LISTA DE ANULACIONES": the order lines deleted on that date (ISO or regional text)
    // summed per product, with their total. False, with the reason in the engine's error(), when
    // the printer did not answer or did not take the document.
    bool Anulaciones(const QString &fecha);

private:
    imprimir &m_imp;
};
