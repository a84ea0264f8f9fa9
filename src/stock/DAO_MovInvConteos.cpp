// The count of a whole list at once. registrarInventario reads and writes about twenty times for
// each supply; a list of 500, each base supply registered twice, made the count window's save
// take ten seconds on a server. Here every read is made once for the whole list and the rows go
// in together, while the result stays the one of registering the supplies one after the other:
// the same rows, ids and outbox rows, in the same order.
#include "DAO_MovInv.h"

#include "ConceptoMovimiento.h"
#include "DAO_Inventar.h"
#include "EscrituraInsumos.h"
#include "LibroMovInv.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Resultado = DAO_MovInv::ConteoEnBloque;

// Statements naming many codes or ids take them in parts of this size, well inside the number of
// values every engine binds in one statement.
constexpr qsizetype kTramo = 200;
// The new ledger rows of one insert on SQLite.
constexpr qsizetype kFilasSqlite = 20;

// The ledger concepts a count writes.
const QString kConceptosDeConteo = QStringLiteral("'Registro Inventario', 'Faltante', 'Sobrante'");

QString marcas(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

// A row read or written: which recordset holds it and where.
struct Lugar {
    int lectura = -1;
    int fila = -1;
};

// A count or difference row of a supply as a registration finds it: stored before the count
// (existente) or written by an earlier registration of this same count (its index among the
// new rows).
struct Pieza {
    bool existente = true;
    int indice = 0;
};

// One outbox row, in the order the registrations queue them.
struct EnCola {
    enum Tipo { Existente, Nueva, Insumo } tipo;
    int indice;
    QString funcion;
};

struct EstadoInsumo {
    QList<Pieza> conteos;     // by id, the newest last
    QList<Pieza> diferencias; // the same
};

// The latest count of a supply before or after the day of the count, with the sum of its
// movements after it; and the sum of its movements after the day of the count.
struct Anterior {
    std::optional<QDate> fecha;
    double cantidad = 0;
    double movimientos = 0;    // after fecha, or after 1 January of the clock's year without one
    double movimientosDia = 0; // after the day of the count
};

// A stored date that reads back as exactly that date: the balance compares stored dates with
// the written one, so any other form is left to the one-by-one registration.
bool fechaLimpia(const QVariant &v)
{
    const QDate d = Utilidades::LeerFecha(v);
    return d.isValid() &&
           (v.typeId() == QMetaType::QDate || v.toString() == d.toString(Qt::ISODate));
}

// One count of a list on its way in, taken step by step: each supply with its one quantity, the
// reads every registration would make (the supplies, the day's counts and differences, the counts
// of other days), the registrations one after the other in memory, then the writes and the outbox
// rows. A reading step answers Registrado to go on, NoAplica when the count cannot be taken as a
// whole, Fallida when a statement failed; a writing step answers false when one failed.
struct ConteoDeLista {
    explicit ConteoDeLista(const QList<DAO_MovInv::Conteo> &lista) : conteos(lista) {}

    Resultado registrar();

    // Each supply once, with the one quantity it is counted at: false when one is counted at two.
    bool unaCantidadPorInsumo();
    // The supplies, as each registration loads its own.
    Resultado leerInsumos();
    // The day's counts and differences of those supplies, oldest first.
    Resultado leerConteosDelDia();
    // The latest count of each supply on another day, and its movements after that count and
    // after the day of the count: what its balance is once the day's counts are gone.
    Resultado leerConteosAnteriores();
    // The registrations one after the other, in memory: what each removes, writes and queues.
    void registrarEnMemoria();
    // The writes: the day's rows that the registrations removed, the new rows in their order
    // (each id as it would have been), then those of them that a later registration removed.
    bool escribirMovimientos();
    bool borrar(const QList<qint64> &ids);
    // Each supply's row as its last registration leaves it, its preparation row and the audit.
    bool actualizarInsumos();
    // The supplies as their registrations queue them, then the outbox rows in their order.
    bool encolarFilas();

    // Reads the codes in parts of kTramo, each part handed to leer; false when one failed.
    template <typename Leer> bool porTramos(const Leer &leer) const
    {
        for (qsizetype i = 0; i < codigos.size(); i += kTramo) {
            if (!leer(codigos.mid(i, kTramo))) {
                return false;
            }
        }
        return true;
    }
    static Parametros parametros(const QStringList &l) { return Parametros(l.cbegin(), l.cend()); }

    const QList<DAO_MovInv::Conteo> &conteos;
    clsConnAdmin &db = ConexionBD();
    const QDate dia = cfg().FechaTrabajo.addDays(-1);
    const QString diaIso = dia.toString(Qt::ISODate);

    QStringList codigos;
    QHash<QString, double> contado;
    QSet<QString> pedidos;
    QHash<QString, int> posicion;
    QList<Recordset> lecturas;
    QHash<QString, FichaInsumo> fichas;
    QHash<QString, EstadoInsumo> estado;
    QList<Lugar> existentes;
    QList<qint64> idExistentes;
    QHash<QString, Anterior> anteriores;
    QList<Parametros> nuevas;
    QList<qint64> existentesBorradas;
    QList<int> nuevasBorradas;
    QList<EnCola> cola;
    QList<DAO_Correcciones::Registro> auditoria;
    QList<Lugar> escritas;
    QList<qint64> idNuevas;
};

Resultado ConteoDeLista::registrar()
{
    if (!unaCantidadPorInsumo()) {
        return Resultado::NoAplica;
    }
    Resultado leido = leerInsumos();
    if (leido == Resultado::Registrado) {
        leido = leerConteosDelDia();
    }
    if (leido == Resultado::Registrado) {
        leido = leerConteosAnteriores();
    }
    if (leido != Resultado::Registrado) {
        return leido;
    }
    registrarEnMemoria();
    return escribirMovimientos() && actualizarInsumos() && encolarFilas() ? Resultado::Registrado
                                                                          : Resultado::Fallida;
}

bool ConteoDeLista::unaCantidadPorInsumo()
{
    for (const DAO_MovInv::Conteo &c : conteos) {
        const double q = Utilidades::RedondearCantidad(c.cantidad);
        const auto it = contado.constFind(c.codigo);
        if (it == contado.cend()) {
            codigos << c.codigo;
            contado.insert(c.codigo, q);
        } else if (*it != q) {
            return false;
        }
    }
    pedidos = QSet<QString>(codigos.cbegin(), codigos.cend());
    for (int i = 0; i < codigos.size(); ++i) {
        posicion.insert(codigos.at(i), i);
    }
    return true;
}

Resultado ConteoDeLista::leerInsumos()
{
    bool aplica = true;
    if (!porTramos([&](const QStringList &parte) {
            Recordset rs = db.Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (") +
                                        marcas(parte.size()) + QLatin1Char(')'),
                                    parametros(parte));
            if (!rs.ok()) {
                return false;
            }
            for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
                const QString codigo = rs.texto(QStringLiteral("Codigo"));
                FichaInsumo f = DAO_Inventar::fichaDeFila(rs);
                // A supply without a name is refused by name by the one-by-one registration.
                if (!pedidos.contains(codigo) || fichas.contains(codigo) || f.Nombre.isEmpty()) {
                    aplica = false;
                }
                f.Codigo = codigo;
                fichas.insert(codigo, f);
            }
            return true;
        })) {
        return Resultado::Fallida;
    }
    return aplica && fichas.size() == codigos.size() ? Resultado::Registrado : Resultado::NoAplica;
}

