/*
 * Turns the rows of the tablet inbox into stored order lines, printed pre-bills or parked rows.
 * getComandasRemotas reads the inbox once and hands each row to manejar, which picks quitar,
 * preCuenta, aparcar or guardar. The count of rows a DELETE or UPDATE affected tells whether this
 * station got the row, and terminar closes the transaction and can still turn the outcome into
 * Fallida. The static helpers only compute the line from the row's columns, so guardar can finish
 * them, and park a bad line, before its own transaction opens.
 */
#include "ComandasRemotas.h"

#include "RegistroPreCuenta.h"

#include "printing/imprimir.h"

#include "orders/EscrituraComandas.h"
#include "orders/ReglasCuenta.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/FichaProducto.h"

#include "login/Dao_Pw.h"
#include "login/FichaUsuario.h"

#include "data/FechaControl.h"
#include "data/FormatoFijo.h"
#include "data/NewVB.h"
#include "data/Recordset.h"
#include "data/RevisionMonto.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <cmath>
#include <limits>

const QString ComandasRemotas::kImpresionCuenta = QStringLiteral("Impresion Cuenta");

namespace {

// Takes the text by value because the replacement changes it: "1,5" is read as 1.5.
std::optional<double> numeroRecibido(QString texto)
{
    // The tablets send either decimal mark.
    return FormatoFijo::leerNumero(texto.replace(QLatin1Char(','), QLatin1Char('.')));
}

// Takes the row out of the inbox inside the caller's transaction: Tomada when another station
// took it first, Fallida when the statement failed.
std::optional<ComandasRemotas::Resultado> reclamar(qint32 id)
{
    // The affected-row count decides: 1 means the row is ours and the caller goes on, 0 that it
    // was already gone, anything else that the statement failed.
    const int n = ConexionBD().comando(QStringLiteral("DELETE FROM tablet WHERE id = ?"), {id});
    if (n == 1) {
        return std::nullopt;
    }
    return n == 0 ? ComandasRemotas::Resultado::Tomada : ComandasRemotas::Resultado::Fallida;
}

// The whole number the text holds, rounded, when it is between 0 and maximo; none for anything
// else. Checked before it is converted: a number past the type's end would wrap around to another.
std::optional<qint64> enteroRecibido(const QString &texto, qint64 maximo)
{
    // The comparison is written as !(n >= 0) so that a NaN is refused too. With a maximum of
    // 32767, "2,5" gives 3, while "-1" and "40000" give none.
    const std::optional<double> n = numeroRecibido(texto);
    if (!n || !(*n >= 0) || *n > double(maximo)) {
        return std::nullopt;
    }
    return std::llround(*n);
}

} // namespace

// Writes *motivo only on failure, so a reason the caller set earlier survives a successful commit.
// Callers must turn a false into Fallida themselves, since the result they hold was chosen before
// the commit.
bool ComandasRemotas::terminar(Transaccion &t, QString *motivo)
{
    QString numero;
    QString texto;
    if (t.commitSinAviso(&numero, &texto)) {
        return true;
    }
    // An inner part that gave up leaves only "cancelled"; the statement that failed says more.
    const QString ultimo = ConexionBD().lastError();
    *motivo = texto == QStringLiteral("Operación cancelada") && !ultimo.isEmpty() ? ultimo : texto;
    return false;
}

QList<ComandasRemotas::FilaTablet> ComandasRemotas::leerBandeja(QString *error)
{
    // Only "X" is filtered out here; rows with other Funcion values must come through so that
    // manejar can delete them. The order by id makes lines get stored in the order of their ids.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM tablet WHERE Funcion <> 'X' AND Tabla = ? ORDER BY id"),
        {kTablaTablet});
    QList<FilaTablet> filas;
    if (!rs.ok()) {
        if (error) {
            *error = rs.errorText();
        }
        return filas;
    }
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        FilaTablet f;
        f.id = qint32(rs.entero(QStringLiteral("id")));
        f.Funcion = rs.texto(QStringLiteral("Funcion"));
        f.campos.reserve(kCampos);
        // Campo1 lands at index 0, which is why FilaTablet::campo subtracts 1; skipping a column
        // here would shift all later ones.
        for (int n = 1; n <= kCampos; ++n) {
            f.campos << rs.Fields(QStringLiteral("Campo%1").arg(n));
        }
        filas << f;
    }
    return filas;
}

QStringList ComandasRemotas::getComandasRemotas(QList<Manejo> *manejos)
{
    QStringList cuentas;
    for (const FilaTablet &fila : leerBandeja()) {
        const Manejo m = manejar(fila);
        // Only a stored line puts its account on the list, so a parked, failed or pre-bill row
        // causes no order ticket. Two lines stored for account "5" list it once.
        if (m.resultado == Resultado::Guardada && !cuentas.contains(m.cuenta)) {
            cuentas << m.cuenta;
        }
        if (manejos) {
            manejos->append(m);
        }
    }
    return cuentas;
}

