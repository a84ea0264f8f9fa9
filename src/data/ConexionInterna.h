#pragma once

// What the files of clsConnAdmin share and nothing else uses: how a value is bound and checked,
// the statement's placeholders in libpq's form, and the watch over one statement on its way.
#include "clsConnAdmin.h"
#include "VigiaConexion.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

#include <libpq-fe.h>

Q_DECLARE_LOGGING_CATEGORY(lcDb)

namespace conexion {

// What is bound for one element of a parameter list.
QVariant bindable(const QVariant &element, bool postgres);
// Why a text cannot go to the database, or empty when it can: it holds a control character, or
// half of a UTF-16 pair without its other half.
QString rechazoDeControl(const QString &texto);
// The refusal of the first value of the statement (or of the statement itself) that holds such
// a character.
QString rechazoDeControl(const QString &sql, const QList<Parametros> &lotes);
// A value in the text form of COPY, appended to salida.
void valorCopia(const QVariant &element, QByteArray &salida);
// The statement with its "?" placeholders numbered as libpq wants them ($1, $2, ...).
QByteArray numerarMarcas(const QString &sql);

// A bound value as libpq takes it: its text and the type the server gives it, the type Qt's
// driver gives the literal it would write (a whole number int4 or int8, a decimal numeric, a
// boolean bool, text and Null left for the statement to decide). Null has no text.
struct ValorPg {
    Oid tipo = 0;
    QByteArray texto;
    bool nulo = false;
};
ValorPg valorPg(const QVariant &element);

QString quoteIdentifier(const QString &name);

} // namespace conexion

// One statement on its way: libpq's transaction status of the session before it (whether a loss
// takes a transaction with it), and the watch over its wait.
class clsConnAdmin::Envio {
public:
    explicit Envio(clsConnAdmin &c) : m_c(c)
    {
        if (!m_c.isPostgres()) {
            return;
        }
        m_pg = m_c.conexionPg();
        if (!m_pg) {
            return;
        }
        // A statement that carries its transaction's beginning goes inside the transaction.
        m_estado = m_c.m_inicioEnEspera ? PQTRANS_INTRANS : PQtransactionStatus(m_pg);
        if (m_c.m_vigia) {
            m_c.m_vigia->vigilar(m_pg);
        }
        m_reloj.start();
    }
    ~Envio() { soltar(); }
    Envio(const Envio &) = delete;
    Envio &operator=(const Envio &) = delete;

    void fallo(const QString &sql, Outcome &out)
    {
        soltar();
        if (m_pg) {
            m_c.despuesDeFallar(sql, m_estado, m_reloj.elapsed(), out);
        }
    }

private:
    void soltar()
    {
        if (m_pg && m_c.m_vigia && !m_suelto) {
            m_c.m_vigia->soltar();
        }
        m_suelto = true;
    }

    clsConnAdmin &m_c;
    PGconn *m_pg = nullptr;
    int m_estado = PQTRANS_IDLE;
    QElapsedTimer m_reloj;
    bool m_suelto = false;
};
