/*
 * Fills a report grid with one person's attendance, or empties it down to its captions.
 * CargarAsistencia starts by calling Limpiar, so a second load begins from an empty grid, then
 * adds the days in the order the query gives them and formats each row as it goes in. The column
 * widths are set last, after the grid's own formatting.
 */
#include "GrillaAsistencia.h"

#include "staff/DAO_Program.h"
#include "staff/clsAsistencia.h"

#include "controls/FlexGridReport.h"

#include <QColor>

namespace GrillaAsistencia {

namespace {

const QStringList kEncabezados{QStringLiteral("Fecha"),       QStringLiteral("Entrada"),
                               QStringLiteral("Salida"),      QStringLiteral("Perma\r\nnencia"),
                               QStringLiteral("Acce\r\nsos"), QStringLiteral("Nº")};
// One width per caption, in the same order. The width loop runs over the captions and indexes this
// array, so both must grow together.
const int kAnchos[] = {1000, 800, 800, 900, 800, 300};
constexpr int kDerecha = 7; // right, centred vertically
constexpr int kCentro = 4;
const QColor kAmarillo(255, 255, 0);

void encabezados(FlexGridReport *g)
{
    g->Cols(int(kEncabezados.size()));
    for (int c = 0; c < kEncabezados.size(); ++c) {
        g->TextMatrix(0, c, kEncabezados.at(c));
    }
}

} // namespace

void Limpiar(FlexGridReport *fgrAsistencia)
{
    fgrAsistencia->Limpiar();
    fgrAsistencia->rows(0);
    encabezados(fgrAsistencia);
}

void CargarAsistencia(FlexGridReport *fgrAsistencia, const QString &nombre)
{
    FlexGridReport *g = fgrAsistencia;
    g->Col(0);
    Limpiar(g);
    // The rows come by date: the grid keeps that order rather than sorting on whichever column
    // happens to be current.
    const QList<clsAsistencia> dias = DAO_Program().getAsistenciaIndividual(nombre.trimmed());
    for (int i = 0; i < dias.size(); ++i) {
        const clsAsistencia &a = dias.at(i);
        // The cells are joined by tabs in the order of the captions; the last one numbers the rows
        // from 1.
        g->AddItem(QStringList{a.Fecha().toString(QStringLiteral("dd/MM/yyyy")), a.Entrada(),
                               a.Salida(), DAO_Program::TiempoTrabajado(a.Entrada(), a.Salida()),
                               QString::number(a.Accesos()), QString::number(i + 1)}
                       .join(QLatin1Char('\t')));
        const int fila = g->rows() - 1;
        // CellAlignment takes no position, so the row and column are made current first. Counted
        // from 0, column 3 is the time on the premises and 4 the number of logins.
        g->row(fila);
        g->Col(3);
        g->CellAlignment(kDerecha);
        g->Col(4);
        g->CellAlignment(kCentro);
        if (a.Dia() == QStringLiteral("Domingo")) {
            // Grid columns count the hidden link column: Entrada is 2, Accesos 5.
            for (int c = 2; c <= 5; ++c) {
                g->ColorearCelda(kAmarillo, fila, c);
            }
        }
    }
    g->FormatoTabla();
    for (int c = 0; c < kEncabezados.size(); ++c) {
        g->ColWidth(c, kAnchos[c]);
    }
    g->ColWidth(0, 1000);
}

} // namespace GrillaAsistencia
