/*
 * Screens the key presses of a text box before the box sees them: eventFilter picks them out and
 * filtrar decides, returning true to keep the key from the box.
 */
#include "FiltroTeclaNumero.h"

#include "data/Utilidades.h"

#include <QKeyEvent>
#include <QLineEdit>

FiltroTeclaNumero::FiltroTeclaNumero(QObject *parent) : QObject(parent) {}

void FiltroTeclaNumero::instalar(QObject *caja)
{
    // The box is the filter's parent, so the filter is destroyed with it.
    caja->installEventFilter(new FiltroTeclaNumero(caja));
}

bool FiltroTeclaNumero::filtrar(QObject *caja, QKeyEvent *tecla)
{
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.at(0).isPrint()) {
        return false;
    }
    int codigo = texto.at(0).unicode();
    const int tecleado = codigo;
    if (!Utilidades::ValidarTeclaNumero(codigo, false)) {
        return true;
    }
    // The code came back changed (a "." as ","), so the new character is inserted here and the
    // typed one is withheld.
    if (codigo != tecleado) {
        if (auto *linea = qobject_cast<QLineEdit *>(caja)) {
            linea->insert(QString(QChar(codigo)));
        }
        return true;
    }
    return false;
}

bool FiltroTeclaNumero::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        return filtrar(objeto, static_cast<QKeyEvent *>(evento));
    }
    return QObject::eventFilter(objeto, evento);
}
