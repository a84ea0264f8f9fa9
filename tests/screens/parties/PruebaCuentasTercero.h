/*
 * Builds a small ledger world in the test database and reads it back as text. SetUp fixes the
 * working date, the current user and three parties, tests then add CXPG rows with movimiento, and
 * after driving a screen they compare libro, caja or filas with plain strings. One joined string
 * per row lets a whole table be checked in a single assertion. The configuration and the current
 * user are shared state outside the fixture, so both must be in place before a screen reads them.
 */
#pragma once

#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

// The ledger screens' fixture: working date 2024-05-25, the cashier "CAJERO UNO" (key 30) with
// or without the right to settle, a supplier (7) and an employee (8).
class PruebaCuentasTercero : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 5, 25);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-05-25");
        cfg().cfgNombreEstablecimiento = QStringLiteral("CASA ZAFIRO");
        usuario(true);
        // Three reported rows are required, because the tests rely on these keys. Key 30 is the id
        // that usuario gives the current user, so the cashier also exists as a party.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, cliente, "
                      "empleado, OTRO) VALUES (7, '900123', 'PROVEEDOR UNO', TRUE, FALSE, FALSE, "
                      "FALSE), (8, '1017', 'EMPLEADO DOS', FALSE, FALSE, TRUE, FALSE), (30, "
                      "'555', 'CAJERO UNO', FALSE, FALSE, TRUE, FALSE)"),
                  3);
    }
    // Can be called again inside a test to replace the current user; liquida changes just the
    // first value of the single function entry.
    static void usuario(bool liquida)
    {
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        cajero.setId(30);
        cajero.acceso().setFunciones(
            {{liquida, 46, QStringLiteral("Cuentas por Pagar"),
              QStringLiteral("Registrar Cuentas por Pagar"), QStringLiteral("CAJA")}});
        setUsuarioActual(cajero);
    }
    // A ledger row of the party, pending unless a payment date is given.
    static int movimiento(int parte, double valor, const QString &fecha,
                          const QString &concepto = QStringLiteral("Nota"),
                          const QString &factura = QStringLiteral("0"),
                          const QString &pagado = QString())
    {
        // The sign of valor picks the product name: -50000 gives "Cuenta Por Pagar", while 0 or
        // 20000 gives "Cuenta Por Cobrar". An empty pagado stores "Pendiente" with a null
        // FechaPago. A parte other than 7 gets the employee's name.
        return ConexionBD().Insert(
            "INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, "
            "Estado, IdFactura, Concepto, idproducto, Supervisor, FechaPago, ok) VALUES (?, "
            "?, ?, 1, ?, ?, "
            "'09:00:00', ?, ?, ?, 'ND', 'ANA', ?, 0)",
            {parte, valor < 0 ? "Cuenta Por Pagar" : "Cuenta Por Cobrar",
             parte == 7 ? "PROVEEDOR UNO" : "EMPLEADO DOS", valor, fecha,
             pagado.isEmpty() ? "Pendiente" : "Cancelado", factura, concepto,
             pagado.isEmpty() ? QVariant() : QVariant(pagado)});
    }
    // The ledger as "Nombreproducto|Valor|Estado|IdFactura|idproducto|Codigo|Especie|FechaPago|
    // Concepto", by key.
    static QStringList libro()
    {
        QStringList l;
        Recordset rs = ConexionBD().Query(
            "SELECT NombreProducto, Valor, Estado, IdFactura, idproducto, Codigo, Especie, "
            "FechaPago, Concepto FROM CXPG ORDER BY IdComanda");
        // A failed query ends the loop at once and yields an empty list, just as an empty table
        // does.
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            // Each arg call fills the lowest markers still open, so the calls must keep the order
            // of the columns. The cast prints Codigo as a whole number, and left(10) keeps the
            // date part of FechaPago.
            l << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(rs.texto("NombreProducto"))
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Estado"), rs.texto("IdFactura"), rs.texto("idproducto"))
                     .arg(qint64(rs.numero("Codigo")))
                     .arg(rs.texto("Especie"), rs.texto("FechaPago").left(10),
                          rs.texto("Concepto"));
        }
        return l;
    }
    // The outflows journal as "IdMesa|NombreProducto|Valor|Concepto|Estado|Especie".
    static QStringList caja()
    {
        QStringList l;
        Recordset rs = ConexionBD().Query("SELECT IdMesa, NombreProducto, Valor, Concepto, "
                                          "Estado, Especie FROM COMANCYG ORDER BY IdComanda");
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(rs.texto("IdMesa"), rs.texto("NombreProducto"))
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Concepto"), rs.texto("Estado"), rs.texto("Especie"));
        }
        return l;
    }
    template <typename T> static T *control(QWidget *w, const QString &nombre)
    {
        T *c = w->findChild<T *>(nombre);
        // An EXPECT is used since ASSERT cannot be used in a function that returns a value; the
        // missing name is on record before the caller uses the null.
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // A grid's rows as "cell|cell|...", the header first.
    static QStringList filas(FlexGridReport *g)
    {
        QStringList l;
        // Row 0 is the header, so a grid without data still gives one line.
        for (int f = 0; f < g->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < g->Cols(); ++c) {
                celdas << g->TextMatrix(f, c);
            }
            l << celdas.join(QLatin1Char('|'));
        }
        return l;
    }
    static QTableView *vista(FlexGridReport *g)
    {
        return g->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    }
    static QColor fondo(FlexGridReport *g) { return vista(g)->palette().color(QPalette::Base); }
    // The colour of a data row (1 the first) as the grid paints it.
    static QColor colorFila(FlexGridReport *g, int fila)
    {
        // The model has no header row, so fila 1 is model row 0. Column 1 stands for the whole
        // row, and a cell without a background gives an invalid QColor.
        return vista(g)->model()->index(fila - 1, 1).data(Qt::BackgroundRole).value<QColor>();
    }
};
