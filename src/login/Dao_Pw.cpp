/*
 * Looks up, checks, writes and lists the users of PW; the queries stand here and the row writes go
 * through EscrituraPw. Both credential look-ups take a turn from IntentosIngreso before
 * ClaveCifrada checks the password, and report a success afterwards. Insertion, update and
 * password reset each run inside a Transaccion, and the first two write the counterparty through
 * TercerosUsuario before the user row. Before the default password is stored, TextoIngreso tests
 * it together with the code, because the login receives both as one text. The name '*' marks a
 * placeholder row that many of the lists leave out.
 */
#include "Dao_Pw.h"

#include "DAO_Accesos.h"
#include "IntentosIngreso.h"
#include "TercerosUsuario.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/EscrituraPw.h"
#include "data/ModuleMsg.h"
#include "data/RstADO.h"
#include "data/TextoIngreso.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include <QBuffer>

namespace {

// Built once at start-up from a function that uses no other static object, so the order of
// initialisation does not matter.
const QString kClavePorDefecto = Dao_Pw::clavePorDefecto();
// The employee codes handed out: the login reads a three-digit code followed by the password.
constexpr int kPrimerCodigo = 101;
constexpr int kUltimoCodigo = 999;

void avisarError(const Recordset &rs, const QString &titulo)
{
    ModuleMsg::MensajeSimple(rs.errorText(), titulo);
}

// Copies the row under the cursor, which must carry all these columns, so the callers select the
// whole row. The photo is not read here; getPw adds it.
FichaUsuario fichaCompleta(const Recordset &rs)
{
    FichaUsuario f;
    f.idTercero = int(rs.entero(QStringLiteral("IdTercero")));
    f.IdEmpleado = int(rs.entero(QStringLiteral("IdEmpleado")));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Documento = rs.texto(QStringLiteral("Documento"));
    f.pw = rs.texto(QStringLiteral("Pw"));
    f.nick = rs.texto(QStringLiteral("nick"));
    f.acceso = rs.texto(QStringLiteral("acceso"));
    f.labor = rs.texto(QStringLiteral("labor"));
    f.lugar = rs.texto(QStringLiteral("lugar"));
    f.Fecha = rs.texto(QStringLiteral("Fecha"));
    f.Base = rs.numero(QStringLiteral("Base"));
    f.Telefono = rs.texto(QStringLiteral("Telefono"));
    f.Direccion = rs.texto(QStringLiteral("Direccion"));
    return f;
}

// The name goes to the counterparty in capitals, as setUsuario and actualizarUsuario also write it
// in PW, so both tables hold it in the same case.
TercerosUsuario::Datos datosTercero(const FichaUsuario &f)
{
    TercerosUsuario::Datos d;
    d.idTercero = f.idTercero;
    d.Nombre = f.Nombre.toUpper();
    d.IdDocumento = f.Documento;
    d.Direccion = f.Direccion;
    d.Telefono1 = f.Telefono;
    return d;
}

// A LIKE pattern that finds the fragment anywhere, the fragment bound as a parameter (through
// contiene()) so that a typed "%" or "_" matches only itself.
const QString kContiene = QStringLiteral("? ESCAPE '\\'");

// "ana" becomes "%ana%". An empty fragment becomes "%%", which matches every name that is not
// null, so an empty search box lists everybody the other conditions let through.
QString contiene(const QString &fragmento)
{
    return QLatin1Char('%') + TextoLike::literal(fragmento) + QLatin1Char('%');
}

} // namespace

QString Dao_Pw::sinCodigosLibres()
{
    return QStringLiteral("No quedan códigos de empleado libres entre %1 y %2: escriba un código "
                          "que ningún usuario tenga, o elimine los usuarios que ya no trabajan.")
        .arg(kPrimerCodigo)
        .arg(kUltimoCodigo);
}

QImage Dao_Pw::imagenPorDefecto()
{
    return QImage(platform::Paths::programFolder() + QStringLiteral("/imagenes/imgt0/1.jpg"));
}

