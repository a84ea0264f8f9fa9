#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// How often each invariant was checked and how often it failed over a run, by name.
class Tanteo {
public:
    struct Cuenta {
        qint64 revisiones = 0;
        qint64 fallas = 0;
    };

    void revisado(const QString &invariante, bool falla);
    void sumar(const Tanteo &otro);
    [[nodiscard]] const QMap<QString, Cuenta> &cuentas() const { return m_cuentas; }
    [[nodiscard]] qint64 fallas() const;
    // One line per invariant: name, checks, failures, aligned.
    [[nodiscard]] QStringList tabla() const;

private:
    QMap<QString, Cuenta> m_cuentas;
};
