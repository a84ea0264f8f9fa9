/*
 * Turns loosely typed input (database values, operator text, files) into checked values, and
 * values into display text. Amounts and quantities pass through one numeric check and one
 * Colombian formatter; the date functions share one reader followed by one test of whether the
 * date can be stored. Input that cannot be read mostly gives an empty result instead of a default
 * such as 0. Report files, the HTML page included, get their name and their first creation from a
 * single routine. Money rounding and the drawer's printer depend on the settings, while the clock,
 * shell, processes and printers are reached through the platform layer.
 */
#include "Utilidades.h"

#include "CaracterControl.h"
#include "ClaseCuenta.h"
#include "Dinero.h"
#include "FechaGuardable.h"

#include "Configuracion.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PrinterDevice.h"
#include "platform/Printers.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace Utilidades {

namespace {

// Colombian regional notation: "." groups thousands, "," separates decimals.
const QLocale &notacionColombiana()
{
    static const QLocale locale(QLocale::Spanish, QLocale::Colombia);
    return locale;
}

// A number as an operator or a stored text writes it: optional sign, digits, and a decimal
// point or comma.
bool textoNumerico(const QString &texto, double *valor)
{
    // One separator at most, and it is always the decimal one: "1.234" reads as 1.234, not as a
    // thousand and more. "5," and ",5" pass; "1.234,5" does not.
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) {
        return false;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && valor) {
        *valor = v;
    }
    return ok;
}

// Only numeric types and numeric texts count. A null, a boolean or a date gives false instead of
// turning into 0 or 1, and *numero is then left untouched.
bool esNumero(const QVariant &valor, double *numero)
{
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double: {
        if (valor.isNull()) {
            return false;
        }
        const double v = valor.toDouble();
        if (!std::isfinite(v)) {
            return false;
        }
        if (numero) {
            *numero = v;
        }
        return true;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return textoNumerico(valor.toString(), numero);
    default:
        return false;
    }
}

// Rounds to a whole number, halves to the even neighbour (the default rounding mode).
double redondeoPar(double v)
{
    return std::nearbyint(v);
}

// The zero test uses half a unit of the last decimal: with 2 decimals the limit is 0.005, so
// -0.004 prints as "0,00" and not "-0,00".
QString formatoNumero(double v, int decimales)
{
    // An amount that rounds to zero is written without a minus sign.
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimales)) {
        v = 0.0;
    }
    return notacionColombiana().toString(v, 'f', decimales);
}

// The -1 for any other character is what DecodificarUrl tests to tell a real escape from a stray
// "%".
int digitoHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

QString bytesComoTexto(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next block, so such bytes also fall back to Latin-1. The decoding runs when the result
    // becomes a QString, so hasError() must be asked after that line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return texto;
    }
    return QString::fromLatin1(bytes);
}

} // namespace

// ---- Files, folders and the shell --------------------------------------------------------------

bool ExisteArchivo(const QString &ruta)
{
    QString r = ruta;
    if (r.size() > 3 && (r.endsWith(QLatin1Char('\\')) || r.endsWith(QLatin1Char('/')))) {
        r.chop(1);
    }
    if (r.isEmpty()) {
        return false;
    }
    if (r.contains(QLatin1Char('*')) || r.contains(QLatin1Char('?'))) {
        const QFileInfo patron(r);
        const QDir carpeta = patron.dir();
        return !carpeta
                    .entryList({patron.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                        QDir::NoDotAndDotDot)
                    .isEmpty();
    }
    return QFileInfo::exists(r);
}

QString RutaAplicacion()
{
    const QString carpeta = platform::Paths::programFolder();
    // From here on, relative paths resolve against the program's folder.
    QDir::setCurrent(carpeta);
    return carpeta;
}

QStringList LeerLineasArchivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!QFileInfo(ruta).isFile() || !archivo.open(QIODevice::ReadOnly)) {
        return {QString(), QString(), QString()};
    }
    // A read that breaks off halfway is treated as an unreadable file, so no caller gets part of
    // the lines as if they were all.
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        return {QString(), QString(), QString()};
    }

    const QString texto = bytesComoTexto(bytes);
    // CR LF stands first so that it counts as one line end, not two. "a\r\nb\n" splits into "a",
    // "b" and an empty piece; that piece is removed below and the closing empty text is added.
    static const QRegularExpression finDeLinea(QStringLiteral("\r\n|\r|\n"));
    QStringList lineas = texto.split(finDeLinea);
    // The text after the last line end is a line only when it is not empty.
    if (lineas.last().isEmpty()) {
        lineas.removeLast();
    }
    lineas.append(QString());
    return lineas;
}

QString CarpetaTemporal()
{
    return platform::Paths::tempFolder();
}