QImage Dao_Pw::leerImagen(const QVariant &campo)
{
    // Starts as a null image, which is what callers test with isNull() to decide on the default
    // photo.
    QImage imagen;
    RstADO::LeerImagenCampo(campo, imagen);
    return imagen;
}

QByteArray Dao_Pw::bytesImagen(const QImage &imagen)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array is complete once save returns. A null
    // image cannot be saved and would give an empty array; setUsuario and actualizarUsuario
    // therefore test for it before calling.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return bytes;
}

QString Dao_Pw::clavePorDefecto()
{
    return QStringLiteral("9582");
}

// Works in two passes: a walk over key, code and stored password finds the person, and only then
// is the whole row read, with its photo and the rights of its profile. An empty usuario can still
// come with probadas, codigoEnEspera and segundos filled in.
Dao_Pw::Ingreso Dao_Pw::buscarIngreso(const QString &Clave)
{
    Ingreso r;
    // Every user whose code begins the text, lower codes first: when two texts match (a
    // three-digit code with a four-character password and a four-digit code with three), the
    // lower code wins, whatever order the table keeps its rows in.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdTercero, IdEmpleado, Pw FROM PW WHERE NOT Nombre = '*' AND "
                       "IdEmpleado IS NOT NULL ORDER BY IdEmpleado"));
    int idTercero = 0;
    int codigoHallado = 0;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const int codigo = int(rs.entero(QStringLiteral("IdEmpleado")));
        const QString prefijo = QString::number(codigo);
        // The code has no fixed length here, so several can fit one text: "1017777" is code 101
        // with "7777" and also code 1017 with "777". Each fitting code is examined in turn until
        // one matches.
        if (!Clave.startsWith(prefijo)) {
            continue;
        }
        const QString pin = Clave.mid(prefijo.size());
        const QString guardada = rs.texto(QStringLiteral("Pw"));
        // Only a PIN of the stored length is tried: a shorter one is still being typed, and a
        // longer one is no PIN of this user.
        if (pin.size() != ClaveCifrada::largo(guardada)) {
            continue;
        }
        // Taken only after the length test, so a half-typed password uses up no try. A code that
        // is refused its turn does not end the walk, since a later code may still match the same
        // text.
        const IntentosIngreso::Turno turno = IntentosIngreso::turno(codigo);
        if (turno.concedido) {
            ++r.probadas;
            if (ClaveCifrada::verificar(pin, guardada)) {
                idTercero = int(rs.entero(QStringLiteral("IdTercero")));
                codigoHallado = codigo;
                // Compared with the typed text, as the stored value is a hash and does not show
                // which password it came from.
                r.claveInicial = pin == kClavePorDefecto;
                break;
            }
        }
        // Keeps the first waiting code only, which is the lowest because the rows come ordered by
        // code; 0 means none noted yet. The test also runs after a granted turn whose PIN failed,
        // so a wait carried by that turn is reported too.
        if (turno.segundos > 0 && r.codigoEnEspera == 0) {
            r.codigoEnEspera = codigo;
            r.segundos = turno.segundos;
        }
    }
    // Zero means that the walk ended without a match; the counters gathered on the way are still
    // returned.
    if (idTercero == 0) {
        return r;
    }
    // Must follow every match: the try was counted as wrong when the turn was taken, and without
    // this call correct logins would add up to a wait.
    IntentosIngreso::acierto(codigoHallado);
    rs = ConexionBD().Query(QStringLiteral("SELECT * FROM PW WHERE IdTercero = ?"), {idTercero});
    if (!rs.ok() || rs.eof()) {
        return r;
    }
    clsUsuario &usuario = r.usuario;
    usuario.setNombre(rs.texto(QStringLiteral("Nombre")));
    usuario.setNick(rs.texto(QStringLiteral("nick")));
    usuario.setDocumento(rs.texto(QStringLiteral("Documento")));
    usuario.setId(int(rs.entero(QStringLiteral("IdTercero"))));
    usuario.setLabor(rs.texto(QStringLiteral("labor")));
    DAO_Accesos accesos;
    const QString perfil = rs.texto(QStringLiteral("acceso"));
    // Functions and entities are both loaded for the same profile name, so the rights are a copy
    // made at login; a later change to the profile does not reach this object.
    usuario.acceso().setFunciones(accesos.getListaFunciones(perfil));
    usuario.acceso().setEntidades(accesos.getListaEntidades(perfil));
    QImage foto = leerImagen(rs.Fields(QStringLiteral("Imagen")));
    usuario.setImagen(foto.isNull() ? imagenPorDefecto() : foto);
    return r;
}

