// Amounts, quantities, dates and times as they come from outside: typed by the operator (the
// regional notation), read from the settings rows and the outbox (the fixed notation), from the
// server's text form of a result, or from a workbook cell. The first byte chooses the reader, the
// rest is the text. What must hold: every reader answers a value or says it has none, never a
// value that is not one (NaN, infinite, an invalid date); the amount check accepts exactly the
// amounts the money type holds and otherwise names the field; and a value written in the form it
// was read from reads back the same.

#include "Objetivo.h"

#include "data/CargaConfiguracion.h"
#include "data/Dinero.h"
#include "data/FormatoFijo.h"
#include "data/ResultadoPg.h"
#include "data/RevisionMonto.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "excel/LibroXlsx.h"

#include <QDateTime>

#include <cmath>

namespace {

void montoTecleado(const QString &texto, RevisionMonto::Signo signo)
{
    const std::optional<double> numero = TextoNumerico::aNumero(texto);
    EXIGIR(TextoNumerico::esNumerico(texto) == numero.has_value(), texto);
    double valor = -12345.0; // stays when the text is refused
    const QString motivo =
        RevisionMonto::motivoTexto(QStringLiteral("Precio"), texto, signo, &valor);
    if (motivo.isEmpty()) {
        EXIGIR(numero && valor == *numero, texto);
        EXIGIR(Dinero::cabe(valor) && Dinero::leer(valor).has_value(), texto);
        EXIGIR(signo == RevisionMonto::Signo::ConSigno || valor >= 0, texto);
        // The amount held is the one typed, to the ten-thousandth.
        const Dinero d = Dinero::desde(valor);
        EXIGIR(std::abs(d.aDouble() - valor) <= 0.00005 + std::abs(valor) * 1e-15, texto);
    } else {
        EXIGIR(valor == -12345.0, motivo);
        EXIGIR(motivo.startsWith(QStringLiteral("El campo \"Precio\" ")), motivo);
        EXIGIR(!numero || !Dinero::cabe(*numero) ||
                   (signo == RevisionMonto::Signo::SinNegativos && *numero < 0),
               motivo);
    }
    if (numero) {
        EXIGIR(std::isfinite(*numero), texto);
        // Written in the regional notation (15 digits), it reads back as nearly the same number.
        const QString escrito = TextoNumerico::textoPorDefecto(*numero);
        const std::optional<double> otra = TextoNumerico::aNumero(escrito);
        EXIGIR(otra && std::abs(*otra - *numero) <= std::abs(*numero) * 1e-14, escrito);
    }
}

void numeroFijo(const QString &texto)
{
    const std::optional<double> v = FormatoFijo::leerNumero(texto);
    if (v) {
        EXIGIR(std::isfinite(*v), texto);
        const QString escrito = FormatoFijo::numero(*v);
        EXIGIR(FormatoFijo::leerNumero(escrito) == *v, escrito);
    }
    const std::optional<qint64> entero = CargaConfiguracion::numeroEntero(texto);
    EXIGIR(entero.has_value() <= v.has_value(), texto);
    if (entero) {
        EXIGIR(std::abs(double(*entero) - *v) <= 0.5 + std::abs(*v) * 1e-15, texto);
    }
}

void fechaDeFila(const QString &texto)
{
    const std::optional<QDateTime> fh = Utilidades::LeerFechaHora(texto);
    EXIGIR(!fh || fh->isValid(), texto);
    const QString sql = Utilidades::FechaSql(texto);
    EXIGIR(sql.isEmpty() == !fh.has_value(), texto);
    if (fh) {
        // Both written forms of the date read back as that date; the legacy one writes the year
        // as its plain number, which reads back from the year 1000 on.
        const QDate d = fh->date();
        EXIGIR(d.year() >= 1, sql);
        if (d.year() >= 1000) {
            EXIGIR(Utilidades::LeerFecha(sql) == d, sql);
        }
        EXIGIR(Utilidades::LeerFecha(Utilidades::FechaIso(d)) == d, Utilidades::FechaIso(d));
    }
    const QDate control = CargaConfiguracion::fechaDeTexto(texto);
    if (control.isValid()) {
        EXIGIR(CargaConfiguracion::fechaDeTexto(control.toString(Qt::ISODate)) == control, texto);
        EXIGIR(Utilidades::LeerFecha(control.toString(Qt::ISODate)) == control, texto);
    }
}

void valorServidor(quint8 tipo, const QByteArray &bytes)
{
    // The text of a cell never holds a NUL: the server's text form ends there.
    const QByteArray texto =
        bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    static const unsigned int tipos[] = {16, 25, 20, 23, 701, 1700, 1082, 1083, 1114, 1184, 17};
    const unsigned int oid = tipos[tipo % (sizeof tipos / sizeof tipos[0])];
    const QMetaType meta = ResultadoPg::tipoColumna(oid);
    const QVariant v = ResultadoPg::valor(meta, texto.constData());
    switch (meta.id()) {
    case QMetaType::QDate:
        if (v.toDate().isValid()) {
            EXIGIR(ResultadoPg::valor(meta, v.toDate().toString(Qt::ISODate).toLatin1()) == v,
                   QString::fromLatin1(texto));
        }
        break;
    case QMetaType::QTime:
        if (v.toTime().isValid()) {
            const QByteArray otra = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
            EXIGIR(ResultadoPg::valor(meta, otra.constData()) == v, QString::fromLatin1(texto));
        }
        break;
    case QMetaType::Double:
        if (v.isValid() && std::isfinite(v.toDouble())) {
            const QByteArray otra = QByteArray::number(v.toDouble(), 'g', 17);
            EXIGIR(ResultadoPg::valor(meta, otra.constData()).toDouble() == v.toDouble(),
                   QString::fromLatin1(texto));
        }
        break;
    case QMetaType::QByteArray: {
        // The escape form of the bytes reads back as the same bytes.
        QByteArray escape = "\\x" + v.toByteArray().toHex();
        EXIGIR(ResultadoPg::valor(meta, escape.constData()).toByteArray() == v.toByteArray(),
               QString::fromLatin1(texto));
        break;
    }
    default:
        break;
    }
}

void celdaNumero(const QString &texto)
{
    const QString t = LibroXlsx::textoNumero(texto);
    if (!t.isEmpty()) {
        EXIGIR(LibroXlsx::textoNumero(t) == t, texto + QStringLiteral(" -> ") + t);
        EXIGIR(FormatoFijo::leerNumero(t).has_value(), t);
    }
}

} // namespace

