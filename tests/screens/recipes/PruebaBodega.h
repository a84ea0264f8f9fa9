#pragma once

#include "data/Configuracion.h"

#include "support/PruebaConBase.h"

#include <QAbstractButton>
#include <QWidget>

// The inventory screens under test: the working day 2024-03-15 and the establishment's name;
// controls found by their names and pressed as the operator presses them.
class PruebaBodega : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
    }
    template <typename T> static T *control(const QWidget *w, const QString &nombre)
    {
        T *c = w->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // An action button: its inner push button is clicked.
    static void pulsar(const QWidget *w, const QString &nombre)
    {
        auto *boton = control<QWidget>(w, nombre);
        if (auto *b = qobject_cast<QAbstractButton *>(boton)) {
            b->click();
            return;
        }
        boton->findChild<QAbstractButton *>(QStringLiteral("cmdGeneral"))->click();
    }
};
