#include "DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QStringList>

namespace {

const QString kNoDefinido = QStringLiteral("No Definido");

QString oNoDefinido(const QString &texto, const QString &marca = kNoDefinido)
{
    return texto.isEmpty() ? marca : texto;
}

QVariant fecha(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

QDate leerFecha(const Recordset &rs, const QString &campo)
{
    return QDate::fromString(rs.texto(campo).left(10), Qt::ISODate);
}

double numeroOCero(const QVariant &v)
{
    bool ok = false;
    const double n = v.toString().trimmed().toDouble(&ok);
    return ok ? n : 0;
}

// Reads the counterparty of that key back and queues it (for the central server and the sister
// branches); true when there was nothing to queue.
bool anunciar(int idTercero, const QString &funcion = QStringLiteral("A"))
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"),
                                      {idTercero});
    if (!rs.ok()) {
        return false;
    }
    if (rs.eof()) {
        return true;
    }
    return DAO_Comunicaciones().registrarCambio(rs, DAO_Comunicaciones::Terceros, funcion,
                                                DAO_Comunicaciones::kServidorCentral);
}

// Reads the branch row of that key back and announces it to the central server.
bool anunciarSucursal(int id)
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM SUCYAGEN WHERE ID = ?"), {id});
    if (!rs.ok() || rs.eof()) {
        return false;
    }
    return DAO_Comunicaciones().registrarCambio(rs, DAO_Comunicaciones::SucYAgen,
                                                QStringLiteral("A"),
                                                DAO_Comunicaciones::kServidorCentral);
}

FichaTercero primero(const QString &sql, const QString &valor)
{
    Recordset rs = ConexionBD().Query(sql, {valor});
    if (!rs.ok() || rs.eof()) {
        return {};
    }
    return DAO_Terceros().getTercero(int(rs.entero(QStringLiteral("idTercero"))));
}

// The supplier list of the purchase screens; condicion narrows it, limite cuts it.
QString listaProveedores(const QString &condicion, const QString &limite)
{
    return QStringLiteral(
               "SELECT idTercero AS \"IDTERCERO\", IdDocumento AS \"IDDOCUMENTO\", Nombre AS "
               "\"NOMBRE\", "
               "CASE WHEN empleado = TRUE OR SOCIO = TRUE OR OTRO = TRUE THEN 'EMPLEADO' "
               "ELSE 'PROVEEDOR' END AS \"ACCESO\" FROM TERCEROS "
               "WHERE LENGTH(IdDocumento) > 0%1 "
               "ORDER BY CASE WHEN proveedor = TRUE THEN 1 ELSE 2 END, Nombre, idTercero%2")
        .arg(condicion, limite);
}

// One part of a union of the document and name boxes: the users (interno) or the others whose
// column is like the pattern, with identifcicador rango, its first limite rows by name (every
// row when limite is below 0). Each part takes its own rows before the union. The users are
// read from their own few rows; only the others are looked for over the whole register.
QString parteBusqueda(bool interno, const QString &condicion, const QString &rango, int limite)
{
    const QString tope =
        limite >= 0 ? QStringLiteral(" ORDER BY T.Nombre, T.idTercero LIMIT %1").arg(limite)
                    : QString();
    const QString origen =
        interno ? QStringLiteral("PW P INNER JOIN TERCEROS T ON T.idTercero = P.IdTercero WHERE %1")
                      .arg(condicion)
                : QStringLiteral("TERCEROS T WHERE %1 AND NOT EXISTS (SELECT 1 FROM PW P WHERE "
                                 "P.IdTercero = T.idTercero)")
                      .arg(condicion);
    return QStringLiteral(
               "SELECT * FROM (SELECT T.idTercero AS \"IDTERCERO\", T.IdDocumento AS "
               "\"IDDOCUMENTO\", "
               "T.Nombre AS \"NOMBRE\", '%1' AS \"TIPO\", T.cliente AS \"CLIENTE\", T.proveedor AS "
               "\"PROVEEDOR\", %2 AS identifcicador FROM %3%4) %5")
        .arg(interno ? QStringLiteral("INTERNO") : QStringLiteral("EXTERNO"), rango, origen, tope,
             interno ? QStringLiteral("i") : QStringLiteral("e"));
}

// A column like the typed pattern in any letter case, both sides in capitals: PostgreSQL matches
// a plain text about twice as fast as a case-folding one, and a joined text is plain text there.
QString como(const QString &columna)
{
    return QStringLiteral("UPPER(%1) LIKE UPPER(@Item)").arg(columna);
}

} // namespace

