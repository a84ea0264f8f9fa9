#include "FiltroTeclaNumero.h"

#include "data/Utilidades.h"

#include <QKeyEvent>
#include <QLineEdit>

FiltroTeclaNumero::FiltroTeclaNumero(QObject *parent) : QObject(parent) {}

void FiltroTeclaNumero::instalar(QObject *caja)
{
    caja->installEventFilter(new FiltroTeclaNumero(caja));
}

bool FiltroTeclaNumero::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) {
        return QObject::eventFilter(objeto, evento);
    }
    auto *tecla = static_cast<QKeyEvent *>(evento);
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.at(0).isPrint()) {
        return QObject::eventFilter(objeto, evento);
    }
    int codigo = texto.at(0).unicode();
    const int tecleado = codigo;
    if (!Utilidades::ValidarTeclaNumero(codigo, false)) {
        return true;
    }
    if (codigo != tecleado) {
        if (auto *caja = qobject_cast<QLineEdit *>(objeto)) {
            caja->insert(QString(QChar(codigo)));
        }
        return true;
    }
    return false;
}
