// The ledger's history read by date: the kardex of one supply with its running balance and value,
// the count sheet, the shortages and surpluses, a supply's balance rows and its purchase cost at a
// date: the part of DAO_Inventar that reads movinv by date (its own file, so the catalogue's
// writers stay readable).
#include "DAO_Inventar.h"

#include "DAO_MovInv.h"
#include "ValorExistencias.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

const QString kDiferencias = QStringLiteral("(M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante')");

// The shortage and surplus rows under a condition, each with its group of the chart (the class
// of its code's first three characters): codigo, fecha, nombre, concepto, cantidad, CGrupo,
// Grupo and Unidad, by code.
Recordset diferenciasConGrupo(const QString &condicion, const Parametros &p)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT M.Codigo AS codigo, M.Fecha AS fecha, M.Nombre AS nombre, "
                       "M.Concepto AS concepto, M.Cantidad AS cantidad, P.Codigo AS CGrupo, "
                       "P.Nombre AS Grupo, M.Unidad AS Unidad FROM PUAB AS P INNER JOIN movinv "
                       "AS M ON P.Codigo = SUBSTR(M.Codigo, 1, 3) WHERE ") +
            condicion + QStringLiteral(" AND ") + kDiferencias +
            QStringLiteral(" ORDER BY M.Codigo, M.ID"),
        p);
}

} // namespace

bool DAO_Inventar::esFechaRegistro(QString &Fecha, const QString &insumo)
{
    const QDate dia = Utilidades::LeerFecha(Fecha);
    Fecha = Utilidades::FechaSql(Fecha);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha FROM RVENT WHERE Concepto = 'Registro Inventario' AND "
                       "NombreProducto = ? AND Fecha = ?"),
        {insumo, Utilidades::FechaIso(dia)});
    return rs.ok() && !rs.eof();
}

QString DAO_Inventar::MaxFechaRegistro()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT MAX(Fecha) AS fech FROM RVENT WHERE Concepto = 'Registro Inventario'"));
    const QDate fecha =
        rs.ok() && !rs.eof() ? Utilidades::LeerFecha(rs.Fields(QStringLiteral("fech"))) : QDate();
    return fecha.isValid() ? DAO_MovInv::fechaCorta(fecha) : QStringLiteral("01/01/1986");
}

Recordset DAO_Inventar::InventarioRegistrado(qint16 Filtro)
{
    const QString fecha = getFechaUltimoRegistroSaldo(Filtro);
    if (Filtro <= 0) {
        return ConexionBD().Query(
            QStringLiteral("SELECT Nombre AS NOMBRE, Cantidad AS CNT, Unidad AS PORCION FROM "
                           "movinv WHERE Fecha = ? AND Concepto = 'Registro Inventario' ORDER BY "
                           "Nombre"),
            {fecha});
    }
    return ConexionBD().Query(
        QStringLiteral("SELECT M.Nombre AS NOMBRE, M.Cantidad AS CNT, I.Medida AS PORCION FROM "
                       "movinv AS M INNER JOIN INSUMOS AS I ON I.Codigo = M.Codigo WHERE M.Fecha "
                       "= ? AND M.Concepto = 'Registro Inventario' AND I.Inventario = ? ORDER BY "
                       "M.Nombre"),
        {fecha, int(Filtro)});
}

Recordset DAO_Inventar::getInconsistencias(qint16 Mes, qint16 anio, const QString &Dia)
{
    Recordset rs;
    if (const QDate dia = Utilidades::LeerFecha(Dia); dia.isValid()) {
        rs = diferenciasConGrupo(QStringLiteral("M.Fecha = ?"), {Utilidades::FechaIso(dia)});
    } else {
        const QDate desde(anio, Mes, 1);
        rs = diferenciasConGrupo(
            QStringLiteral("M.Fecha >= ? AND M.Fecha < ?"),
            {Utilidades::FechaIso(desde),
             Utilidades::FechaIso(desde.isValid() ? desde.addMonths(1) : desde)});
    }
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error ") + rs.errorNumber() +
                                     QStringLiteral(" (") + rs.errorText() +
                                     QStringLiteral(") in procedure getInconsistencias of Módulo "
                                                    "de clase DAO_Inventar"),
                                 QString());
    }
    return rs;
}

