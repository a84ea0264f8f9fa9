#include "RendimientoMeseros.h"

#include <QRegularExpression>

namespace RendimientoMeseros {

std::optional<int> ano(const QString &texto)
{
    static const QRegularExpression entero(QStringLiteral("^\\d{1,4}$"));
    const QString t = texto.trimmed();
    if (!entero.match(t).hasMatch()) {
        return std::nullopt;
    }
    const int a = t.toInt();
    if (a < 1899 || a > 2101) {
        return std::nullopt;
    }
    return a;
}

bool esDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo)
{
    return trabajo.isValid() && desde == trabajo && hasta == trabajo;
}

QString avisoDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo)
{
    if (!trabajo.isValid() || esDiaAbierto(desde, hasta, trabajo) || trabajo < desde ||
        trabajo > hasta) {
        return {};
    }
    return QStringLiteral("El día de trabajo abierto (%1) aún no está en el histórico: la "
                          "consulta no lo incluye")
        .arg(trabajo.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace RendimientoMeseros