// ---- The register -----------------------------------------------------------------------------

int DAO_Terceros::registrarTercero(const FichaTercero &f)
{
    QStringList columnas{QStringLiteral("IdDocumento"),    QStringLiteral("Nombre"),
                         QStringLiteral("representante"),  QStringLiteral("TipoDocumento"),
                         QStringLiteral("Persona"),        QStringLiteral("GranContribuyente"),
                         QStringLiteral("Autorretenedor"), QStringLiteral("regimen"),
                         QStringLiteral("Direccion"),      QStringLiteral("Ciudad"),
                         QStringLiteral("Telefono1"),      QStringLiteral("Telefono2"),
                         QStringLiteral("Mail"),           QStringLiteral("Sangre"),
                         QStringLiteral("Comentarios"),    QStringLiteral("idCliente"),
                         QStringLiteral("Cupo"),           QStringLiteral("FNacimiento"),
                         QStringLiteral("FIngreso"),       QStringLiteral("FRetiro"),
                         QStringLiteral("proveedor"),      QStringLiteral("cliente"),
                         QStringLiteral("empleado"),       QStringLiteral("SOCIO"),
                         QStringLiteral("OTRO"),           QStringLiteral("TasaRteFte"),
                         QStringLiteral("TasaIca")};
    const QString representante = f.representante.trimmed().isEmpty()
                                      ? kNoDefinido
                                      : f.representante.left(50).trimmed().toUpper();
    Parametros valores{
        f.IdDocumento.toUpper(),
        f.Nombre.trimmed().toUpper(),
        representante,
        f.TipoDocumento.trimmed().isEmpty() ? kNoDefinido : f.TipoDocumento.trimmed(),
        oNoDefinido(f.Persona, QStringLiteral("No definido")),
        f.GranContribuyente,
        f.Autorretenedor,
        oNoDefinido(f.regimen),
        f.Direccion.toUpper() + QLatin1Char(' '),
        oNoDefinido(f.Ciudad),
        f.Telefono1.trimmed().isEmpty() ? QStringLiteral("No Definifo") : f.Telefono1.trimmed(),
        f.Telefono2.trimmed().isEmpty() ? QStringLiteral("No Definifo") : f.Telefono2.trimmed(),
        oNoDefinido(f.Mail),
        QString::number(f.Sangre),
        oNoDefinido(f.Comentarios),
        f.idCliente,
        double(f.Cupo),
        fecha(f.FNacimiento),
        platform::Clock::now().date(),
        fecha(f.FRetiro),
        f.proveedor,
        f.cliente,
        f.empleado,
        f.SOCIO,
        f.OTRO,
        f.TasaRteFte,
        f.TasaIca};
    if (f.idTercero > 0) {
        columnas.prepend(QStringLiteral("idTercero"));
        valores.prepend(f.idTercero);
    }
    QStringList marcas;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        marcas << QStringLiteral("?");
    }
    // The row and its announcement are one write: a counterparty the other stations never hear
    // of, or an announcement of a row that is not there, is worse than none.
    Transaccion t(ConexionBD());
    // The key is the one this very statement stored, never "the highest key", which another
    // station may have taken meanwhile.
    const int clave = ConexionBD().Insert(
        QStringLiteral("INSERT INTO TERCEROS (%1) VALUES (%2)")
            .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        valores);
    if (clave <= 0) {
        t.rollback();
        return -1;
    }
    // A key given by hand does not move PostgreSQL's key sequence: left behind, the next
    // counterparty registered without a key would be handed this one and refused.
    // (Never moved back either: another station may hold a higher number not yet committed.)
    if (f.idTercero > 0 && ConexionBD().isPostgres() &&
        !ConexionBD()
             .Query(QStringLiteral(
                 "SELECT setval(q.s, GREATEST((SELECT MAX(idTercero) FROM TERCEROS), "
                 "COALESCE(pg_sequence_last_value(q.s::regclass), 1))) "
                 "FROM (SELECT pg_get_serial_sequence('terceros', 'idtercero') AS s) q"))
             .ok()) {
        t.rollback();
        return -1;
    }
    if (!anunciar(clave)) {
        t.rollback();
        return -1;
    }
    return t.commit() ? clave : -1;
}

