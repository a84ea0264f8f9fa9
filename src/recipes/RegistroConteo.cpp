#include "RegistroConteo.h"

#include "login/ModuleEjecutables.h"
#include "stock/DAO_MovInv.h"
#include "stock/SaldoVivo.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Estacion.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QHash>
#include <QPair>

#include <optional>

namespace {

// The synchroniser of the master station stays stopped while this object lives.
class SincronizadorDetenido {
public:
    SincronizadorDetenido() : m_maestro(Estacion::RolEstacion.trimmed() == QLatin1String("MAESTRO"))
    {
        if (!m_maestro) {
            return;
        }
        ModuleEjecutables::DetenerSincronizador();
        m_detenido =
            ModuleEjecutables::EsperarSincronizadorDetenido(RegistroConteo::kEsperaSincronizador);
    }
    ~SincronizadorDetenido()
    {
        if (m_maestro) {
            ModuleEjecutables::IniciarSincronizador();
        }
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

namespace {

// The registrations of a save, in their order: every supply with a count typed (or left blank
// and not yet counted for the day, at 0, when the whole list must be counted), then the base
// supplies with a count again, after their presentations, so that their own count stands. Each
// at what was on hand at the last close: the count less what the day has moved of it.
QList<QPair<const RegistroConteo::Fila *, double>>
registros(const QList<RegistroConteo::Fila> &filas, const ExplosionReceta &explotar)
{
    QList<QPair<const RegistroConteo::Fila *, double>> r;
    for (const RegistroConteo::Fila &f : filas) {
        if (const auto q = conteo(f)) {
            r.append({&f, *q});
        } else if (!Utilidades::LeerFechaHora(f.Fecha) && cfg().cfgRegistroCompletoInventario) {
            r.append({&f, 0.0});
        }
    }
    for (const RegistroConteo::Fila &f : filas) {
        const auto q = conteo(f);
        if (q && f.Padre == f.Codigo) {
            r.append({&f, *q});
        }
    }
    if (r.isEmpty()) {
        return r;
    }
    const QHash<QString, double> movido = SaldoVivo::MovidoDesdeElCierre(explotar);
    for (auto &[f, cantidad] : r) {
        cantidad = Utilidades::RedondearCantidad(cantidad - movido.value(f->Codigo));
    }
    return r;
}

QString sinSaldos()
{
    return QStringLiteral("No se guardo el inventario: no se pudieron enviar los saldos");
}

QString alConfirmar(Transaccion &t)
{
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        return QStringLiteral("No se guardo el inventario: ") + texto;
    }
    return {};
}

// One supply after the other, each told by name when it fails.
QString grabarUnoAUno(const QList<RegistroConteo::Fila> &filas, const ExplosionReceta &explotar)
{
    DAO_MovInv movimientos;
    Transaccion t(ConexionBD());
    for (const auto &[f, cantidad] : registros(filas, explotar)) {
        if (!movimientos.registrarInventario(f->Codigo, cantidad)) {
            return QStringLiteral("No se guardo el inventario: fallo el registro de ") + f->Nombre;
        }
    }
    if (!DAO_Comunicaciones().setSaldoInusmos()) {
        return sinSaldos();
    }
    return alConfirmar(t);
}

} // namespace

QString RegistroConteo::Grabar(const QList<Fila> &filas, const ExplosionReceta &explotar)
{
    const SincronizadorDetenido sincronizador;
    if (!sincronizador.listo()) {
        return QStringLiteral("El sincronizador no se detuvo: no se guardo el inventario");
    }

    QList<DAO_MovInv::Conteo> conteos;
    for (const auto &[f, cantidad] : registros(filas, explotar)) {
        conteos.append({f->Codigo, cantidad});
    }
    clsConnAdmin &db = ConexionBD();
    {
        Transaccion t(db);
        if (DAO_MovInv().registrarInventarios(conteos) == DAO_MovInv::ConteoEnBloque::Registrado) {
            if (!DAO_Comunicaciones().setSaldoInusmos()) {
                return sinSaldos();
            }
            return alConfirmar(t);
        }
        // Nothing of the attempt is kept, and a failed statement is not told twice: the count
        // is made again one supply after the other, which names the supply that fails.
        if (db.transactionFailed()) {
            QString numero;
            QString texto;
            (void)t.commitSinAviso(&numero, &texto);
        } else {
            t.rollback();
        }
    }
    return grabarUnoAUno(filas, explotar);
}

QString RegistroConteo::GrabarUnoAUno(const QList<Fila> &filas, const ExplosionReceta &explotar)
{
    const SincronizadorDetenido sincronizador;
    if (!sincronizador.listo()) {
        return QStringLiteral("El sincronizador no se detuvo: no se guardo el inventario");
    }
    return grabarUnoAUno(filas, explotar);
}

QString RegistroConteo::AvisoFecha()
{
    const QDate dia = cfg().FechaTrabajo.addDays(-1);
    return QStringLiteral("Los conteos quedan con fecha %1, el cierre del día anterior. Lo que "
                          "el día de hoy ya vendió, compró, trasladó o produjo se descuenta de "
                          "lo contado, así el saldo de hoy es lo que usted contó.")
        .arg(dia.toString(QStringLiteral("dd/MM/yyyy")));
}
