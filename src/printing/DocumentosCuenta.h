#pragma once

#include "domain/CuentaFactura.h"

#include <QString>

class RolloImpresion;

// The roll layouts of the pre-bill and the invoice, from an account already read and the number
// the document carries: what they print, in which order, by the settings. They lay the document
// out on the engine's document, whose printer and font the engine has chosen; nothing is read
// from the day journal and nothing is sent to a printer here.
class DocumentosCuenta {
public:
    // What the pre-bill prints beyond its account.
    struct PreFactura {
        QString idmesa;
        double descuento = 0;    // the order screen's discount, printed under the item table
        bool conPropina = false; // with the suggested tip
        QString medioPago;       // the means the amounts are charged on, or empty
        qint16 cntGroupones = 0;
    };
    // What the invoice prints beyond its account.
    struct Factura {
        QString titulo; // under the business header, or empty
        QString observaciones;
        QString fechaPago; // due date of a credit sale, or empty
    };

    // The item table of an account's lines, in the layout "Compuesto" when the
    // setting "Presentacion Productos Cuenta" is exactly that, else "Simple". soloCantidades is
    // passed False by every document.
    static void DetalleProductos(RolloImpresion &imp, const QList<LineaComanda> &lineas,
                                 bool soloCantidades);
    // The totals block: subtotal, tip or delivery charge (or the tip approval lines of an open
    // account), the total and, for the regime "Comun", the taxes. An open delivery account gets
    // the delivery charge of the account rules as its suggested tip, and asks for it whether or
    // not tips are handled; a settled invoice shows its tip once its payments exceed what was
    // to pay.
    static void TotalesCuenta(RolloImpresion &imp, CuentaFactura &cuenta);

    static void componerPreFactura(RolloImpresion &imp, CuentaFactura cuenta,
                                   const PreFactura &datos, double numero);
    static void componerFactura(RolloImpresion &imp, CuentaFactura cuenta, const Factura &datos,
                                double numero);

    // The number as the title prints it: prefix, "-" and the number when "Factura Prefijo" is
    // set ("FE-57"), else the number as a number item (" 57 ").
    static QString textoNumero(double numero);
    // A date as the documents print it, dd/MM/yyyy; a text that is no ISO date as it is.
    static QString fechaCorta(const QString &iso);
    // The same of a date; the empty text for an invalid one.
    static QString fechaCorta(const QDate &fecha);
    // The customer block of a settled account's documents: a delivery's "DATOS DOMICILIO" with
    // name, address and telephone as stored; otherwise the lines, in capitals, that four switches
    // choose: for a counterparty marked as customer the employee switches ("Dato Factura Empleado
    // ...", address label "Direccion: "), for any other the customer switches ("Dato Factura
    // Cliente ...", "Dirección: "), then with conFirma the signature lines.
    static void bloqueTercero(RolloImpresion &imp, const FichaTercero &cliente, bool domicilio,
                              bool conFirma);
    // One line per sum received with its amount; on a delivery the lower-case "propina" of a
    // description reads "domicilio".
    static void lineasPago(RolloImpresion &imp, const QList<PagoCuenta> &pagos, bool domicilio);
    // The name, identity and address lines a guest without a customer record fills in.
    static void espaciosCliente(RolloImpresion &imp);
    // The ten lines of the tip legend.
    static const QStringList &leyendaPropina();
};
