#pragma once

#include "ordertaking/CalculoTotalesCuenta.h"
#include "ordertaking/GrillaPedido.h"

#include "orders/clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "domain/CuentaFactura.h"

#include <QList>
#include <QString>

struct FichaProducto;

// What the order screen does with an account, without its widgets: the order grid filled the
// way the screen fills it (new lines of products, or the stored lines of an account loaded), the
// side dishes chosen for the new lines, the totals below the grid, and the order lines the grid
// turns into. The screen itself only adds widgets around these same calls.
class PantallaPedido {
public:
    // An empty grid for new lines of that account ("MOSTRADOR", "DOMICILIO" or a key).
    void nueva(const QString &mesa);
    // Appends one product in that quantity with its note; its grid row. The side dishes chosen
    // are kept for the grid row.
    int agregar(const FichaProducto &producto, double cantidad, const QString &nota,
                const QList<clsAcompanamientos> &acompanamientos);
    // The stored account loaded as the screen loads it to pay it: its lines (never grouped) and
    // its customer.
    CuentaFactura cargar(const QString &mesa);
    // The line discount of a grid row, in money, as the discount cell holds it.
    void descuentoLinea(int fila, double descuento);
    // The customer of the account (for its withholding).
    void setTercero(const FichaTercero &tercero) { m_tercero = tercero; }
    void setPorcentajeDescuento(double porcentaje) { m_porcentaje = porcentaje; }

    [[nodiscard]] TotalesCuenta totales(std::optional<Dinero> propinaFijada = std::nullopt) const;
    [[nodiscard]] QList<clsComandas> lineas(qint32 idEmpleado = 0) const;
    [[nodiscard]] const GrillaPedido &grilla() const { return m_grilla; }
    [[nodiscard]] QList<clsAcompanamientos> &acompanamientos() { return m_acompanamientos; }
    [[nodiscard]] const QString &mesa() const { return m_mesa; }
    [[nodiscard]] const FichaTercero &tercero() const { return m_tercero; }
    [[nodiscard]] double porcentajeDescuento() const { return m_porcentaje; }

private:
    GrillaPedido m_grilla;
    QString m_mesa;
    FichaTercero m_tercero;
    double m_porcentaje = 0;
    QList<clsAcompanamientos> m_acompanamientos;
};