// Takes tries exactly as buscarIngreso does, but drops the waiting code, the seconds and
// claveInicial. A caller that has to tell the operator about a wait or a default password needs
// buscarIngreso itself.
clsUsuario Dao_Pw::getUsuarioClave(const QString &Clave)
{
    return buscarIngreso(Clave).usuario;
}

Recordset Dao_Pw::Usuarios()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Nombre FROM PW WHERE NOT Nombre = '*'"));
    if (!rs.ok()) {
        avisarError(rs, QStringLiteral("dao_pw Usuarios"));
    }
    return rs;
}

// Any profile other than PROVEEDOR is labelled FUNCIONARIO, CLIENTE included. The placeholder is
// not filtered out here, unlike in ListaTerceros.
Recordset Dao_Pw::UsuariosFiltro(const QString &texto)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, CASE WHEN Acceso = 'PROVEEDOR' THEN 'PROVEEDOR' ELSE "
                       "'FUNCIONARIO' END AS tipo FROM PW WHERE Nombre LIKE ") +
            kContiene,
        {contiene(texto)});
    if (!rs.ok()) {
        avisarError(rs, QStringLiteral("Error dao_pw UsuariosFiltro"));
    }
    return rs;
}

// The name is matched whole, not as a fragment. An unknown name gives a valid set without rows and
// no message; only a failed read shows one.
Recordset Dao_Pw::propieadadesUsuario(const QString &nombreUsuario)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT * FROM PW WHERE Nombre = ?"), {nombreUsuario});
    if (!rs.ok()) {
        avisarError(rs, QStringLiteral("Error dao_pw propieadadesUsuario"));
    }
    return rs;
}

QStringList Dao_Pw::ListaTerceros(const QString &nombre, const QString &cargo)
{
    Recordset rs;
    if (!cargo.isEmpty()) {
        rs = ConexionBD().Query(QStringLiteral("SELECT Nombre FROM PW WHERE Nombre LIKE ") +
                                    kContiene +
                                    QStringLiteral(" AND Acceso = ? AND NOT Nombre = '*' "
                                                   "ORDER BY NOMBRE"),
                                {contiene(nombre), cargo});
    } else {
        rs = ConexionBD().Query(QStringLiteral("SELECT Nombre FROM PW WHERE Nombre LIKE ") +
                                    kContiene +
                                    QStringLiteral(" AND NOT Nombre = '*' ORDER BY NOMBRE"),
                                {contiene(nombre)});
    }
    // Real names start at index 1. When nothing matches or the read fails, the empty entry is the
    // only one.
    QStringList lista{QString()};
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.append(rs.texto(QStringLiteral("Nombre")));
    }
    return lista;
}

int Dao_Pw::NuevoIdempleado()
{
    // Codes below 101 (typed by hand in the user editor, or the placeholder's 0) are not walked.
    // The candidates end at 999: with all of them taken, 1000 is handed out only while no user
    // has it yet, and then 0 says that no code is left.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdEmpleado FROM PW WHERE NOT Nombre = '*' AND IdEmpleado >= 101 "
                       "GROUP BY IdEmpleado ORDER BY IdEmpleado"));
    // With no code from 101 upwards in use, the first one is free.
    if (!rs.ok() || rs.eof()) {
        return kPrimerCodigo;
    }
    // Candidates and rows advance together, which works because the query sorts the codes and
    // groups equal ones into one row. With 101, 102 and 104 stored, candidate 103 meets row 104
    // and is returned as the gap.
    for (int candidato = kPrimerCodigo; candidato <= kUltimoCodigo; ++candidato) {
        if (rs.entero(QStringLiteral("IdEmpleado")) != candidato) {
            return candidato;
        }
        rs.MoveNext();
        // The rows ran out without a gap, so the next number is free: 101 and 102 stored give 103,
        // and 101 to 999 stored give 1000.
        if (rs.eof()) {
            return candidato + 1;
        }
    }
    // Reached when 101 to 999 are all taken and a row with a higher code still follows.
    return 0;
}

