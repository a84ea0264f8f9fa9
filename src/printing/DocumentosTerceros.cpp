/*
 * Prints the slips that concern a third party: purchase receipts, vouchers for registered
 * purchases and payables, a supplier's statement and the settlement of a credit sale. Three of the
 * methods only gather values and pass them to comprobante, which lays out the common voucher and
 * finishes through cierreFirma; the credit settlement writes its own body and finishes there too.
 * Neither of those two helpers selects a printer, so PrepararImpresoraFactura must have succeeded
 * before they are called. The supplier's statement selects the printer before its query and prints
 * even without rows, whereas the other slips that look up data return SinContenido first.
 */
#include "DocumentosTerceros.h"

#include "DocumentosCuenta.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "data/TextoNumerico.h"

#include <QLocale>

#include <cmath>

namespace {

// A whole number grouped as the region groups it, halves away from zero.
QString entero(double valor)
{
    // For example, 2.5 gives 3 and -2.5 gives -3.
    return TextoNumerico::regional().toString(qint64(std::llround(valor)));
}

// The means of a payables row as the slip names it.
QString especieCxPg(const QString &codigo)
{
    // The two codes are matched exactly, capitals included; another code goes onto the slip as it
    // is stored.
    if (codigo == QStringLiteral("ND")) {
        return QStringLiteral("Nota Debito");
    }
    if (codigo == QStringLiteral("NC")) {
        return QStringLiteral("Nota Credito");
    }
    return codigo;
}

} // namespace

DocumentosTerceros::DocumentosTerceros(RolloImpresion &imp) : m_imp(imp) {}

// Label and text are wrapped as one string, so the label's width counts in the first line and a
// long name goes on below it.
void DocumentosTerceros::lineaLarga(const QString &etiqueta, const QString &texto)
{
    m_imp.imprimeLineas(etiqueta + texto, RolloImpresion::kAncho, 0, 0);
}

