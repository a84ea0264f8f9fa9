// The PostgreSQL side of the connection that Qt's driver does not give: statements with values
// sent straight through libpq in one round trip each, reads batched with their preparation, the
// COPY of many rows, and batches of plain statements.
#include "clsConnAdmin.h"

#include "ConexionInterna.h"
#include "ResultadoPg.h"
#include "SqlStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>

#include <libpq-fe.h>

#include <utility>
#include <vector>

using conexion::bindable;
using conexion::numerarMarcas;
using conexion::rechazoDeControl;
using conexion::valorCopia;
using conexion::ValorPg;
using conexion::valorPg;

PGconn *clsConnAdmin::conexionPg() const
{
    const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
    // Qt's driver hands its libpq connection under the name of libpq's structure.
    return qstrcmp(handle.typeName(), "pg_conn*") == 0
               ? *static_cast<PGconn *const *>(handle.constData())
               : nullptr;
}

PGresult *clsConnAdmin::conInicioPg(PGconn *pg, const QByteArray &sql, int n, const Oid *tipos,
                                    const char *const *textos)
{
    // libpq's pipeline: the beginning, the lock and the statement leave together and their
    // answers come back together, one round trip. After a failure the server skips the rest;
    // the answer kept is the first failure's, or the statement's.
    QList<QByteArray> enviar;
    for (const QString &s : sentenciasDeInicio()) {
        enviar << s.toUtf8();
    }
    bool enviado = PQenterPipelineMode(pg) == 1;
    for (const QByteArray &s : std::as_const(enviar)) {
        enviado = enviado && PQsendQueryParams(pg, s.constData(), 0, nullptr, nullptr, nullptr,
                                               nullptr, 0) == 1;
    }
    enviado = enviado &&
              PQsendQueryParams(pg, sql.constData(), n, tipos, textos, nullptr, nullptr, 0) == 1 &&
              PQpipelineSync(pg) == 1;
    PGresult *fallo = nullptr;
    PGresult *respuesta = nullptr;
    // Each statement's answer ends with a null, the pipeline's with its synchronization; a
    // connection that breaks ends them all.
    const qsizetype ultima = enviar.size();
    qsizetype actual = 0;
    while (enviado && PQstatus(pg) == CONNECTION_OK && actual <= ultima + 1) {
        PGresult *r = PQgetResult(pg);
        if (!r) {
            ++actual;
            continue;
        }
        const ExecStatusType estado = PQresultStatus(r);
        if (estado == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK &&
            estado != PGRES_PIPELINE_ABORTED && !fallo) {
            fallo = r;
        } else if (actual == ultima && !respuesta && estado != PGRES_PIPELINE_ABORTED) {
            respuesta = r;
        } else {
            PQclear(r);
        }
    }
    PQexitPipelineMode(pg);
    if (fallo) {
        PQclear(respuesta);
        return fallo;
    }
    return respuesta;
}

clsConnAdmin::Outcome clsConnAdmin::ejecutarPg(PGconn *pg, const QString &sSql,
                                               const SqlStatement &stmt,
                                               const QList<Parametros> &lotes)
{
    Outcome out;
    const QByteArray sql = numerarMarcas(stmt.sql());
    const QList<int> &orden = stmt.bindOrder();
    const int n = int(orden.size());
    std::vector<Oid> tipos(n);
    std::vector<const char *> textos(n);
    std::vector<ValorPg> valores(n);
    bool conInicio = llevarInicio();
    for (const Parametros &parametros : lotes) {
        ++m_sentencias;
        if (m_observador) {
            m_observador(sSql, parametros);
        }
        for (int i = 0; i < n; ++i) {
            valores[i] = valorPg(parametros.at(orden.at(i)));
            tipos[i] = valores[i].tipo;
            textos[i] = valores[i].nulo ? nullptr : valores[i].texto.constData();
        }
        const bool enTubo = std::exchange(conInicio, false);
        PGresult *r = enTubo ? conInicioPg(pg, sql, n, tipos.data(), textos.data())
                             : PQexecParams(pg, sql.constData(), n, tipos.data(), textos.data(),
                                            nullptr, nullptr, 0);
        const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
            // The same number and text as Qt's driver gives for a failed statement.
            const char *codigo = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            out.errorNumber =
                codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
            // A pipeline's answers each keep their own text.
            out.errorText =
                QString::fromUtf8(enTubo && r ? PQresultErrorMessage(r) : PQerrorMessage(pg));
            if (codigo && *codigo) {
                out.errorText += QStringLiteral("(%1)").arg(out.errorNumber);
            }
            PQclear(r);
            return out;
        }
        if (estado == PGRES_COMMAND_OK) {
            out.rowsAffected += QByteArray(PQcmdTuples(r)).toInt();
        }
        PQclear(r);
    }
    out.ok = true;
    return out;
}

