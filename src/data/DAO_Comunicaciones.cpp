/*
 * Builds rows of COMUNICACIONES from recordsets or single values and writes them. Data rows are
 * laid out by valoresFila and written in bulk by insertar, whereas e-mail and service requests go
 * out as single INSERT commands. The methods that send whole tables or dates run or receive a
 * query, then pass it to registrarLista, which adds a copy chosen from the configuration, or
 * straight to insertarComunicaciones. The public insert methods check the recordset first, because
 * the private writers beneath them assume a good one. Work that needs several inserts is wrapped
 * in one Transaccion.
 */
#include "DAO_Comunicaciones.h"

#include "Configuracion.h"
#include "FormatoFijo.h"
#include "Recordset.h"
#include "Transaccion.h"
#include "clsConnAdmin.h"

#include <algorithm>

// The SQL in setEmail and limpiarComunicaciones spells this address out as a literal, so a change
// here has to be made there too.
const QString DAO_Comunicaciones::kServidorCentral = QStringLiteral("000000000000000");

namespace {

// The leading comma lets the result follow a fixed column list: 2 gives ", Campo1, Campo2", and 0
// gives nothing, which leaves the statement valid.
QString columnasCampo(int n)
{
    QString columnas;
    for (int i = 1; i <= n; ++i) {
        columnas += QStringLiteral(", Campo%1").arg(i);
    }
    return columnas;
}

// Must be called with the same n as columnasCampo, so that columns and parameter marks pair up.
QString marcas(int n)
{
    QString m;
    for (int i = 0; i < n; ++i) {
        m += QStringLiteral(", ?");
    }
    return m;
}

bool esCodigo(qint16 tabla, std::initializer_list<int> codigos)
{
    return std::find(codigos.begin(), codigos.end(), int(tabla)) != codigos.end();
}

} // namespace

QString DAO_Comunicaciones::remitente()
{
    return cfg().cfgClaveInstalacion + cfg().cfgCodigoSucursalesYAgencias;
}

namespace {

// The outbox row of the recordset's current row: a data row, the table's code, sender, receiver
// and function, then each field in its fixed text form.
Parametros valoresFila(const Recordset &rs, qint16 tabla, const QString &origen,
                       const QString &destino, const QString &Funcion)
{
    const int n = rs.FieldCount();
    // These five values stand in the order of the fixed columns in insertar; changing one list
    // without the other would put values in the wrong columns.
    Parametros valores{2, int(tabla), origen, destino, Funcion};
    valores.reserve(n + 5);
    for (int i = 0; i < n; ++i) {
        valores << FormatoFijo::texto(rs.Fields(i));
    }
    return valores;
}

// Each row must hold campos + 5 values, the five fixed ones first.
bool insertar(int campos, const QList<Parametros> &filas)
{
    QStringList columnas{QStringLiteral("Servicio"), QStringLiteral("Tabla"),
                         QStringLiteral("Origen"), QStringLiteral("Destino"),
                         QStringLiteral("Funcion")};
    for (int i = 1; i <= campos; ++i) {
        columnas << QStringLiteral("Campo%1").arg(i);
    }
    return ConexionBD().copiarFilas(QStringLiteral("COMUNICACIONES"), columnas, filas);
}

} // namespace

bool DAO_Comunicaciones::escribirFila(const Recordset &rs, qint16 tabla, const QString &Funcion,
                                      const QString &destino)
{
    return insertar(rs.FieldCount(), {valoresFila(rs, tabla, remitente(), destino, Funcion)});
}

bool DAO_Comunicaciones::escribirFilas(Recordset &rs, qint16 tabla, const QString &Funcion,
                                       const QString &destino)
{
    const QString origen = remitente();
    QList<Parametros> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        filas << valoresFila(rs, tabla, origen, destino, Funcion);
    }
    // The loop leaves the cursor past the end; callers are promised the first row.
    rs.MoveFirst();
    return insertar(rs.FieldCount(), filas);
}

Parametros DAO_Comunicaciones::filaDeDatos(const Recordset &rs, qint16 tabla,
                                           const QString &Funcion, const QString &destino)
{
    return valoresFila(rs, tabla, remitente(), destino, Funcion);
}

