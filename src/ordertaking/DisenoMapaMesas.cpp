/*
 * Holds the table map in memory while it is being designed and writes it back whole. Abrir or
 * Cargar fills the two lists, the pointer and box methods then change the selected table or the
 * zone shown, and Grabar replaces the stored map. Zones and tables are addressed by index: a
 * table's Zona is a position in m_zonas, so any change to the order of the zones must renumber the
 * tables as well. Deleting a table only clears its activa flag, which visible and Grabar both
 * respect.
 */
#include "DisenoMapaMesas.h"

#include "DAO_Mesas.h"
#include "DAO_Zonas.h"
#include "ModuleMesas.h"

#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <algorithm>
#include <cmath>

namespace {

// Ids count from 0 and names from 1: index 2 gives id "2" and the name "Zona 3".
FichaZona zonaNueva(int indice)
{
    FichaZona z;
    z.id = QString::number(indice);
    z.Nombre = QStringLiteral("Zona %1").arg(indice + 1);
    return z;
}

// A box's number as a whole number (its whole part); empty when the text is not a number.
std::optional<qint64> entero(const QString &texto)
{
    const std::optional<double> n = TextoNumerico::aNumero(texto);
    // The limit of 1e9 keeps rows times columns at 1e18 or less, which still fits in a qint64.
    if (!n || !std::isfinite(*n) || std::abs(*n) > 1e9) {
        return std::nullopt;
    }
    return qint64(std::trunc(*n));
}

} // namespace

void DisenoMapaMesas::Abrir()
{
    Cargar(DAO_Zonas().getZonas(), DAO_Mesas().getMesas());
}

void DisenoMapaMesas::Cargar(QList<FichaZona> zonas, QList<FichaMesa> mesas)
{
    // The readers' record of "none": one element without a name, and no id or not kept.
    const bool sinZonas = zonas.isEmpty() || (zonas.size() == 1 && zonas.first().Nombre.isEmpty() &&
                                              zonas.first().id.isEmpty());
    const bool sinMesas = mesas.isEmpty() || (mesas.size() == 1 && mesas.first().idmesa.isEmpty() &&
                                              !mesas.first().activa);
    // The tests for "none" come first because these moves take the contents out of the parameters.
    m_zonas = std::move(zonas);
    m_mesas = std::move(mesas);
    if (sinZonas) {
        // Every zone the stored tables name gets its button back.
        int ultima = 0;
        if (!sinMesas) {
            for (const FichaMesa &m : std::as_const(m_mesas)) {
                ultima = std::max(ultima, int(m.Zona));
            }
        }
        m_zonas.clear();
        // Gaps are filled too: when the tables name only zone 2, zones 0, 1 and 2 are created, so
        // that each table's Zona is again a valid index.
        for (int i = 0; i <= ultima; ++i) {
            m_zonas << zonaNueva(i);
        }
    }
    if (sinMesas) {
        // The placeholder stands where a new map shows it; not kept, it is never saved.
        FichaMesa m = m_mesas.isEmpty() ? FichaMesa() : m_mesas.first();
        m.idmesa = QStringLiteral("00");
        m.Zona = 0;
        m.posicionX = 200;
        m.posicionY = 200;
        m.ancho = 1500;
        m.Alto = 1500;
        m.activa = false;
        m_mesas = {m};
    }
    m_zona = 0;
    // The list holds at least one table by now, so index 0 is valid, though that table may lie in
    // another zone than the one shown. The handles stay hidden until a press.
    m_seleccionada = 0;
    m_arrastrando = false;
    m_manijas = false;
}

bool DisenoMapaMesas::visible(int mesa) const
{
    if (mesa < 0 || mesa >= m_mesas.size()) {
        return false;
    }
    const FichaMesa &m = m_mesas.at(mesa);
    return m.activa && m.Zona == m_zona;
}

QRectF DisenoMapaMesas::rectangulo(const FichaMesa &mesa)
{
    // QRectF takes left before top, hence posicionY before posicionX.
    return {mesa.posicionY, mesa.posicionX, mesa.ancho, mesa.Alto};
}

QRectF DisenoMapaMesas::manija(Manija m) const
{
    const FichaMesa *mesa = seleccionada();
    if (!mesa) {
        return {};
    }
    const QRectF r = rectangulo(*mesa);
    const double s = kLadoManija;
    // The squares lie outside the table and touch its corners. For a table at 200, 200 of 1500 x
    // 1500, ComTamIzq starts at 100, 100 and ComTamDer at 1700, 1700.
    switch (m) {
    case Manija::ComTamIzq:
        return {r.left() - s, r.top() - s, s, s};
    case Manija::ComTamArriba:
        return {r.left() + r.width(), r.top() - s, s, s};
    case Manija::ComTamDer:
        return {r.left() + r.width(), r.top() + r.height(), s, s};
    case Manija::ComTamAbajo:
        return {r.left() - s, r.top() + r.height(), s, s};
    }
    return {};
}