ZAFIRO_OBJETIVO(valores)
{
    if (datos.isEmpty()) {
        return;
    }
    const quint8 lector = quint8(datos.at(0));
    const QByteArray resto = datos.mid(1);
    const QString texto = QString::fromUtf8(resto);
    switch (lector % 6) {
    case 0:
        montoTecleado(texto, lector & 0x80 ? RevisionMonto::Signo::ConSigno
                                           : RevisionMonto::Signo::SinNegativos);
        break;
    case 1:
        numeroFijo(texto);
        break;
    case 2:
        fechaDeFila(texto);
        break;
    case 3:
        valorServidor(quint8(lector / 6), resto);
        break;
    case 4:
        celdaNumero(texto);
        break;
    default: {
        // A text with a number in each notation: the readers agree on plain digits.
        const std::optional<double> fijo = FormatoFijo::leerNumero(texto);
        const std::optional<double> regional = TextoNumerico::aNumero(texto);
        bool soloCifras = !texto.trimmed().isEmpty() && texto.trimmed().size() < 16;
        for (const QChar c : texto.trimmed()) {
            soloCifras = soloCifras && c.unicode() >= u'0' && c.unicode() <= u'9';
        }
        if (soloCifras) {
            EXIGIR(fijo && regional && *fijo == *regional, texto);
        }
        break;
    }
    }
}