Resultado ConteoDeLista::leerConteosDelDia()
{
    bool aplica = true;
    if (!porTramos([&](const QStringList &parte) {
            Recordset rs =
                db.Query(QStringLiteral("SELECT * FROM movinv WHERE Fecha = ? AND Concepto IN (") +
                             kConceptosDeConteo + QStringLiteral(") AND Codigo IN (") +
                             marcas(parte.size()) + QStringLiteral(") ORDER BY ID"),
                         Parametros{diaIso} + parametros(parte));
            if (!rs.ok()) {
                return false;
            }
            int fila = 0;
            for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++fila) {
                const QString codigo = rs.texto(QStringLiteral("Codigo"));
                const QString concepto = rs.texto(QStringLiteral("Concepto"));
                const Pieza p{true, int(existentes.size())};
                existentes << Lugar{int(lecturas.size()), fila};
                idExistentes << rs.entero(QStringLiteral("ID"));
                if (!pedidos.contains(codigo)) {
                    aplica = false;
                } else if (concepto == ConceptoMovimiento::RegistroInventario) {
                    estado[codigo].conteos << p;
                } else if (concepto == ConceptoMovimiento::Faltante ||
                           concepto == ConceptoMovimiento::Sobrante) {
                    estado[codigo].diferencias << p;
                } else {
                    aplica = false;
                }
            }
            lecturas << rs;
            return true;
        })) {
        return Resultado::Fallida;
    }
    return aplica ? Resultado::Registrado : Resultado::NoAplica;
}