bool DAO_Terceros::actualizarTercero(const FichaTercero &f)
{
    Recordset existe = ConexionBD().Query(
        QStringLiteral("SELECT idTercero FROM TERCEROS WHERE idTercero = ?"), {f.idTercero});
    // A counterparty that is not there (deleted meanwhile by another station) was not saved:
    // the screen must not say it was.
    if (!existe.ok() || existe.eof()) {
        return false;
    }

    QStringList asignaciones;
    Parametros valores;
    auto poner = [&](const QString &columna, const QVariant &valor) {
        asignaciones << columna + QStringLiteral(" = ?");
        valores << valor;
    };
    // A text left empty on the record keeps what is stored.
    auto ponerTexto = [&](const QString &columna, const QString &texto) {
        if (!texto.isEmpty()) {
            poner(columna, texto);
        }
    };
    ponerTexto(QStringLiteral("IdDocumento"), f.IdDocumento.trimmed());
    ponerTexto(QStringLiteral("Nombre"), f.Nombre.trimmed());
    ponerTexto(QStringLiteral("representante"), f.representante.left(50));
    ponerTexto(QStringLiteral("TipoDocumento"), f.TipoDocumento);
    ponerTexto(QStringLiteral("Persona"), f.Persona);
    ponerTexto(QStringLiteral("regimen"), f.regimen);
    ponerTexto(QStringLiteral("Direccion"), f.Direccion);
    ponerTexto(QStringLiteral("Ciudad"), f.Ciudad);
    ponerTexto(QStringLiteral("Telefono1"), f.Telefono1.trimmed());
    ponerTexto(QStringLiteral("Telefono2"), f.Telefono2.trimmed());
    ponerTexto(QStringLiteral("Mail"), f.Mail);
    poner(QStringLiteral("Sangre"), QString::number(f.Sangre));
    ponerTexto(QStringLiteral("Comentarios"), f.Comentarios);
    poner(QStringLiteral("idCliente"), f.idCliente);
    poner(QStringLiteral("SyA"), f.SyA);
    poner(QStringLiteral("Cupo"), double(f.Cupo));
    poner(QStringLiteral("FNacimiento"), fecha(f.FNacimiento));
    poner(QStringLiteral("proveedor"), f.proveedor);
    poner(QStringLiteral("cliente"), f.cliente);
    poner(QStringLiteral("empleado"), f.empleado);
    poner(QStringLiteral("SOCIO"), f.SOCIO);
    poner(QStringLiteral("OTRO"), f.OTRO);
    poner(QStringLiteral("TasaRteFte"), f.TasaRteFte);
    poner(QStringLiteral("TasaIca"), f.TasaIca);
    valores << f.idTercero;
    Transaccion t(ConexionBD());
    ConexionBD().comando(QStringLiteral("UPDATE TERCEROS SET %1 WHERE idTercero = ?")
                             .arg(asignaciones.join(QStringLiteral(", "))),
                         valores);
    anunciar(f.idTercero);
    return t.commit();
}

bool DAO_Terceros::Eliminar(int idTercero)
{
    clsConnAdmin &db = ConexionBD();
    const QString clave = QString::number(idTercero);
    // Every row that names the counterparty would be left naming nobody: a login, a debt, a
    // branch, a sale or cash line of the journal or of the history.
    const Recordset uso = db.Query(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM PW WHERE IdTercero = ?) AS usuarios, "
                       "(SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = ?) AS cartera, "
                       "(SELECT COUNT(*) FROM SUCYAGEN WHERE idTercero = ?) AS sucursales, "
                       "(SELECT COUNT(*) FROM COMANDAS WHERE Tercero = ?) + "
                       "(SELECT COUNT(*) FROM CONGEN WHERE Tercero = ?) + "
                       "(SELECT COUNT(*) FROM COMANCYG WHERE Tercero = ?) AS lineas"),
        {idTercero, idTercero, idTercero, clave, clave, clave});
    if (!uso.ok()) {
        return false;
    }
    const struct {
        const char *campo;
        const char *motivo;
    } razones[] = {
        {"usuarios", "es un usuario del programa"},
        {"cartera", "tiene movimientos de cuentas por pagar o por cobrar"},
        {"sucursales", "tiene sucursales registradas"},
        {"lineas", "tiene ventas o movimientos de caja registrados a su nombre"},
    };
    for (const auto &r : razones) {
        if (uso.entero(QString::fromLatin1(r.campo)) > 0) {
            ModuleMsg::MensajeError(QStringLiteral("No es posible eliminar este tercero: ") +
                                    QString::fromLatin1(r.motivo));
            return false;
        }
    }
    // The deletion notice carries the row as it was, so it goes first, in the same write.
    Transaccion t(db);
    if (!anunciar(idTercero, QStringLiteral("E"))) {
        t.rollback();
        return false;
    }
    db.comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    return t.commit();
}