// Closes the document as well as writing the signature block, so it has to be a slip's last step:
// its result is the state the caller returns, and nothing can be added to the slip afterwards.
DocumentosTerceros::Estado DocumentosTerceros::cierreFirma(const QString &responsable)
{
    m_imp.Linea(RolloImpresion::kSeparador);
    // Room to sign by hand above the underscores.
    for (int i = 0; i < 3; ++i) {
        m_imp.documento().finLinea();
    }
    m_imp.Linea(QString(35, QLatin1Char('_')));
    m_imp.Linea(QStringLiteral("CC:"));
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.Linea(QStringLiteral("RESPONSABLE:"));
    m_imp.Linea(responsable.toUpper());
    m_imp.documento().finLinea();
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

// Expects the printer to be prepared already, as it writes to the document at once. Its result is
// that of cierreFirma, so it covers the end of the printing too.
DocumentosTerceros::Estado DocumentosTerceros::comprobante(const Comprobante &c)
{
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(false);
    doc.finLinea();
    m_imp.imprimeLineas(c.titulo, RolloImpresion::kAncho, 2, 0);
    doc.finLinea();
    // A voucher without a registration date leaves the whole line out, as happens with the one
    // ReciboCxPgDetalles builds.
    if (!c.fechaRegistro.isEmpty()) {
        m_imp.Linea(QStringLiteral("Fecha Registro: ") +
                    DocumentosCuenta::fechaCorta(c.fechaRegistro));
    }
    m_imp.Linea(RolloImpresion::kSeparador);
    // "TECERO" is the label the slips have always carried.
    lineaLarga(QStringLiteral("TECERO: "), c.tercero);
    m_imp.Linea(QStringLiteral("VALOR: ") + RolloImpresion::Monto(c.valor));
    lineaLarga(QStringLiteral("CONCEPTO: "), c.concepto);
    m_imp.Linea(QStringLiteral("ESPECIE: ") + c.especie);
    return cierreFirma(c.responsable);
}

DocumentosTerceros::Estado DocumentosTerceros::ReciboCompra(const QString &idfactura,
                                                            qint32 idTercero, bool historica)
{
    Q_UNUSED(historica);
    const FichaTercero proveedor = DAO_Terceros().getTercero(idTercero);
    Recordset lineas = DAO_ComanCyG().ConsultarFacturaRegistradaRs(idfactura, idTercero);
    lineas.MoveFirst();
    // Tested before the printer is selected, so an invoice without rows, or a failed query, uses
    // no paper.
    if (!lineas.ok() || lineas.eof()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("RECIBO DE COMPRA"), RolloImpresion::kAncho, 2, 0);
    // Read before the loop moves on, so the means of the first row stands for the whole purchase.
    m_imp.imprimeLineas(lineas.texto(QStringLiteral("Especie")), RolloImpresion::kAncho, 2, 0);
    doc.finLinea();
    m_imp.Linea(QStringLiteral("Fecha ") + FormatoReporte::fecha(cfg().FechaTrabajoTexto));
    m_imp.Linea(RolloImpresion::kSeparador);
    doc.texto(QStringLiteral("PRODUCTO"));
    doc.tab(25);
    doc.texto(QStringLiteral("CANT"));
    doc.tab(RolloImpresion::ColumnaDerecha(QStringLiteral("VALOR"), RolloImpresion::kAncho));
    doc.texto(QStringLiteral("VALOR"));
    doc.finLinea();

    double total = 0;
    for (; !lineas.eof(); lineas.MoveNext()) {
        const QString codigo = lineas.texto(QStringLiteral("CODIGOAB"));
        // An empty code and "0" both count as no code, and the product then starts directly with
        // its name.
        if (!codigo.isEmpty() && codigo != QStringLiteral("0")) {
            m_imp.Linea(codigo);
        }
        const QString nombre = lineas.texto(QStringLiteral("NOMBREPRODUCTO"));
        // The figures always share the line with the end of the name. A name of 25 characters puts
        // 18 on a line of their own and the other 7 beside the quantity, which starts at column
        // 23; one of 18 or fewer needs a single line.
        if (nombre.size() > 18) {
            m_imp.Linea(nombre.left(18));
            doc.texto(nombre.mid(18));
        } else {
            doc.texto(nombre);
        }
        const double valor = lineas.numero(QStringLiteral("Total"));
        const QString monto = entero(valor);
        doc.tab(23);
        doc.texto(entero(lineas.numero(QStringLiteral("CANTIDADREGISTRO"))));
        doc.tab(RolloImpresion::ColumnaDerecha(monto, RolloImpresion::kAncho));
        doc.texto(monto);
        doc.finLinea();
        // The unrounded values are added and the sum is rounded once when printed. Two lines of
        // 10.4 show 10 each, while the total of 20.8 shows 21.
        total += valor;
    }
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.LineaDerecha(QStringLiteral("Total Compra "), entero(total));
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.Linea(QStringLiteral("Fact No ") + idfactura);
    m_imp.Linea(QStringLiteral("Cliente: ") + proveedor.Nombre);
    m_imp.Linea(QStringLiteral("CC/NIT:") + proveedor.IdDocumento);
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosTerceros::Estado DocumentosTerceros::RegistroCompra(qint32 idRegistro,
                                                              const QString &titulo)
{
    const Recordset fila = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Fecha, Mesero, Valor, Concepto, Especie, usuario "
                       "FROM COMANCYG WHERE IdComanda = ?"),
        {idRegistro});
    // No row with this id, or a failed query, ends here before the printer is selected.
    if (!fila.ok() || fila.eof()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    // The user stored with the purchase signs as responsible; the current user takes that place
    // only when the row names none.
    const QString usuario = fila.texto(QStringLiteral("usuario"));
    // The values fill Comprobante by position: title, date, party, amount, concept, means,
    // responsible. Most are texts, so two swapped by mistake would still compile. A title from the
    // caller wins over the product name of the row, and the amount loses its sign, so a stored
    // -50000 prints as 50000.
    return comprobante({titulo.isEmpty() ? fila.texto(QStringLiteral("NombreProducto")) : titulo,
                        fila.texto(QStringLiteral("Fecha")), fila.texto(QStringLiteral("Mesero")),
                        std::abs(fila.numero(QStringLiteral("Valor"))),
                        fila.texto(QStringLiteral("Concepto")),
                        fila.texto(QStringLiteral("Especie")),
                        usuario.isEmpty() ? UsuarioActual().Nombre() : usuario});
}

DocumentosTerceros::Estado DocumentosTerceros::ReciboCxPg(qint32 idRegistro, const QString &titulo)
{
    const Recordset fila = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Fecha, Nombre, Valor, Concepto, idproducto, "
                       "Supervisor FROM CXPG WHERE IdComanda = ?"),
        {idRegistro});
    if (!fila.ok() || fila.eof()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    // Unlike in RegistroCompra, the amount keeps the sign it is stored with, and the means is
    // worked out from idproducto, where "ND" reads "Nota Debito". The responsible name is the
    // row's Supervisor with no replacement, so an empty one leaves an empty line under the label.
    return comprobante({titulo.isEmpty() ? fila.texto(QStringLiteral("NombreProducto")) : titulo,
                        fila.texto(QStringLiteral("Fecha")), fila.texto(QStringLiteral("Nombre")),
                        fila.numero(QStringLiteral("Valor")),
                        fila.texto(QStringLiteral("Concepto")),
                        especieCxPg(fila.texto(QStringLiteral("idproducto"))),
                        fila.texto(QStringLiteral("Supervisor"))});
}

DocumentosTerceros::Estado
DocumentosTerceros::ReciboCxPgDetalles(const QString &nombre, double valor, const QString &concepto,
                                       const QString &especie, const QString &titulo)
{
    // The caller hands over all the details and nothing is looked up, so SinContenido cannot
    // result here.
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    // The empty second value suppresses the date line. The title is used as given, with no product
    // name to fall back on.
    return comprobante(
        {titulo, QString(), nombre, valor, concepto, especie, UsuarioActual().Nombre()});
}

