#pragma once

#include <QString>
#include <QStringList>

// The warehouse settings as the warehouse options window shows and keeps them: the names of the
// inventory lists, each in the row of its own number, the four warehouse switches and the last
// remission and receipt numbers used. Reading and writing live here so that the window only
// shows them.
class OpcionesBodega {
public:
    // The lists a window offers: 1 to 101.
    static constexpr int kListas = 101;

    struct Datos {
        // Element n − 1 holds the name of list n ("" when list n does not exist); kListas names.
        QStringList listas;
        bool RegistroCompletoInventario = false;
        bool ManejoInventarioSinPresentaciones = false;
        bool NoComandaInventarioNegativo = false;
        bool CierreSaldoNegativo = false;
        // The last numbers used, as text: the next document takes this number plus 1; and as
        // they were loaded, since a counter is written only when it was edited.
        QString NumeroRemision;
        QString NumeroRecibo;
        QString RemisionCargada;
        QString ReciboCargado;
    };

    // What is stored now; a missing counter reads "0", one that holds no number reads as it is
    // held; a switch is on only when stored as "1".
    [[nodiscard]] static Datos cargar();

    // Empty when the data can be kept; otherwise the text that tells the operator why not (an
    // edited counter that is no whole number of zero or more).
    [[nodiscard]] static QString validar(const Datos &datos);

    // Replaces the lists and writes the switches and the edited counters in one transaction: the
    // names in capitals under "Inventario" + their row's number, empty rows stored as no list; a
    // counter only raised, never below the last number used, and never over one that holds no
    // number (ContadorDocumento). Nothing is written when validar or a counter refuses or any
    // statement fails (the operator is told); false then.
    [[nodiscard]] static bool guardar(const Datos &datos);
};