FichaTercero DAO_Terceros::getTercero(int idTercero)
{
    // 0 is how a document says "no counterparty", and no stored key is below 1: reading it would
    // only cost a joined statement (planned anew on every read on PostgreSQL) to find nothing.
    if (idTercero < 1) {
        return {};
    }
    // The record and its branches in one read: the record's columns repeat on each branch row,
    // and a record without branches comes back once with the branch columns empty. Branches
    // belong to the document, not to the key, and only those of a known municipality count.
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT T.*, B.SucId, B.SucIdTercero, B.SucTercero, B.SucIdSyA, B.SucNombre, "
            "B.SucDireccion, B.SucTelefono, B.SucMunicipio, B.SucDpto, B.SucCodigo "
            "FROM TERCEROS T LEFT JOIN (SELECT S.ID AS SucId, S.idTercero AS SucIdTercero, "
            "S.Tercero AS SucTercero, S.IdSyA AS SucIdSyA, S.Nombre AS SucNombre, S.Direccion AS "
            "SucDireccion, S.Telefono AS SucTelefono, PA.NombreMunicipio AS SucMunicipio, "
            "PA.NombreDpto AS SucDpto, PA.Codigo AS SucCodigo FROM SUCYAGEN S INNER JOIN PSyAG PA "
            "ON SUBSTR(S.IdSyA, 1, 5) = PA.Codigo) B ON B.SucTercero = COALESCE(T.IdDocumento, '') "
            "WHERE T.idTercero = ? ORDER BY B.SucId"),
        {idTercero});
    FichaTercero f;
    if (!rs.ok() || rs.eof()) {
        return f;
    }
    auto oNoDefinidoSiNulo = [&rs](const QString &campo) {
        const QVariant v = rs.Fields(campo);
        return v.isNull() ? kNoDefinido : v.toString();
    };
    f.idTercero = idTercero;
    f.IdDocumento = rs.texto(QStringLiteral("IdDocumento"));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.representante = rs.texto(QStringLiteral("representante"));
    f.TipoDocumento = rs.texto(QStringLiteral("TipoDocumento"));
    f.Persona = rs.texto(QStringLiteral("Persona"));
    f.regimen = rs.texto(QStringLiteral("regimen"));
    f.Ciudad = rs.texto(QStringLiteral("Ciudad"));
    f.Mail = rs.texto(QStringLiteral("Mail"));
    f.GranContribuyente = rs.Fields(QStringLiteral("GranContribuyente")).toBool();
    f.Autorretenedor = rs.Fields(QStringLiteral("Autorretenedor")).toBool();
    f.Direccion = oNoDefinidoSiNulo(QStringLiteral("Direccion"));
    f.Telefono1 = oNoDefinidoSiNulo(QStringLiteral("Telefono1"));
    f.Telefono2 = oNoDefinidoSiNulo(QStringLiteral("Telefono2"));
    f.Sangre = numeroOCero(rs.Fields(QStringLiteral("Sangre")));
    f.Comentarios = rs.texto(QStringLiteral("Comentarios"));
    f.idCliente = rs.texto(QStringLiteral("idCliente"));
    f.Cupo = float(numeroOCero(rs.Fields(QStringLiteral("Cupo"))));
    f.FNacimiento = leerFecha(rs, QStringLiteral("FNacimiento"));
    f.FIngreso = leerFecha(rs, QStringLiteral("FIngreso"));
    f.FRetiro = leerFecha(rs, QStringLiteral("FRetiro"));
    f.proveedor = rs.Fields(QStringLiteral("proveedor")).toBool();
    f.cliente = rs.Fields(QStringLiteral("cliente")).toBool();
    f.empleado = rs.Fields(QStringLiteral("empleado")).toBool();
    f.SOCIO = rs.Fields(QStringLiteral("SOCIO")).toBool();
    f.OTRO = rs.Fields(QStringLiteral("OTRO")).toBool();
    f.SyA = rs.Fields(QStringLiteral("SyA")).toBool();
    f.TasaRteFte = rs.numero(QStringLiteral("TasaRteFte"));
    f.TasaIca = rs.numero(QStringLiteral("TasaIca"));

    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        if (rs.Fields(QStringLiteral("SucId")).isNull()) {
            continue;
        }
        FichaSucursal b;
        b.idTercero = int(rs.entero(QStringLiteral("SucIdTercero")));
        b.Tercero = rs.texto(QStringLiteral("SucTercero"));
        b.IdSyA = rs.texto(QStringLiteral("SucIdSyA"));
        b.Nombre = rs.texto(QStringLiteral("SucNombre"));
        b.Direccion = rs.texto(QStringLiteral("SucDireccion"));
        b.Telefono = rs.texto(QStringLiteral("SucTelefono"));
        b.NombreMunicipio = rs.texto(QStringLiteral("SucMunicipio"));
        b.NombreDpto = rs.texto(QStringLiteral("SucDpto"));
        b.Codigo = rs.texto(QStringLiteral("SucCodigo"));
        f.Sucursales.append(b);
    }
    if (f.Sucursales.isEmpty()) {
        f.Sucursales.append(FichaSucursal());
    }
    return f;
}