QStringList Dao_Pw::ListaTercerosCodigo()
{
    // Covers every profile, clients and suppliers included, unlike ListaTercerosAcceso.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IDEMPLEADO FROM PW WHERE NOT Nombre = '*' ORDER BY IdEmpleado"));
    QStringList lista{QString()};
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.append(rs.texto(QStringLiteral("IDEMPLEADO")));
    }
    return lista;
}

Recordset Dao_Pw::ListaTercerosAcceso()
{
    // In SQL a null Acceso makes both comparisons unknown, so a user without a profile is left out
    // together with clients and suppliers.
    return ConexionBD().Query(QStringLiteral(
        "SELECT IdEmpleado AS codigo, Nombre, Acceso FROM PW WHERE NOT Nombre = '*' AND NOT "
        "Acceso = 'CLIENTE' AND NOT Acceso = 'PROVEEDOR' ORDER BY IdEmpleado"));
}

bool Dao_Pw::ValidaIdEmpleado(int idTercero, int IdEmpleado)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdTercero FROM PW WHERE IdEmpleado = ? ORDER BY IdTercero"),
        {IdEmpleado});
    if (!rs.ok() || rs.eof()) {
        return true;
    }
    // Only the holder with the lowest IdTercero is compared: if persons 5 and 9 shared a code, the
    // answer would be true for 5 and false for 9.
    return rs.entero(QStringLiteral("IdTercero")) == idTercero;
}

bool Dao_Pw::InicializarClave(int idTercero, QString *motivo)
{
    // Opened before the code is read, so that the clash test and the password change belong to one
    // unit of work.
    Transaccion t(ConexionBD());
    Recordset fila = ConexionBD().Query(
        QStringLiteral("SELECT IdEmpleado FROM PW WHERE IdTercero = ?"), {idTercero});
    if (!fila.ok() || fila.eof()) {
        return false;
    }
    // The password changes while the code stays, so the joined text has to be tested again. Code
    // 101 with a password "7777", for instance, would read the same as code 1017 with "777".
    const QString choque = TextoIngreso::conflicto(int(fila.entero(QStringLiteral("IdEmpleado"))),
                                                   kClavePorDefecto, idTercero);
    if (!choque.isEmpty()) {
        t.rollback();
        if (motivo) {
            *motivo = choque;
        }
        return false;
    }
    const int filas = EscrituraPw::cambiarClave(idTercero, ClaveCifrada::cifrar(kClavePorDefecto));
    // The commit comes first in the condition, so the transaction is closed even when no row
    // changed; the answer is then false all the same.
    return t.commit() && filas > 0;
}

// Searches TERCEROS rather than PW, so it also finds counterparties that are not users.
QStringList Dao_Pw::ListaTercerosIII(const QString &nombre, const QString &)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, IdDocumento FROM TERCEROS WHERE Nombre LIKE ") + kContiene +
            QStringLiteral(" AND NOT Nombre = '*' ORDER BY NOMBRE"),
        {contiene(nombre)});
    QStringList lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.append(rs.texto(QStringLiteral("Nombre")));
    }
    // The empty entry is added only when nothing was found. Index 0 is therefore a real name
    // whenever there is one, unlike in ListaTerceros.
    if (lista.isEmpty()) {
        lista.append(QString());
    }
    return lista;
}

