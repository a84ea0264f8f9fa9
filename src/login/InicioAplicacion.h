#pragma once

#include <QString>

#include <functional>

class InstanciaUnica;

// The start-up of a station, without its windows: the single-instance guard, the file `acceso`,
// the size test, the shared connection with its schema, the first settings group, the master
// window's caption and the start-up pulse (second settings group, zones, products on sale,
// tablet intake, sibling programs). MDIForm1 and frmPreLoad run these steps in their order.
class InicioAplicacion {
public:
    // The whole program: returns the process's exit code.
    static int ejecutar(int argc, char **argv);

    // When another copy holds the guard: shows "La Aplicación ya esta en ejecución" and answers
    // false; the caller then ends at once.
    static bool verificarInstancia(InstanciaUnica &guardia);
    // Reads `acceso`, offers the compaction of an oversized database, opens the shared
    // connection, brings the schema up to date and loads the first settings group. False, with
    // the reason in *error, when the database cannot be used.
    static bool CargarConfiguracionInicial(QString *error);
    // A database file whose size in millions of bytes, rounded half to even, is above 600.
    static bool requiereCompactacion(qint64 bytes);
    // "ZafiroPOS / 0.1.0 - {establishment} ({role})".
    static QString tituloPrincipal();
    // The start-up pulse; runs its steps once even when one of them lets pending events run.
    static void pulso();

    // A standard message box titled "Zafiro POS" (the warning or critical icon), its button
    // sized for a finger; start-up uses it before the program's own dialogs can be trusted.
    static void mensajeEstandar(bool critico, const QString &texto);
    // Shows the second-copy warning (a standard warning box titled "Zafiro POS"); tests replace
    // it to see the text.
    static std::function<void(const QString &)> &avisoInstancia();
};