clsConnAdmin::Outcome clsConnAdmin::leerPg(PGconn *pg, const QString &sSql,
                                           const QString &sentencia, const QList<int> &orden,
                                           const Parametros &parametros, Recordset *rows)
{
    Outcome out;
    ++m_sentencias;
    if (m_observador) {
        m_observador(sSql, parametros);
    }

    // Statements left prepared by a failed execution go first.
    QByteArray lote;
    const qsizetype liberar = m_sinLiberar.size();
    for (const QByteArray &nombre : std::as_const(m_sinLiberar)) {
        lote += "DEALLOCATE " + nombre + ";\n";
    }
    m_sinLiberar.clear();
    // The transaction's beginning and lock, when this read is its first statement.
    qsizetype inicio = 0;
    if (llevarInicio()) {
        for (const QString &s : sentenciasDeInicio()) {
            // On the statement's own line, so that a failure names the line it always did.
            lote += s.toUtf8() + ";";
            ++inicio;
        }
    }
    QByteArray nombre;
    if (orden.isEmpty()) {
        lote += sentencia.toUtf8();
    } else {
        // What Qt's driver sends in three round trips: the statement prepared with its
        // placeholders untyped, so the server gives each the type its place asks for, then run
        // with each value written as the driver writes it, then freed.
        nombre = "zafiro_lectura_" + QByteArray::number(++m_lecturas);
        const QSqlDriver *driver = QSqlDatabase::database(m_connectionName, false).driver();
        QString valores;
        QSqlField campo;
        for (qsizetype i = 0; i < orden.size(); ++i) {
            const QVariant v = bindable(parametros.at(orden.at(i)), true);
            campo.setMetaType(v.metaType());
            if (!v.isValid() || v.isNull() ||
                (v.typeId() == QMetaType::QByteArray && v.toByteArray().isNull())) {
                campo.clear();
            } else {
                campo.setValue(v);
            }
            if (i > 0) {
                valores += QStringLiteral(", ");
            }
            valores += driver->formatValue(campo);
        }
        lote += "PREPARE " + nombre + " AS " + numerarMarcas(sentencia) + "\n;EXECUTE " + nombre +
                " (" + valores.toUtf8() + ");DEALLOCATE " + nombre;
    }

    if (PQsendQuery(pg, lote.constData()) != 1) {
        out.errorNumber = QStringLiteral("-1");
        out.errorText = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        return out;
    }
    // The server answers each statement of the batch in order and stops at the first failure.
    const qsizetype filas = liberar + inicio + (orden.isEmpty() ? 0 : 1);
    PGresult *datos = nullptr;
    qsizetype n = 0;
    while (PGresult *r = PQgetResult(pg)) {
        const ExecStatusType estado = PQresultStatus(r);
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK &&
            estado != PGRES_EMPTY_QUERY && out.errorNumber.isEmpty()) {
            const char *codigo = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            out.errorNumber =
                codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
            out.errorText = QString::fromUtf8(PQresultErrorMessage(r));
            if (codigo && *codigo) {
                out.errorText += QStringLiteral("(%1)").arg(out.errorNumber);
            }
            if (n == filas && !nombre.isEmpty()) {
                m_sinLiberar << nombre;
            }
        }
        if (n == filas && out.errorNumber.isEmpty()) {
            datos = r;
        } else {
            PQclear(r);
        }
        ++n;
    }
    if (!out.errorNumber.isEmpty() || !datos) {
        if (out.errorNumber.isEmpty()) {
            out.errorNumber = QStringLiteral("-1");
            out.errorText = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        }
        PQclear(datos);
        return out;
    }

    out.ok = true;
    const bool seleccion = PQresultStatus(datos) == PGRES_TUPLES_OK;
    if (!seleccion) {
        out.rowsAffected = QByteArray(PQcmdTuples(datos)).toInt();
        *rows = Recordset::fromCells({}, {});
        PQclear(datos);
        return out;
    }
    // The rows stay as the server sent them; each cell is converted when it is read.
    auto resultado = std::make_shared<const ResultadoPg>(datos);
    *rows = Recordset::fromSource(resultado->columnas(), resultado->filas(), resultado);
    return out;
}

