#pragma once

class QString;
class clsConnAdmin;

// One all-or-nothing write on the shared connection: begun on construction, rolled back on
// destruction unless commit() succeeded. Check commit(): false means nothing was written and the
// operator has been told why.
class Transaccion {
public:
    explicit Transaccion(clsConnAdmin &conn);
    ~Transaccion();
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;

    [[nodiscard]] bool commit();
    // Commits without showing a failure: its error number and text come back, for a caller that
    // tells the operator in its own words. Nothing is written when it answers false.
    [[nodiscard]] bool commitSinAviso(QString *numero, QString *texto);
    void rollback();
    // True while no statement of the transaction has failed.
    [[nodiscard]] bool sana() const;

private:
    clsConnAdmin &m_conn;
    bool m_open = true;
};
