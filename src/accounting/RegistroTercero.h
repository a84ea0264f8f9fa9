#pragma once

#include "domain/FichaTercero.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What the counterparty register panel of the accounting screen decides without a screen: the
// aid that completes a date typed as "dd/mm/aa", the reading of its boxes into a counterparty
// record, the counterparties and municipalities that match a typed text, the save through the
// register of counterparties, and a counterparty's rows in the history of closed days. It holds
// no state.
class RegistroTercero {
public:
    // The text an empty box shows once left, and the placeholder of a date box.
    static const QString kNoDefinido;
    static const QString kSinFecha;

    // A counterparty of the list: its key, name and document.
    struct Coincidencia {
        int idTercero = 0;
        QString Nombre;
        QString IdDocumento;
    };

    // The aid on every change of a date box: a digit typed in front of the placeholder leaves
    // that digit alone, and a day or month of two digits gets its "/".
    static QString AyudaFecha(const QString &texto);
    // After the keypad slash: a one-digit day or month gets its leading 0, a doubled final slash
    // loses one; each change goes through the aid again.
    static QString BarraTeclado(const QString &texto);
    // The date of a date box "dd/mm/aa" (years 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to
    // 1999) or "dd/mm/aaaa": a null date for a box left empty, as the placeholder or as "No
    // Definido"; none when the text is no date.
    static std::optional<QDate> LeerFecha(const QString &texto);
    // A date as its box shows it: "dd/mm/aa", the placeholder when there is none.
    static QString TextoFecha(const QDate &fecha);
    // What a box hands to the register: nothing when it holds "No Definido" in any letter case,
    // so that the register's own placeholders apply.
    static QString Valor(const QString &texto);

    // Where a search looks for the typed text.
    enum class Campo { Nombre, Documento, DocumentoYNombre };
    // Every counterparty with a document, in the register's list order, whose name, document or
    // both joined contain the text without regard to case; at most `limite` of them (all when
    // `limite` is 0 or less).
    static QList<Coincidencia> Buscar(const QString &texto, Campo campo, int limite);
    // The history rows of one counterparty, by date: concept and amount.
    static QList<std::pair<QString, double>> Movimientos(int idTercero);
    // The municipalities whose name contains the text, by name; at most `limite`.
    static QStringList Municipios(const QString &texto, int limite);

    // Stores the counterparty in one transaction with its outbox rows: a new one (idTercero 0)
    // through the register's insert, its branches flag after it; an existing one through the
    // register's update of its key. False, with the reason in *error, when nothing was stored.
    static bool Guardar(const FichaTercero &ficha, QString *error);
};
