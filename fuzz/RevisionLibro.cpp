/*
 * Puts the bytes on disk and reads them twice, through LibroXlsx directly and through the table
 * import, then checks that the two agree. If the book opens, its cells are checked one by one and
 * a limited window of them is captured in a hash. That window is written to a second workbook,
 * read back with a fresh reader and compared in both directions. Both files have fixed names in
 * the temporary folder, so each call replaces those of the call before.
 */
#include "RevisionLibro.h"

#include "Objetivo.h"

#include "excel/LibroExcel.h"
#include "excel/LibroXlsx.h"
#include "excel/modExcel.h"

#include "data/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>

namespace fuzz {
namespace {

// The window of cells the round trip writes again: enough for every seed, small enough to stay
// quick.
constexpr int kFilas = 40;
constexpr int kColumnas = 24;

// The default value stands for an absent cell: empty text and neither flag, which is what a lookup
// of a missing key yields.
struct Celda {
    QString texto;
    bool numero = false;
    bool fecha = false;
};

// Keeps only non-empty cells, keyed with the row above the low 20 bits and the column in them: row
// 3, column 2 gives 3 * 1048576 + 2 = 3145730.
QHash<quint64, Celda> ventana(const LibroXlsx &libro)
{
    QHash<quint64, Celda> celdas;
    const int filas = qMin(libro.ultimaFila(), kFilas);
    for (int f = 1; f <= filas; ++f) {
        for (int c = 1; c <= kColumnas; ++c) {
            const QString t = libro.celda(f, c);
            if (!t.isEmpty()) {
                celdas.insert((quint64(f) << 20) | quint64(c),
                              Celda{t, libro.esNumero(f, c), libro.esFecha(f, c)});
            }
        }
    }
    return celdas;
}

void revisarCeldas(const LibroXlsx &libro)
{
    const int filas = qMin(libro.ultimaFila(), kFilas);
    for (int f = 1; f <= filas; ++f) {
        for (int c = 1; c <= kColumnas; ++c) {
            const QString t = libro.celda(f, c);
            EXIGIR(!(libro.esNumero(f, c) && libro.esFecha(f, c)), t);
            if (libro.esNumero(f, c)) {
                EXIGIR(LibroXlsx::textoNumero(t) == t, t);
            }
            if (libro.esFecha(f, c)) {
                // A bare date such as 2024-03-15 has exactly 10 characters, so a longer text must
                // carry a time too.
                const bool conHora = t.size() > 10;
                const QDateTime fh =
                    conHora ? QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                            : QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
                EXIGIR(fh.isValid(), t);
            }
        }
    }
}

} // namespace

void revisarLibro(const QByteArray &archivo)
{
    const QString ruta = carpetaTemporal() + QStringLiteral("/entrada.xlsx");
    {
        // The block closes the file, flushing its bytes before the readers open the same path.
        QFile f(ruta);
        EXIGIR(f.open(QIODevice::WriteOnly | QIODevice::Truncate), ruta);
        f.write(archivo);
    }
    LibroXlsx libro;
    const bool abierto = libro.abrir(ruta);
    // The table import reads the same workbook: a recordset or the reason, never both.
    const Recordset tabla = modExcel::ImportarTablaExcel(ruta, nullptr);
    EXIGIR(tabla.ok() == tabla.errorText().isEmpty(), tabla.errorText());
    // An opened book may still be refused by the import, but one that fails to open must fail
    // there with the same text.
    EXIGIR(abierto || (!tabla.ok() && tabla.errorText() == libro.error()), tabla.errorText());
    if (!abierto) {
        EXIGIR(!libro.error().isEmpty(), QStringLiteral("falla sin decir por qué"));
        EXIGIR(libro.ultimaFila() == 0 && libro.celda(1, 1).isEmpty(),
               QStringLiteral("una falla deja celdas: ") + libro.error());
        return;
    }
    EXIGIR(libro.error().isEmpty(), libro.error());
    EXIGIR(libro.ultimaFila() >= 0 && libro.ultimaFila() <= 1048576,
           QString::number(libro.ultimaFila()));
    revisarCeldas(libro);

    // Written again by the program's writer (a date as its text), the cells read back the same.
    const QHash<quint64, Celda> antes = ventana(libro);
    const QString copia = carpetaTemporal() + QStringLiteral("/copia.xlsx");
    {
        LibroExcel escrito(copia);
        EXIGIR(escrito.abierto(), escrito.error());
        // Hash order is arbitrary, so cells reach the writer in no particular row order.
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            const int f = int(it.key() >> 20);
            const int c = int(it.key() & 0xFFFFF);
            if (it->numero) {
                escrito.numero(f, c, it->texto.toDouble(), nullptr);
            } else {
                escrito.texto(f, c, it->texto, nullptr);
            }
        }
        EXIGIR(escrito.guardar(), escrito.error());
    }
    LibroXlsx otra;
    EXIGIR(otra.abrir(copia), otra.error());
    const QHash<quint64, Celda> despues = ventana(otra);
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        const Celda d = despues.value(it.key());
        // A cell lost in the copy comes back as the default, whose empty text cannot match. The
        // date flag is not compared, because dates were written as plain text.
        EXIGIR(d.texto == it->texto && d.numero == it->numero,
               QStringLiteral("fila %1 columna %2: «%3» se lee «%4»")
                   .arg(it.key() >> 20)
                   .arg(it.key() & 0xFFFFF)
                   .arg(it->texto, d.texto));
    }
    // Every earlier key was found above, so equal sizes rule out extra cells.
    EXIGIR(despues.size() == antes.size(), QStringLiteral("la copia tiene celdas de más"));
}

} // namespace fuzz