// Rows of different tables share one write, so they need one width. With rows of 8 and 6 values,
// ancho is 8, the shorter row gets two Null values at its end, and insertar is told 3 fields. An
// empty list counts as done.
bool DAO_Comunicaciones::insertarFilasDeDatos(const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    // Five columns come before the fields.
    qsizetype ancho = 0;
    for (const Parametros &f : filas) {
        ancho = std::max(ancho, f.size());
    }
    QList<Parametros> iguales = filas;
    for (Parametros &f : iguales) {
        while (f.size() < ancho) {
            f << QVariant();
        }
    }
    return insertar(int(ancho) - 5, iguales);
}

bool DAO_Comunicaciones::insertarComunicacion(const Recordset &rs, qint16 tabla,
                                              const QString &Funcion, const QString &destino)
{
    // A failed recordset is a failure, while no destination or no current row means there is
    // nothing to queue; the order of the two checks keeps those answers apart.
    if (!rs.ok()) {
        return false;
    }
    if (destino.isEmpty() || rs.eof() || rs.bof()) {
        return true;
    }
    return escribirFila(rs, tabla, Funcion, destino);
}

bool DAO_Comunicaciones::insertarComunicaciones(Recordset &rs, qint16 tabla, const QString &Funcion,
                                                const QString &destino)
{
    if (!rs.ok()) {
        return false;
    }
    if (destino.isEmpty() || rs.RecordCount() == 0) {
        return true;
    }
    // The answer is that of the commit, which also covers the case where a caller has several of
    // these calls inside a transaction of its own.
    Transaccion t(ConexionBD());
    escribirFilas(rs, tabla, Funcion, destino);
    return t.commit();
}

bool DAO_Comunicaciones::insertarComunicaciones(Recordset &rs, qint16 tabla, const QString &Funcion,
                                                const QStringList &destinos)
{
    if (!rs.ok()) {
        return false;
    }
    const QString origen = remitente();
    QList<Parametros> filas;
    // Rows form the outer loop: two rows to destinations A, empty and B are queued as row 1 to A,
    // row 1 to B, row 2 to A, row 2 to B. They go out in a single insertar call.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        for (const QString &destino : destinos) {
            if (!destino.isEmpty()) {
                filas << valoresFila(rs, tabla, origen, destino, Funcion);
            }
        }
    }
    rs.MoveFirst();
    return insertar(rs.FieldCount(), filas);
}

bool DAO_Comunicaciones::insertarComunicaciones(Recordset &rs, qint16 tabla, const QString &Funcion,
                                                const QList<QStringList> &destinos)
{
    if (!rs.ok()) {
        return false;
    }
    const QString origen = remitente();
    QList<Parametros> filas;
    qsizetype i = 0;
    // i has to advance together with the cursor, since it pairs each row with its own
    // destinations. value(i) gives an empty list past the end, so a row without an entry is queued
    // to nobody.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i) {
        for (const QString &destino : destinos.value(i)) {
            if (!destino.isEmpty()) {
                filas << valoresFila(rs, tabla, origen, destino, Funcion);
            }
        }
    }
    rs.MoveFirst();
    return insertar(rs.FieldCount(), filas);
}

bool DAO_Comunicaciones::replicarSucursales(const Recordset &rs, qint16 tabla,
                                            const QString &Funcion)
{
    // Branches of this installation other than this one, so that a branch does not queue a change
    // to itself.
    Recordset sucursales = ConexionBD().Query(
        QStringLiteral("SELECT IDSYA FROM SUCYAGEN WHERE IDCLIENTE = ? AND IDSYA <> ? ORDER BY ID"),
        {cfg().cfgClaveInstalacion, cfg().cfgCodigoSucursalesYAgencias});
    if (!sucursales.ok()) {
        return false;
    }
    Transaccion t(ConexionBD());
    // Only the branch cursor moves; rs stays on its row, and that same row is queued for each
    // branch address, made of the installation code and IDSYA.
    for (sucursales.MoveFirst(); !sucursales.eof(); sucursales.MoveNext()) {
        insertarComunicacion(rs, tabla, Funcion,
                             cfg().cfgClaveInstalacion + sucursales.texto(QStringLiteral("IDSYA")));
    }
    return t.commit();
}