FichaTercero DAO_Terceros::getIdTerceroPorNombre(const QString &nombre)
{
    // Names compare without regard to case on both engines (the column folds case).
    return primero(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE Nombre = ? ORDER BY "
                                  "idTercero LIMIT 1"),
                   nombre.toUpper());
}

FichaTercero DAO_Terceros::getIdTerceroPorTelefono(const QString &telefono)
{
    return primero(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE Telefono1 = ? ORDER BY "
                                  "idTercero LIMIT 1"),
                   telefono);
}

FichaTercero DAO_Terceros::getIdTerceroPorDocumento(const QString &documento)
{
    return primero(QStringLiteral("SELECT idTercero FROM TERCEROS WHERE IdDocumento = ? ORDER BY "
                                  "idTercero LIMIT 1"),
                   documento);
}

Recordset DAO_Terceros::listaNombres()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT idTercero AS \"IDTERCERO\", IdDocumento AS \"IDDOCUMENTO\", Nombre AS \"NOMBRE\", "
        "CASE WHEN empleado = TRUE OR SOCIO = TRUE THEN 'INTERNO' WHEN proveedor = TRUE THEN "
        "'EXTERNO' ELSE 'CLIENTE' END AS \"TIPO\" FROM TERCEROS "
        "ORDER BY CASE WHEN empleado = TRUE OR SOCIO = TRUE THEN 1 WHEN proveedor = TRUE THEN 2 "
        "ELSE 3 END, Nombre, idTercero"));
}

bool DAO_Terceros::setRolesTercero(const FichaTercero &f)
{
    // The roles travel like every other change of the row: a supplier made here is a supplier
    // at the central server too.
    Transaccion t(ConexionBD());
    ConexionBD().comando(QStringLiteral("UPDATE TERCEROS SET proveedor = ?, cliente = ?, "
                                        "empleado = ?, SOCIO = ?, OTRO = ? WHERE idTercero = ?"),
                         {f.proveedor, f.cliente, f.empleado, f.SOCIO, f.OTRO, f.idTercero});
    anunciar(f.idTercero);
    return t.commit();
}

// ---- Lists and search statements --------------------------------------------------------------

QString DAO_Terceros::ListaClienteTelefono(bool porNombre)
{
    return QStringLiteral(
               "SELECT idTercero AS \"IDTERCERO\", UPPER(Nombre) AS \"NOMBRE\", Telefono1 AS "
               "\"TELEFONO1\", "
               "CASE WHEN cliente = TRUE THEN 'CLIENTE' ELSE 'TERCERO' END AS \"TIPO\", "
               "CASE WHEN cliente = TRUE THEN 1 ELSE 2 END AS \"CL\" FROM TERCEROS WHERE %1 LIKE @ "
               "ORDER BY \"CL\", \"NOMBRE\", idTercero LIMIT 5")
        .arg(porNombre ? QStringLiteral("Nombre") : QStringLiteral("Telefono1"));
}

Recordset DAO_Terceros::ListaClienteDocumento()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT idTercero AS \"IDTERCERO\", IdDocumento AS \"IDDOCUMENTO\", UPPER(Nombre) AS "
        "\"NOMBRE\", "
        "CASE WHEN cliente = TRUE THEN 'CLIENTE' ELSE 'TERCERO' END AS \"TIPO\" FROM TERCEROS "
        "ORDER BY CASE WHEN cliente = TRUE THEN 1 ELSE 2 END, \"NOMBRE\", idTercero"));
}

