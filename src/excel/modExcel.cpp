#include "modExcel.h"

#include "LibroExcel.h"
#include "GrillaExportable.h"
#include "LibroXlsx.h"

#include "data/Avance.h"
#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QSet>
#include <QTime>

#include <xlsxwriter.h>

#include <algorithm>
#include <optional>
#include <vector>

Q_LOGGING_CATEGORY(lcExcel, "zafiro.excel")

namespace modExcel {

namespace {

constexpr int kUltimaColumnaConLetras = 103; // CZ: the last column the layouts address

// A code of digits with leading zeros ("0012"): a number would read back as another code. Only
// digits: a day "04/03/2024" is a date, no code.
bool esCodigo(const QString &texto)
{
    const QString t = texto.trimmed();
    return t.size() > 1 && t.front() == u'0' &&
           std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
}

// The day (and time) a grid text holds, as the grids write one: "15/03/2024", "2024-03-15",
// "2024/03/15", the regional short form "15/03/24" of a date read from the database, each with
// an optional time "10:30" or "10:30:45" after a blank (or a "T", as ISO writes it). A two-digit
// year is taken from 1930 to 2029, as the stations' regional settings took it. A time alone
// ("10:30"), a day that does not exist ("31/02/2024") or any other text hold no day.
struct FechaDeGrilla {
    QDateTime momento;
    bool conHora = false;
};

std::optional<FechaDeGrilla> leerFecha(const QString &texto)
{
    static const QRegularExpression patron(
        QStringLiteral("^\\s*(\\d{1,4})([/-])(\\d{1,2})\\2(\\d{1,4})"
                       "(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QString primero = m.captured(1);
    const QString ultimo = m.captured(4);
    const int mes = m.captured(3).toInt();
    int anio = 0;
    int dia = 0;
    if (primero.size() == 4 && ultimo.size() <= 2) {
        anio = primero.toInt();
        dia = ultimo.toInt();
    } else if (primero.size() <= 2 && ultimo.size() == 4) {
        anio = ultimo.toInt();
        dia = primero.toInt();
    } else if (primero.size() <= 2 && ultimo.size() == 2 && m.captured(2) == QLatin1String("/")) {
        const int corto = ultimo.toInt();
        anio = corto < 30 ? 2000 + corto : 1900 + corto;
        dia = primero.toInt();
    } else {
        return std::nullopt;
    }
    // The workbook counts its days from 1900 on.
    const QDate fecha(anio, mes, dia);
    if (!fecha.isValid() || anio < 1900) {
        return std::nullopt;
    }
    FechaDeGrilla f{QDateTime(fecha, QTime(0, 0)), m.hasCaptured(5)};
    if (f.conHora) {
        const QTime hora(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
        if (!hora.isValid()) {
            return std::nullopt;
        }
        f.momento.setTime(hora);
    }
    return f;
}

lxw_datetime fechaDelLibro(const QDateTime &momento)
{
    const QDate d = momento.date();
    const QTime t = momento.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
}

// Unique, non-empty column names, as a spreadsheet table requires.
std::vector<QByteArray> nombresTabla(const GrillaExportable &grilla)
{
    std::vector<QByteArray> nombres;
    QSet<QString> usados;
    for (int c = 0; c < grilla.columnas(); ++c) {
        QString n = grilla.texto(0, c);
        n.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        n.replace(u'\n', u' ');
        n.replace(u'\r', u' ');
        n = n.trimmed();
        if (n.isEmpty()) {
            n = QStringLiteral("Columna") + QString::number(c + 1);
        }
        QString unico = n;
        for (int k = 2; usados.contains(unico.toUpper()); ++k) {
            unico = n + QString::number(k);
        }
        usados.insert(unico.toUpper());
        nombres.push_back(unico.toUtf8());
    }
    return nombres;
}

// Header and footer texts give "&" a meaning of its own.
QString textoEncabezadoPagina(const QString &texto)
{
    QString t = texto;
    return t.replace(u'&', QStringLiteral("&&"));
}

void avanzar(Avance *barra)
{
    if (barra && barra->valor() < 5) {
        barra->setValor(barra->valor() + 1);
    }
}

} // namespace

bool ExportarTablaExcel(QString &ruta, const GrillaExportable &grilla, QString &titulo,
                        Avance *barra, const QList<int> &columnasTexto)
{
    const int filas = grilla.filas();
    const int columnas = grilla.columnas();
    if (ruta.isEmpty() || columnas <= 0) {
        ModuleMsg::MensajeError(QStringLiteral("No hay un archivo o una tabla para exportar"));
        return false;
    }
    // The workbook is written beside the target and put in its place only when complete.
    LibroExcel marco(ruta);
    if (!marco.abierto()) {
        ModuleMsg::MensajeError(marco.error());
        return false;
    }
    lxw_worksheet *hoja = marco.hoja();
    lxw_format *normal = marco.formato({.puntos = 9});
    // Days and moments are date cells, so that a spreadsheet can sort, filter and count on them.
    lxw_format *formatoDia = marco.formato({.puntos = 9});
    format_set_num_format(formatoDia, "dd/mm/yyyy");
    lxw_format *formatoMomento = marco.formato({.puntos = 9});
    format_set_num_format(formatoMomento, "dd/mm/yyyy hh:mm");
    lxw_format *formatoTitulo = marco.formato({.puntos = 16,
                                               .horizontal = LXW_ALIGN_LEFT,
                                               .vertical = LXW_ALIGN_VERTICAL_BOTTOM,
                                               .negrita = true});

    if (barra) {
        barra->setRango(0, 5);
        barra->setValor(0);
    }
    const qint64 paso = TextoNumerico::redondearPar(filas / 5.0);

    // Row 7: the column titles; then the data from row 8 (sheet rows counted from 1 here).
    for (int c = 0; c < columnas; ++c) {
        worksheet_write_string(hoja, 6, lxw_col_t(c), grilla.texto(0, c).toUtf8().constData(),
                               normal);
    }
    const bool conFormulas = cfg().cfgModoFuncionamiento == 4;
    std::vector<int> largo(size_t(columnas), 0);
    for (int c = 0; c < columnas; ++c) {
        largo[size_t(c)] = int(grilla.texto(0, c).size());
    }
    for (int r = 8; r <= filas + 6; ++r) {
        const auto fila = lxw_row_t(r - 1);
        for (int c = 0; c < columnas; ++c) {
            const QString t = grilla.texto(r - 7, c);
            const auto col = lxw_col_t(c);
            if (conFormulas && c > 0 && grilla.texto(0, c).startsWith(QLatin1String("Valor"))) {
                const QString izquierda = Utilidades::LetraColumna(c - 1) + QString::number(r);
                const QString formula =
                    QStringLiteral("=IF(%1=0, 0, $D$%2/%1)").arg(izquierda).arg(r);
                // Stored with its value, so that a reader that does not recalculate shows it.
                const double izquierdo =
                    TextoNumerico::aNumero(grilla.texto(r - 7, c - 1)).value_or(0);
                const double total =
                    columnas > 3 ? TextoNumerico::aNumero(grilla.texto(r - 7, 3)).value_or(0) : 0;
                worksheet_write_formula_num(hoja, fila, col, formula.toUtf8().constData(), normal,
                                            izquierdo == 0 ? 0 : total / izquierdo);
            } else if (columnasTexto.contains(c) || esCodigo(t)) {
                worksheet_write_string(hoja, fila, col, t.toUtf8().constData(), normal);
            } else if (const auto numero = TextoNumerico::aNumero(t)) {
                worksheet_write_number(hoja, fila, col, *numero, normal);
            } else if (const auto fecha = leerFecha(t)) {
                lxw_datetime momento = fechaDelLibro(fecha->momento);
                worksheet_write_datetime(hoja, fila, col, &momento,
                                         fecha->conHora ? formatoMomento : formatoDia);
            } else {
                // A text stays the text it is ("a=b", "10:30"): a string cell is never a formula.
                worksheet_write_string(hoja, fila, col, t.toUtf8().constData(), normal);
            }
            largo[size_t(c)] = std::max(largo[size_t(c)], int(t.trimmed().size()));
        }
        if (paso == 0 || r % paso == 0) {
            avanzar(barra);
        }
    }

    // The table over the titles and the data; a grid without data rows gets one empty row.
    const int ultimaColumna = columnas - 1;
    if (ultimaColumna <= kUltimaColumnaConLetras) {
        std::vector<QByteArray> nombres = nombresTabla(grilla);
        std::vector<lxw_table_column> definiciones(static_cast<size_t>(columnas));
        std::vector<lxw_table_column *> punteros;
        for (int c = 0; c < columnas; ++c) {
            definiciones[size_t(c)] = {};
            definiciones[size_t(c)].header = nombres[size_t(c)].data();
            definiciones[size_t(c)].header_format = normal;
            punteros.push_back(&definiciones[size_t(c)]);
        }
        punteros.push_back(nullptr);
        lxw_table_options opciones = {};
        QByteArray nombreTabla("Tabla2");
        opciones.name = nombreTabla.data();
        opciones.style_type = LXW_TABLE_STYLE_TYPE_LIGHT;
        opciones.style_type_number = 9;
        opciones.columns = punteros.data();
        const auto ultimaFila = lxw_row_t(std::max(filas + 5, 7));
        const lxw_error e =
            worksheet_add_table(hoja, 6, 0, ultimaFila, lxw_col_t(ultimaColumna), &opciones);
        if (e != LXW_NO_ERROR) {
            qCWarning(lcExcel) << "table not added:" << lxw_strerror(e);
        }
    }

    // Columns: hidden ones stay hidden, the others as wide as their contents.
    int primeraVisible = -1;
    for (int c = 0; c < columnas; ++c) {
        const int ancho = grilla.anchoColumna(c);
        if (ancho >= 0 && ancho < 10) {
            lxw_row_col_options oculta = {};
            oculta.hidden = LXW_TRUE;
            worksheet_set_column_opt(hoja, lxw_col_t(c), lxw_col_t(c), 0, nullptr, &oculta);
        } else {
            if (primeraVisible < 0) {
                primeraVisible = c;
            }
            const double caracteres = std::clamp(largo[size_t(c)] * 1.1 + 2.0, 8.43, 255.0);
            worksheet_set_column(hoja, lxw_col_t(c), lxw_col_t(c), caracteres, nullptr);
        }
    }
    if (primeraVisible < 0) {
        primeraVisible = 0;
    }

    // Page setup.
    worksheet_repeat_rows(hoja, 0, 6);
    worksheet_repeat_columns(hoja, lxw_col_t(primeraVisible), lxw_col_t(primeraVisible));
    const QString encabezado = QStringLiteral("&LAuxiliar ") + textoEncabezadoPagina(titulo) +
                               QStringLiteral("&RPagina &P");
    worksheet_set_header(hoja, encabezado.toUtf8().constData());
    worksheet_set_landscape(hoja);
    worksheet_set_print_scale(hoja, 100);

    // Establishment lines and title over the first visible column.
    marco.establecimiento(1, primeraVisible + 1, normal);
    marco.texto(6, primeraVisible + 1, titulo.toUpper(), formatoTitulo);
    worksheet_freeze_panes(hoja, 7, 1);

    if (!marco.guardar()) {
        ModuleMsg::MensajeError(marco.error());
        return false;
    }
    return true;
}

Recordset ImportarTablaExcel(const QString &ruta, Avance *barra)
{
    LibroXlsx libro;
    if (!libro.abrir(ruta)) {
        return Recordset::failed(QString(), libro.error());
    }

    constexpr int kFilaTitulos = 7;
    QStringList campos;
    QSet<QString> vistos;
    for (int c = 1;; ++c) {
        const QString titulo = libro.celda(kFilaTitulos, c).trimmed();
        if (titulo.isEmpty()) {
            break;
        }
        if (vistos.contains(titulo.toUpper())) {
            return Recordset::failed(
                QString(), QStringLiteral("El libro tiene dos columnas llamadas ") + titulo);
        }
        vistos.insert(titulo.toUpper());
        campos << titulo;
    }

    int ultima = kFilaTitulos;
    while (!libro.celda(ultima + 1, 1).isEmpty() || !libro.celda(ultima + 1, 2).isEmpty()) {
        ++ultima;
    }
    const int total = ultima - kFilaTitulos;
    if (barra) {
        barra->setRango(0, total);
        barra->setValor(0);
    }
    QList<QVariantList> filas;
    filas.reserve(total);
    for (int r = kFilaTitulos + 1; r <= ultima; ++r) {
        QVariantList fila;
        fila.reserve(campos.size());
        for (int c = 1; c <= campos.size(); ++c) {
            if (libro.esNumero(r, c)) {
                fila << libro.celda(r, c).toDouble(); // the point notation, whatever the locale
            } else if (libro.esFecha(r, c)) {
                const QString fecha = libro.celda(r, c);
                fila << (fecha.size() > 10 ? QVariant(QDateTime::fromString(
                                                 fecha, QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                           : QVariant(QDate::fromString(fecha, Qt::ISODate)));
            } else {
                fila << libro.celda(r, c).trimmed();
            }
        }
        filas << fila;
        const int leidas = r - kFilaTitulos;
        if (barra && (leidas % 50 == 0 || leidas == total)) {
            barra->setValor(leidas);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    return Recordset::fromRows(campos, std::move(filas));
}

} // namespace modExcel
