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

namespace {

// One message of a pipeline and what it is for.
struct Paso {
    enum class Papel {
        Interno,   // owed by the session: a leftover freed, the beginning, the lock, the COMMIT
        Preparar,  // a read's preparation
        Ejecutar,  // a read's execution: its answer is the statement's
        Liberar,   // a read's release
        Sentencia, // an action statement with its values, or a statement without values
    };
    Papel papel = Papel::Interno;
    int encargo = -1; // the statement it belongs to, -1 for the session's own
    QByteArray texto;
    std::vector<ValorPg> valores;
    bool conTipos = false;
    PGresult *respuesta = nullptr;
    bool abortado = false; // skipped after an earlier failure
};

// The number and text of a failed answer, as Qt's driver gives them.
void describirFallo(PGresult *r, PGconn *pg, QString *numero, QString *texto)
{
    const char *codigo = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    *numero = codigo && *codigo ? QString::fromLatin1(codigo) : QStringLiteral("-1");
    *texto = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg));
    if (!r) {
        *texto = texto->trimmed();
    }
    if (codigo && *codigo) {
        *texto += QStringLiteral("(%1)").arg(*numero);
    }
}

bool respondio(const PGresult *r)
{
    const ExecStatusType e = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return e == PGRES_COMMAND_OK || e == PGRES_TUPLES_OK || e == PGRES_EMPTY_QUERY;
}

} // namespace