QStringList Dao_Pw::getLabores()
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT LABOR FROM PW GROUP BY LABOR"));
    QStringList lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.append(rs.texto(QStringLiteral("LABOR")));
    }
    // Keeps the list from ever being empty, so a caller can read its first entry without a size
    // test.
    if (lista.isEmpty()) {
        lista.append(QString());
    }
    return lista;
}

void Dao_Pw::Eliminar(const QVariant &IdEmpleado)
{
    bool esNumero = false;
    const int codigo = IdEmpleado.toString().trimmed().toInt(&esNumero);
    // " 105 " is accepted as 105, while an empty or non-numeric value stops here. Without this
    // test it would go on as 0, the code of the placeholder.
    if (!esNumero) {
        return;
    }
    EscrituraPw::borrarEmpleado(codigo);
}

// The halves of the union match by position, so a column added to one needs its counterpart in the
// other. Debts fill the sales columns with 0 and enter TURNO negated: a debt of 20000 appears as
// -20000, so adding up TURNO for a MESERO subtracts it. The date condition belongs to the CXPG
// half only.
Recordset Dao_Pw::getValorTurnosRs()
{
    // UNION ALL: two equal rows (the same product sold twice, two equal debts) are two rows.
    return ConexionBD().Query(
        QStringLiteral(
            "SELECT IDCOMANDA, MESERO, NOMBREPRODUCTO, CNT, EFECTIVO, TARJETA, DESCUENTOS, "
            "COMISION, TURNO FROM RendimientoEmpleado "
            "UNION ALL SELECT 0 AS IDCOMANDA, NOMBRE AS MESERO, CONCEPTO AS NOMBREPRODUCTO, "
            "0 AS CNT, 0 AS EFECTIVO, 0 AS TARJETA, 0 AS DESCUENTOS, 0 AS COMISION, "
            "VALOR * -1 AS TURNO FROM CXPG WHERE Fecha = ? ORDER BY MESERO"),
        {cfg().FechaTrabajoTexto});
}

FichaUsuario Dao_Pw::getUsuarioCodigoClave(const QString &texto)
{
    bool esNumero = false;
    // "101abcd" splits into code 101 and password "abcd". Text whose first three characters are no
    // number is refused before any query and takes no try.
    const int codigo = texto.left(3).toInt(&esNumero);
    if (!esNumero) {
        return {};
    }
    const QString pin = texto.mid(3);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM PW WHERE IdEmpleado = ? ORDER BY IdTercero"), {codigo});
    // The order of the conditions matters: the turn is requested last, so a code that no user
    // holds takes no try. One turn covers all the rows checked below.
    if (!rs.ok() || rs.eof() || !IntentosIngreso::turno(codigo).concedido) {
        return {};
    }
    for (; !rs.eof(); rs.MoveNext()) {
        if (!ClaveCifrada::verificar(pin, rs.texto(QStringLiteral("Pw")))) {
            continue;
        }
        IntentosIngreso::acierto(codigo);
        FichaUsuario f = fichaCompleta(rs);
        // The approver's key and document are withheld. An idTercero of 0 is thus no sign of
        // refusal here; a refused text gives a record with every field at its default.
        f.idTercero = 0;
        f.Documento.clear();
        return f;
    }
    // The try was counted as a wrong PIN when it was taken.
    return {};
}

FichaUsuario Dao_Pw::getPw(int idTercero)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT * FROM PW WHERE IdTercero = ?"), {idTercero});
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error %1 (%2) in procedure getPw of Módulo de "
                                                "clase Dao_Pw")
                                     .arg(rs.errorNumber(), rs.errorText()),
                                 QStringLiteral("Zafiro POS"));
        return {};
    }
    // An unknown id gives an empty record silently, while a failed read above also shows a
    // message.
    if (rs.eof()) {
        return {};
    }
    FichaUsuario f = fichaCompleta(rs);
    // Stays null when the user has no photo. The default one is not substituted, so a caller can
    // tell the difference.
    f.Imagen = leerImagen(rs.Fields(QStringLiteral("Imagen")));
    return f;
}

