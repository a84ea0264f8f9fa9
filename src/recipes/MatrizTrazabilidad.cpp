/*
 * Builds the traceability matrix: one row per supply name, with a colour in each column that shows
 * whether a flag suits the supply's category. A fixed table of rules drives it, and columnas(),
 * color() and filas() all read that table, so its order is the order of the columns. It keeps no
 * state beyond these constant tables.
 */
#include "MatrizTrazabilidad.h"

#include <array>

namespace {

const QColor kRojo(255, 0, 0);
const QColor kAmarillo(255, 255, 0);
const QColor kBlanco(255, 255, 255);

// Per column: {flag set, flag not set} for raw materials, in-process and finished products.
struct Regla {
    // Indexed as colores[category][0 when the flag is set, 1 when not], with the category number
    // taken from indiceCategoria.
    const char *columna;
    std::array<std::array<const QColor *, 2>, 3> colores;
};

const std::array<Regla, 7> &reglas()
{
    static const std::array<Regla, 7> tabla{{
        {"Compras", {{{&kBlanco, &kRojo}, {&kRojo, &kBlanco}, {&kRojo, &kBlanco}}}},
        {"Venta", {{{&kAmarillo, &kBlanco}, {&kAmarillo, &kBlanco}, {&kBlanco, &kRojo}}}},
        {"Movimiento", {{{&kBlanco, &kRojo}, {&kBlanco, &kBlanco}, {&kAmarillo, &kBlanco}}}},
        {"Receta", {{{&kBlanco, &kRojo}, {&kRojo, &kBlanco}, {&kBlanco, &kRojo}}}},
        {"Inventario", {{{&kBlanco, &kRojo}, {&kBlanco, &kAmarillo}, {&kRojo, &kBlanco}}}},
        {"Producido", {{{&kRojo, &kBlanco}, {&kRojo, &kBlanco}, {&kRojo, &kBlanco}}}},
        {"Componente", {{{&kBlanco, &kAmarillo}, {&kBlanco, &kAmarillo}, {&kAmarillo, &kBlanco}}}},
    }};
    return tabla;
}

int indiceCategoria(const QString &categoria)
{
    if (categoria == QLatin1String("Materia Prima")) {
        return 0;
    }
    if (categoria == QLatin1String("Producto en Proceso")) {
        return 1;
    }
    if (categoria == QLatin1String("Producto Terminado")) {
        return 2;
    }
    // The match is exact, including case. An unknown category makes color() answer white for every
    // column.
    return -1;
}

} // namespace

const QStringList &MatrizTrazabilidad::columnas()
{
    static const QStringList nombres = [] {
        QStringList n;
        for (const Regla &r : reglas()) {
            n << QString::fromLatin1(r.columna);
        }
        return n;
    }();
    return nombres;
}

QColor MatrizTrazabilidad::color(const QString &categoria, const QString &columna, bool marcada)
{
    const int c = indiceCategoria(categoria);
    if (c < 0) {
        return kBlanco;
    }
    for (const Regla &r : reglas()) {
        if (columna == QLatin1String(r.columna)) {
            // For "Compras" and "Materia Prima", a set flag gives white and a missing one red; for
            // "Producto Terminado" it is the other way round.
            return *r.colores[c][marcada ? 0 : 1];
        }
    }
    return kBlanco;
}

QList<MatrizTrazabilidad::Fila> MatrizTrazabilidad::filas(const QString &categoria,
                                                          const QList<clsInsumos> &insumos)
{
    QList<Fila> filas;
    QString anterior;
    for (qsizetype i = 0; i < insumos.size(); ++i) {
        const clsInsumos &s = insumos.at(i);
        // Only neighbours are compared, so the list must keep equal names together. The test on i
        // opens a row even when the first name is blank, which also ensures that filas.last()
        // exists below.
        if (i == 0 || s.Nombre() != anterior) {
            filas << Fila{s.Codigo(), s.Nombre(), categoria, {}};
        }
        anterior = s.Nombre();
        // These flags must stand in the same order as the rules in reglas(), because the loop
        // pairs them with columnas() by position.
        const std::array<bool, 7> marcas{s.trazabilidadCompras(),
                                         s.trazabilidadVenta(),
                                         s.trazabilidadMovimiento(),
                                         s.trazabilidadReceta(),
                                         s.trazabilidadRegistroInventario(),
                                         s.trazabilidadProducido(),
                                         s.trazabilidadComponenteDeProducto()};
        QList<QColor> colores;
        for (int c = 0; c < 7; ++c) {
            colores << color(categoria, columnas().at(c), marcas.at(c));
        }
        // Later supplies of the same name overwrite the colours, while the code stays that of the
        // first.
        filas.last().colores = colores;
    }
    return filas;
}
