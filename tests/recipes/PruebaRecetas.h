#pragma once

#include "data/Configuracion.h"
#include "domain/FichaInsumo.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

// The day of the recipe and stock-screen logic tests: working date 2024-03-15 and the user
// BODEGA logged in.
class PruebaRecetas : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        clsUsuario u;
        u.setNombre(QStringLiteral("BODEGA"));
        setUsuarioActual(u);
    }
    // The rows of a query, each as its values joined by "|".
    static QStringList filas(const QString &sql)
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                c << rs.Fields(i).toString();
            }
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    // The recipe explosion of a product without a recipe: the product itself, one for one.
    static QList<FichaInsumo> propia(const QString &codigo, bool)
    {
        FichaInsumo f;
        f.Codigo = codigo;
        f.Cantidad = 1;
        return {f};
    }
};
