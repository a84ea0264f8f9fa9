#include "NewVB.h"

#include "Utilidades.h"

#include "platform/Clock.h"

namespace NewVB {

double MinutosJornada(const QVariant &valor)
{
    QTime hora;
    if (!valor.isValid() ||
        (valor.metaType().id() == QMetaType::QString && valor.toString().isEmpty())) {
        hora = platform::Clock::now().time();
    } else {
        const std::optional<QDateTime> fh = Utilidades::LeerFechaHora(valor);
        if (!fh) {
            return -1;
        }
        hora = fh->time();
    }
    int horas = hora.hour();
    if (horas < 5) {
        horas += 24;
    }
    return horas * 60 + hora.minute();
}

QString SubcadenaEntre(const QString &texto, int inicio, int fin)
{
    if (fin == 0) {
        fin = int(texto.size()) + 1;
    }
    if (inicio <= 0 || inicio >= fin) {
        return {};
    }
    return texto.mid(inicio - 1, fin - inicio);
}

} // namespace NewVB
