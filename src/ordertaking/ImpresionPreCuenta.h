#pragma once

#include "RegistroPreCuenta.h"

#include "printing/imprimir.h"

#include "orders/clsComandas.h"

#include <QList>
#include <QString>

// The pre-bill of an open account printed from the order screen, at the stored prices or at a
// price list's. At a list's prices the stored lines take them only while the account is read:
// that one transaction is rolled back before anything prints, so the journal keeps its prices,
// and the pre-bill is then printed from the account as read and counted once, in its own
// transaction, like any other pre-bill. No transaction stays open across the print.
class ImpresionPreCuenta {
public:
    // What the pre-bill shows; the order screen leaves esCortesia false: its pre-bills count.
    using Datos = RegistroPreCuenta::Datos;

    // precios: the account's lines at the list's prices (by IdComanda); empty for the stored
    // prices. How the print ended; a pre-bill at list prices ends Pendiente when it was handed
    // to the printer after the prices were undone (a failure then is shown to the operator).
    // On NoImpreso the reason is in *error.
    static imprimir::EstadoDocumento Imprimir(const Datos &datos, const QList<clsComandas> &precios,
                                              QString *error = nullptr);

    // What the operator is told when the pre-bill of the account "mesa" did not print (empty
    // when it printed or went to the printer): the order screen and the test stations say it
    // alike. An account with nothing left to charge was paid or emptied by another station
    // since the screen read it: printing nothing without a word would look like a printer
    // that failed silently.
    static QString avisoNoImpresa(const QString &mesa, imprimir::EstadoDocumento estado,
                                  const QString &error);
};
