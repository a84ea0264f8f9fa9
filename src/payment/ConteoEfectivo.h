#pragma once

#include <QList>
#include <QString>

#include <array>

// The count of the cash in the till by banknote and coin that a cashier makes for a hand-over:
// at most one line per denomination, always in descending order of denomination, and the counted
// total. Counting a denomination again replaces its line. Values are count × denomination as
// numbers, never read back from the grouped texts the screen shows.
class ConteoEfectivo {
public:
    struct Linea {
        qint32 denominacion = 0;
        QString cantidad; // as typed
        double valor = 0; // cantidad × denominacion
    };

    // The ten denominations of the count, banknotes first, in the order of the pictures.
    static constexpr std::array<qint32, 10> kDenominaciones{50000, 20000, 10000, 5000, 2000,
                                                            1000,  500,   200,   100,  50};

    // Counts cantidad pieces (the text as typed; a blank text is a count of 0) of the
    // denomination. True when it replaced the line that denomination had. A count that
    // motivoCantidad refuses changes nothing.
    bool registrar(qint32 denominacion, const QString &cantidad);
    // Why the text is no count of pieces (a whole number, 0 or more, that the money type holds),
    // naming the box "Cantidad"; empty when it is one. A blank text is a count of 0.
    [[nodiscard]] static QString motivoCantidad(const QString &cantidad);
    void limpiar();

    [[nodiscard]] const QList<Linea> &lineas() const { return m_lineas; }
    [[nodiscard]] double total() const;

private:
    QList<Linea> m_lineas;
};
