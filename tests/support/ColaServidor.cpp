/*
 * Turns the outbox table COMUNICACIONES into one string per row, so that a test can compare the
 * whole queue at once. A FormatoCola picks the heading columns and how many fields follow them,
 * colaServidor applies it to each row in Id order, and rechazarAvisos makes later inserts fail
 * through plantarFalla.
 */
#include "support/ColaServidor.h"

#include "support/PruebaConBase.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <gtest/gtest.h>

FormatoCola FormatoCola::conServicio(int campos)
{
    return {{QStringLiteral("Servicio"), QStringLiteral("Tabla"), QStringLiteral("Funcion"),
             QStringLiteral("Destino")},
            QStringLiteral("/"),
            campos};
}

FormatoCola FormatoCola::sinServicio(int campos)
{
    return {{QStringLiteral("Tabla"), QStringLiteral("Funcion"), QStringLiteral("Destino")},
            QStringLiteral("/"),
            campos};
}

FormatoCola FormatoCola::porEspacios(int campos)
{
    FormatoCola f = conServicio(campos);
    f.separador = QStringLiteral(" ");
    f.soloDatos = true;
    return f;
}

QStringList colaServidor(const FormatoCola &formato)
{
    QStringList r;
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM COMUNICACIONES ORDER BY Id"));
    EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        QStringList cabecera;
        for (const QString &c : formato.columnas) {
            cabecera << rs.texto(c);
        }
        QString fila = cabecera.join(formato.separador);
        // With campos at 0 no row gets fields, nor the antesDeCampos before them.
        if (formato.campos > 0 &&
            !(formato.soloDatos && rs.entero(QStringLiteral("Servicio")) != 2)) {
            QStringList campos;
            // The columns count from 1: campos = 3 reads Campo1 to Campo3, and an empty field
            // keeps its place between the bars.
            for (int i = 1; i <= formato.campos; ++i) {
                campos << rs.texto(QStringLiteral("Campo%1").arg(i));
            }
            fila += formato.antesDeCampos + campos.join(u'|');
        }
        r << fila;
    }
    return r;
}

void rechazarAvisos(DAO_Comunicaciones::CodigoTabla tabla)
{
    // The condition is text inside a trigger, so the table code is written into it as a number.
    plantarFalla(QStringLiteral("COMUNICACIONES"), QStringLiteral("INSERT"),
                 QStringLiteral("NEW.Tabla = %1").arg(int(tabla)));
}