DocumentosTerceros::Estado
DocumentosTerceros::CuentaTercero(qint32 idTercero, const QString &nombre, const QString &fecha)
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    // Replaces the font chosen while the printer was prepared, so it must come after that step and
    // before the first line of text.
    doc.setNombreFuente(RolloImpresion::kFuenteComanda);
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    const QDateTime ahora = platform::Clock::now();
    doc.texto(ahora.toString(QStringLiteral("HH:mm:ss")));
    doc.tab(22);
    // The calendar's date: the statement says when it was handed over.
    doc.texto(QStringLiteral("Fecha ") + ahora.toString(QStringLiteral("dd/MM/yyyy")));
    doc.finLinea();
    m_imp.Linea(QStringLiteral("Proveedor---> ") + nombre);
    doc.finLinea();
    m_imp.Linea(QStringLiteral(" Recibo Cancelacion de Servicios"));
    m_imp.Linea(QString(39, QLatin1Char('.')));

    // A query that failed has told the operator; the statement then ends as one without rows.
    Recordset filas = DAO_CxPg().CuentaTercero(idTercero, fecha);
    filas.MoveFirst();
    // The slip then consists of its heading alone, without total or closing rules, and still
    // counts as Impreso if the printer finishes it.
    if (!filas.ok() || filas.eof()) {
        return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
    }
    double suma = 0;
    for (; !filas.eof(); filas.MoveNext()) {
        // An invalid date formats as an empty text, so its column stays blank and the concept
        // still starts at column 7.
        const QDate cuando = Utilidades::LeerFecha(filas.texto(QStringLiteral("fecha")));
        const QString concepto = filas.texto(QStringLiteral("concepto"));
        const double valor = filas.numero(QStringLiteral("valor"));
        const QString monto = FormatoReporte::moneda(valor);
        doc.texto(cuando.toString(QStringLiteral("dd/MM")));
        doc.tab(7);
        doc.texto(concepto.left(25));
        doc.tab(RolloImpresion::ColumnaDerecha(monto, RolloImpresion::kAncho));
        doc.texto(monto);
        doc.finLinea();
        // A concept of 30 characters shows 25 beside the amount and the other 5 on the next line,
        // under the same column.
        if (concepto.size() > 25) {
            doc.tab(7);
            doc.texto(concepto.mid(25));
            doc.finLinea();
        }
        suma += valor;
    }
    doc.finLinea();
    doc.texto(QStringLiteral(" Total Cuenta    "));
    // The total is printed with its sign turned: rows adding up to -80000 show 80000, though each
    // row above keeps its own sign. The column is worked out from the same negated value as the
    // text, so the two must change together.
    doc.tab(RolloImpresion::ColumnaPorDigitos(-suma));
    doc.texto(FormatoReporte::moneda(-suma));
    doc.finLinea();
    m_imp.Linea(QString(RolloImpresion::kAncho, QLatin1Char('.')));
    m_imp.imprimeLineas(QStringLiteral("Valor pagado a proveedor de servicios"),
                        RolloImpresion::kAncho, 2, 0);
    m_imp.Linea(QString(RolloImpresion::kAncho, QLatin1Char('.')));
    m_imp.Linea(QString(25, QLatin1Char(' ')) + QStringLiteral("...."));
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosTerceros::Estado DocumentosTerceros::ReciboVentaCredito(const QString &idfactura,
                                                                  const QString &fecha,
                                                                  const QString &nombre)
{
    Q_UNUSED(nombre);
    // Text that is not a whole number gives 0, and the lookup goes on with that number.
    qint32 numero = idfactura.trimmed().toInt();
    QString mesa;
    const QDate delDia = Utilidades::LeerFecha(fecha);
    // Compared as dates: the list hands the date in its own notation.
    const CuentaFactura cuenta = delDia.isValid() && delDia != cfg().FechaTrabajo
                                     ? Dao_ConGen().CargarFacturaHistorico(numero, mesa, fecha)
                                     : DAO_Comandas().getCuenta(numero, mesa, 0);
    // An account that comes back without lines is treated as not found, before the printer is
    // selected.
    if (cuenta.lineas.isEmpty()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.imprimeLineas(QStringLiteral("CANCELACION DE CUENTA"), RolloImpresion::kAncho, 2, 0);
    doc.finLinea();
    m_imp.Linea(RolloImpresion::kSeparador);
    // Number and date are printed as the caller wrote them, not from the values parsed for the
    // lookup.
    m_imp.Linea(QStringLiteral("FACTURA No. ") + idfactura);
    m_imp.Linea(QStringLiteral("FECHA FACTURA ") + fecha);
    // Whole pesos whatever "Facturacion Decimales" says: the customer settles the invoice total.
    m_imp.Linea(QStringLiteral("Valor: ") + entero(cuenta.totalPagar.aDouble()));
    m_imp.Linea(QStringLiteral("A NOMBRE DE:"));
    // Wrapped to the width of the roll, since a customer's name can be longer than one line.
    m_imp.imprimeLineas(cuenta.tercero.Nombre, RolloImpresion::kAncho, 0, 0);
    // The user at work now signs as responsible, not the one who made the sale.
    return cierreFirma(UsuarioActual().Nombre());
}