Recordset DAO_Terceros::ListaClienteGeneral()
{
    const QString cupo =
        cfg().cfgCupoCrediticioClientes ? QStringLiteral(", Cupo AS \"Cupo Creditos\"") : QString();
    return ConexionBD().Query(
        QStringLiteral(
            "SELECT idTercero AS idtercero, Nombre AS \"NOMBRE\", IdDocumento AS \"DOCUMENTO\", "
            "Direccion AS \"DIRECCION\", Telefono1 AS \"TELEFONO1\", Mail AS \"MAIL\"%1 "
            "FROM TERCEROS WHERE cliente = TRUE ORDER BY Nombre, idTercero")
            .arg(cupo));
}

QList<FichaTercero> DAO_Terceros::getClientes()
{
    QList<FichaTercero> clientes;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idTercero, Nombre, Direccion, Telefono1, Telefono2, IdDocumento "
                       "FROM TERCEROS WHERE cliente = TRUE ORDER BY idTercero"));
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaTercero f;
        f.idTercero = int(rs.entero(QStringLiteral("idTercero")));
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.Direccion = rs.texto(QStringLiteral("Direccion"));
        f.Telefono1 = rs.texto(QStringLiteral("Telefono1"));
        f.Telefono2 = rs.texto(QStringLiteral("Telefono2"));
        f.IdDocumento = rs.texto(QStringLiteral("IdDocumento"));
        clientes.append(f);
    }
    if (clientes.isEmpty()) {
        clientes.append(FichaTercero());
    }
    return clientes;
}

Recordset DAO_Terceros::ListaProveedores()
{
    return ConexionBD().Query(listaProveedores(QString(), QString()));
}

QString DAO_Terceros::ListaProveedoresSql(int resultados)
{
    // A joined text is no longer a case-insensitive column (PostgreSQL compares it as plain
    // text): both sides are put in capitals.
    return listaProveedores(QStringLiteral(" AND UPPER(IdDocumento || Nombre) LIKE UPPER(@Item)"),
                            QStringLiteral(" LIMIT %1").arg(qMax(resultados, 1)));
}

Recordset DAO_Terceros::ListaProveedorGeneral()
{
    return ConexionBD().Query(QStringLiteral("SELECT idTercero AS idtercero, Nombre AS \"NOMBRE\", "
                                             "IdDocumento AS \"DOCUMENTO\", Direccion AS "
                                             "\"DIRECCION\", Telefono1 AS \"TELEFONO1\", Mail AS "
                                             "\"MAIL\" FROM TERCEROS WHERE proveedor = TRUE "
                                             "ORDER BY Nombre, idTercero"));
}

QString DAO_Terceros::ListaDomunentoSql(bool Empleados, int Resulatados)
{
    const QString porNombre = como(QStringLiteral("T.Nombre"));
    const QString porDocumento = como(QStringLiteral("T.IdDocumento"));
    if (Resulatados == 0) {
        return parteBusqueda(true, porNombre, QStringLiteral("1"), -1) +
               QStringLiteral(" UNION ALL ") +
               parteBusqueda(false, porDocumento, QStringLiteral("2"), -1) +
               QStringLiteral(" ORDER BY 3, 1");
    }
    // The other counterparties are always cut at five, whatever the users' count.
    const QString usuarios = Empleados ? QStringLiteral("1") : QStringLiteral("2");
    const QString otros = Empleados ? QStringLiteral("2") : QStringLiteral("1");
    return parteBusqueda(true, porNombre, usuarios, qMax(Resulatados, 0)) +
           QStringLiteral(" UNION ALL ") + parteBusqueda(false, porDocumento, otros, 5) +
           QStringLiteral(" ORDER BY 7, 3, 1");
}

QString DAO_Terceros::ListaNombreSql(bool conDocuento, int Resulatados)
{
    const int n = Resulatados > 0 ? Resulatados : 8;
    const QString condicion =
        como(conDocuento ? QStringLiteral("T.Nombre || COALESCE(T.IdDocumento, '')")
                         : QStringLiteral("T.Nombre"));
    // "*" is no wildcard: only a name that is literally @* ranks first.
    const QString rango = QStringLiteral("CASE WHEN T.Nombre = '@*' THEN 1 ELSE 2 END");
    return parteBusqueda(true, condicion, rango, n) + QStringLiteral(" UNION ALL ") +
           parteBusqueda(false, condicion, rango, n) + QStringLiteral(" ORDER BY 7, 3, 1");
}