FichaMesa *DisenoMapaMesas::seleccionada()
{
    return m_seleccionada >= 0 && m_seleccionada < m_mesas.size() ? &m_mesas[m_seleccionada]
                                                                  : nullptr;
}

const FichaMesa *DisenoMapaMesas::seleccionada() const
{
    return m_seleccionada >= 0 && m_seleccionada < m_mesas.size() ? &m_mesas.at(m_seleccionada)
                                                                  : nullptr;
}

// ---- Zones ----

void DisenoMapaMesas::ElegirZona(int n)
{
    if (n < 0 || n >= m_zonas.size()) {
        return;
    }
    // The selection does not change with the zone, so it may now point at a table that is not
    // shown; that is why the handles are hidden.
    m_zona = n;
    m_manijas = false;
}

int DisenoMapaMesas::AgregarZona()
{
    const int k = int(m_zonas.size());
    m_zonas << zonaNueva(k);
    ElegirZona(k);
    return k;
}

void DisenoMapaMesas::RenombrarZona(const QString &nombre)
{
    if (m_zona >= 0 && m_zona < m_zonas.size()) {
        m_zonas[m_zona].Nombre = nombre;
    }
}

void DisenoMapaMesas::ImagenZona(const QImage &imagen)
{
    if (m_zona < 0 || m_zona >= m_zonas.size()) {
        return;
    }
    m_zonas[m_zona].imagen = imagen;
    m_zonas[m_zona].imagenCargada = true;
}

bool DisenoMapaMesas::EliminarZona()
{
    if (m_zonas.size() <= 1) {
        return false;
    }
    const int borrada = m_zona;
    // With zone 1 deleted, the tables of zone 2 move to zone 1. Those of the deleted zone keep
    // their number, which from now on belongs to the next zone, so only the cleared flag keeps
    // them off the map.
    for (FichaMesa &m : m_mesas) {
        if (m.Zona == borrada) {
            m.activa = false;
        } else if (m.Zona > borrada) {
            --m.Zona;
        }
    }
    m_zonas.removeAt(borrada);
    // Ids follow the new positions, while the names stay as they were.
    for (int i = borrada; i < m_zonas.size(); ++i) {
        m_zonas[i].id = QString::number(i);
    }
    ElegirZona(0);
    return true;
}

// ---- Tables ----

void DisenoMapaMesas::redondearSeleccionada()
{
    if (FichaMesa *m = seleccionada()) {
        m->posicionX = std::round(m->posicionX);
        m->posicionY = std::round(m->posicionY);
        m->ancho = std::round(m->ancho);
        m->Alto = std::round(m->Alto);
    }
}

void DisenoMapaMesas::Presionar(int mesa, double x, double y)
{
    if (mesa < 0 || mesa >= m_mesas.size()) {
        return;
    }
    // The point is relative to the table, not to the design area; Mover measures from it.
    m_presionX = std::round(x);
    m_presionY = std::round(y);
    m_arrastrando = true;
    m_seleccionada = mesa;
    redondearSeleccionada();
    m_manijas = true;
}

void DisenoMapaMesas::Mover(double x, double y)
{
    FichaMesa *m = seleccionada();
    if (!m_arrastrando || !m) {
        return;
    }
    // The pointer is also given relative to the table, which has moved along with it, so the
    // grabbed point stays the reference for the whole drag. Grabbed at x 300 with the pointer now
    // at 350, a table whose left is 1000 goes to 1000 - (300 - 350) = 1050.
    const double left = std::round(m->posicionY - (m_presionX - x));
    const double top = std::round(m->posicionX - (m_presionY - y));
    m->posicionX = top > 0 ? top : 0;
    m->posicionY = left > 0 ? left : 0;
    redondearSeleccionada();
    m_manijas = true;
}

void DisenoMapaMesas::Soltar()
{
    m_arrastrando = false;
    redondearSeleccionada();
    m_manijas = seleccionada() != nullptr;
}

void DisenoMapaMesas::RenombrarMesa(const QString &nombre)
{
    if (FichaMesa *m = seleccionada()) {
        m->idmesa = nombre;
    }
}

void DisenoMapaMesas::ImagenMesa(const QString &ruta)
{
    if (FichaMesa *m = seleccionada()) {
        m->archivoImagen = ruta;
    }
}

int DisenoMapaMesas::AgregarMesa()
{
    FichaMesa nueva;
    // Table 0 still has its name after being deleted, because deleted tables stay in the list.
    nueva.idmesa = m_mesas.isEmpty() ? QString() : m_mesas.first().idmesa;
    nueva.Zona = qint16(m_zona);
    if (const FichaMesa *s = seleccionada()) {
        nueva.ancho = s->ancho;
        nueva.Alto = s->Alto;
    }
    nueva.activa = true;
    m_mesas << nueva;
    return int(m_mesas.size() - 1);
}

void DisenoMapaMesas::EliminarMesa()
{
    if (FichaMesa *m = seleccionada()) {
        m->activa = false;
    }
    m_manijas = false;
}