namespace {

// A new, empty file of that name in the folder, taken as ArchivoInforme says.
QString archivoNuevo(const QString &carpeta, const QString &nombre, const QString &extension,
                     QString *error)
{
    // Only the name is cleaned; the folder and the extension are used as they come.
    QString limpio = nombre.trimmed();
    for (QChar &c : limpio) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) {
            c = u'-';
        }
    }
    const QString base = carpeta + u'/' + limpio + u' ' +
                         platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    QString ruta;
    QString motivo;
    for (int n = 1; n <= 10000; ++n) {
        ruta = base + QStringLiteral("-%1.").arg(n) + extension;
        QFile archivo(ruta);
        // Checking and creating in one step: two reports can never share a file.
        if (archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return ruta;
        }
        motivo = archivo.errorString();
        // A higher number helps only when the name was taken. If the file does not exist, the
        // folder itself refused it, and every further number would fail the same way.
        if (!QFileInfo::exists(ruta)) {
            break;
        }
    }
    if (error) {
        *error = QStringLiteral("No se pudo crear el archivo %1: %2").arg(ruta, motivo);
    }
    return {};
}

} // namespace

QString ArchivoInforme(const QString &nombre, const QString &extension, QString *error)
{
    return archivoNuevo(CarpetaTemporal(), nombre, extension, error);
}

QString ArchivoEnCarpeta(const QString &carpeta, const QString &nombre, const QString &extension,
                         QString *error)
{
    // mkpath() also answers true for a folder that already exists.
    if (!QDir().mkpath(carpeta)) {
        if (error) {
            *error = QStringLiteral("No se pudo crear la carpeta %1").arg(carpeta);
        }
        return {};
    }
    return archivoNuevo(carpeta, nombre, extension, error);
}

QString MostrarHtml(const QString &html)
{
    const QString ruta = ArchivoInforme(QStringLiteral("ReportZafiroPOS"), QStringLiteral("html"));
    if (ruta.isEmpty()) {
        return {};
    }
    QByteArray contenido("\xEF\xBB\xBF");
    contenido += html.toUtf8();
    contenido += '\n';
    QFile archivo(ruta);
    // The file already exists, empty, from ArchivoInforme, so it is reopened here without NewOnly.
    // The flush brings out a write failure such as a full disk before the page is opened, and a
    // partly written page is removed.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archivo.write(contenido) != contenido.size() || !archivo.flush()) {
        archivo.close();
        QFile::remove(ruta);
        return {};
    }
    archivo.close();
    // The answer is not used: the path is returned even when the desktop refuses to open the page.
    AbrirArchivo(ruta);
    return ruta;
}

bool AbrirArchivo(const QString &ruta)
{
    return platform::Shell::current().open(ruta);
}

bool ImprimirArchivo(const QString &ruta, QString *error)
{
    return platform::Shell::current().print(ruta, error);
}

bool TerminarProceso(const QString &ejecutable)
{
    return platform::Processes::current().terminate(ejecutable) > 0;
}

// ---- Dates, numbers and texts ------------------------------------------------------------------

