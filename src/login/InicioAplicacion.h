#pragma once

#include <QString>

class InstanciaUnica;

// The start-up of a station, without its windows: the single-instance guard, the file `acceso`,
// the size test, the shared connection with its schema, the first settings group and the master
// window's caption. The master window (MDIForm1) runs these steps in their order and hands them
// the Avisos through which they reach the operator.
class InicioAplicacion {
public:
    // What start-up asks of the windows that show it.
    class Avisos {
    public:
        virtual ~Avisos() = default;
        // A standard box titled "Zafiro POS" with the warning (or the critical) icon; start-up
        // uses it before the program's own dialogs can be trusted.
        virtual void mensaje(bool critico, const QString &texto) = 0;
        // The compaction dialog of an oversized database; returns when it closes. True when the
        // database was compacted: its notice told the operator that the program closes, and
        // start-up ends there.
        virtual bool ofrecerCompactacion() = 0;
    };

    // When another copy holds the guard: warns "La Aplicación ya esta en ejecución" and answers
    // false; the caller then ends at once.
    static bool verificarInstancia(InstanciaUnica &guardia, Avisos &avisos);
    // Reads `acceso`, offers the compaction of an oversized database, opens the shared
    // connection, brings the schema up to date and loads the first settings group. False, with
    // the reason in *error, when the database cannot be used; false with an empty *error after a
    // compaction, when the program ends as its notice said.
    static bool CargarConfiguracionInicial(QString *error, Avisos &avisos);
    // A database file whose size in millions of bytes, rounded half to even, is above 600.
    static bool requiereCompactacion(qint64 bytes);
    // "ZafiroPOS / 0.1.0 - {establishment} ({role})".
    static QString tituloPrincipal();
};
