#pragma once

#include "LineaCompra.h"

#include <QList>
#include <QString>

#include <optional>

// The arithmetic of a supplier invoice's lines and totals, as the purchase screen runs it when a
// cell is confirmed. A line's tax is that of its amount after discount: a line of subtotal 1000,
// discount "10%" and rate 19 costs 1071, on a taxable base of 900 with a tax of 171. Its unit
// cost is the one the books will give it once saved (CostoCompra): of the line as written back,
// its value net of the supplier's CREE rate, less its tax when the establishment recovers it.

// One tax type of the settings (a row "ImpuestoN"): its description and its rate in percent.
struct TipoImpuesto {
    QString descripcion;
    double Vr = 0;
};

// What the arithmetic needs of the invoice and the establishment.
struct ReglasCompra {
    bool proveedorComun = false;       // FichaTercero::esRegimenComun of the supplier
    bool establecimientoComun = false; // Configuracion::esRegimenComun
    int decimales = 0;                 // 2 with "Facturacion Decimales", else 0
    double cree = 0;                   // the supplier's CREE rate (FichaTercero::Sangre)
    QList<TipoImpuesto> impuestos;
};

// What confirming a cell did and where the editor goes next.
struct CalculoLinea {
    enum class Siguiente {
        LineaNueva, // the line is complete: the supply search of the next (new) line
        Impuesto,   // the tax list over siguienteColumna
        Celda,      // the number editor over siguienteColumna
    };
    bool valorNoValido = false; // a quantity of 0 or less: "Valor no valido"
    double unitario = 0;        // the unit cost computed; 0 when not computed
    bool marcada = false;       // the unit cost is above the supply's last cost
    Siguiente siguiente = Siguiente::Celda;
    QString siguienteColumna;
};

// Confirms the cell of that column of a line of a common-regime supplier with the editor's
// text, rewrites the line's cells and says where to go next.
CalculoLinea CalcularLineaComun(LineaCompra &linea, const QString &columna, const QString &texto,
                                const ReglasCompra &reglas);
// The same for a supplier of any other regime (no tax columns).
CalculoLinea CalcularLineaSimplificado(LineaCompra &linea, const QString &columna,
                                       const QString &texto, const ReglasCompra &reglas);

// One row of the tax summary: "Total " and the tax description, its base and its tax, shown
// with the money decimals.
struct FilaImpuestoCompra {
    QString impuesto;
    QString base;
    QString valor;
};

// The invoice's totals.
struct TotalesCompra {
    bool conResumen = false;           // the summary and withholdings apply (common regime)
    QList<FilaImpuestoCompra> resumen; // in the order the taxes first appear
    double bases = 0;                  // the sum of the taxable bases
    QString reteFuente;                // the withholding boxes as they must read now
    QString reteICA;
    double total = 0; // the sum of the line totals
    double neto = 0;  // the total less the withholdings
    QString etiqueta; // what "Total cuenta" shows
};

// The totals of the lines up to the first one without a name. From a sum of bases of 803331 on,
// the withholding at source becomes the bases times the supplier's rate when it has one; a
// withholding typed otherwise stays, and one that is no number becomes 0. cree is the supplier's
// CREE rate (a fraction): the total shown is then the net less it.
TotalesCompra CalcularTotales(const QList<LineaCompra> &lineas, const ReglasCompra &reglas,
                              double tasaRteFte, double cree, const QString &reteFuente,
                              const QString &reteICA);

// A quantity typed as an expression: a number, or two numbers joined by "*" (multiplied) or "/"
// (divided), each with "." or "," as its decimal mark ("1,5*4" is 6). Empty when it is none, or
// divides by 0.
std::optional<double> EvaluarExpresion(const QString &texto);

// An amount as the purchase screen shows it: grouped thousands and that many decimals.
QString MontoCompra(double valor, int decimales);