Recordset Dao_Pw::getUsuariosNombreDocumento(const QString &nombre, const QString &documento)
{
    // The name may match anywhere, but the document gets no "%" and must match whole. Either match
    // is enough, so an empty nombre lists every user with a name, whatever the document.
    return ConexionBD().Query(
        QStringLiteral("SELECT IDTERCERO, NOMBRE, DOCUMENTO, ACCESO AS ACCION FROM PW WHERE "
                       "NOMBRE LIKE ") +
            kContiene + QStringLiteral(" OR DOCUMENTO LIKE ? ESCAPE '\\'"),
        {contiene(nombre), TextoLike::literal(documento)});
}

void Dao_Pw::getImagenUsuario(const QString &nombre, QImage &imagen)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Imagen FROM PW WHERE Nombre = ?"), {nombre});
    // A failed read, an unknown name and a row without a photo all end as a null image, so the
    // caller's image is always replaced and never keeps the previous person's photo.
    const QImage foto =
        rs.ok() && !rs.eof() ? leerImagen(rs.Fields(QStringLiteral("Imagen"))) : QImage();
    imagen = foto.isNull() ? imagenPorDefecto() : foto;
}

void Dao_Pw::getImagenUsuarioDocumento(const QString &nombre, const QString &documento,
                                       QImage &imagen)
{
    // Name and document must both match, which tells apart two people of the same name.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Imagen FROM PW WHERE Documento = ? AND Nombre = ?"),
        {documento, nombre});
    const QImage foto =
        rs.ok() && !rs.eof() ? leerImagen(rs.Fields(QStringLiteral("Imagen"))) : QImage();
    imagen = foto.isNull() ? imagenPorDefecto() : foto;
}

double Dao_Pw::setUsuario(FichaUsuario &ficha, const QImage *imagen, QString *motivo)
{
    TercerosUsuario terceros;
    // ficha is filled in along the way with the new idTercero and IdEmpleado. Every failure path
    // puts this copy back, so the caller never keeps ids that were rolled back and can try again
    // with the same record.
    const FichaUsuario original = ficha;
    // The counterparty, the user row and both outbox rows are one write: a failure leaves none
    // of them. The employee code, when the record brings none, is taken inside it too, and the
    // unique index on the code refuses a code that another station has just taken.
    Transaccion t(ConexionBD());
    // An empty name is taken to mean that no such counterparty exists. It is then registered, and
    // the id it receives replaces the one in the record.
    if (!terceros.nombreTercero(ficha.idTercero).isEmpty()) {
        terceros.actualizarTercero(datosTercero(ficha));
    } else {
        const int id = terceros.registrarTercero(datosTercero(ficha));
        if (id <= 0) {
            t.rollback();
            ficha = original;
            return -1;
        }
        ficha.idTercero = id;
    }
    // A code already in the record is kept as it is; only 0 or less asks for the next free one.
    if (ficha.IdEmpleado <= 0) {
        ficha.IdEmpleado = NuevoIdempleado();
    }
    // Shared exit for refusals that have a reason to show. It returns -1.0 because the lambda's
    // result must be a double, like the method's own.
    auto rechazar = [&](const QString &porque) {
        t.rollback();
        ficha = original;
        if (motivo) {
            *motivo = porque;
        }
        return -1.0;
    };
    if (ficha.IdEmpleado <= 0) {
        return rechazar(sinCodigosLibres());
    }
    // A new user starts with the default password: its login text must not clash either.
    const QString choque =
        TextoIngreso::conflicto(ficha.IdEmpleado, kClavePorDefecto, ficha.idTercero);
    if (!choque.isEmpty()) {
        return rechazar(choque);
    }
    // Without a usable photo the Imagen column is left out of the insert altogether, and the
    // look-ups with a fallback then show the default photo.
    const bool conFoto = imagen && !imagen->isNull();
    QString columnas = QStringLiteral(
        "IdTercero, acceso, Base, Fecha, IdEmpleado, labor, lugar, nick, Nombre, Documento, "
        "Direccion, Telefono, Pw, Actualiza");
    QString marcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    // The values follow the order of columnas, 14 of each and 14 marks; a new column has to be
    // added in all three places. The record's own Fecha, lugar and pw are ignored in favour of the
    // working date, a fixed place and the hash of the default password. The added space keeps
    // address and phone from being empty texts.
    Parametros valores{ficha.idTercero,
                       ficha.acceso,
                       ficha.Base,
                       cfg().FechaTrabajoTexto,
                       ficha.IdEmpleado,
                       ficha.labor,
                       QStringLiteral("COLOMBIA"),
                       ficha.nick,
                       ficha.Nombre.toUpper(),
                       ficha.Documento,
                       ficha.Direccion + QLatin1Char(' '),
                       ficha.Telefono + QLatin1Char(' '),
                       ClaveCifrada::cifrar(kClavePorDefecto),
                       QStringLiteral("X")};
    // Column, mark and value are appended together, as the fifteenth of each.
    if (conFoto) {
        columnas += QStringLiteral(", Imagen");
        marcas += QStringLiteral(", ?");
        valores << bytesImagen(*imagen);
    }
    if (!EscrituraPw::insertar(ficha.idTercero, columnas, marcas, valores)) {
        t.rollback();
        ficha = original;
        return -1;
    }
    // The new ids count only once the commit succeeds, so a failed one also restores the record.
    if (!t.commit()) {
        ficha = original;
        return -1;
    }
    return ficha.idTercero;
}

