#pragma once

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Fixture of the purchase screens: the working day 2024-03-05, a cashier whose profile enables
// the functions a test names, and the supplier ACME (41) of the common regime.
class PruebaCompras : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        conDerechos({});
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen, "
                             "Sangre) VALUES (41, '900123', 'ACME', 'Comun', '0')");
    }

    static void conDerechos(const QStringList &funciones)
    {
        clsUsuario u;
        u.setNombre(QStringLiteral("CAJERO UNO"));
        QList<clsFuncion> fs;
        for (const QString &f : funciones) {
            fs.append({true, 0, QString(), f, QStringLiteral("PERFIL")});
        }
        u.acceso().setFunciones(fs);
        setUsuarioActual(u);
    }

    template <typename T> static T *control(const QWidget *w, const QString &nombre)
    {
        T *c = w->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }

    // Keys as a keyboard sends them, one per character; Enter at the end when asked.
    static void teclear(QWidget *w, const QString &texto, bool conEnter = false)
    {
        for (const QChar c : texto) {
            const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &e);
        }
        if (conEnter) {
            enter(w);
        }
    }
    static void enter(QWidget *w)
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &e);
    }
    // Presses a button (a plain one, or the inner button of an action button).
    static void pulsar(const QWidget *w, const QString &nombre)
    {
        const QWidget *b = control<QWidget>(w, nombre);
        if (const auto *boton = qobject_cast<const QAbstractButton *>(b)) {
            const_cast<QAbstractButton *>(boton)->click();
            return;
        }
        b->findChild<QAbstractButton *>(QStringLiteral("cmdGeneral"))->click();
    }
};
