#pragma once

#include "domain/LibroKonta.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QString>
#include <QStringList>

// Journal lines and closing-balance rows written the way the daily close and the month closing
// write them, and the rows of a statement as texts.
class PruebaKonta : public PruebaConBase {
protected:
    static void linea(const QString &fecha, const QString &codigo, double debito, double credito,
                      const QString &concepto = QStringLiteral("Ventas"))
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                      "Debito, Credito, Concepto, \"or\") VALUES (?, 'Diario', ?, ?, 'detalle', "
                      "'0', ?, ?, ?, '1')",
                      {QStringLiteral("Aut") + fecha, fecha, codigo, debito, credito, concepto}),
                  1);
    }
    // A closing-balance row is of its kind whatever its concept says.
    static void saldo(const QString &fecha, const QString &codigo, double valor,
                      const QString &concepto = QStringLiteral("Saldo al cierre ***"))
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO Konta (Id, Fecha, Codigo, Nombre, \"centro de costo\", "
                      "Concepto, Clase) VALUES (99, ?, ?, 'Saldo Inicial', ?, ?, ?)",
                      {fecha, codigo, valor, concepto, qint32(LibroKonta::Clase::Saldo)}),
                  1);
    }
    // The closing-balance rows as "fecha codigo saldo", by date and code.
    static QStringList saldos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT Fecha, Codigo, \"centro de costo\" AS s, Id, Nombre, Debito, Credito FROM "
            "Konta WHERE Clase = ? ORDER BY Fecha, Codigo",
            {qint32(LibroKonta::Clase::Saldo)});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.entero("Id"), 99);
            EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("Saldo Inicial"));
            EXPECT_EQ(rs.numero("Debito") + rs.numero("Credito"), 0);
            r << rs.texto("Fecha").left(10) + " " + rs.texto("Codigo") + " " +
                     QString::number(rs.numero("s"), 'f', 0);
        }
        return r;
    }
    // Every row of a recordset, its values joined by "|".
    static QStringList filas(Recordset rs)
    {
        QStringList r;
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList v;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                v << rs.Fields(c).toString();
            }
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
};
