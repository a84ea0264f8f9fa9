#pragma once

#include "FichaUsuario.h"

#include "data/Recordset.h"
#include "data/clsUsuario.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The register of users, table PW: the login and approval look-ups, one person by key or name,
// insertion, update, deletion and password reset, the employee codes and the lists of people.
// Every user row is tied by IdTercero to its counterparty (TercerosUsuario). No state; typed
// texts reach the statements only as bound parameters.
class Dao_Pw {
public:
    // ---- Published operations ----

    // What the login look-up found: the user (empty when nobody), and when the text names a code
    // that has to wait after too many wrong PINs, that code and the seconds left.
    struct Ingreso {
        clsUsuario usuario;
        int codigoEnEspera = 0;
        int segundos = 0;
        int probadas = 0; // PINs checked against their stored hash
        // The user typed the default password, which a reset and a new user are given: a
        // credential everybody knows, to be changed before the user goes on.
        bool claveInicial = false;
    };
    // The password a new user and a password reset are given.
    static QString clavePorDefecto();
    // The login look-up: the user whose employee code followed by the password is exactly Clave,
    // the password checked against its stored hash, with the rights of its profile and its photo
    // (the default photo when it has none). A PIN of the stored length takes a try of its code
    // before it is checked, counted as a wrong one until it proves right (IntentosIngreso); a
    // code that waits is not tried. When two users' texts match, the lower code wins.
    Ingreso buscarIngreso(const QString &Clave);
    // The user of buscarIngreso; an empty user (empty Nombre, id 0) when nobody matches.
    clsUsuario getUsuarioClave(const QString &Clave);
    // Every name but the placeholder's; a failed read shows its error and gives a failed set.
    Recordset Usuarios();
    Recordset UsuariosFiltro(const QString &texto);
    Recordset propieadadesUsuario(const QString &nombreUsuario);
    // Names containing the fragment (of that profile when cargo is not empty), index 0 empty.
    QStringList ListaTerceros(const QString &nombre, const QString &cargo);
    // The next free employee code from 101 on; 0 when none is left (every code from 101 to 999
    // is taken, and 1000 as well).
    int NuevoIdempleado();
    // What the operator is told when NuevoIdempleado answers 0.
    static QString sinCodigosLibres();
    // Every employee code as text, index 0 empty.
    QStringList ListaTercerosCodigo();
    Recordset ListaTercerosAcceso();
    // True when the code is free or belongs to the person idTercero.
    bool ValidaIdEmpleado(int idTercero, int IdEmpleado);
    // Puts the default password back (as its hash); true when a row changed. Refused (false, the
    // reason in motivo) when the code followed by the default password would be taken for another
    // user's login text.
    bool InicializarClave(int idTercero, QString *motivo = nullptr);
    // Names of counterparties containing the fragment; cargo is not used.
    QStringList ListaTercerosIII(const QString &nombre, const QString &cargo);
    // The distinct labours; one empty text when there is none.
    QStringList getLabores();
    // Deletes the user(s) holding the code, each queued to the outbox before it goes.
    void Eliminar(const QVariant &IdEmpleado);
    // Staff performance of the working date: the performance view and the day's debts.
    Recordset getValorTurnosRs();

    // ---- For the program's own components ----

    // The approval look-up: the first three characters are the code, the rest the password,
    // checked against the stored hash and counted as buscarIngreso counts.
    FichaUsuario getUsuarioCodigoClave(const QString &texto);
    FichaUsuario getPw(int idTercero);
    Recordset getUsuariosNombreDocumento(const QString &nombre, const QString &documento);
    void getImagenUsuario(const QString &nombre, QImage &imagen);
    // Inserts a user with its counterparty and outbox row, all or nothing. Answers the new row's
    // IdTercero (above 0), or -1 when nothing was written. A record without an employee code gets
    // the next free one, taken inside the same transaction. Refused, with the reason in motivo,
    // when no code is left or the code followed by the default password would be taken for
    // another user's login text.
    double setUsuario(FichaUsuario &ficha, const QImage *imagen = nullptr,
                      QString *motivo = nullptr);
    // Updates the user holding ficha.IdEmpleado; false when none does (nothing written) or the
    // write failed.
    bool actualizarUsuario(const FichaUsuario &ficha, const QImage *imagen = nullptr);
    FichaUsuario getUsuarioNombre(const QString &nombre);
    // The waiter number that would follow the largest one stored (101 when there is none). Only a
    // suggestion to show: nothing stores a waiter number, so it takes none the way documents take
    // theirs (ContadorDocumento); whatever comes to store one takes it there, in its write.
    int NuevoMesero();
    // The people of those labours (comma-separated), or every staff member when empty.
    QList<clsUsuario> ListaEmpleadosLabor(const QString &labores);
    void getImagenUsuarioDocumento(const QString &nombre, const QString &documento, QImage &imagen);
    QList<FichaUsuario> ListaUsuarios(const QString &texto, const QString &acceso);

    // The photo shown for a user without one.
    static QImage imagenPorDefecto();
    static QImage leerImagen(const QVariant &campo);
    static QByteArray bytesImagen(const QImage &imagen);
};