Resultado ConteoDeLista::leerConteosAnteriores()
{
    const QString primeroDelAno =
        QDate(platform::Clock::now().date().year(), 1, 1).toString(Qt::ISODate);
    const QString ultimo = QStringLiteral(
        "FROM movinv c WHERE c.Codigo = I.Codigo AND c.Concepto = 'Registro Inventario' AND "
        "c.Fecha <> ? ORDER BY c.Fecha DESC, c.ID DESC LIMIT 1");
    bool aplica = true;
    if (!porTramos([&](const QStringList &parte) {
            Recordset rs = db.Query(
                QStringLiteral(
                    "SELECT A.Codigo, A.Fecha, A.Cantidad, "
                    "(SELECT SUM(mv.Cantidad) FROM movinv mv WHERE mv.Codigo = A.Codigo AND "
                    "mv.Fecha > COALESCE(A.Fecha, ?) AND mv.Concepto NOT IN (%1)) AS Movimientos, "
                    "(SELECT SUM(mv.Cantidad) FROM movinv mv WHERE mv.Codigo = A.Codigo AND "
                    "mv.Fecha > ? AND mv.Concepto NOT IN (%1)) AS MovimientosDia "
                    "FROM (SELECT I.Codigo, (SELECT c.Fecha %2) AS Fecha, "
                    "(SELECT c.Cantidad %2) AS Cantidad FROM INSUMOS I WHERE I.Codigo IN (%3)) A")
                    .arg(kConceptosDeConteo, ultimo, marcas(parte.size())),
                Parametros{primeroDelAno, diaIso, diaIso, diaIso} + parametros(parte));
            if (!rs.ok()) {
                return false;
            }
            for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
                Anterior a;
                const QVariant fecha = rs.Fields(QStringLiteral("Fecha"));
                if (!fecha.isNull()) {
                    if (!fechaLimpia(fecha)) {
                        aplica = false;
                    }
                    a.fecha = Utilidades::LeerFecha(fecha);
                    a.cantidad = rs.numero(QStringLiteral("Cantidad"));
                }
                a.movimientos = rs.numero(QStringLiteral("Movimientos"));
                a.movimientosDia = rs.numero(QStringLiteral("MovimientosDia"));
                anteriores.insert(rs.texto(QStringLiteral("Codigo")), a);
            }
            return true;
        })) {
        return Resultado::Fallida;
    }
    return aplica && anteriores.size() == codigos.size() ? Resultado::Registrado
                                                         : Resultado::NoAplica;
}

