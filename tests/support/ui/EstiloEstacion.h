#pragma once

#include "controls/EstiloTactil.h"
#include "controls/TraduccionQt.h"
#include "controls/VentanasEnPantalla.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

// The look the executable gives every window (the touch style, Qt's texts in Spanish, windows
// kept on the screen), for as long as a test holds it: a screen measured or photographed under
// it is the one the operator sees. The next test finds the plain look of the test programs again.
class EstiloEstacion {
public:
    EstiloEstacion()
        : m_estilo(QApplication::style()->name()), m_traductores(traductores()), m_idioma(QLocale())
    {
        TraduccionQt::instalar(*qApp);
        EstiloTactil::instalar(*qApp);
    }
    ~EstiloEstacion()
    {
        QApplication::setStyle(QStyleFactory::create(m_estilo));
        qDeleteAll(qApp->findChildren<VentanasEnPantalla *>(Qt::FindDirectChildrenOnly));
        for (QTranslator *t : traductores()) {
            if (!m_traductores.contains(t)) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        }
        QLocale::setDefault(m_idioma);
    }
    EstiloEstacion(const EstiloEstacion &) = delete;
    EstiloEstacion &operator=(const EstiloEstacion &) = delete;

private:
    static QList<QTranslator *> traductores()
    {
        return qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    }

    QString m_estilo;
    QList<QTranslator *> m_traductores;
    QLocale m_idioma;
};
