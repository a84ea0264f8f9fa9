#pragma once

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QStackedWidget;

// A tab strip whose tabs wrap into rows of a fixed number, as large buttons for fingers, over the
// pages they show. Each tab button is named after the strip and its index ("Strip_0"). A page
// scrolls when it is taller than the room under the tabs (a page that scrolls by itself is kept
// as it is).
class PestanasEnFilas : public QWidget {
    Q_OBJECT
public:
    PestanasEnFilas(const QString &nombre, int porFila, QWidget *parent = nullptr);

    void agregarPestana(QWidget *pagina, const QString &titulo);
    void setPestanaActual(int indice);
    [[nodiscard]] int pestanaActual() const;
    [[nodiscard]] int cantidad() const;

private:
    QGridLayout *m_botones;
    QButtonGroup *m_grupo;
    QStackedWidget *m_paginas;
    int m_porFila;
};
