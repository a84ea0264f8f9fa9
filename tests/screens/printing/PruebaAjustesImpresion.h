/*
 * Prepares what the tests of the printing settings windows share: a database, fake printers, and
 * helpers to open the window, press its buttons and read the saved settings. A derived fixture
 * names its window as Ventana and calls abrir when its data is ready. Calling abrir again gives a
 * new window that shows what was saved. rechazarCambiosDe makes a chosen setting fail to save, so
 * a test can check what a broken save leaves behind.
 */
#pragma once

#include "controls/BtnGeneral.h"
#include "printing/imprimir.h"

#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A settings window under test on a fresh database, with the printers "Caja", "Cocina" and "Bar"
// installed and the area printer table built as the program builds it.
template <typename Ventana> class PruebaAjustesImpresion : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja", "Cocina", "Bar"}, "Caja");
        // The fake printers and the table builder are in place before VariablesEntorno2 loads the
        // settings.
        platform::Printers::install(impresoras);
        DAO_XX0100::setArmadorTablaImpresoras([](const QList<FilaImpresoraArea> &filas) {
            return imprimir().ArmarTablaImpresoras(filas);
        });
        DAO_XX0100().VariablesEntorno2();
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture takes down what it set up.
        ventana.reset();
        PruebaConBase::TearDown();
    }

    void abrir()
    {
        // On a second call the new window is built first and the old one destroyed after it, so
        // pointers got from control before that call are no longer valid.
        ventana = std::make_unique<Ventana>();
        ventana->show();
    }

    template <typename T> T *control(const char *nombre)
    {
        // The word template is needed because the type of ventana depends on Ventana.
        T *w = ventana->template findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }

    void pulsar(const char *boton)
    {
        control<BtnGeneral>(boton)->template findChild<QPushButton *>("cmdGeneral")->click();
    }

    // The first row of a key as "DESCRIPCION|VR" (VR without blanks); "(no hay)" when there is
    // none.
    static QString fila(const QString &nombre)
    {
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT DESCRIPCION, VR FROM XX0100 WHERE NOMBRE = ?"), {nombre});
        if (rs.eof()) {
            return QStringLiteral("(no hay)");
        }
        return rs.texto(QStringLiteral("DESCRIPCION")) + QLatin1Char('|') +
               rs.texto(QStringLiteral("VR")).trimmed();
    }

    // Makes the database refuse to change the row of that key, on both engines.
    void rechazarCambiosDe(const QString &clave)
    {
        if (base->esPostgres()) {
            // In PostgreSQL a trigger calls a function, and one trigger covers both operations.
            // The key is placed in the SQL text as it is, so it must not contain a quote.
            ASSERT_TRUE(ConexionBD().execRaw(
                QStringLiteral("CREATE FUNCTION rechazar() RETURNS trigger AS $$ BEGIN IF "
                               "NEW.NOMBRE = '%1' THEN RAISE EXCEPTION 'ajustes bloqueados'; END "
                               "IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(clave)));
            ASSERT_TRUE(ConexionBD().execRaw(
                QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT OR UPDATE ON XX0100 FOR EACH "
                               "ROW EXECUTE FUNCTION rechazar()")));
        } else {
            // An SQLite trigger takes a single operation, so there are two, and the operation
            // forms part of the name to keep them distinct. ABORT undoes the statement and hands
            // its message to the caller.
            for (const char *operacion : {"INSERT", "UPDATE"}) {
                ASSERT_TRUE(ConexionBD().execRaw(
                    QStringLiteral("CREATE TRIGGER rechazo_%1 BEFORE %1 ON XX0100 WHEN "
                                   "NEW.NOMBRE = '%2' BEGIN SELECT RAISE(ABORT, 'ajustes "
                                   "bloqueados'); END")
                        .arg(QString::fromLatin1(operacion), clave)));
            }
        }
    }

    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<Ventana> ventana;
};