bool DAO_Comunicaciones::registrarCambio(const Recordset &rs, qint16 tabla, const QString &Funcion,
                                         const QString &destino)
{
    if (tabla != Terceros) {
        return insertarComunicacion(rs, tabla, Funcion, destino);
    }
    // The branch copies and the row for destino belong to one change, so they share a transaction
    // around the one replicarSucursales opens.
    Transaccion t(ConexionBD());
    replicarSucursales(rs, tabla, Funcion);
    insertarComunicacion(rs, tabla, Funcion, destino);
    return t.commit();
}

bool DAO_Comunicaciones::registrarLista(Recordset &rs, qint16 tabla, const QString &Funcion,
                                        const QString &destino)
{
    const Configuracion &c = cfg();
    QString copia;
    // The first case whose flag and table code both match wins. A flag that is set but whose list
    // lacks the table falls through to the next: Rvent (7) and Congen (24) get a copy only through
    // cfgTerminalCliente, while Insumos (1) gets one under any of the three flags. With no match
    // copia stays empty and only destino is served.
    if (c.cfgServidorUnoUno && esCodigo(tabla, {1, 2, 3, 6, 9, 10, 25})) {
        copia = c.cfgClaveInstalacion + c.cfgCodigoServidor;
    } else if (c.cfgServidorUnoMuchos && esCodigo(tabla, {1, 2, 3, 6, 9, 10, 25})) {
        copia = kServidorCentral;
    } else if (c.cfgTerminalCliente && esCodigo(tabla, {1, 2, 3, 6, 7, 9, 10, 11, 24, 25})) {
        copia = c.cfgClaveInstalacion + c.cfgCodigoServidor;
    }
    Transaccion t(ConexionBD());
    // The configured copy goes in addition to the given destination, also when both name the
    // same receiver.
    if (!copia.isEmpty()) {
        insertarComunicaciones(rs, tabla, Funcion, copia);
    }
    // Starts again from the first row, because escribirFilas rewinds rs before reading it.
    insertarComunicaciones(rs, tabla, Funcion, destino);
    return t.commit();
}

bool DAO_Comunicaciones::setEmail(qint16 ComTabla, const QVariantList &Campos)
{
    const int n = int(Campos.size());
    // The order follows the marks in the SQL below: sender, table code, then the fields. Receiver
    // and service are literals there, so two fields make four marks.
    QVariantList valores{remitente(), int(ComTabla)};
    for (const QVariant &v : Campos) {
        valores << FormatoFijo::texto(v);
    }
    const QString sql =
        QStringLiteral("INSERT INTO COMUNICACIONES (Origen, Destino, Servicio, Tabla%1) "
                       "VALUES (?, '000000000000000', 4, ?%2)")
            .arg(columnasCampo(n), marcas(n));
    // A negative result from comando is taken as failure; zero or more counts as success.
    return ConexionBD().comando(sql, valores) >= 0;
}

bool DAO_Comunicaciones::setSolicitud(qint16 ComTabla, const QString &Funcion,
                                      const QString &destino, const QVariant &Campo2)
{
    if (destino.isEmpty()) {
        return true;
    }
    const Configuracion &c = cfg();
    // The requester in Campo1 may differ from the sender in Origen, which is remitente in every
    // case. A client terminal names its server, a dependent branch gives the installation code
    // alone, and otherwise the value equals remitente.
    QString solicitante;
    if (c.cfgTerminalCliente) {
        solicitante = c.cfgClaveInstalacion + c.cfgCodigoServidor;
    } else if (c.cfgSucursalDependiente) {
        solicitante = c.cfgClaveInstalacion;
    } else {
        solicitante = c.cfgClaveInstalacion + c.cfgCodigoSucursalesYAgencias;
    }
    return ConexionBD().comando(
               QStringLiteral(
                   "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, "
                   "Campo1, Campo2) VALUES (1, ?, ?, ?, ?, ?, ?)"),
               {int(ComTabla), remitente(), destino, Funcion, solicitante,
                FormatoFijo::texto(Campo2)}) >= 0;
}

