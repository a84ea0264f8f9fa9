/*
 * Copies the rows of a query into memory and answers settings look-ups from that copy. The
 * constructor fills m_filas and an index from each folded name to its first row. Readers of a
 * single key go through that index or scan for a name and description together; readers of a
 * family filter by prefix and then sort by a number or a text taken from the row. Look-ups pass
 * their key to anotar, directly or through primera and conPrefijo.
 */
#include "TablaXX0100.h"

#include "FormatoFijo.h"
#include "Recordset.h"

#include <algorithm>
#include <limits>

namespace {

// A negative column is one the query did not select; it reads as a null string, just as a Null
// value does.
QString textoDe(const Recordset &rs, int fila, int columna)
{
    if (columna < 0) {
        return {};
    }
    const QVariant v = rs.value(fila, columna);
    return v.isNull() ? QString() : v.toString();
}

// Stricter than toInt, which also takes signs and surrounding spaces. The empty case needs its own
// test because all_of is true for an empty range.
bool soloDigitos(const QString &s)
{
    if (s.isEmpty()) {
        return false;
    }
    return std::all_of(s.cbegin(), s.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

TablaXX0100::TablaXX0100(const Recordset &rs)
{
    // A failed query leaves the table empty, so the readers fall back to their defaults.
    if (!rs.ok()) {
        return;
    }
    const int cNombre = rs.fieldIndex(QStringLiteral("NOMBRE"));
    const int cDescripcion = rs.fieldIndex(QStringLiteral("DESCRIPCION"));
    const int cVr = rs.fieldIndex(QStringLiteral("VR"));
    const int cVr2 = rs.fieldIndex(QStringLiteral("Vr2"));
    const int cVisible = rs.fieldIndex(QStringLiteral("VISIBLE"));
    const int cUsuario = rs.fieldIndex(QStringLiteral("Usuario"));
    const int cAcceso = rs.fieldIndex(QStringLiteral("acceso"));
    const int cImagen = rs.fieldIndex(QStringLiteral("Imagen"));
    const int cClase = rs.fieldIndex(QStringLiteral("Clase"));
    // Read by position, so the caller's recordset keeps its current row.
    const int n = rs.RecordCount();
    m_filas.reserve(n);
    for (int i = 0; i < n; ++i) {
        FilaXX0100 f;
        f.NOMBRE = textoDe(rs, i, cNombre);
        f.DESCRIPCION = textoDe(rs, i, cDescripcion);
        f.VR = textoDe(rs, i, cVr);
        // Kept as a variant, so getVr2 can still tell Null, text and number apart.
        if (cVr2 >= 0) {
            f.Vr2 = rs.value(i, cVr2);
        }
        if (cVisible >= 0) {
            const QVariant v = rs.value(i, cVisible);
            f.VISIBLE = !v.isNull() && v.toBool();
        }
        f.Usuario = textoDe(rs, i, cUsuario);
        f.acceso = textoDe(rs, i, cAcceso);
        if (cImagen >= 0) {
            f.Imagen = rs.value(i, cImagen).toByteArray();
        }
        if (cClase >= 0) {
            f.Clase = rs.value(i, cClase);
        }
        const QString clave = f.NOMBRE.toCaseFolded();
        // With duplicate names the first row read wins. The index is the size before the append
        // below, so this must run first.
        if (!m_primeraPorClave.contains(clave)) {
            m_primeraPorClave.insert(clave, int(m_filas.size()));
        }
        m_filas.append(std::move(f));
    }
}

bool TablaXX0100::mismaClave(const QString &a, const QString &b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

bool TablaXX0100::empiezaCon(const QString &texto, const QString &prefijo)
{
    return texto.toCaseFolded().startsWith(prefijo.toCaseFolded());
}

// For the key "Nota", the name "Nota 12" gives 12, while "Nota", "Nota 1a" and "Notas 1" are
// refused. Digits too large for an int are refused too, and *pieza is written only on success.
bool TablaXX0100::esPiezaDe(const QString &nombreFila, const QString &clave, int *pieza)
{
    const QString prefijo = clave + QLatin1Char(' ');
    if (nombreFila.size() <= prefijo.size() || !empiezaCon(nombreFila, prefijo)) {
        return false;
    }
    const QString numero = nombreFila.mid(prefijo.size());
    if (!soloDigitos(numero)) {
        return false;
    }
    bool ok = false;
    const int n = numero.toInt(&ok);
    if (!ok) {
        return false;
    }
    if (pieza) {
        *pieza = n;
    }
    return true;
}

// The pointer leads into m_filas, so it must not outlive this table.
const FilaXX0100 *TablaXX0100::primera(const QString &nombre) const
{
    anotar(nombre);
    const auto it = m_primeraPorClave.constFind(nombre.toCaseFolded());
    return it == m_primeraPorClave.constEnd() ? nullptr : &m_filas.at(*it);
}

QList<FilaXX0100> TablaXX0100::conPrefijo(const QString &prefijo) const
{
    anotar(prefijo + QLatin1Char('*'));
    QList<FilaXX0100> r;
    for (const FilaXX0100 &f : m_filas) {
        if (empiezaCon(f.NOMBRE, prefijo)) {
            r.append(f);
        }
    }
    return r;
}

QString TablaXX0100::getVariable(const QString &nombre) const
{
    const FilaXX0100 *f = primera(nombre);
    return f ? f->DESCRIPCION : QString();
}

namespace {
// Scans instead of using the index, since several rows may share a name and differ by description.
// An empty descripcion accepts the first row of that name; one made only of spaces is trimmed and
// matches only a row whose DESCRIPCION is empty. The result points into filas.
const FilaXX0100 *filaDeValor(const QList<FilaXX0100> &filas, const QString &nombre,
                              const QString &descripcion)
{
    const QString buscada = descripcion.trimmed();
    for (const FilaXX0100 &f : filas) {
        if (!TablaXX0100::mismaClave(f.NOMBRE, nombre)) {
            continue;
        }
        if (descripcion.isEmpty() || TablaXX0100::mismaClave(f.DESCRIPCION, buscada)) {
            return &f;
        }
    }
    return nullptr;
}
} // namespace

QString TablaXX0100::getValor(const QString &nombre, const QString &descripcion) const
{
    anotar(nombre);
    const FilaXX0100 *f = filaDeValor(m_filas, nombre, descripcion);
    return f ? f->VR : QString();
}

double TablaXX0100::getVr2(const QString &nombre, const QString &descripcion) const
{
    anotar(nombre);
    const FilaXX0100 *f = filaDeValor(m_filas, nombre, descripcion);
    // A missing row, a Null and an unreadable text all give 0, so a caller cannot tell them from a
    // stored zero.
    if (!f || f->Vr2.isNull()) {
        return 0;
    }
    if (f->Vr2.typeId() == QMetaType::QString) {
        return FormatoFijo::leerNumero(f->Vr2.toString()).value_or(0);
    }
    bool ok = false;
    const double v = f->Vr2.toDouble(&ok);
    return ok ? v : 0;
}

bool TablaXX0100::EsVisible(const QString &nombre) const
{
    const FilaXX0100 *f = primera(nombre);
    return f && f->VISIBLE;
}

// Scans m_filas itself, hence its own note of the family. Pieces are joined with nothing between
// them; a gap in the numbers is skipped, and two rows with the same number both count, in the
// order read.
QString TablaXX0100::getLongVariable(const QString &clave) const
{
    anotar(clave + QStringLiteral(" *"));
    QList<QPair<int, QString>> piezas;
    for (const FilaXX0100 &f : m_filas) {
        int n = 0;
        if (esPiezaDe(f.NOMBRE, clave, &n)) {
            piezas.append({n, f.DESCRIPCION});
        }
    }
    // Sorting by number puts piece 10 after piece 9, where sorting by name would put it after
    // piece 1.
    std::stable_sort(piezas.begin(), piezas.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QString texto;
    for (const auto &p : piezas) {
        texto += p.second;
    }
    return texto;
}

QStringList TablaXX0100::getListaPrecios() const
{
    static const QString prefijo = QStringLiteral("Precio");
    auto nombrePorDefecto = [](int i) {
        return i == 0 ? QStringLiteral("Precio Base") : QStringLiteral("Precio %1").arg(i);
    };
    QStringList nombres(6);
    bool alguna = false;
    for (const FilaXX0100 &f : conPrefijo(prefijo)) {
        // Trimming makes "Precio3" and "Precio 3" name the same slot; "Precio" alone or with a
        // word after it is skipped below.
        const QString sufijo = f.NOMBRE.mid(prefijo.size()).trimmed();
        if (!soloDigitos(sufijo)) {
            continue;
        }
        const int i = sufijo.toInt();
        // The first row for a slot keeps it. A filled slot is never empty, because an empty
        // description is replaced by the default name, so isEmpty means still free.
        if (i < 0 || i >= nombres.size() || !nombres.at(i).isEmpty()) {
            continue;
        }
        nombres[i] = f.DESCRIPCION.isEmpty() ? nombrePorDefecto(i) : f.DESCRIPCION;
        alguna = true;
    }
    // Defaults apply only when no slot was filled: "Precio Base", then "Precio 1" to "Precio 4",
    // with the sixth left empty. One stored name is enough to leave the other slots empty.
    if (!alguna) {
        for (int i = 0; i < 5; ++i) {
            nombres[i] = nombrePorDefecto(i);
        }
        nombres[5].clear();
    }
    return nombres;
}

namespace {
// The rows of a family numbered after its prefix, in the order of their numbers; rows whose
// suffix is no number come last (with the number -1), in the order read.
QList<QPair<int, FilaXX0100>> numeradas(const QList<FilaXX0100> &filas, const QString &prefijo)
{
    QList<QPair<int, FilaXX0100>> r;
    for (const FilaXX0100 &f : filas) {
        const QString sufijo = f.NOMBRE.mid(prefijo.size()).trimmed();
        // Digits that overflow an int also end up as -1, among the rows without a number.
        bool ok = soloDigitos(sufijo);
        const int n = ok ? sufijo.toInt(&ok) : -1;
        r.append({ok ? n : -1, f});
    }
    std::stable_sort(r.begin(), r.end(), [](const auto &a, const auto &b) {
        // A plain comparison would put -1 first; with this test 10, -1, 2 come out as 2, 10, -1.
        if ((a.first < 0) != (b.first < 0)) {
            return b.first < 0;
        }
        return a.first < b.first;
    });
    return r;
}
} // namespace

QStringList TablaXX0100::getConceptosCortesias() const
{
    static const QString prefijo = QStringLiteral("Cortesia");
    QStringList r;
    for (const auto &f : numeradas(conPrefijo(prefijo), prefijo)) {
        r << f.second.DESCRIPCION;
    }
    if (r.isEmpty()) {
        r << QStringLiteral("Cortesia") << QStringLiteral("Consumo Administrativo")
          << QStringLiteral("Consumo Empleados");
    }
    return r;
}

QList<QPair<int, QString>> TablaXX0100::getListasInventario() const
{
    static const QString prefijo = QStringLiteral("Inventario");
    QList<QPair<int, QString>> r;
    for (const auto &f : numeradas(conPrefijo(prefijo), prefijo)) {
        // Rows without a usable number are dropped, as the number is part of the result.
        if (f.first >= 0) {
            r.append({f.first, f.second.DESCRIPCION});
        }
    }
    return r;
}

QList<MedioPago> TablaXX0100::getMediosPago(bool soloVisibles) const
{
    struct Ordenado {
        double codigo;
        MedioPago medio;
    };
    QList<Ordenado> lista;
    for (const FilaXX0100 &f : conPrefijo(QStringLiteral("Medios de Pago"))) {
        if (soloVisibles && !f.VISIBLE) {
            continue;
        }
        MedioPago m;
        m.Nombre = f.NOMBRE;
        m.descripcion = f.DESCRIPCION;
        m.visible = f.VISIBLE;
        m.Vr = f.VR;
        m.Vr2 = f.Vr2.isNull() ? 0 : FormatoFijo::leerNumero(f.Vr2.toString()).value_or(0);
        m.Usuario = f.Usuario;
        m.Imagen = f.Imagen;
        m.acceso = f.acceso;
        m.claseGuardada = MediosPago::claseGuardada(f.Clase);
        // A code that is not a number goes after every numbered means.
        const double codigo =
            FormatoFijo::leerNumero(f.VR).value_or(std::numeric_limits<double>::infinity());
        lista.append({codigo, m});
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Ordenado &a, const Ordenado &b) { return a.codigo < b.codigo; });
    QList<MedioPago> r;
    for (const Ordenado &o : lista) {
        r.append(o.medio);
    }
    // Also reached when rows exist but soloVisibles removed them all, so the list always has a
    // first element.
    if (r.isEmpty()) {
        r.append(MedioPago{});
    }
    return r;
}

QList<FilaImpresoraArea> TablaXX0100::filasImpresoras() const
{
    QList<FilaImpresoraArea> r;
    for (const FilaXX0100 &f : conPrefijo(QStringLiteral("IMPRIME"))) {
        // Drops the seven letters of the prefix and the one character after them: "IMPRIME COCINA"
        // gives "COCINA".
        r.append({f.NOMBRE.mid(8), f.DESCRIPCION, f.VR});
    }
    // Rows with the same description, ignoring case, stay in the order read.
    std::stable_sort(r.begin(), r.end(),
                     [](const FilaImpresoraArea &a, const FilaImpresoraArea &b) {
                         return a.DESCRIPCION.toCaseFolded() < b.DESCRIPCION.toCaseFolded();
                     });
    return r;
}
