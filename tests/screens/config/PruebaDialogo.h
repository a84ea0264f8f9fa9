#pragma once

#include "screens/config/DialogConfiguracion.h"

#include "config/PruebaConfiguracion.h"

#include "controls/BtnGeneral.h"
#include "screens/printing/PestanasEnFilas.h"

#include "support/ui/TocarPantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

// The general configuration dialog opened on a fresh database, its controls found by their
// names, touched and pressed as an operator does.
class PruebaDialogo : public PruebaConfiguracion {
protected:
    void TearDown() override
    {
        delete dialogo.data();
        PruebaConfiguracion::TearDown();
    }

    void abrir() { dialogo = DialogConfiguracion::mostrar(); }

    template <typename T> T *control(const char *nombre)
    {
        T *w = dialogo->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QLineEdit *caja(const char *nombre) { return control<QLineEdit>(nombre); }
    QCheckBox *casilla(const char *nombre) { return control<QCheckBox>(nombre); }
    QTableWidget *grilla(const char *nombre) { return control<QTableWidget>(nombre); }
    void pulsar(const char *boton)
    {
        control<BtnGeneral>(boton)->findChild<QPushButton *>("cmdGeneral")->click();
    }
    void mostrarPestana(int indice)
    {
        control<PestanasEnFilas>("SSTab1")->setPestanaActual(indice);
    }
    QString pestana(const char *tira, int indice)
    {
        return control<QPushButton>(QStringLiteral("%1_%2").arg(tira).arg(indice).toLatin1())
            ->text();
    }
    static QString texto(QTableWidget *t, int fila, int columna)
    {
        return t->item(fila, columna) ? t->item(fila, columna)->text() : QString();
    }
    // The Enter key pressed in the widget.
    static void enter(QWidget *w)
    {
        QKeyEvent presion(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &presion);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &suelta);
    }
    // What an operator types into an editor laid over a grid cell, then Enter.
    static void teclearEnter(QWidget *w, const QString &texto)
    {
        tocar::teclear(w, texto);
        enter(w);
    }

    // Guardar, which must close the dialog (it deletes itself once closed).
    void aplicar()
    {
        pulsar("ButtonAplicar");
        ASSERT_TRUE(cerrado()) << dialogos->texts().join(" | ").toStdString();
    }
    bool cerrado()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialogo.isNull();
    }

    QPointer<DialogConfiguracion> dialogo;
};