ComandasRemotas::Manejo ComandasRemotas::manejar(const FilaTablet &fila)
{
    // Funcion is tested before any column is looked at: the columns are only understood for "A",
    // in either case.
    if (fila.Funcion.compare(QStringLiteral("A"), Qt::CaseInsensitive) != 0) {
        return quitar(fila, Resultado::Descartada);
    }
    // A pre-bill request carries its caption in Campo2, where an order has the product code. It
    // must be recognised before the catalogue is asked, or it would be handled as an order for a
    // product of that name.
    if (fila.texto(2).compare(kImpresionCuenta, Qt::CaseInsensitive) == 0) {
        return preCuenta(fila);
    }

    const QString codigo = fila.texto(2);
    if (fila.texto(1).trimmed().isEmpty()) {
        return aparcar(fila, codigo, QStringLiteral("el pedido no tiene cuenta"));
    }
    // Catches an unreadable text and a written zero alike; the negative zero that cantidadPedida
    // may return also compares equal to 0.
    if (cantidadPedida(fila.texto(3)) == 0) {
        return aparcar(fila, codigo,
                       QStringLiteral("la cantidad \"%1\" no es válida").arg(fila.texto(3)));
    }
    const FichaProducto producto = DAO_Productos().getProducto(codigo);
    // A record whose code reads as 0 or as no number counts as a product not found.
    if (FormatoFijo::leerNumero(producto.CodigoAB).value_or(0) == 0) {
        return aparcar(fila, codigo,
                       QStringLiteral("el producto %1 no está en el catálogo").arg(codigo));
    }
    return guardar(fila, producto);
}

ComandasRemotas::Manejo ComandasRemotas::quitar(const FilaTablet &fila, Resultado hecho)
{
    Manejo m;
    m.cuenta = fila.texto(1);
    m.codigo = fila.texto(2);
    Transaccion t(ConexionBD());
    // An empty answer from reclamar means the row was taken here, so hecho stands; otherwise
    // Tomada or Fallida replaces it.
    m.resultado = reclamar(fila.id).value_or(hecho);
    if (!terminar(t, &m.motivo)) {
        m.resultado = Resultado::Fallida;
    }
    return m;
}

ComandasRemotas::Manejo ComandasRemotas::preCuenta(const FilaTablet &fila)
{
    Manejo m = quitar(fila, Resultado::PreCuenta);
    if (m.resultado != Resultado::PreCuenta) {
        return m;
    }
    // The request is taken: it prints once, here, whatever another station does.
    QString error;
    RegistroPreCuenta::Datos datos;
    datos.mesa = m.cuenta;
    datos.conPropina = true;
    // The row's deletion is already committed, so a print that fails only fills motivo: the result
    // stays PreCuenta and the request is not read again.
    switch (RegistroPreCuenta::Imprimir(datos, &error)) {
    case imprimir::EstadoDocumento::NoImpreso:
        m.motivo = error;
        break;
    case imprimir::EstadoDocumento::SinContenido:
        m.motivo = QStringLiteral("la cuenta no tiene consumo");
        break;
    default:
        break;
    }
    return m;
}

ComandasRemotas::Manejo ComandasRemotas::aparcar(const FilaTablet &fila, const QString &codigo,
                                                 const QString &motivo)
{
    Manejo m;
    m.cuenta = fila.texto(1);
    m.codigo = codigo;
    m.motivo = motivo;
    Transaccion t(ConexionBD());
    // The row is parked only if its Funcion is still the one that was read. If another station has
    // deleted or parked it meanwhile, no row matches and the result is Tomada.
    const int n = ConexionBD().comando(
        QStringLiteral("UPDATE tablet SET Funcion = 'X' WHERE id = ? AND Funcion = ?"),
        {fila.id, fila.Funcion});
    m.resultado = n == 1 ? Resultado::Aparcada : n == 0 ? Resultado::Tomada : Resultado::Fallida;
    QString fallo;
    if (!terminar(t, &fallo)) {
        m.resultado = Resultado::Fallida;
        m.motivo = fallo;
    }
    return m;
}