// ---- Branches and municipalities --------------------------------------------------------------

Recordset DAO_Terceros::ListaPSyAGRs()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT Codigo AS \"CODIGO\", NombreMunicipio AS \"NOMBREMUNICIPIO\", NombreDpto AS "
        "\"NOMBREDPTO\" FROM PSyAG ORDER BY NombreMunicipio, NombreDpto, Codigo"));
}

bool DAO_Terceros::getSucursalPorNombre(const FichaSucursal &sucursal)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT ID FROM SUCYAGEN WHERE UPPER(Nombre) = UPPER(?) AND "
                       "SUBSTR(IdSyA, 1, 5) = ?"),
        {sucursal.Nombre.trimmed(), sucursal.Codigo});
    return !rs.ok() || !rs.eof();
}

bool DAO_Terceros::registrarSucursal(const FichaTercero &tercero, const FichaSucursal &sucursal)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QString codigo = sucursal.IdSyA;
    if (codigo.isEmpty()) {
        // The municipality chosen from the list is named by its code; a name alone is taken
        // only when exactly one municipality bears it (names repeat across departments).
        Recordset municipio = db.Query(QStringLiteral("SELECT Codigo FROM PSyAG WHERE Codigo = ?"),
                                       {sucursal.Codigo});
        if (!municipio.ok()) {
            return false;
        }
        if (municipio.eof()) {
            municipio =
                db.Query(QStringLiteral(
                             "SELECT Codigo FROM PSyAG WHERE NombreMunicipio = ? ORDER BY Codigo"),
                         {sucursal.NombreMunicipio.trimmed()});
            if (!municipio.ok()) {
                return false;
            }
            if (municipio.RecordCount() != 1) {
                t.rollback();
                ModuleMsg::MensajeError(
                    municipio.eof()
                        ? QStringLiteral("No se encontró el municipio %1")
                              .arg(sucursal.NombreMunicipio)
                        : QStringLiteral("Hay varios municipios llamados %1: elija uno de la lista")
                              .arg(sucursal.NombreMunicipio));
                return false;
            }
        }
        const QString prefijo = municipio.texto(QStringLiteral("Codigo"));
        // The sequence is the counterparty's own in that municipality; the municipality code
        // keeps its leading zero.
        Recordset usadas = db.Query(QStringLiteral("SELECT IdSyA FROM SUCYAGEN WHERE Tercero = ? "
                                                   "AND SUBSTR(IdSyA, 1, 5) = ?"),
                                    {tercero.IdDocumento, prefijo});
        if (!usadas.ok()) {
            return false;
        }
        int mayor = 0;
        for (; !usadas.eof(); usadas.MoveNext()) {
            mayor = qMax(mayor, usadas.texto(QStringLiteral("IdSyA")).right(5).toInt());
        }
        if (mayor >= 99999) {
            t.rollback();
            ModuleMsg::MensajeError(QStringLiteral("No hay un código libre de sucursal en %1")
                                        .arg(sucursal.NombreMunicipio));
            return false;
        }
        codigo = prefijo + QStringLiteral("%1").arg(mayor + 1, 5, 10, QLatin1Char('0'));
    }
    const int id = db.Insert(
        QStringLiteral("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre, Direccion, "
                       "Telefono, idCliente) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {tercero.idTercero, tercero.IdDocumento, codigo, sucursal.Nombre.trimmed(),
         sucursal.Direccion, sucursal.Telefono, sucursal.idCliente});
    if (id <= 0) {
        return false;
    }
    if (!anunciarSucursal(id)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_Terceros::actualizarSucursal(const FichaSucursal &sucursal)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT ID FROM SUCYAGEN WHERE IdSyA = ? AND Tercero = ? ORDER BY ID"),
        {sucursal.IdSyA, sucursal.Tercero});
    if (!rs.ok()) {
        return false;
    }
    Transaccion t(ConexionBD());
    for (; !rs.eof(); rs.MoveNext()) {
        const int id = int(rs.entero(QStringLiteral("ID")));
        if (ConexionBD().comando(
                QStringLiteral("UPDATE SUCYAGEN SET Direccion = ?, Telefono = ?, Nombre = ? "
                               "WHERE ID = ?"),
                {sucursal.Direccion, sucursal.Telefono, sucursal.Nombre, id}) < 0 ||
            !anunciarSucursal(id)) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

FichaSucursal DAO_Terceros::getSucursal(const QString &IdSyA, const QString &tercero)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Tercero, IdSyA, Nombre, Direccion, Telefono FROM SUCYAGEN "
                       "WHERE Tercero = ? AND IdSyA = ? ORDER BY ID LIMIT 1"),
        {tercero, IdSyA});
    FichaSucursal s;
    if (!rs.ok() || rs.eof()) {
        return s;
    }
    s.Tercero = rs.texto(QStringLiteral("Tercero"));
    s.IdSyA = rs.texto(QStringLiteral("IdSyA"));
    s.Nombre = rs.texto(QStringLiteral("Nombre"));
    s.Direccion = rs.texto(QStringLiteral("Direccion"));
    s.Telefono = rs.texto(QStringLiteral("Telefono"));
    return s;
}

