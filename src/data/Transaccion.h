#pragma once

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
    void rollback();
    // True while no statement of the transaction has failed.
    [[nodiscard]] bool sana() const;

private:
    clsConnAdmin &m_conn;
    bool m_open = true;
};
