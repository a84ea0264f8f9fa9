/*
 * Lays out the inventory slips line by line on the engine's roll document: a cash transfer
 * receipt, stock balances, a goods note, a count sheet and the differences a count found, for one
 * count or a whole month. Slips that read rows do so before selecting the printer, and the three
 * count listings return SinContenido when there are none. PrepararImpresoraFactura has to succeed
 * before the first line is written, and FinDocumento's answer decides between Impreso and
 * NoImpreso. All slips write through the one engine reference, so a font size or bold set in one
 * step lasts until another step changes it.
 */
#include "DocumentosInventario.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "domain/FichaTercero.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "data/TextoNumerico.h"

#include <QLocale>

#include <cmath>

namespace {

// The lines of the counterparty in capitals: of its chosen branch when it has one chosen (none
// when no branch carries that code), else its own.
QStringList lineasTercero(const FichaTercero &t)
{
    // Id 0 stands for no counterparty: the empty list leaves the data block of Remision with its
    // heading and rule only.
    if (t.idTercero == 0) {
        return {};
    }
    if (!t.CodSucursal.isEmpty()) {
        for (const FichaSucursal &s : t.Sucursales) {
            if (s.IdSyA == t.CodSucursal) {
                return {t.Nombre, QStringLiteral("Sucursal: ") + s.Nombre,
                        QStringLiteral("Nit/Cedula: ") + t.IdDocumento,
                        QStringLiteral("Dirección: ") + s.Direccion,
                        QStringLiteral("Telefono: ") + s.Telefono};
            }
        }
        // The counterparty's own address is not used instead, since the slip would then name a
        // place other than the branch that was chosen.
        return {};
    }
    // Without a branch the list carries the customer number, which the branch form leaves out in
    // favour of the branch name.
    return {t.Nombre, QStringLiteral("Nit/Cedula: ") + t.IdDocumento,
            QStringLiteral("Dirección: ") + t.Direccion,
            QStringLiteral("Cliente: ") + QString::number(t.idTercero),
            QStringLiteral("Telefono: ") + t.Telefono1};
}

} // namespace

DocumentosInventario::DocumentosInventario(RolloImpresion &imp) : m_imp(imp) {}

// The difference to the truncated value keeps the sign of the quantity. For 2.5 it is 0.5, so two
// decimals are printed; for -2.5 it is -0.5, so the value goes on to the rounding and prints as
// -3. A tiny fraction such as 0.001 still takes the first way and shows two zero decimals.
QString DocumentosInventario::textoSaldo(double cantidad)
{
    // Only a positive fraction shows decimals; a negative balance prints whole.
    if (cantidad - std::trunc(cantidad) > 0) {
        return TextoNumerico::regional().toString(cantidad, 'f', 2);
    }
    // llround takes halves away from zero, and the integer argument makes the locale format it
    // without decimals.
    return TextoNumerico::regional().toString(qint64(std::llround(cantidad)));
}