bool Dao_Pw::actualizarUsuario(const FichaUsuario &ficha, const QImage *imagen)
{
    TercerosUsuario terceros;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdTercero FROM PW WHERE IdEmpleado = ? ORDER BY IdTercero"),
        {ficha.IdEmpleado});
    if (!rs.ok() || rs.eof()) {
        return false;
    }
    // The user row is found by employee code and written by this key; ficha.idTercero only steers
    // the counterparty. It follows that a code cannot be changed here: the new value would look up
    // another row, or none.
    const int idFila = int(rs.entero(QStringLiteral("IdTercero")));

    Transaccion t(ConexionBD());
    if (ficha.idTercero <= 0) {
        terceros.registrarTercero(datosTercero(ficha));
    } else {
        terceros.actualizarTercero(datosTercero(ficha));
    }
    // Pw and Fecha are absent, so an edit leaves the password and the entry date alone. The ten
    // assignments and the ten values below must stay in the same order.
    QString asignaciones = QStringLiteral(
        "acceso = ?, Base = ?, labor = ?, lugar = ?, nick = ?, Nombre = ?, Documento = ?, "
        "IdEmpleado = ?, Direccion = ?, Telefono = ?");
    Parametros valores{ficha.acceso,
                       ficha.Base,
                       ficha.labor,
                       ficha.lugar,
                       ficha.nick,
                       ficha.Nombre.trimmed().toUpper(),
                       ficha.Documento.trimmed(),
                       ficha.IdEmpleado,
                       ficha.Direccion,
                       ficha.Telefono};
    // No photo passed means that the stored one stays; this method cannot remove it.
    if (imagen && !imagen->isNull()) {
        asignaciones += QStringLiteral(", Imagen = ?");
        valores << bytesImagen(*imagen);
    }
    // Only a negative result counts as failure. An update that touches 0 rows is still committed.
    if (EscrituraPw::actualizar(idFila, asignaciones, valores) < 0) {
        t.rollback();
        return false;
    }
    return t.commit();
}

FichaUsuario Dao_Pw::getUsuarioNombre(const QString &nombre)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM PW WHERE Nombre = ? ORDER BY IdTercero"), {nombre});
    // When several users share the name, the one with the lowest IdTercero is returned.
    if (!rs.ok() || rs.eof()) {
        return {};
    }
    FichaUsuario f = fichaCompleta(rs);
    // Phone and address are withheld from the answer. Do not pass this record to actualizarUsuario
    // as it stands: it would store both as empty.
    f.Telefono.clear();
    f.Direccion.clear();
    return f;
}