void ConteoDeLista::registrarEnMemoria()
{
    const QString usuario = DAO_Correcciones::nombreUsuarioActual();
    const QString detalleConteo = QStringLiteral("Realizado ") +
                                  DAO_MovInv::fechaCorta(cfg().FechaTrabajo) +
                                  QStringLiteral(" a las  ");
    const QString detalleDiferencia =
        QStringLiteral("Diferencias Inventario ") + DAO_MovInv::fechaCorta(dia);
    QSet<QString> registrados;
    for (const DAO_MovInv::Conteo &c : conteos) {
        EstadoInsumo &e = estado[c.codigo];
        FichaInsumo insumo = fichas.value(c.codigo);
        // A supply registered a moment ago is loaded again as that registration stored it.
        if (registrados.contains(c.codigo)) {
            insumo.Nombre = insumo.Nombre.toUpper();
        }
        registrados.insert(c.codigo);

        for (QList<Pieza> *piezas : {&e.conteos, &e.diferencias}) {
            if (piezas->isEmpty()) {
                continue;
            }
            const Pieza p = piezas->takeLast();
            cola << EnCola{p.existente ? EnCola::Existente : EnCola::Nueva, p.indice,
                           QStringLiteral("E")};
            if (p.existente) {
                existentesBorradas << idExistentes.at(p.indice);
            } else {
                nuevasBorradas << p.indice;
            }
        }

        // The count put back on the supply, and from it the book balance.
        const Anterior &a = anteriores[c.codigo];
        double previo = 0;
        double movimientos = a.movimientos;
        if (a.fecha && *a.fecha > dia) {
            previo = a.cantidad;
        } else if (!e.conteos.isEmpty()) {
            const Pieza p = e.conteos.last();
            if (p.existente) {
                Recordset &rs = lecturas[existentes.at(p.indice).lectura];
                rs.Move(existentes.at(p.indice).fila);
                previo = rs.numero(QStringLiteral("Cantidad"));
            } else {
                previo = nuevas.at(p.indice).at(4).toDouble();
            }
            movimientos = a.movimientosDia;
        } else if (a.fecha) {
            previo = a.cantidad;
        }
        previo = Utilidades::RedondearCantidad(previo);
        // Codes of four characters or fewer are classes: the balances leave them out.
        const double saldo =
            c.codigo.size() > 4 ? Utilidades::RedondearCantidad(previo + movimientos) : previo;

        const double q = contado.value(c.codigo);
        const QString hora = Utilidades::Ahora();
        // As one by one: the count carries the supply's unit cost, a difference none.
        const auto fila = [&](const QString &concepto, double cantidad, const QString &detalle,
                              const QVariant &costo = {}) {
            cola << EnCola{EnCola::Nueva, int(nuevas.size()), QStringLiteral("A")};
            nuevas << Parametros{c.codigo,      insumo.Nombre, concepto,
                                 diaIso,        cantidad,      detalle,
                                 usuario,       hora,          QString::number(insumo.Inventario),
                                 insumo.Medida, costo};
        };
        e.conteos << Pieza{false, int(nuevas.size())};
        fila(ConceptoMovimiento::RegistroInventario, q, detalleConteo + hora, insumo.Costo);
        cola << EnCola{EnCola::Insumo, posicion.value(c.codigo), QStringLiteral("A")};
        auditoria << DAO_Correcciones::Registro{c.codigo + QStringLiteral(" - ") + insumo.Nombre,
                                                QStringLiteral("Modificacion Inusmo"),
                                                QStringLiteral("Insumos"),
                                                1,
                                                QStringLiteral("0"),
                                                QStringLiteral("0")};
        const double diferencia = Utilidades::RedondearCantidad(saldo - q);
        if (diferencia != 0) {
            e.diferencias << Pieza{false, int(nuevas.size())};
            fila(diferencia > 0 ? ConceptoMovimiento::Faltante : ConceptoMovimiento::Sobrante,
                 std::abs(diferencia), detalleDiferencia);
        }
    }
}

bool ConteoDeLista::borrar(const QList<qint64> &ids)
{
    for (qsizetype i = 0; i < ids.size(); i += kTramo) {
        const QList<qint64> parte = ids.mid(i, kTramo);
        Parametros p;
        for (qint64 id : parte) {
            p << id;
        }
        if (LibroMovInv::borrar(LibroMovInv::Tabla::Historial,
                                QStringLiteral("ID IN (") + marcas(parte.size()) + QLatin1Char(')'),
                                p) != parte.size()) {
            return false;
        }
    }
    return true;
}