bool DAO_Comunicaciones::limpiarComunicaciones()
{
    clsConnAdmin &db = ConexionBD();
    // Both results are stored before they are combined, so the second delete runs even when the
    // first one fails.
    const bool central =
        db.comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE ENVIADO = TRUE "
                                  "AND DESTINO = '000000000000000'")) >= 0;
    const bool desdeCentral =
        db.comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE ENVIADO = TRUE "
                                  "AND ORIGEN = '000000000000000' AND FUNCION = 'X'")) >= 0;
    return central && desdeCentral;
}

bool DAO_Comunicaciones::setSaldoInusmos()
{
    // Read and converted here rather than by an INSERT ... SELECT, so the balances travel in the
    // same text form on every engine; in the order of the codes, not in whatever order the
    // engine last stored the supplies.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre, Medida, Cantidad_Movimientos, Cantidad_Inicial, "
                       "Saldo, UINVF FROM SaldoInsumosUltimoCierre ORDER BY Codigo"));
    if (!rs.ok()) {
        return false;
    }
    // Goes directly to the central server, without the configured copies that registrarLista would
    // add.
    return insertarComunicaciones(rs, SaldoInsumos, QStringLiteral("A"), kServidorCentral);
}

bool DAO_Comunicaciones::setAllCostos(const QString &fecha)
{
    // An empty fecha falls back to the working date. Like the supply balances, these rows get no
    // configured copy.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdRegistro, Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, "
                       "CostoPEPS FROM costos WHERE FECHA = ?"),
        {fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha});
    if (!rs.ok()) {
        return false;
    }
    return insertarComunicaciones(rs, Costos, QStringLiteral("A"), kServidorCentral);
}

bool DAO_Comunicaciones::setConGen(qint64 desde)
{
    // desde itself is excluded, so a caller passes the last key already queued; the default 0
    // takes the keys from 1 up.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM CONGEN WHERE FECHA = ? AND IdComanda > ? ORDER BY IdComanda"),
        {cfg().FechaTrabajoTexto, desde});
    if (!rs.ok()) {
        return false;
    }
    return registrarLista(rs, Congen, QStringLiteral("A"), kServidorCentral);
}

bool DAO_Comunicaciones::setConGen(const QString &fecha, qint64 desde, qint64 hasta)
{
    // The range is open below and closed above: desde 100 and hasta 105 take keys 101 to 105.
    // Passing one call's hasta as the next call's desde therefore neither repeats nor skips a key.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM CONGEN WHERE FECHA = ? AND IdComanda > ? AND IdComanda <= ? "
                       "ORDER BY IdComanda"),
        {fecha, desde, hasta});
    if (!rs.ok()) {
        return false;
    }
    return registrarLista(rs, Congen, QStringLiteral("A"), kServidorCentral);
}

// Shared end of the three whole-table methods, which differ only in the table code. That code also
// decides in registrarLista whether a copy is added.
bool DAO_Comunicaciones::lista(Recordset &rs, qint16 tabla)
{
    if (!rs.ok()) {
        return false;
    }
    return registrarLista(rs, tabla, QStringLiteral("A"), kServidorCentral);
}

bool DAO_Comunicaciones::setListaInusmos(Recordset rs)
{
    return lista(rs, Insumos);
}

bool DAO_Comunicaciones::setListaProductos(Recordset rs)
{
    return lista(rs, Productos);
}

bool DAO_Comunicaciones::setListaRzs(Recordset rs)
{
    return lista(rs, Rzs);
}

bool DAO_Comunicaciones::setEMailSoporte(const QString &cliente, const QString &mensaje,
                                         const QString &Telefono)
{
    if (mensaje.isEmpty()) {
        return true;
    }
    // The list order fixes the columns: client in Campo1, message in Campo2, establishment name in
    // Campo3 and telephone in Campo4.
    return setEmail(20, {cliente, mensaje, cfg().cfgNombreEstablecimiento, Telefono});
}
