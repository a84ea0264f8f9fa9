#pragma once

#include <QString>

struct FichaTercero;

// The slips of purchases and remissions that the printing engine prints on the invoice
// printer: the purchase receipt of a supplier invoice, the registration voucher of a line of
// the outflows journal and a remission or goods receipt on the roll. Each answers whether it
// was printed; the operator has been told why when the printer did not take it (an invoice
// without lines or a row that is gone prints nothing).
namespace ImpresionCompras {

bool ReciboCompra(const QString &idFactura, qint32 idTercero, bool historico);
bool RegistroCompra(qint32 idComanda, const QString &titulo);
bool Remision(qint32 numero, const FichaTercero &tercero, bool esRecibo, bool hoy);

} // namespace ImpresionCompras
