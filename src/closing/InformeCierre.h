#pragma once

#include "data/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// The rows of the closing report, assembled from the summary rows of a day or a range: one group
// per stored kind and label, read once, and sent to the sections the closing-report switches
// choose. Each section yields one row per stored label and kind (NOMBREPRODUCTO, CANT, Concepto,
// VAL, identificador); rows are ordered by section and Concepto, and a row identical to another
// in its five values appears once, as a union of the sections would give it.
class InformeCierre {
public:
    // The switches of the optional sections, as the settings hold them.
    struct Secciones {
        bool productos = false;            // 1
        bool mesa = false;                 // 2
        bool categorias = false;           // 3
        bool categoriasImpuestos = false;  // form of 3
        bool categoriasDescuentos = false; // form of 3
        bool negocio = false;              // 4
        bool negocioImpuestos = false;     // form of 4
        bool negocioDescuentos = false;    // form of 4
        bool compras = false;              // 5, purchases
        bool comprasProveedores = false;   // 5, expenses by counterparty
        bool traslados = false;            // 6
        bool terceros = false;             // 8
        bool medios = false;               // 9, tips and delivery charges (sales: always)

        // The switches of the running program (cfg()).
        static Secciones actuales();
    };

    // The summed summary rows of one stored kind and label within the range; conCodigo tells
    // the rows that carry a product or item code from those that do not.
    struct Grupo {
        QString concepto;
        QString nombre;
        bool conCodigo = false;
        bool cortesia = false;        // rows of the courtesy kind (ClaseResumen)
        bool descuentoVentas = false; // rows on the sales discounts' account
        double cantidad = 0;
        double valor = 0;
        double subtotal = 0;
        double valorAbsoluto = 0; // the sum of the rows' values taken positive
    };

    explicit InformeCierre(Secciones secciones) : m_secciones(secciones) {}

    void agregar(const Grupo &grupo);
    // The opening cash of the range (section 12) and its closing balance (13), each given once:
    // a day closed more than once holds one pair per close, and the reader picks which counts.
    void agregarSaldoInicial(double valor);
    void agregarSaldoCierre(double valor);

    [[nodiscard]] Recordset recordset() const;

private:
    struct Fila {
        QString nombre;
        double cantidad = 0;
        QString concepto;
        double valor = 0;
        int identificador = 0;
        QString clave; // section, stored kind and label, and the row's own label
    };
    void sumar(int identificador, const Grupo &g, const QString &nombre, const QString &concepto,
               double valor);
    void seccionesFijas(const Grupo &g);
    void seccionesElegidas(const Grupo &g);

    Secciones m_secciones;
    QList<Fila> m_filas;
    QHash<QString, int> m_indice; // clave -> row
    QList<Fila> m_saldos;
};
