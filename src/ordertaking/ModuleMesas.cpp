/*
 * Holds the zones and tables in memory and computes how the map shows them. CargarListas reads
 * both lists through the DAOs and hands them to the setters, which replace them whole. The
 * functions for place, zone, state, colour and access work on their arguments and do not touch the
 * stored lists.
 */
#include "ModuleMesas.h"

#include "DAO_Mesas.h"
#include "DAO_Zonas.h"

#include "orders/clsMesa.h"

#include "data/Configuracion.h"
#include "data/clsUsuario.h"

namespace {

// The list is built on first use, so it already has its one empty record when read before any
// load.
QList<FichaZona> &zonas()
{
    static QList<FichaZona> lista{FichaZona()};
    return lista;
}

QList<FichaMesa> &mesas()
{
    static QList<FichaMesa> lista{FichaMesa()};
    return lista;
}

} // namespace

const QList<FichaZona> &ListaZonas()
{
    return zonas();
}

// Replacing the list invalidates references and iterators to its former elements, so callers must
// not keep them across a load.
void setListaZonas(QList<FichaZona> lista)
{
    if (lista.isEmpty()) {
        lista.append(FichaZona());
    }
    zonas() = std::move(lista);
}

const QList<FichaMesa> &ListaMesas()
{
    return mesas();
}

void setListaMesas(QList<FichaMesa> lista)
{
    if (lista.isEmpty()) {
        lista.append(FichaMesa());
    }
    mesas() = std::move(lista);
}

namespace ModuleMesas {

void CargarListas()
{
    setListaZonas(DAO_Zonas().getZonas());
    setListaMesas(cfg().cfgComandaMesaVariable ? DAO_Mesas().getMesasConPedido()
                                               : DAO_Mesas().getMesas());
}

QRectF RectanguloMesa(const FichaMesa &mesa, const QSizeF &area)
{
    const double kV = area.height() / kAltoDiseno;
    const double kH = area.width() / kAnchoDiseno;
    // posicionY is the horizontal place and posicionX the vertical one. In an area of 4500 by 3750
    // both factors are 0.5, so posicionY 1000 and posicionX 600 give left 500 and top 300.
    return {mesa.posicionY * kH, mesa.posicionX * kV, mesa.ancho * kH, mesa.Alto * kV};
}

bool MesaEnZona(const FichaMesa &mesa, const QString &zona)
{
    bool ok = false;
    const int numero = zona.trimmed().toInt(&ok);
    // Without ok, a text that is no number would convert to 0 and match the tables of zone 0.
    return ok && mesa.Zona == numero;
}

EstadoMesa Estado(const clsMesa *cuenta)
{
    if (!cuenta) {
        return EstadoMesa::Libre;
    }
    return cuenta->Impresa ? EstadoMesa::PreCuentaImpresa : EstadoMesa::Abierta;
}

QRgb ColorEstado(EstadoMesa estado)
{
    switch (estado) {
    case EstadoMesa::Libre:
        return qRgb(0, 255, 0);
    case EstadoMesa::Abierta:
        return qRgb(255, 0, 0);
    case EstadoMesa::PreCuentaImpresa:
        return qRgb(255, 255, 0);
    }
    return qRgb(0, 255, 0);
}

bool MesaDeshabilitada(const clsMesa &cuenta, const clsUsuario &usuario, bool registroAbierto)
{
    return !registroAbierto && cuenta.Mesero != usuario.Nombre() &&
           !usuario.FuncionActiva(QStringLiteral("Cerrar Cuentas"));
}

} // namespace ModuleMesas