bool ConteoDeLista::escribirMovimientos()
{
    if (!borrar(existentesBorradas)) {
        return false;
    }
    escritas.resize(nuevas.size());
    idNuevas.resize(nuevas.size());
    // A server is paid a round trip a statement; SQLite pays for the values of one statement
    // by the square of their number, and nothing for a round trip.
    const qsizetype filasPorInsercion = db.isPostgres() ? kTramo : kFilasSqlite;
    for (qsizetype i = 0; i < nuevas.size(); i += filasPorInsercion) {
        const qsizetype n = std::min(filasPorInsercion, nuevas.size() - i);
        Parametros valores;
        for (qsizetype j = i; j < i + n; ++j) {
            valores += nuevas.at(j);
        }
        Recordset rs = LibroMovInv::insertar(
            LibroMovInv::Tabla::Historial,
            QStringLiteral("Codigo, Nombre, Concepto, Fecha, Cantidad, Detalle, Usuario, Hora, "
                           "Control, Unidad, Costo"),
            QStringList(n, QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                .join(QLatin1Char(',')),
            valores);
        if (!rs.ok() || rs.RecordCount() != n) {
            return false;
        }
        // The rows of one insert are numbered in the order of its values.
        QList<QPair<qint64, int>> porId;
        int fila = 0;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++fila) {
            porId << qMakePair(rs.entero(QStringLiteral("ID")), fila);
        }
        std::sort(porId.begin(), porId.end());
        for (qsizetype j = 0; j < n; ++j) {
            escritas[i + j] = Lugar{int(lecturas.size()), porId.at(j).second};
            idNuevas[i + j] = porId.at(j).first;
        }
        lecturas << rs;
    }
    QList<qint64> idsBorradas;
    for (int indice : nuevasBorradas) {
        idsBorradas << idNuevas.at(indice);
    }
    return borrar(idsBorradas);
}

bool ConteoDeLista::actualizarInsumos()
{
    DAO_Inventar inventario;
    for (const QString &codigo : codigos) {
        FichaInsumo f = fichas.value(codigo);
        f.UInvC = contado.value(codigo);
        f.UInvF = dia;
        if (!inventario.actualizarFila(f, EscrituraInsumos::Aviso::Local)) {
            return false;
        }
    }
    QSet<QString> preparadas;
    if (!porTramos([&](const QStringList &parte) {
            Recordset rs =
                db.Query(QStringLiteral("SELECT Codigo FROM PREPARACIONES WHERE Codigo IN (") +
                             marcas(parte.size()) + QLatin1Char(')'),
                         parametros(parte));
            for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
                preparadas.insert(rs.texto(QStringLiteral("Codigo")));
            }
            return rs.ok();
        })) {
        return false;
    }
    QList<Parametros> preparaciones;
    for (const QString &codigo : codigos) {
        if (!preparadas.contains(codigo)) {
            preparaciones << Parametros{codigo};
        }
    }
    if (!preparaciones.isEmpty() &&
        !db.insertarFilas(QStringLiteral("INSERT INTO PREPARACIONES (Codigo) VALUES "),
                          QStringLiteral("(?)"), preparaciones)) {
        return false;
    }
    return DAO_Correcciones().registrarVarios(auditoria);
}

bool ConteoDeLista::encolarFilas()
{
    QHash<QString, Lugar> insumos;
    if (!porTramos([&](const QStringList &parte) {
            Recordset rs = db.Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (") +
                                        marcas(parte.size()) + QLatin1Char(')'),
                                    parametros(parte));
            if (!rs.ok()) {
                return false;
            }
            int fila = 0;
            for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++fila) {
                insumos.insert(rs.texto(QStringLiteral("Codigo")),
                               Lugar{int(lecturas.size()), fila});
            }
            lecturas << rs;
            return true;
        })) {
        return false;
    }
    if (insumos.size() != codigos.size()) {
        return false;
    }

    QList<QVariantList> filasCola;
    filasCola.reserve(cola.size());
    for (const EnCola &e : cola) {
        const Lugar l = e.tipo == EnCola::Existente ? existentes.at(e.indice)
                        : e.tipo == EnCola::Nueva   ? escritas.at(e.indice)
                                                    : insumos.value(codigos.at(e.indice));
        Recordset &rs = lecturas[l.lectura];
        rs.Move(l.fila);
        filasCola << (e.tipo == EnCola::Insumo ? EscrituraInsumos::filaDeAviso(rs, e.funcion)
                                               : LibroMovInv::filaDeAviso(rs, e.funcion));
    }
    return DAO_Comunicaciones().insertarFilasDeDatos(filasCola);
}

} // namespace

DAO_MovInv::ConteoEnBloque DAO_MovInv::registrarInventarios(const QList<Conteo> &conteos)
{
    if (conteos.isEmpty()) {
        return Resultado::Registrado;
    }
    return ConteoDeLista(conteos).registrar();
}