void DisenoMapaMesas::PonerMedida(Medida medida, double valor)
{
    FichaMesa *m = seleccionada();
    if (!m) {
        return;
    }
    // X is the left edge, which is held in posicionY, and Y the top edge, held in posicionX.
    // medida reads with the same crossing, so the two switches must change together.
    switch (medida) {
    case Medida::X:
        m->posicionY = valor;
        break;
    case Medida::Y:
        m->posicionX = valor;
        break;
    case Medida::Ancho:
        m->ancho = valor;
        break;
    case Medida::Alto:
        m->Alto = valor;
        break;
    }
}

double DisenoMapaMesas::medida(Medida medida) const
{
    const FichaMesa *m = seleccionada();
    if (!m) {
        return 0;
    }
    switch (medida) {
    case Medida::X:
        return m->posicionY;
    case Medida::Y:
        return m->posicionX;
    case Medida::Ancho:
        return m->ancho;
    case Medida::Alto:
        return m->Alto;
    }
    return 0;
}

void DisenoMapaMesas::SoltarManija(Manija manija, double x, double y)
{
    FichaMesa *m = seleccionada();
    if (!m) {
        return;
    }
    const double s = kLadoManija;
    // The pointer marks the handle's centre, so half its side is taken off to get its top-left
    // corner, which is held at 0 or above.
    const double hx = std::max(0.0, x - s / 2);
    const double hy = std::max(0.0, y - s / 2);
    const double L = m->posicionY;
    const double T = m->posicionX;
    const double W = m->ancho;
    const double H = m->Alto;
    // Each case starts from the present rectangle and sets only what its corner moves. With
    // ComTamDer released at 1850, 1650 on a table at 200, 200, hx is 1800 and hy 1600, giving a
    // width of 1600 and a height of 1400.
    double left = L, top = T, ancho = W, alto = H;
    switch (manija) {
    case Manija::ComTamIzq: // the bottom-right corner stays
        left = hx;
        ancho = (L + W) - hx;
        top = hy + s;
        alto = (T + H) - (hy + s);
        break;
    case Manija::ComTamDer: // the top-left corner stays
        ancho = hx - L;
        alto = hy - T;
        break;
    case Manija::ComTamArriba: // the left edge stays; the table moves with its top edge
        top = hy + s;
        ancho = hx - L;
        break;
    case Manija::ComTamAbajo: // the top edge stays; the table moves with its left edge
        left = hx + s;
        alto = hy - T;
        break;
    }
    m->posicionY = left;
    m->posicionX = top;
    m->ancho = ancho > 0 ? ancho : kLadoMinimo;
    m->Alto = alto > 0 ? alto : kLadoMinimo;
}

bool DisenoMapaMesas::GenerarCuadricula(const QString &filas, const QString &columnas,
                                        const QString &inicial)
{
    const std::optional<qint64> f = entero(filas);
    const std::optional<qint64> c = entero(columnas);
    const std::optional<qint64> primera = entero(inicial);
    // Tested before anything changes, so a refusal leaves the map intact. Deleted tables count
    // towards the limit because they still occupy an index: generating 100 tables twice uses 200
    // places.
    if (!f || !c || !primera || *f < 1 || *c < 1 || *primera < 0 ||
        m_mesas.size() + *f * *c > kMaximoMesas) {
        return false;
    }

    for (FichaMesa &m : m_mesas) {
        if (m.Zona == m_zona) {
            m.activa = false;
        }
    }
    const qint64 n = *f * *c;
    const double ancho = kAncho / double(*c);
    const double alto = kAlto / double(*f);
    // Division gives the row and the remainder the column. With 3 rows, 4 columns and a first name
    // of 10, each table is 2250 x 2500, and j = 5 is table "15" in row 1, column 1, at left 2250
    // and top 2500.
    for (qint64 j = 0; j < n; ++j) {
        FichaMesa m;
        m.idmesa = QString::number(*primera + j);
        m.Zona = qint16(m_zona);
        m.posicionY = double(j % *c) * ancho;
        m.posicionX = double(j / *c) * alto;
        m.ancho = ancho;
        m.Alto = alto;
        m.activa = true;
        m_mesas << m;
    }
    return true;
}

bool DisenoMapaMesas::Grabar(QString *motivo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_Zonas zonas;
    DAO_Mesas mesas;
    // Every statement runs: the first that fails dooms the transaction, and the commit says so.
    (void)zonas.LimpiarZonas();
    (void)mesas.LipiarMesas();
    // The zones must be written in list order: getZonas reads them back in that order, and each
    // table's Zona is a position in it.
    for (const FichaZona &z : std::as_const(m_zonas)) {
        (void)zonas.guardarZonas(z);
    }
    for (const FichaMesa &m : std::as_const(m_mesas)) {
        // Deleted tables are left out, so after reopening the map a table's index can be lower
        // than it is here.
        if (m.activa) {
            (void)mesas.guardarMesas(m);
        }
    }
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        if (motivo) {
            *motivo = texto;
        }
        return false;
    }
    // The start-up's zone list follows the map saved.
    setListaZonas(DAO_Zonas().getZonas());
    return true;
}