bool clsConnAdmin::copiarFilas(const QString &tabla, const QStringList &columnas,
                               const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    // A COPY costs two round trips: a few rows go quicker in one insert.
    if (!isPostgres() || filas.size() < kFilasCopia) {
        QStringList marcas(columnas.size(), QStringLiteral("?"));
        return insertarFilas(
            QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                .arg(tabla, columnas.join(QStringLiteral(", "))),
            QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'), filas);
    }
    const QString sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(tabla, columnas.join(QStringLiteral(", ")));
    const bool wasFailed = m_failed;
    const Outcome out = copiar(sql, int(columnas.size()), filas);
    if (!out.ok) {
        statementFailed(out, sql, wasFailed);
    }
    return out.ok;
}

clsConnAdmin::Outcome clsConnAdmin::copiar(const QString &sql, int columnas,
                                           const QList<Parametros> &filas)
{
    Outcome out;
    if (!listoParaSentencia(sql, out) || !inicioListo(out)) {
        return out;
    }
    out.errorNumber = QStringLiteral("-1");
    out.errorText = rechazoDeControl(sql, filas);
    if (!out.errorText.isEmpty()) {
        return out;
    }
    for (const Parametros &fila : filas) {
        if (fila.size() != columnas) {
            out.errorText = QStringLiteral("La sentencia espera %1 parámetros y recibió %2")
                                .arg(columnas)
                                .arg(fila.size());
            return out;
        }
    }
    PGconn *pg = conexionPg();
    if (!pg) {
        out.errorText = QStringLiteral("La conexión no da acceso al servidor PostgreSQL");
        return out;
    }
    ++m_sentencias;
    if (m_observador) {
        for (const Parametros &fila : filas) {
            m_observador(sql, fila);
        }
    }
    Envio envio(*this);

    // The server's answer to the statement that ends the copy (or refuses it).
    const auto resultado = [&](PGresult *r, ExecStatusType esperado) {
        const bool bien = r && PQresultStatus(r) == esperado;
        if (!bien) {
            const char *estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            if (estado && *estado) {
                out.errorNumber = QString::fromLatin1(estado);
            }
            const char *primario = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
            out.errorText =
                QString::fromUtf8(primario && *primario ? primario : PQerrorMessage(pg)).trimmed();
        }
        PQclear(r);
        return bien;
    };
    if (!resultado(PQexec(pg, sql.toUtf8().constData()), PGRES_COPY_IN)) {
        envio.fallo(sql, out);
        return out;
    }
    QByteArray datos;
    datos.reserve(1 << 17);
    bool enviado = true;
    for (const Parametros &fila : filas) {
        for (int c = 0; c < columnas; ++c) {
            if (c > 0) {
                datos += '\t';
            }
            valorCopia(fila.at(c), datos);
        }
        datos += '\n';
        if (datos.size() >= (1 << 16)) {
            enviado = PQputCopyData(pg, datos.constData(), int(datos.size())) == 1;
            datos.clear();
            if (!enviado) {
                break;
            }
        }
    }
    if (enviado && !datos.isEmpty()) {
        enviado = PQputCopyData(pg, datos.constData(), int(datos.size())) == 1;
    }
    PQputCopyEnd(pg, enviado ? nullptr : "envío interrumpido");
    bool bien = true;
    bool primero = true;
    while (PGresult *r = PQgetResult(pg)) {
        if (primero) {
            bien = resultado(r, PGRES_COMMAND_OK);
            primero = false;
        } else {
            PQclear(r);
        }
    }
    out.ok = bien && !primero;
    if (out.ok) {
        out.rowsAffected = int(filas.size());
    } else if (out.errorText.isEmpty()) {
        out.errorText = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    }
    if (!out.ok) {
        envio.fallo(sql, out);
    }
    return out;
}

clsConnAdmin::Outcome clsConnAdmin::ejecutarVarias(const QString &sql)
{
    Outcome out;
    if (!conexionLista(sql, out)) {
        if (!out.ok && out.errorText.isEmpty()) {
            out.errorText = m_openError;
        }
        return out;
    }
    PGconn *pg = isPostgres() ? conexionPg() : nullptr;
    if (!pg) {
        // Not a server connection: one statement after the other.
        for (const QString &una : sql.split(QStringLiteral("; "))) {
            out = ejecutarCrudo(una);
            if (!out.ok) {
                return out;
            }
        }
        return out;
    }
    Envio envio(*this);
    // The server runs them in order and stops at the first that fails, whose result comes last.
    PGresult *r = PQexec(pg, sql.toUtf8().constData());
    const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) {
        PQclear(r);
        out.ok = true;
        return out;
    }
    const char *codigo = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    out.errorNumber = codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
    out.errorText = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg)).trimmed();
    PQclear(r);
    envio.fallo(sql, out);
    return out;
}