clsConnAdmin::Outcome clsConnAdmin::tuberia(PGconn *pg, const QList<Encargo> &propios,
                                            Recordset *rows, bool confirmar)
{
    Outcome out;
    // What the session owes goes first, then the queue, then the caller's.
    QList<Encargo> encargos = std::exchange(m_cola, {});
    const qsizetype enCola = encargos.size();
    encargos += propios;

    std::vector<Paso> pasos;
    const auto interno = [&pasos](const QByteArray &texto) {
        Paso p;
        p.texto = texto;
        pasos.push_back(std::move(p));
    };
    const QList<QByteArray> liberar = std::exchange(m_sinLiberar, {});
    for (const QByteArray &nombre : liberar) {
        interno("DEALLOCATE " + nombre);
    }
    if (llevarInicio()) {
        for (const QString &s : sentenciasDeInicio()) {
            interno(s.toUtf8());
        }
    }
    const QSqlDriver *driver = QSqlDatabase::database(m_connectionName, false).driver();
    for (qsizetype e = 0; e < encargos.size(); ++e) {
        const Encargo &en = encargos.at(e);
        ++m_sentencias;
        if (m_observador) {
            m_observador(en.sql, en.parametros);
        }
        Paso p;
        p.encargo = int(e);
        p.papel = Paso::Papel::Sentencia;
        if (en.conFilas && !en.orden.isEmpty()) {
            // What Qt's driver sends in three round trips: the statement prepared with its
            // placeholders untyped, so the server gives each the type its place asks for, then
            // run with each value written as the driver writes it, then freed.
            const QByteArray nombre = "zafiro_lectura_" + QByteArray::number(++m_lecturas);
            QString valores;
            QSqlField campo;
            for (qsizetype i = 0; i < en.orden.size(); ++i) {
                const QVariant v = bindable(en.parametros.at(en.orden.at(i)), true);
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
            p.papel = Paso::Papel::Preparar;
            p.texto = "PREPARE " + nombre + " AS " +
                      (en.numerada.isEmpty() ? numerarMarcas(en.sentencia) : en.numerada);
            pasos.push_back(p);
            p.papel = Paso::Papel::Ejecutar;
            p.texto = "EXECUTE " + nombre + " (" + valores.toUtf8() + ")";
            pasos.push_back(p);
            p.papel = Paso::Papel::Liberar;
            p.texto = "DEALLOCATE " + nombre;
            pasos.push_back(std::move(p));
            continue;
        }
        p.texto = en.numerada.isEmpty() ? numerarMarcas(en.sentencia) : en.numerada;
        if (!en.conFilas) {
            p.conTipos = true;
            p.valores.reserve(size_t(en.orden.size()));
            for (const int i : en.orden) {
                p.valores.push_back(valorPg(en.parametros.at(i)));
            }
        }
        pasos.push_back(std::move(p));
    }
    if (confirmar) {
        interno("COMMIT");
    }

    // A statement without values that goes alone goes as plain text, as it always did: a
    // pipeline runs its statements in a transaction block, which some statements refuse.
    const bool sola = pasos.size() == 1 && pasos.front().valores.empty() &&
                      pasos.front().papel == Paso::Papel::Sentencia;
    bool enviado = true;
    if (sola) {
        enviado = PQsendQuery(pg, pasos.front().texto.constData()) == 1;
        if (enviado) {
            // Only the last answer of the text counts (it holds one statement).
            while (PGresult *r = PQgetResult(pg)) {
                PQclear(pasos.front().respuesta);
                pasos.front().respuesta = r;
            }
        }
    } else {
        enviado = PQenterPipelineMode(pg) == 1;
        for (Paso &p : pasos) {
            if (!enviado) {
                break;
            }
            std::vector<Oid> tipos;
            std::vector<const char *> textos;
            for (const ValorPg &v : p.valores) {
                tipos.push_back(v.tipo);
                textos.push_back(v.nulo ? nullptr : v.texto.constData());
            }
            enviado = PQsendQueryParams(pg, p.texto.constData(), int(p.valores.size()),
                                        p.conTipos ? tipos.data() : nullptr, textos.data(), nullptr,
                                        nullptr, 0) == 1;
        }
        enviado = enviado && PQpipelineSync(pg) == 1;
        // Each message's answer ends with a null, the pipeline's with its synchronization; a
        // connection that breaks ends them all.
        std::size_t actual = 0;
        while (enviado && actual <= pasos.size()) {
            PGresult *r = PQgetResult(pg);
            if (!r) {
                if (PQstatus(pg) != CONNECTION_OK) {
                    break;
                }
                ++actual;
                continue;
            }
            const ExecStatusType estado = PQresultStatus(r);
            if (estado == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            if (actual < pasos.size() && !pasos[actual].respuesta) {
                pasos[actual].abortado = estado == PGRES_PIPELINE_ABORTED;
                pasos[actual].respuesta = r;
            } else {
                PQclear(r);
            }
        }
        PQexitPipelineMode(pg);
    }

    // The answers, in order: the first failure is the pipeline's.
    const bool rota = PQstatus(pg) != CONNECTION_OK;
    QString numero;
    QString texto;
    int fallido = -2; // the statement that failed (-1: the session's own), -2 none
    QString sqlFallida;
    for (const Paso &p : pasos) {
        if (fallido != -2 || p.abortado) {
            break;
        }
        if (!p.respuesta || !respondio(p.respuesta)) {
            describirFallo(p.respuesta, pg, &numero, &texto);
            fallido = p.encargo;
            sqlFallida = p.encargo >= 0 ? encargos.at(p.encargo).sql : QString::fromUtf8(p.texto);
        }
    }
    if (fallido == -2 && (!enviado || rota)) {
        describirFallo(nullptr, pg, &numero, &texto);
        fallido = -1;
        sqlFallida = confirmar ? QStringLiteral("COMMIT") : QString();
    }
    // A read whose preparation stayed on the server is freed with the next statement.
    for (std::size_t i = 0; i + 2 < pasos.size() && !rota; ++i) {
        if (pasos[i].papel == Paso::Papel::Preparar && respondio(pasos[i].respuesta) &&
            !respondio(pasos[i + 2].respuesta)) {
            const QByteArray texto = pasos[i].texto;
            m_sinLiberar << texto.mid(8, texto.indexOf(" AS ") - 8);
        }
    }

    // Each statement's own answer.
    std::vector<PGresult *> suya(size_t(encargos.size()), nullptr);
    for (Paso &p : pasos) {
        if (p.encargo >= 0 &&
            (p.papel == Paso::Papel::Ejecutar || p.papel == Paso::Papel::Sentencia)) {
            suya[size_t(p.encargo)] = std::exchange(p.respuesta, nullptr);
        }
        PQclear(p.respuesta);
        p.respuesta = nullptr;
    }
    const auto filasDe = [](PGresult *r) {
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            PQclear(r);
            return Recordset::fromCells({}, {});
        }
        // The rows stay as the server sent them; each cell is converted when it is read.
        auto resultado = std::make_shared<const ResultadoPg>(r);
        return Recordset::fromSource(resultado->columnas(), resultado->filas(), resultado);
    };
    const QString noCorrio = QStringLiteral("La transacción ya falló: %1").arg(texto.trimmed());
    for (qsizetype e = 0; e < encargos.size(); ++e) {
        PGresult *r = suya[size_t(e)];
        const bool bien = fallido == -2 || (r && respondio(r) && e < fallido && fallido >= 0);
        const int afectadas = bien && r ? QByteArray(PQcmdTuples(r)).toInt() : -1;
        if (e < enCola) {
            RespuestaEnCola &resp = *encargos.at(e).respuesta;
            resp.m_conn = nullptr;
            resp.m_ok = bien;
            resp.m_afectadas = afectadas;
            if (bien) {
                resp.m_filas = filasDe(r);
                r = nullptr;
            } else {
                resp.m_filas = Recordset::failed(numero, e == fallido ? texto : noCorrio);
            }
        } else if (e == encargos.size() - 1 && bien) {
            out.rowsAffected += afectadas;
            if (rows) {
                *rows = filasDe(r);
                r = nullptr;
            }
        } else if (bien) {
            out.rowsAffected += afectadas;
        }
        PQclear(r);
    }
    if (fallido == -2) {
        out.ok = true;
        return out;
    }
    out.errorNumber = numero;
    out.errorText = texto;
    // A statement of the queue, or the session's own, failed before the caller's: it dooms the
    // transaction under its own name.
    if (fallido < enCola) {
        out.sqlFallida = sqlFallida;
        if (fallido >= 0 && !rota) {
            noteFailure(out, sqlFallida);
        }
    }
    return out;
}

bool clsConnAdmin::copiarFilas(const QString &tabla, const QStringList &columnas,
                               const QList<Parametros> &filas)
{
    if (filas.isEmpty()) {
        return true;
    }
    // A COPY costs two round trips of its own and cannot share a pipeline: a few rows go
    // quicker in one insert, and inside a transaction they wait in the queue for the next
    // statement or the COMMIT.
    const bool enCola = m_depth > 0 && filas.size() * columnas.size() <= kValoresEnCola;
    if (!isPostgres() || filas.size() < kFilasCopia || enCola) {
        QStringList marcas(columnas.size(), QStringLiteral("?"));
        const QString cabeza = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                                   .arg(tabla, columnas.join(QStringLiteral(", ")));
        const QString fila =
            QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        return insertarFilasEnCola(cabeza, fila, filas);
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