namespace {
// The date and time a value reads as, whatever its year.
std::optional<QDateTime> fechaHoraLeida(const QVariant &valor)
{
    // The date given to a value that holds only a time: "14:30" reads as 1899-12-30 14:30, the
    // same as a QTime of that hour.
    static const QDate fechaCero(1899, 12, 30);
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime:
        if (valor.toDateTime().isValid()) {
            return valor.toDateTime();
        }
        return std::nullopt;
    case QMetaType::QDate:
        if (valor.toDate().isValid()) {
            return QDateTime(valor.toDate(), QTime(0, 0));
        }
        return std::nullopt;
    case QMetaType::QTime:
        if (valor.toTime().isValid()) {
            return QDateTime(fechaCero, valor.toTime());
        }
        return std::nullopt;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        break;
    default:
        return std::nullopt;
    }

    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) {
        return std::nullopt;
    }

    // ISO is tried first, then the listed patterns. Each pattern must fit the whole text, so
    // "5/3/2024" fails both year-first forms and reads as 5 March 2024.
    const QDateTime iso = QDateTime::fromString(texto, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }

    static const QStringList formatosFecha = {
        QStringLiteral("yyyy-M-d"), QStringLiteral("yyyy/M/d"), QStringLiteral("d/M/yyyy")};
    static const QStringList formatosHora = {QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")};
    for (const QString &f : formatosFecha) {
        const QDate fecha = QDate::fromString(texto, f);
        if (fecha.isValid()) {
            return QDateTime(fecha, QTime(0, 0));
        }
        for (const QString &h : formatosHora) {
            const QDateTime fh = QDateTime::fromString(texto, f + QLatin1Char(' ') + h);
            if (fh.isValid()) {
                return fh;
            }
        }
    }
    // Times alone come last, once no form with a date has fitted.
    for (const QString &h : formatosHora) {
        const QTime hora = QTime::fromString(texto, h);
        if (hora.isValid()) {
            return QDateTime(fechaCero, hora);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> LeerFechaHora(const QVariant &valor)
{
    const std::optional<QDateTime> leida = fechaHoraLeida(valor);
    // The check sits here, after the reading, so that it holds for typed values and texts alike,
    // and for LeerFecha and FechaSql, which both read through this function.
    if (leida && !esFechaGuardable(leida->date())) {
        return std::nullopt;
    }
    return leida;
}

QDate LeerFecha(const QVariant &valor)
{
    const std::optional<QDateTime> fecha = LeerFechaHora(valor);
    return fecha ? fecha->date() : QDate();
}

QString FechaIso(const QDate &fecha)
{
    return fecha.toString(Qt::ISODate);
}

QString UnoCero(bool valor)
{
    return valor ? QStringLiteral("1") : QStringLiteral("0");
}

QString FechaSql(const QVariant &valor)
{
    const std::optional<QDateTime> fh = LeerFechaHora(valor);
    if (!fh) {
        return {};
    }
    const QDate d = fh->date();
    // Built from the parts, so no locale can change the separators: the text "5/3/2024" comes out
    // as "2024/03/05".
    return QStringLiteral("%1/%2/%3")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

// Judges the key alone, without the text already in the box; whether the whole is a number is for
// LeerNumero to tell. The key is changed in place, so the caller must pass on the altered code.
bool ValidarTeclaNumero(int &KeyAscii, bool permitirNegativos)
{
    int separador = '-';
    if (!permitirNegativos) {
        separador = ',';
        if (KeyAscii == '.') {
            KeyAscii = ',';
        }
    }
    if (KeyAscii == separador || KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) {
        return true;
    }
    KeyAscii = 0;
    return false;
}

bool LeerNumero(const QString &texto, double *valor)
{
    return textoNumerico(texto, valor);
}

bool EsNumeroORango(const QVariant &valor)
{
    // A single number is tested before the split, so "-5" passes as a number. "10-20" splits into
    // two numbers and passes; "-5-10" splits into three pieces and does not.
    if (esNumero(valor, nullptr)) {
        return true;
    }
    if (valor.metaType().id() != QMetaType::QString) {
        return false;
    }
    const QStringList partes = valor.toString().split(QLatin1Char('-'));
    return partes.size() == 2 && textoNumerico(partes.at(0), nullptr) &&
           textoNumerico(partes.at(1), nullptr);
}

double RedondearValor(double valor, bool umbralInferior)
{
    // The amount is first taken to the currency's ten-thousandths: a computed price such as
    // 10000 x 1.05 x 0.7 arrives as 7349.999999999999, and its remainder must count as the 50
    // (or the half unit) it is.
    valor = Dinero::redondear(valor);
    if (!cfg().cfgRedondearValores) {
        return redondeoPar(valor);
    }
    // The threshold decides small remainders: 1220 leaves 20 over the hundred, which gives 1250
    // with umbralInferior and 1200 without it.
    return Dinero::bajarAMultiploDe50(valor, umbralInferior ? 20.0 : 50.0);
}

double RedondearCantidadLinea(double cantidad)
{
    // A quantity is no amount, but the lines keep it in the same ten-thousandths: one rule for
    // both, so that a line and its sum never part over a half.
    return Dinero::redondear(cantidad);
}

double RedondearCantidad(double cantidad)
{
    // Infinity and NaN go back unchanged.
    if (!std::isfinite(cantidad)) {
        return cantidad;
    }
    // A tiny negative such as -0.0000001 is scaled to -0.1 and rounds to -0, which the next line
    // turns into plain 0.
    const double r = std::round(cantidad * 1e6) / 1e6;
    return r == 0.0 ? 0.0 : r; // no -0 stored
}

QString FormatoMoneda(const QVariant &valor)
{
    double v = 0.0;
    // A null column therefore shows as blank, not as 0.
    if (!esNumero(valor, &v)) {
        return {};
    }
    return formatoNumero(v, Dinero::decimalesMoneda());
}

QString FormatoMoneda(Dinero valor)
{
    return formatoNumero(valor.aDouble(), Dinero::decimalesMoneda());
}

QString FormatoNumero(double valor, int decimales)
{
    return formatoNumero(valor, decimales);
}

QString FormatoCantidad(const QVariant &valor)
{
    double v = 0.0;
    if (!esNumero(valor, &v)) {
        return {};
    }
    // The decimals are chosen from the value before it is rounded: 0.25 gives "0,2500", 0 gives
    // "0,0000", 1.5 gives "1,50", 3 gives "3" and 2.999 gives "3,00".
    int decimales = 0;
    if (v > -1.0 && v < 1.0) {
        decimales = 4;
    } else if (v != std::trunc(v)) {
        decimales = 2;
    }
    return formatoNumero(v, decimales);
}

QString DecodificarUrl(const QString &texto)
{
    QString resultado;
    QByteArray bytes; // decoded escapes not yet turned into text
    // A control character, written or encoded, is dropped: the database refuses a text that holds
    // one, and a tablet's row would then be refused on every reading.
    const auto agregar = [&resultado](const QString &parte) {
        for (const QChar c : parte) {
            if (!esCaracterDeControl(c)) {
                resultado += c;
            }
        }
    };
    // Decodes the collected bytes together. "%C3%B1" must reach the decoder as two bytes to become
    // "ñ"; one at a time, each would be invalid UTF-8 and be read as Latin-1.
    const auto vaciar = [&]() {
        agregar(bytesComoTexto(bytes));
        bytes.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // The bound makes sure both digits exist before they are read, so a "%" or "%4" at the end
        // of the text is copied as it stands.
        if (texto.at(i) == QLatin1Char('%') && i + 2 < texto.size() &&
            digitoHex(texto.at(i + 1)) >= 0 && digitoHex(texto.at(i + 2)) >= 0) {
            // "%41" gives 4 x 16 + 1 = 65, the letter A. The index moves over the two digits, and
            // the loop itself over the "%".
            bytes += char(digitoHex(texto.at(i + 1)) * 16 + digitoHex(texto.at(i + 2)));
            i += 2;
            continue;
        }
        // Pending bytes are written before the plain character, or the two would change places.
        vaciar();
        agregar(QString(texto.at(i)));
    }
    // A text that ends in an escape still has bytes waiting here.
    vaciar();
    return resultado;
}

QString LetraColumna(int indice)
{
    if (indice < 0) {
        return {};
    }
    // Bijective base 26: A..Z, then AA..ZZ, then AAA...
    QString letras;
    // Widened before adding 1, which would overflow an int at its largest value.
    qint64 n = qint64(indice) + 1;
    while (n > 0) {
        // There is no zero digit, hence the n - 1 in both steps. Index 27 starts as n = 28: 27 %
        // 26 = 1 gives "B", 27 / 26 = 1 goes on, then 0 gives "A" in front, so "AB".
        const qint64 resto = (n - 1) % 26;
        letras.prepend(QChar(char16_t('A' + resto)));
        n = (n - 1) / 26;
    }
    return letras;
}

// ---- Cash drawer -------------------------------------------------------------------------------

bool AbrirCajon(QString *error)
{
    const platform::Printers &impresoras = platform::Printers::current();
    const QString nombre = impresoras.nameOrDefault(cfg().cfgImprimirFacturaEn);
    // The device belongs to this function and is released on every return, after its error text
    // has been copied.
    const std::unique_ptr<platform::PrinterDevice> impresora = impresoras.open(nombre);
    if (!impresora) {
        if (error) {
            *error = QStringLiteral("No se encontró la impresora de facturas %1").arg(nombre);
        }
        return false;
    }
    if (!impresora->kickDrawer()) {
        if (error) {
            *error = impresora->errorString();
        }
        return false;
    }
    return true;
}

// ---- Time text and account numbers -------------------------------------------------------------

QString Ahora()
{
    return platform::Clock::now().toString(QStringLiteral("HH:mm:ss"));
}

int TipoCuenta(const QString &cuenta)
{
    // The numeric values of the ClaseCuenta kinds are the codes callers receive, so renumbering
    // the kinds changes this result.
    return int(ClaseCuenta::de(cuenta));
}

QString EtiquetaNombreMesa(const QString &cuenta)
{
    const std::optional<double> valor = ClaseCuenta::numero(cuenta);
    // A text that is no number, "ESPERA" ones included, gets the table label, although TipoCuenta
    // gives those a kind of their own.
    if (!valor) {
        return QStringLiteral(" Mesa ") + cuenta;
    }
    // The label splits the ranges at 2000 otherwise than the kind: 2000 reads "Mostrador 1000".
    const double n = redondeoPar(*valor);
    // The higher range is tested first, because a delivery number would also pass the counter test
    // below: 2001 reads " Domicilio 1", 1005 reads "Mostrador 5".
    if (n > ClaseCuenta::kBaseDomicilio) {
        return QStringLiteral(" Domicilio ") +
               QString::number(n - ClaseCuenta::kBaseDomicilio, 'f', 0);
    }
    if (*valor >= ClaseCuenta::kBaseMostrador) {
        return QStringLiteral("Mostrador ") +
               QString::number(n - ClaseCuenta::kBaseMostrador, 'f', 0);
    }
    return QStringLiteral(" Mesa ") + cuenta;
}

} // namespace Utilidades
