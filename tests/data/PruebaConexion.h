#pragma once

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

// The shared connection's tests: a fresh database whose settings table holds only the three tax
// rows written here.
class ConexionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // These figures count only the rows written here, not the settings of a new database.
        ASSERT_TRUE(ConexionBD().execRaw(QStringLiteral("DELETE FROM XX0100")));
        for (const char *nombre : {"Impuesto1", "Impuesto2", "Impuesto3"}) {
            ASSERT_EQ(ConexionBD().comando(
                          "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)",
                          {QString::fromLatin1(nombre), QStringLiteral("Ninguno"),
                           QStringLiteral("0"), 0.0}),
                      1);
        }
    }
};