Recordset DAO_Inventar::getFaltantesSobrantesRs()
{
    Recordset ultima = ConexionBD().Query(
        QStringLiteral("SELECT MAX(Fecha) AS fecha FROM movinv AS M WHERE ") + kDiferencias);
    const QDate fecha = ultima.ok() && !ultima.eof()
                            ? Utilidades::LeerFecha(ultima.Fields(QStringLiteral("fecha")))
                            : QDate();
    return diferenciasConGrupo(
        QStringLiteral("M.Fecha = ?"),
        {fecha.isValid() ? Utilidades::FechaIso(fecha) : QStringLiteral("2001-01-01")});
}

double DAO_Inventar::getCostoFecha(const QString &Codigo, const QString &Fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Costo FROM movinv WHERE Concepto = 'Compra' AND Fecha <= ? AND "
                       "Codigo = ? ORDER BY Fecha DESC, ID DESC LIMIT 1"),
        {Utilidades::FechaIso(Utilidades::LeerFecha(Fecha)), Codigo});
    if (!rs.ok() || rs.eof()) {
        return 0;
    }
    bool ok = false;
    const double costo = rs.Fields(QStringLiteral("Costo")).toDouble(&ok);
    return ok ? costo : 0.0;
}

Recordset DAO_Inventar::getSaldoFecha(const QString &Fecha, const QString &Codigo)
{
    // A, the supply's latest count strictly before the date; a supply never counted runs from
    // its first movement.
    const QString ancla = QStringLiteral(
        "COALESCE((SELECT MAX(A.Fecha) FROM movinv AS A WHERE A.Codigo = :codigo AND A.Concepto "
        "= 'Registro Inventario' AND A.Fecha < :fecha), '0000-00-00')");
    return ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Codigo, Nombre, Concepto, Cantidad FROM movinv AS M WHERE "
                       "(Concepto <> 'Registro Inventario' AND Concepto <> 'Faltante' AND "
                       "Concepto <> 'Sobrante') AND Fecha > ") +
            ancla +
            QStringLiteral(" AND Fecha <= :fecha AND Codigo = :codigo UNION ALL SELECT Fecha, "
                           "Codigo, Nombre, Concepto, Cantidad FROM movinv AS M WHERE Concepto = "
                           "'Registro Inventario' AND Codigo = :codigo AND Fecha = ") +
            ancla + QStringLiteral(" ORDER BY 3, 1"),
        {Nombrado(QStringLiteral("codigo"), Codigo),
         Nombrado(QStringLiteral("fecha"), Utilidades::FechaIso(Utilidades::LeerFecha(Fecha)))});
}

// ---- The kardex
// -----------------------------------------------------------------------------------

