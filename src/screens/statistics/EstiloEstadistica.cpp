/*
 * Builds the small widgets the statistics screens have in common, each named and handed to the
 * given parent, which then owns it, so a screen has just to place them. indiceElegido is the
 * counterpart that reads an editable list back.
 */
#include "EstiloEstadistica.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"

#include "data/Configuracion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace EstiloEstadistica {

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre, double puntos,
                 bool negrita)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(EstiloCaja::arial(puntos, negrita));
    return l;
}

QComboBox *meses(const QString &nombre, QWidget *padre, bool conTodos, bool editable)
{
    auto *combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    combo->setMinimumHeight(kToque);
    combo->setEditable(editable);
    if (editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    Utilidades::LlenarComboMeses(combo, cfg().FechaTrabajo);
    if (conTodos) {
        combo->addItem(QStringLiteral("Todos"));
    }
    return combo;
}

TextValidador *ano(const QString &nombre, QWidget *padre, int valor)
{
    auto *caja = new TextValidador(padre);
    caja->setObjectName(nombre);
    caja->tipo(3);
    caja->setMinimumHeight(kToque);
    caja->setMinimumWidth(80);
    caja->Text(QString::number(valor));
    return caja;
}

QDateEdit *fecha(const QString &nombre, QWidget *padre, const QDate &valor)
{
    auto *selector = new QDateEdit(valor, padre);
    selector->setObjectName(nombre);
    selector->setCalendarPopup(true);
    selector->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    selector->setMinimumHeight(kToque);
    return selector;
}

int indiceElegido(const QComboBox *combo)
{
    return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace EstiloEstadistica