// Prepares the line first, then claims the row and stores the line in one transaction. Parking has
// to happen before that transaction opens, because aparcar runs its own and needs the row still
// there.
ComandasRemotas::Manejo ComandasRemotas::guardar(const FilaTablet &fila,
                                                 const FichaProducto &producto)
{
    Manejo m;
    m.cuenta = fila.texto(1);
    m.codigo = fila.texto(2);
    // Without a working date nothing is sold: the row stays in the inbox until there is one.
    if (!FechaControl::paraVender(&m.motivo)) {
        m.resultado = Resultado::Fallida;
        return m;
    }
    const FichaUsuario mesero = Dao_Pw().getPw(meseroPedido(fila.texto(4)));
    const clsComandas linea = lineaPedida(fila, producto, mesero, qint32(NewVB::MinutosJornada()));
    // A quantity whose amount no amount holds is parked, as one that is no number is.
    if (const QString motivo = motivoLinea(linea); !motivo.isEmpty()) {
        return aparcar(fila, m.codigo, motivo);
    }
    QList<clsAcompanamientos> acompanamientos = acompanamientosPedidos(fila, linea);

    Transaccion t(ConexionBD());
    // Claiming before writing means that a station that comes second stores nothing, so the order
    // is not entered twice.
    if (const auto otro = reclamar(fila.id)) {
        m.resultado = *otro;
        if (!terminar(t, &m.motivo)) {
            m.resultado = Resultado::Fallida;
        }
        return m;
    }
    const bool guardada = EscrituraComandas().setCuentaMesa(
        {linea}, m.cuenta, acompanamientos, 0, personasPedidas(fila.texto(7)), 0, true);
    // With no failed statement terminar would commit, and the row's deletion would stand without a
    // stored line; hence the explicit rollback.
    if (!guardada && t.sana()) {
        // Refused without a failed statement: the row stays for the next reading.
        t.rollback();
        m.resultado = Resultado::Fallida;
        m.motivo = QStringLiteral("el pedido no se guardó");
        return m;
    }
    // Committed, or rolled back when a statement of it failed.
    const bool escrita = terminar(t, &m.motivo);
    // Both are needed: the line may be accepted and the commit still fail.
    m.resultado = guardada && escrita ? Resultado::Guardada : Resultado::Fallida;
    return m;
}

// The sign sent does not matter: "2" and "-2" both give -2, and "1,5" gives -1.5.
double ComandasRemotas::cantidadPedida(const QString &campo3)
{
    return -std::abs(numeroRecibido(campo3).value_or(0));
}

QString ComandasRemotas::notaPedida(const QVariant &campo6)
{
    // The cut and the trim come before decoding, so a "%20" uses three of the 250 characters and,
    // at either end, is not trimmed away. A Null note ends up as empty text.
    const QString texto = campo6.isNull() ? QStringLiteral(" ") : campo6.toString();
    return Utilidades::DecodificarUrl(texto.left(kLargoNota).trimmed());
}

qint16 ComandasRemotas::personasPedidas(const QString &campo7)
{
    // The limit is the largest qint16, so the narrowing cast cannot wrap.
    return qint16(enteroRecibido(campo7, std::numeric_limits<qint16>::max()).value_or(0));
}

qint32 ComandasRemotas::meseroPedido(const QString &campo4)
{
    return qint32(enteroRecibido(campo4, std::numeric_limits<qint32>::max()).value_or(0));
}

// The quantity stays negative while value and tax are made positive. A price of 8000 with a unit
// tax of 592 and quantity "2" gives quantity -2, value 16000, tax 1184 and base 14816.
clsComandas ComandasRemotas::lineaPedida(const FilaTablet &fila, const FichaProducto &producto,
                                         const FichaUsuario &mesero, qint32 minuto)
{
    clsComandas c;
    const double cantidad = cantidadPedida(fila.texto(3));
    c.setIdmesa(fila.texto(1));
    c.setCodigoAB(producto.CodigoAB);
    c.setNombreProducto(producto.NombreProducto);
    c.setCantidad(cantidad);
    const double valor = std::abs(producto.PrecioVenta * cantidad);
    const ReglasCuenta::BaseImpuesto b =
        ReglasCuenta::baseImpuestoDeValor(valor, std::abs(producto.ImpVr * cantidad));
    c.setValor(valor);
    c.setImpX(producto.NombreImpuesto);
    c.setImpVr(b.iva);
    c.setBImp(b.base);
    c.setDetalle(notaPedida(fila.campo(6)));
    c.setMesero(mesero.Nombre);
    c.setNick(mesero.nick);
    c.setIdProducto(minuto);
    c.setNegocio(producto.Negocio);
    return c;
}

QString ComandasRemotas::motivoLinea(const clsComandas &linea)
{
    QString motivo = RevisionMonto::motivo(QStringLiteral("Valor"), linea.valor());
    if (motivo.isEmpty()) {
        motivo = RevisionMonto::motivo(QStringLiteral("Impuesto"), linea.ImpVr());
    }
    // The base is what the tax leaves of the value, so it is checked as a signed amount, and only
    // once the other two have passed.
    if (motivo.isEmpty()) {
        motivo = RevisionMonto::motivo(QStringLiteral("Base"), linea.BImp(),
                                       RevisionMonto::Signo::ConSigno);
    }
    return motivo;
}

QList<clsAcompanamientos> ComandasRemotas::acompanamientosPedidos(const FilaTablet &fila,
                                                                  const clsComandas &linea)
{
    QList<clsAcompanamientos> lista;
    // Stops at the first gap: with Campo8 "12", Campo9 empty and Campo10 "15", only 12 is taken.
    for (int n = 8; n <= kCampos; ++n) {
        const QVariant valor = fila.campo(n);
        if (valor.isNull() || valor.toString().isEmpty()) {
            break;
        }
        clsAcompanamientos a;
        a.cantidad = linea.cantidad();
        a.CodigoProducto = linea.CodigoAB().toInt();
        a.CodigoAcompanamiento = valor.toString().trimmed().toInt();
        // Matches the idComandServer of the line, which lineaPedida leaves at 0.
        a.fila = 0;
        lista << a;
    }
    return lista;
}