bool DAO_Terceros::solicitarSucursales()
{
    return DAO_Comunicaciones().setSolicitud(DAO_Comunicaciones::SucYAgen, QStringLiteral("A"),
                                             DAO_Comunicaciones::kServidorCentral, QString());
}

// ---- Consumption of a customer ----------------------------------------------------------------
// The reset is a mark of its own (the highest history key at that moment) rather than a value
// written into CONGEN.usuario: the daily close writes the customer's document there, and a
// customer's archived sales must count once archived, whatever the close wrote.
namespace {

const QString kVentasHoy = QStringLiteral("Concepto = 'Ventas' AND Tercero = ?");
const QString kVentasHistoria = QStringLiteral(
    "concepto = 'Ventas' AND Tercero = ? AND IdComanda > COALESCE((SELECT R.IdComanda FROM "
    "ReinicioConsumo R WHERE R.Tercero = ?), 0)");

} // namespace

Recordset DAO_Terceros::getConsumoClienteRs(int idTercero)
{
    const QString clave = QString::number(idTercero);
    // By product, as the customer's preferences have always been read; a product both of the day
    // and of the history keeps its two rows, the day's first.
    return ConexionBD().Query(
        QStringLiteral(
            "SELECT NOMBREPRODUCTO AS \"NOMBREPRODUCTO\", FACTURADO AS \"FACTURADO\", CNT AS "
            "\"CNT\" FROM (SELECT NombreProducto AS "
            "NOMBREPRODUCTO, SUM(ABS(Valor)) AS FACTURADO, SUM(ABS(Cantidad)) AS CNT, "
            "1 AS ORIGEN FROM COMANDAS WHERE %1 GROUP BY NombreProducto UNION ALL "
            "SELECT NombreProducto, SUM(ABS(Valor)), SUM(ABS(cantidad)), 2 FROM CONGEN "
            "WHERE %2 GROUP BY NombreProducto) c ORDER BY NOMBREPRODUCTO, ORIGEN")
            .arg(kVentasHoy, kVentasHistoria),
        {clave, clave, clave});
}

bool DAO_Terceros::setReiniciarConsumoCliente(int idTercero)
{
    const QString clave = QString::number(idTercero);
    Transaccion t(ConexionBD());
    ConexionBD().comando(QStringLiteral("DELETE FROM ReinicioConsumo WHERE Tercero = ?"), {clave});
    ConexionBD().comando(
        QStringLiteral("INSERT INTO ReinicioConsumo (Tercero, IdComanda) SELECT ?, "
                       "COALESCE(MAX(IdComanda), 0) FROM CONGEN"),
        {clave});
    return t.commit();
}

double DAO_Terceros::getTotalFacturadoCliente(int idTercero)
{
    const QString clave = QString::number(idTercero);
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT (SELECT COALESCE(SUM(Valor), 0) FROM COMANDAS WHERE %1) + "
                       "(SELECT COALESCE(SUM(Valor), 0) FROM CONGEN WHERE %2) AS TOTAL")
            .arg(kVentasHoy, kVentasHistoria),
        {clave, clave, clave});
    return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("TOTAL")) : 0;
}

int DAO_Terceros::getTotalVisitasCliente(int idTercero)
{
    const QString clave = QString::number(idTercero);
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT CAST(IdFactura AS TEXT) AS F FROM "
                       "COMANDAS WHERE %1 UNION SELECT CAST(idfactura AS TEXT) FROM CONGEN WHERE "
                       "%2) v")
            .arg(kVentasHoy, kVentasHistoria),
        {clave, clave, clave});
    return rs.ok() && !rs.eof() ? int(rs.entero(QStringLiteral("N"))) : 0;
}
