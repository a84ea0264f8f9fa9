/*
 * Seeds the tables that a daily close works on and reads them back as plain text for comparison.
 * SetUp fixes the working date and the current user; a test then calls the insert helpers, runs
 * the code it checks and compares what filas or estado return. Several helpers take a struct whose
 * defaults already make a usable row, so a test names just the fields it cares about. The helpers
 * are static and reach the database through ConexionBD(). The inserting ones assert inside a void
 * function, so a failed insert ends the helper and marks the test as failed, but the calling test
 * goes on.
 */
#pragma once

#include "domain/ClaseResumen.h"
#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/MedioPago.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QStringList>
#include <QVariantMap>

// A fresh database on the working date 15 March 2024 with the cashier "CAJERO UNO" logged in,
// and the rows the daily close reads: lines of the day journal, rows of the outflows journal,
// summary rows, products, stock items, recipes and production batches.
class PruebaCierre : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base goes first, so that the date and the user set below are the last word whatever
        // it prepares.
        PruebaConBase::SetUp();
        // The date is held twice, as a QDate and as ISO text. A test that moves the working day
        // has to change both to keep them in step.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
    }

    // A line of the day journal: a sale unless the kind says otherwise.
    struct LineaDia {
        QString nombre = QStringLiteral("CAFE");
        QString codigo = QStringLiteral("10010001");
        // Units sold are negative: one coffee is -1 and two are -2.
        double cantidad = -1;
        double valor = 0;
        QString idmesa = QStringLiteral("5");
        // The same day as the working date; give another text to put the line outside the day
        // being closed.
        QString fecha = QStringLiteral("2024-03-15");
        QString hora = QStringLiteral("12:00:00");
        QString concepto = QStringLiteral("Ventas");
        QString especie = QStringLiteral("Efectivo");
        int idfactura = 100;
        QString negocio = QStringLiteral("COCINA");
        // The tax amounts stay at zero although impx names a rate, so a test about taxes gives
        // bimp and impvr itself, for example 5042 and 958 for a sale of 6000.
        double bimp = 0;
        QString impx = QStringLiteral("IVA 19%");
        double impvr = 0;
    };
    static void comanda(const LineaDia &l)
    {
        // Values are bound by position, so their order must follow the column list. Estado is a
        // literal in the middle of it, which is why 15 columns take 14 placeholders: nine before
        // it and five after.
        ASSERT_GT(ConexionBD().Insert(
                      QStringLiteral(
                          "INSERT INTO COMANDAS (NombreProducto, CodigoAB, Cantidad, Valor, "
                          "idmesa, Fecha, Hora, Concepto, Especie, Estado, IdFactura, negocio, "
                          "BImp, Impx, ImpVr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Cancelado', ?, "
                          "?, ?, ?, ?)"),
                      {l.nombre, l.codigo, l.cantidad, l.valor, l.idmesa, l.fecha, l.hora,
                       l.concepto, l.especie, l.idfactura, l.negocio, l.bimp, l.impx, l.impvr}),
                  0);
    }

    // A row of the outflows journal.
    struct Egreso {
        QString nombre = QStringLiteral("PAPA");
        QString concepto = QStringLiteral("Compras y Gastos");
        // Positive here, unlike the quantity of a sale in LineaDia.
        double cantidad = 1;
        double valor = 0;
        QString especie = QStringLiteral("Efectivo");
        // Text in this journal, while LineaDia holds its invoice as an int.
        QString idfactura = QStringLiteral("0");
        QString detalle = QStringLiteral("Sin Detalle");
        double impvr = 0;
        QString tercero = QStringLiteral("0");
        QString codigoc;
    };
    static void egreso(const Egreso &e)
    {
        // Table, date, time and state are literals, so a caller cannot move an outflow to another
        // day through Egreso; a test that needs that has to write the row with fila.
        ASSERT_GT(
            ConexionBD().Insert(
                QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Concepto, Cantidad, "
                               "Valor, Fecha, Hora, Especie, Estado, IdFactura, Detalle, ImpVr, "
                               "Tercero, CodigoC) VALUES ('87', ?, ?, ?, ?, '2024-03-15', "
                               "'12:00:00', ?, 'Cancelado', ?, ?, ?, ?, ?)"),
                {e.nombre, e.concepto, e.cantidad, e.valor, e.especie, e.idfactura, e.detalle,
                 e.impvr, e.tercero, e.codigoc}),
            0);
    }

    // A summary row.
    struct Resumen {
        QString concepto;
        QString nombre;
        double cantidad = 1;
        double valor = 0;
        // Not worked out from cantidad and valor: a test that needs the three to agree sets all of
        // them.
        double subtotal = 0;
        QString fecha = QStringLiteral("2024-03-15");
        QString codigo;
        QString codigoc;
        double costo = 0;
        ClaseResumen::Clase clase = ClaseResumen::Clase::Ordinaria;
    };
    static void resumen(const Resumen &r)
    {
        // An empty codigoc is bound as a null QVariant, so the column gets NULL and not an empty
        // text. The class is stored as its integer value, and Item is 1 for each row written here.
        ASSERT_GT(
            ConexionBD().Insert(
                QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, "
                               "Valor, SubTotal, Fecha, Codigo, CodigoC, Costo, Item, "
                               "Clase) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)"),
                {r.concepto, r.nombre, r.cantidad, r.valor, r.subtotal, r.fecha, r.codigo,
                 r.codigoc.isEmpty() ? QVariant() : QVariant(r.codigoc), r.costo, qint32(r.clase)}),
            0);
    }

    // The means of a free slot (codes 2 to 9) named and given account holders as the general
    // configuration writes it, its kind with it.
    static void medioPago(const QString &codigo, const QString &nombre,
                          const QString &usuario = QString())
    {
        MedioPago m;
        m.Nombre = QStringLiteral("Medios de Pago Tarjeta");
        // The slot's code travels in Vr and the name to show in descripcion. Nombre is the same
        // constant for whichever slot is asked, so the code is what tells one slot from another.
        m.Vr = codigo;
        m.descripcion = nombre;
        m.Usuario = usuario;
        m.visible = true;
        ASSERT_EQ(DAO_XX0100().setMedioPago(m, false), 1);
    }

    // The category is a QVariant, so a caller can also pass a null one.
    static void producto(const QString &codigo, const QString &nombre, const QVariant &categoria,
                         const QString &negocio = QStringLiteral("COCINA"))
    {
        ASSERT_GE(ConexionBD().comando(
                      QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                     "Negocio) VALUES (?, ?, ?, ?)"),
                      {codigo, nombre, categoria, negocio}),
                  0);
    }

    // A stock item; a base item is its own parent.
    struct Insumo {
        QString codigo;
        QString nombre;
        QString categoria = QStringLiteral("Materia Prima");
        int inventario = 1;
        QString padre; // empty: its own code
        double cantidad = 1;
        double costo = 0;
    };
    static void insumo(const Insumo &i)
    {
        // The parent is settled here and not in the struct: an item with codigo "100" and an empty
        // padre is stored with Padre "100". The unit of measure is fixed.
        ASSERT_GE(ConexionBD().comando(
                      QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Inventario, "
                                     "Padre, Cantidad, Costo, Medida) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, 'Unidad')"),
                      {i.codigo, i.nombre, i.categoria, i.inventario,
                       i.padre.isEmpty() ? i.codigo : i.padre, i.cantidad, i.costo}),
                  0);
    }

    // Takes the codes of the product and of the stock item, plus the item's name. The name is
    // stored as given and not looked up in INSUMOS, so the caller keeps it equal to the one passed
    // to insumo.
    static void receta(const QString &producto, const QString &insumo, const QString &nombre,
                       double cantidad)
    {
        ASSERT_GE(ConexionBD().comando(
                      QStringLiteral("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, "
                                     "Cantidad, Tipo) VALUES (?, 'PRODUCTO', ?, ?, ?, 'FIJO')"),
                      {producto, insumo, nombre, cantidad}),
                  0);
    }

    // The rows of a query as "a|b|c" texts, numbers in their shortest form.
    static QStringList filas(const QString &sql, const Parametros &p = {})
    {
        return filas(ConexionBD().Query(sql, p));
    }
    static QStringList filas(Recordset rs)
    {
        // A failed query is reported without stopping the test. The loop below also asks for ok(),
        // so the result is then an empty list.
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        // Going back to the first row lets a record set that was already read be listed from its
        // start.
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                const QVariant v = rs.Fields(c);
                // Just these four types are rewritten as numbers; the others keep the text
                // QVariant gives them.
                const bool numero =
                    v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ||
                    v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
                // Twelve significant digits hide the noise of binary fractions: 0.1 + 0.2 gives
                // "0.3" and 6000.0 gives "6000". From 1e12 on the text turns to exponent form. A
                // null becomes an empty cell, which looks the same as an empty text.
                celdas << (v.isNull() ? QString()
                           : numero   ? QString::number(v.toDouble(), 'g', 12)
                                      : v.toString());
            }
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }
    // A row of any table: the columns given, the rest their defaults.
    static void fila(const QString &tabla, const QVariantMap &columnas)
    {
        QStringList marcas;
        Parametros valores;
        // A QVariantMap is walked in key order, and keys() below returns that same order, so
        // names, marks and values line up however the caller wrote them.
        for (auto it = columnas.cbegin(); it != columnas.cend(); ++it) {
            marcas << QStringLiteral("?");
            valores << it.value();
        }
        // Table and column names are pasted into the statement and only the values are bound, so
        // names must be valid SQL as they stand. Exactly one row has to be added.
        ASSERT_EQ(
            ConexionBD().comando(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(tabla, columnas.keys().join(", "), marcas.join(", ")),
                                 valores),
            1)
            << tabla.toStdString();
    }

    // Every row of every table a close may touch, each as one text, in a fixed order: two
    // states are equal exactly when the database is.
    static QStringList estado()
    {
        QStringList todas;
        // A table that a close starts to write has to be added here, or changes in it go unnoticed
        // by the tests that compare states.
        for (const char *tabla :
             {"COMANDAS", "COMANCYG", "CONGEN", "RVENT", "RVMES", "Konta", "movinv", "movinv2",
              "movinvhoy", "CXPG", "Comisiones", "COMUNICACIONES", "INSUMOS", "Produccion",
              "CORRECCIONES", "Program", "ACOMPANAMIENTOS", "CIERRESPENDIENTES",
              "EXISTENCIASCIERRE"}) {
            QStringList filasTabla = filas(QStringLiteral("SELECT * FROM %1").arg(tabla));
            // The query has no ORDER BY, so the rows are sorted as text within their table.
            // Repeated rows are kept, so a row written twice shows up as a difference.
            filasTabla.sort();
            for (const QString &f : filasTabla) {
                // The table name in front keeps equal rows of two tables apart.
                todas << QString::fromLatin1(tabla) + QLatin1Char('|') + f;
            }
        }
        return todas;
    }

    // Gives the names in the order of the query, without moving the record set's cursor.
    static QStringList columnas(const Recordset &rs)
    {
        QStringList r;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            r << rs.FieldName(c);
        }
        return r;
    }
};
