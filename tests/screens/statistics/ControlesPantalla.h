#pragma once

#include "controls/BtnGeneral.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// The screen under test and its controls found by their object names; a control that is not
// there fails the test.
template <typename Pantalla> class ControlesPantalla {
protected:
    template <typename T = QWidget> T *control(const char *nombre) const
    {
        T *w = form->template findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QString texto(const char *etiqueta) const { return control<QLabel>(etiqueta)->text(); }
    void pulsar(const char *boton) const { control<QPushButton>(boton)->click(); }
    void pulsarGeneral(const char *boton) const { emit control<BtnGeneral>(boton)->Click(); }

    std::unique_ptr<Pantalla> form;
};
