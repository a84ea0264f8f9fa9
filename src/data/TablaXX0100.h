#pragma once

#include "FilaXX0100.h"
#include "ImpresoraCategoria.h"
#include "MedioPago.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// Rows of the settings table held in memory, with the readers that interpret them. The settings
// store reads the rows an operation needs (one key, one family, or the whole table for the
// loaders) in one query and answers from here, so a reader gives the same answer whether it was
// fed one family or the whole table.
//
// Keys compare without regard to case, as the table's column does; values compare exactly.
class TablaXX0100 {
public:
    TablaXX0100() = default;
    // Every row of a query over XX0100; columns that the query did not select read as empty.
    explicit TablaXX0100(const Recordset &rs);

    [[nodiscard]] const QList<FilaXX0100> &filas() const & { return m_filas; }
    // From a temporary table the rows are moved out, so a range-for over them stays valid.
    [[nodiscard]] QList<FilaXX0100> filas() && { return std::move(m_filas); }
    [[nodiscard]] bool vacia() const { return m_filas.isEmpty(); }

    // The first row named nombre, in the order read; nullptr when there is none.
    [[nodiscard]] const FilaXX0100 *primera(const QString &nombre) const;
    // The rows whose NOMBRE begins with prefijo, in the order read.
    [[nodiscard]] QList<FilaXX0100> conPrefijo(const QString &prefijo) const;

    [[nodiscard]] QString getVariable(const QString &nombre) const;
    [[nodiscard]] QString getValor(const QString &nombre, const QString &descripcion) const;
    [[nodiscard]] double getVr2(const QString &nombre, const QString &descripcion) const;
    [[nodiscard]] bool EsVisible(const QString &nombre) const;
    // The long value stored under clave: the rows "clave 1", "clave 2", ... in numeric order.
    [[nodiscard]] QString getLongVariable(const QString &clave) const;

    // The six price list names, each placed by the number after "Precio" in its key.
    [[nodiscard]] QStringList getListaPrecios() const;
    // The means of payment in the numeric order of their codes; one empty record when none.
    [[nodiscard]] QList<MedioPago> getMediosPago(bool soloVisibles) const;
    // The courtesy concepts ("Cortesia" + n) in the order of their numbers, a row without one
    // after them in the order read; "Cortesia", "Consumo Administrativo", "Consumo Empleados"
    // when there is none.
    [[nodiscard]] QStringList getConceptosCortesias() const;
    // The named inventory lists ("Inventario" + n, n a whole number) by their numbers.
    [[nodiscard]] QList<QPair<int, QString>> getListasInventario() const;
    // The "IMPRIME" rows in the order of their primary printer.
    [[nodiscard]] QList<FilaImpresoraArea> filasImpresoras() const;

    // True when texto begins with prefijo, without regard to case.
    static bool empiezaCon(const QString &texto, const QString &prefijo);
    static bool mismaClave(const QString &a, const QString &b);
    // When nombreFila is clave + " " + digits: true and the number in *pieza.
    static bool esPiezaDe(const QString &nombreFila, const QString &clave, int *pieza);

    // Notes every key the readers above look up ("key", or "prefix*" for a family) in lecturas,
    // until called again with nullptr: a test lists what the settings loaders read.
    void anotarLecturas(QStringList *lecturas) const { m_lecturas = lecturas; }

private:
    void anotar(const QString &clave) const
    {
        if (m_lecturas) {
            m_lecturas->append(clave);
        }
    }

    QList<FilaXX0100> m_filas;
    mutable QStringList *m_lecturas = nullptr;
    QHash<QString, int> m_primeraPorClave; // case-folded NOMBRE -> first row
};
