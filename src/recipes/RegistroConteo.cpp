#include "RegistroConteo.h"

#include "login/ModuleEjecutables.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Estacion.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <optional>

namespace {

// The synchroniser of the master station stays stopped while this object lives.
class SincronizadorDetenido {
public:
    SincronizadorDetenido()
        : m_maestro(Estacion::RolEstacion.trimmed() == QLatin1String("MAESTRO"))
    {
        if (!m_maestro)
            return;
        ModuleEjecutables::DetenerSincronizador();
        m_detenido = ModuleEjecutables::EsperarSincronizadorDetenido(
            RegistroConteo::kEsperaSincronizador);
    }
    ~SincronizadorDetenido()
    {
        if (m_maestro)
            ModuleEjecutables::IniciarSincronizador();
    }
    SincronizadorDetenido(const SincronizadorDetenido &) = delete;
    SincronizadorDetenido &operator=(const SincronizadorDetenido &) = delete;

    [[nodiscard]] bool listo() const { return !m_maestro || m_detenido; }

private:
    bool m_maestro = false;
    bool m_detenido = false;
};

std::optional<double> conteo(const RegistroConteo::Fila &f)
{
    return TextoNumerico::aNumero(f.Conteo);
}

} // namespace

QString RegistroConteo::Grabar(const QList<Fila> &filas)
{
    const SincronizadorDetenido sincronizador;
    if (!sincronizador.listo())
        return QStringLiteral("El sincronizador no se detuvo: no se guardo el inventario");

    DAO_MovInv movimientos;
    Transaccion t(ConexionBD());
    const auto registrar = [&movimientos](const Fila &f, double cantidad) {
        return movimientos.registrarInventario(f.Codigo, cantidad);
    };
    const auto falla = [](const Fila &f) {
        return QStringLiteral("No se guardo el inventario: fallo el registro de ") + f.Nombre;
    };
    for (const Fila &f : filas) {
        if (const auto q = conteo(f)) {
            if (!registrar(f, *q))
                return falla(f);
        } else if (!Utilidades::LeerFechaHora(f.Fecha) && cfg().cfgRegistroCompletoInventario) {
            // Left blank and not yet counted for the day: counted as nothing left.
            if (!registrar(f, 0))
                return falla(f);
        }
    }
    // A base supply is registered again after its presentations, so its own count stands.
    for (const Fila &f : filas) {
        const auto q = conteo(f);
        if (q && f.Padre == f.Codigo && !registrar(f, *q))
            return falla(f);
    }
    if (!DAO_Comunicaciones().setSaldoInusmos())
        return QStringLiteral("No se guardo el inventario: no se pudieron enviar los saldos");
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto))
        return QStringLiteral("No se guardo el inventario: ") + texto;
    return {};
}