int Dao_Pw::NuevoMesero()
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT MAX(Mesero) AS num FROM PW"));
    // MAX over a table without waiter numbers still gives one row, holding null, so the end-of-set
    // test alone would not catch that case. With 140 as the largest number the answer is 141.
    if (!rs.ok() || rs.eof() || rs.Fields(QStringLiteral("num")).isNull()) {
        return 101;
    }
    return int(rs.entero(QStringLiteral("num"))) + 1;
}

QList<clsUsuario> Dao_Pw::ListaEmpleadosLabor(const QString &labores)
{
    Recordset rs;
    if (labores.trimmed().isEmpty()) {
        rs = ConexionBD().Query(QStringLiteral(
            "SELECT IdTercero, Nombre, Imagen FROM PW WHERE Acceso <> 'CLIENTE' AND Acceso <> "
            "'PROVEEDOR' AND NOT Nombre = '*'"));
    } else {
        QStringList condiciones;
        Parametros valores;
        // "Mesero, Cajero" becomes "LABOR = ? OR LABOR = ?" with the trimmed values "Mesero" and
        // "Cajero". Only the question marks enter the statement, one for each value. In this
        // branch the labour alone decides, with no filter on profile or placeholder.
        for (const QString &labor : labores.split(QLatin1Char(','))) {
            condiciones << QStringLiteral("LABOR = ?");
            valores << labor.trimmed();
        }
        rs = ConexionBD().Query(QStringLiteral("SELECT IdTercero, Nombre, Imagen FROM PW WHERE ") +
                                    condiciones.join(QStringLiteral(" OR ")),
                                valores);
    }
    QList<clsUsuario> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        clsUsuario u;
        u.setId(int(rs.entero(QStringLiteral("IdTercero"))));
        u.setNombre(rs.texto(QStringLiteral("Nombre")));
        // Left null for a person without a photo; the caller chooses what to show instead.
        u.setImagen(leerImagen(rs.Fields(QStringLiteral("Imagen"))));
        lista.append(u);
    }
    return lista;
}

QList<FichaUsuario> Dao_Pw::ListaUsuarios(const QString &texto, const QString &acceso)
{
    // Only these columns are read, so Pw, nick, lugar, Fecha, Base and Imagen keep their defaults
    // in the records. To edit a user, load the full record with getPw first.
    const QString columnas = QStringLiteral(
        "SELECT IdTercero, IdEmpleado, Nombre, acceso, Documento, Telefono, Direccion, labor "
        "FROM PW WHERE Nombre LIKE ");
    Recordset rs;
    if (!acceso.isEmpty()) {
        rs = ConexionBD().Query(columnas + kContiene +
                                    QStringLiteral(" AND Acceso = ? AND NOT Nombre = '*' "
                                                   "ORDER BY IdEmpleado"),
                                {contiene(texto), acceso});
    } else {
        rs = ConexionBD().Query(columnas + kContiene +
                                    QStringLiteral(" AND NOT Nombre = '*' ORDER BY IdEmpleado"),
                                {contiene(texto)});
    }
    QList<FichaUsuario> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaUsuario f;
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.idTercero = int(rs.entero(QStringLiteral("IdTercero")));
        f.IdEmpleado = int(rs.entero(QStringLiteral("IdEmpleado")));
        f.acceso = rs.texto(QStringLiteral("acceso"));
        f.Documento = rs.texto(QStringLiteral("Documento"));
        f.labor = rs.texto(QStringLiteral("labor"));
        const QVariant telefono = rs.Fields(QStringLiteral("Telefono"));
        // A null phone is replaced by this word for display. It is not a number and should not be
        // written back as one.
        f.Telefono = telefono.isNull() ? QStringLiteral("Actualizado") : telefono.toString();
        f.Direccion = rs.texto(QStringLiteral("Direccion"));
        lista.append(f);
    }
    // One blank record stands for "nobody found", so the list is never empty and its size does not
    // tell whether there was a match; an idTercero left at its default does.
    if (lista.isEmpty()) {
        lista.append(FichaUsuario());
    }
    return lista;
}