DocumentosInventario::Estado DocumentosInventario::traslados(const QString &concepto,
                                                             const QString &detalle, double valor)
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.Linea(concepto.toUpper());
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.imprimeLineas(detalle, RolloImpresion::kAncho, 0, 0);
    doc.finLinea();
    m_imp.Linea(FormatoReporte::moneda(valor, 0));
    m_imp.Linea(RolloImpresion::kSeparador);
    // Blank paper between the amount and the name of the responsible user.
    for (int i = 0; i < 5; ++i) {
        doc.finLinea();
    }
    m_imp.Linea(RolloImpresion::kSeparador);
    m_imp.Linea(QStringLiteral("Responsable:"));
    m_imp.Linea(UsuarioActual().Nombre().toUpper());
    doc.finLinea();
    m_imp.InfoZafiro();
    // NoImpreso can thus come from two places: a printer that could not be prepared, with nothing
    // laid out, or a document that was laid out in full and failed at its end.
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosInventario::Estado DocumentosInventario::SaldoInventario(const QList<Saldo> &listaSaldos,
                                                                   const QString &titulo)
{
    // Its own font name too: the document printed before it may have left a ticket's.
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.imprimeLineas(titulo, RolloImpresion::kAncho, 2, 0);
    doc.finLinea();
    doc.texto(QStringLiteral("CANT"));
    doc.tab(RolloImpresion::ColumnaDerecha(QStringLiteral("CNT"), 20));
    doc.texto(QStringLiteral("NOMBRE"));
    doc.finLinea();
    m_imp.Linea(RolloImpresion::kSeparador);
    for (const Saldo &s : listaSaldos) {
        doc.texto(textoSaldo(s.cantidad));
        doc.tab(10);
        doc.texto(s.Nombre.left(24));
        doc.finLinea();
        // The cut falls at a fixed character, not between words: a name of 30 characters puts 24
        // beside the balance and 6 below, starting at the same column 10. The rest is written in
        // one piece and is not divided again.
        if (s.Nombre.size() > 24) {
            doc.tab(10);
            doc.texto(s.Nombre.mid(24));
            doc.finLinea();
        }
    }
    doc.finLinea();
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosInventario::Estado
DocumentosInventario::Remision(qint32 numero, const FichaTercero &tercero, bool recepcion, bool hoy)
{
    // The ledger is read before the printer is touched. The result is not tested for being empty,
    // so a number without lines still prints its headings, the counterparty and the signature
    // rule.
    const QList<FichaMovimiento> lineas =
        DAO_MovInv().getDocumentoRs(QString::number(numero), recepcion, tercero, hoy);
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    const Configuracion &c = cfg();
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    // The document names where the goods leave from; a header that shows the address already
    // said it.
    if (!RolloImpresion::lineasNegocio().contains(c.cfgDireccion)) {
        m_imp.imprimeLineas(c.cfgDireccion, RolloImpresion::kAncho, 2, 0);
    }
    doc.finLinea();
    m_imp.imprimeLineas(recepcion ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS")
                                  : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"),
                        RolloImpresion::kAncho, 2, 0);
    doc.finLinea();
    doc.texto(QStringLiteral("Documento #: "));
    doc.numero(numero);
    doc.finLinea();
    // The date is the working date and the time is the clock's. While a working day stays open
    // past midnight, the slip pairs that day's date with an early hour of the next one.
    m_imp.Linea(QStringLiteral("Fecha ") + c.FechaTrabajo.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral(" Hora ") +
                platform::Clock::now().toString(QStringLiteral("HH:mm:ss")));
    doc.finLinea();
    doc.setNegrita(true);
    m_imp.Linea(recepcion ? QStringLiteral("Datos Origen:") : QStringLiteral("Datos Destino:"));
    doc.setNegrita(false);
    m_imp.Linea(RolloImpresion::kSeparador);
    // Capitals are applied here to the labels as well as the data, so "Sucursal: " prints as
    // "SUCURSAL: ".
    for (const QString &linea : lineasTercero(tercero)) {
        m_imp.Linea(linea.toUpper());
    }
    doc.finLinea();
    doc.texto(QStringLiteral("NOMBRE"));
    doc.tab(RolloImpresion::ColumnaDerecha(QStringLiteral("CNT"), 30));
    doc.texto(QStringLiteral("CNT"));
    doc.tab(RolloImpresion::ColumnaDerecha(QStringLiteral("MEDIDA"), RolloImpresion::kAncho));
    doc.texto(QStringLiteral("MEDIDA"));
    doc.finLinea();
    m_imp.Linea(RolloImpresion::kSeparador);
    for (const FichaMovimiento &m : lineas) {
        // The code takes a line of its own, which leaves the start of the next line to the name.
        doc.numero(m.Codigo);
        doc.finLinea();
        // The sign is dropped because the title already says whether goods went out or came in: -3
        // and 3 both print as 3 with two decimals.
        const QString cantidad = TextoNumerico::regional().toString(std::abs(m.Cantidad), 'f', 2);
        doc.texto(m.Nombre);
        doc.tab(RolloImpresion::ColumnaDerecha(cantidad, 30));
        doc.texto(cantidad);
        if (!m.Unidad.isEmpty()) {
            doc.tab(RolloImpresion::ColumnaDerecha(m.Unidad, RolloImpresion::kAncho));
            doc.texto(m.Unidad);
        }
        doc.finLinea();
    }
    m_imp.Linea(RolloImpresion::kSeparador);
    // Room to sign by hand above the rule of underscores.
    for (int i = 0; i < 5; ++i) {
        doc.finLinea();
    }
    m_imp.Linea(QString(36, QLatin1Char('_')));
    m_imp.Linea(QStringLiteral("ACEPTADA POR"));
    doc.finLinea();
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

QString DocumentosInventario::textoConteo(double cantidad)
{
    const double tamano = std::abs(cantidad);
    const QString texto = tamano > 0 && tamano < 1
                              ? TextoNumerico::regional().toString(tamano, 'f', 4)
                              : TextoNumerico::regional().toString(qint64(std::llround(tamano)));
    return cantidad < 0 ? QLatin1Char('(') + texto + QLatin1Char(')') : texto;
}

// The test is on the signed value, not on its size, so a negative quantity of whatever size takes
// the decimal branch and keeps its minus sign: -12.5 keeps its decimal, while 12.5 is rounded to
// 13.
QString DocumentosInventario::textoDiferencia(double cantidad)
{
    if (cantidad < 1) {
        // The C locale guarantees a dot as separator, which the trimming below looks for; the
        // region's own separator is put in at the end.
        QString texto = QLocale::c().toString(cantidad, 'f', 5);
        // Up to five decimals: the zeros after the last digit go, and the separator with them
        // when nothing is left after it.
        while (texto.endsWith(QLatin1Char('0'))) {
            // The dot stops this loop, so zeros of the whole part survive: "-10.00000" becomes
            // "-10." and then "-10", and "0.25000" becomes "0.25". Zero itself ends as "0".
            texto.chop(1);
        }
        if (texto.endsWith(QLatin1Char('.'))) {
            texto.chop(1);
        }
        return texto.replace(QLatin1Char('.'), TextoNumerico::regional().decimalPoint());
    }
    return TextoNumerico::regional().toString(qint64(std::llround(cantidad)));
}

// Needs a printer already prepared, and leaves the document at 10 points without bold, which is
// the state the item rows count on.
void DocumentosInventario::encabezadoConteo(const QStringList &titulos)
{
    DocumentoRollo &doc = m_imp.documento();
    doc.setTamanoFuente(10);
    m_imp.Linea(RolloImpresion::kSeparador);
    doc.setNegrita(true);
    const QString negocio = cfg().cfgNombreEstablecimiento;
    // Half of the free columns go before the name. nearbyint, in the default rounding mode, takes
    // halves to the even number, so 11 free columns give 5.5 and then 6, and 13 give 6.5 and also
    // 6.
    doc.tab(int(std::nearbyint((RolloImpresion::kAncho - negocio.trimmed().size()) / 2.0)));
    m_imp.Linea(negocio);
    for (const QString &t : titulos) {
        m_imp.Linea(t);
    }
    // The calendar's date and time: when the sheet was printed.
    const QDateTime ahora = platform::Clock::now();
    doc.texto(ahora.toString(QStringLiteral("HH:mm:ss")));
    doc.tab(22);
    doc.texto(QStringLiteral("Fecha ") + FormatoReporte::fecha(ahora.date()));
    doc.finLinea();
    doc.setNegrita(false);
    doc.setTamanoFuente(10);
    m_imp.Linea(RolloImpresion::kSeparador);
}

// caben is a count of characters taken from whole words, so the same number serves to cut the name
// here and to find where its remainder begins.
void DocumentosInventario::lineaConteo(const QString &nombre, const QString &cantidad,
                                       const QString &unidad)
{
    DocumentoRollo &doc = m_imp.documento();
    const qint16 caben = RolloImpresion::PalabrasQueCaben(nombre, 20);
    doc.texto(nombre.left(caben));
    // The start column depends on the length of the text: a longer quantity starts further left,
    // and the right ends line up from row to row.
    doc.tab(RolloImpresion::ColumnaDerecha(cantidad, 30));
    doc.texto(cantidad);
    // A supply without a unit prints nothing after its quantity.
    if (!unidad.isEmpty()) {
        doc.tab(RolloImpresion::ColumnaDerecha(unidad, RolloImpresion::kAncho));
        doc.texto(unidad);
    }
    doc.finLinea();
    // The trimmed length is compared so that trailing spaces alone do not produce an extra blank
    // line.
    if (nombre.trimmed().size() > caben) {
        m_imp.Linea(nombre.mid(caben));
    }
}

// The point size holds for the heading only. Without cierra no rule follows, as with the day
// heading of the monthly slip, where a concept heading coming next brings its own opening rule.
void DocumentosInventario::tituloConcepto(const QString &texto, double puntos, bool cierra)
{
    DocumentoRollo &doc = m_imp.documento();
    doc.setTamanoFuente(10);
    doc.setNegrita(false);
    m_imp.Linea(RolloImpresion::kSeparador);
    doc.setTamanoFuente(puntos);
    doc.setNegrita(true);
    m_imp.Linea(texto);
    // Back to 10 points before the closing rule: the same run of characters would come out wider
    // at the heading's size.
    doc.setTamanoFuente(10);
    doc.setNegrita(false);
    if (cierra) {
        m_imp.Linea(RolloImpresion::kSeparador);
    }
}

DocumentosInventario::Estado DocumentosInventario::RegistroInventario(qint16 filtro,
                                                                      const QString &tipoInventario)
{
    Recordset filas = DAO_Inventar().InventarioRegistrado(filtro);
    // A failed query and an empty one give the same state, and both leave before the printer is
    // selected, so no slip with a bare heading comes out.
    if (!filas.ok() || filas.eof()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    encabezadoConteo({QStringLiteral("Registro de Inventario de "), tipoInventario});
    for (; !filas.eof(); filas.MoveNext()) {
        // A count without its unit counted units.
        QString unidad = filas.texto(QStringLiteral("PORCION")).trimmed();
        if (unidad.isEmpty()) {
            unidad = QStringLiteral("Unidad");
        }
        // The match is exact, so this text has to stay spelled as the rows carry it. Its 18
        // characters, ending in column 39, would start at column 22 and run into the quantity,
        // which ends in column 29.
        if (unidad == QLatin1String("Centimetos Cubicos")) {
            unidad = QStringLiteral("cc");
        }
        lineaConteo(filas.texto(QStringLiteral("NOMBRE")),
                    textoConteo(filas.numero(QStringLiteral("CNT"))), unidad);
    }
    m_imp.documento().setTamanoFuente(10);
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosInventario::Estado
DocumentosInventario::InconsistenciasInventario(qint16 filtro, const QString &tipoInventario)
{
    Recordset filas = DAO_MovInv().InconsistenciasHoy(filtro);
    if (!filas.ok() || filas.eof()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    // The day the differences were counted, whatever day the slip is printed.
    const QString dia = FormatoReporte::fecha(DAO_Inventar().getFechaUltimoRegistroSaldo(filtro));
    encabezadoConteo({QStringLiteral("Inconsistencias de Inventario "), tipoInventario,
                      QStringLiteral("Dia ") + dia});
    DocumentoRollo &doc = m_imp.documento();
    QString concepto;
    // The flag forces a heading on the first row even if its concept is empty, which would
    // otherwise equal the initial text of concepto.
    bool primera = true;
    for (; !filas.eof(); filas.MoveNext()) {
        const QString actual = filas.texto(QStringLiteral("CONCEPTO"));
        // Only neighbouring rows are compared, so the grouping relies on the query's order: two
        // FALTANTE rows and then a SOBRANTE row give two headings, but alternating rows would
        // repeat them.
        if (primera || actual != concepto) {
            primera = false;
            concepto = actual;
            tituloConcepto(actual.toUpper(), 14, true);
        }
        QString unidad = filas.texto(QStringLiteral("MEDIDA"));
        // A unit that is empty stays so and lineaConteo prints none; the count sheet puts "Unidad"
        // in that case.
        if (unidad == QLatin1String("Centimetos Cubicos")) {
            unidad = QStringLiteral("CC");
        }
        lineaConteo(filas.texto(QStringLiteral("NOMBRE")),
                    textoDiferencia(filas.numero(QStringLiteral("CANTIDAD"))), unidad);
    }
    doc.setTamanoFuente(10);
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosInventario::Estado
DocumentosInventario::InconsistenciasInventarioMes(qint16 filtro, const QString &tipoInventario,
                                                   qint16 mes)
{
    // Only the month is chosen by the caller; the year follows the working date, so a month of an
    // earlier year cannot be asked for here.
    Recordset filas =
        DAO_MovInv().InconsistenciasMes(filtro, mes, qint16(cfg().FechaTrabajo.year()));
    if (!filas.ok() || filas.eof()) {
        return Estado::SinContenido;
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    encabezadoConteo({QStringLiteral("Inconsistencias de Inventario ") + tipoInventario});
    DocumentoRollo &doc = m_imp.documento();
    QString dia;
    QString concepto;
    for (; !filas.eof(); filas.MoveNext()) {
        const QString fecha = FormatoReporte::fecha(filas.texto(QStringLiteral("FECHA")));
        // The rows are expected day by day, as a date that returned later would get a second
        // heading.
        if (fecha != dia) {
            tituloConcepto(QStringLiteral("Dia ") + fecha, 16, false);
            dia = fecha;
        }
        // The concept heading changes with the concept alone, across the days.
        const QString actual = filas.texto(QStringLiteral("CONCEPTO"));
        // When one day ends with SOBRANTE and the next begins with it, the new day shows its day
        // heading and then goes straight on with the items.
        if (actual != concepto) {
            tituloConcepto(actual.toUpper(), 12, true);
            concepto = actual;
        }
        // An item without its measure is counted in units as they are.
        const double medida = filas.numero(QStringLiteral("CANTIDADMEDIDA"));
        // The counted quantity is turned into measures: 1500 with a measure of 750 prints as 2. A
        // measure of 0 is replaced by 1, which avoids the division by zero and leaves the quantity
        // unchanged.
        const double cantidad =
            filas.numero(QStringLiteral("CANTIDAD")) / (medida != 0 ? medida : 1.0);
        const QString texto =
            cantidad < 1 ? textoDiferencia(cantidad) : FormatoReporte::estandar(cantidad);
        const QString nombre = filas.texto(QStringLiteral("NOMBRE"));
        // This slip has no unit column, so the quantity goes to the right edge. The name is cut at
        // 20 characters even inside a word, unlike in lineaConteo: one of 25 leaves 5 for the next
        // line.
        doc.texto(nombre.left(20));
        doc.tab(RolloImpresion::ColumnaDerecha(texto, RolloImpresion::kAncho));
        m_imp.Linea(texto);
        if (nombre.size() > 20) {
            m_imp.Linea(nombre.mid(20));
        }
    }
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}