ListadoReporte DAO_Inventar::cargarKardex(const FichaInsumo &insumo, const QString &fecha,
                                          bool ocultarValores)
{
    // Anchor: the older of the two latest counts on or before the reference date.
    QString referencia = fecha;
    const qint32 numero = qint32(insumo.Codigo.trimmed().toLongLong());
    const QDate ancla = DAO_MovInv().getUltimosRegistros(numero, referencia).UInvF;
    const QString d = Utilidades::FechaIso(ancla);
    const Parametros p{d, insumo.Codigo};

    // The four kinds of row: 1 the anchoring count, 2 movements, 3 later counts, 4 shortages and
    // surpluses; by date, kind and row.
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT 1 AS identificador, Fecha, Concepto AS Detalle, Cantidad, Costo, ID FROM "
            "movinv WHERE Fecha = ? AND Codigo = ? AND Concepto = 'Registro Inventario' "
            "UNION ALL SELECT 2, Fecha, Detalle, Cantidad, Costo, ID FROM movinv WHERE Fecha > ? "
            "AND Codigo = ? AND Concepto <> 'Registro Inventario' AND Concepto <> 'Sobrante' AND "
            "Concepto <> 'Faltante' "
            "UNION ALL SELECT 3, Fecha, Concepto, Cantidad, Costo, ID FROM movinv WHERE Fecha > ? "
            "AND Codigo = ? AND Concepto = 'Registro Inventario' "
            "UNION ALL SELECT 4, Fecha, Concepto, Cantidad, Costo, ID FROM movinv WHERE Fecha > ? "
            "AND Codigo = ? AND (Concepto = 'Sobrante' OR Concepto = 'Faltante') "
            "ORDER BY 2, 1, 6"),
        p + p + p + p);

    // The walk: B the running balance, U the unit value it is worth at. A count resets B and
    // carries the unit cost the supply had when it was counted, which U takes (a count row
    // written with none keeps the U before it); a shortage or surplus changes neither and shows
    // its own quantity. The balance is valued as the inquiry and the close value it.
    using Clase = ListadoReporte::Clase;
    using Resalte = ListadoReporte::Resalte;
    ListadoReporte kardex;
    kardex.columnas = {{QStringLiteral("identificador"), Clase::Texto, 0, true},
                       {QStringLiteral("FECHA"), Clase::Fecha},
                       {QStringLiteral("Detalle"), Clase::Texto, ocultarValores ? 1.0 / 3 : 0.25},
                       {QStringLiteral("Entrada Cantidad"), Clase::Cantidad},
                       {QStringLiteral("Entrada Valor"), Clase::Dinero, 0, ocultarValores},
                       {QStringLiteral("Salida Cantidad"), Clase::Cantidad},
                       {QStringLiteral("Salida Valor"), Clase::Dinero, 0, ocultarValores},
                       {QStringLiteral("Saldo Cantidad"), Clase::Cantidad},
                       {QStringLiteral("Saldo Valor"), Clase::Dinero},
                       {QStringLiteral("id"), Clase::Texto, 0, true},
                       {QStringLiteral("PI"), Clase::Texto, 0, true}};
    kardex.fondo = Resalte::Movimiento;
    // A count's or a difference's entry and exit, and a difference's balance value, are the
    // zeros it was read with, written plainly ("0"): only a movement's values and a count's
    // balance are money.
    const int entradaValor = kardex.columna(QStringLiteral("Entrada Valor"));
    const int salidaValor = kardex.columna(QStringLiteral("Salida Valor"));
    const int saldoValor = kardex.columna(QStringLiteral("Saldo Valor"));
    const QHash<int, Clase> ceroConteo{{entradaValor, Clase::Texto}, {salidaValor, Clase::Texto}};
    QHash<int, Clase> ceroDiferencia = ceroConteo;
    ceroDiferencia.insert(saldoValor, Clase::Texto);
    double B = 0;
    double U = 0;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const int tipo = int(rs.entero(QStringLiteral("identificador")));
        const double q = rs.numero(QStringLiteral("Cantidad"));
        const double costo = rs.numero(QStringLiteral("Costo"));
        ListadoReporte::Fila fila{{tipo, Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha"))),
                                   rs.texto(QStringLiteral("Detalle"))}};
        if (tipo == 2) {
            // The row's cost is its unit cost: an exit is valued as an entry is.
            const double entrada = q > 0 ? costo * q : 0;
            const double salida = q < 0 ? costo * std::abs(q) : 0;
            B = Utilidades::RedondearCantidad(B + q);
            U = q != 0 ? std::abs((entrada + salida) / q) : 0;
            fila.valores << (q > 0 ? q : 0.0) << entrada << (q < 0 ? q : 0.0) << salida << B
                         << ValorExistencias::valor(B, U);
        } else if (tipo == 4) {
            fila.valores << 0.0 << 0.0 << 0.0 << 0.0 << q << 0.0;
            fila.resalte = Resalte::Diferencia;
            fila.clases = ceroDiferencia;
        } else {
            B = q;
            if (costo != 0) {
                U = costo;
            }
            fila.valores << 0.0 << 0.0 << 0.0 << 0.0 << B << ValorExistencias::valor(B, U);
            fila.resalte = Resalte::Conteo;
            fila.clases = ceroConteo;
        }
        fila.valores << rs.Fields(QStringLiteral("ID")) << (tipo == 4 ? 0.0 : q);
        kardex.filas << fila;
    }
    return kardex;
}
