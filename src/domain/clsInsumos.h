/*
 * Holds one supply as plain values with paired accessors: the call without an argument returns a
 * copy of the field, the call with one replaces it. Setters check nothing and touch no other
 * field, so keeping related values in step is the filler's task. Nothing here reads or writes a
 * store, and no order of calls is needed.
 */
#pragma once

#include <QDate>
#include <QString>

// One supply as an object: 21 values that mirror its record and seven flags that say which
// kinds of ledger and recipe activity it has. It is the element of the lists that stock hands to
// screens (traceability, costs, balances); each filler sets only what it has, every other
// property keeps its default (empty text, 0, no date, false). Each property is read by its name
// and written by the same name with one argument, whose name carries its type (s text, i
// integer, d double, dt date, b flag).
class clsInsumos {
public:
    // The code is text, so "007" and "7" stay different codes.
    [[nodiscard]] QString Codigo() const { return m_Codigo; }
    void Codigo(const QString &scodigo) { m_Codigo = scodigo; }
    [[nodiscard]] QString Nombre() const { return m_Nombre; }
    void Nombre(const QString &sNombre) { m_Nombre = sNombre; }
    // Sixteen bits: a value outside -32768 to 32767 does not fit and is converted at the call,
    // before the setter sees it.
    [[nodiscard]] qint16 Inventario() const { return m_Inventario; }
    void Inventario(qint16 iInventario) { m_Inventario = iInventario; }
    [[nodiscard]] QString tipo() const { return m_tipo; }
    void tipo(const QString &sTipo) { m_tipo = sTipo; }
    [[nodiscard]] QString Categoria() const { return m_Categoria; }
    void Categoria(const QString &sCategoria) { m_Categoria = sCategoria; }
    [[nodiscard]] QString Empaque() const { return m_Empaque; }
    void Empaque(const QString &sEmpaque) { m_Empaque = sEmpaque; }
    // Text, not a pointer: it owns no other clsInsumos and does not keep one alive.
    [[nodiscard]] QString Padre() const { return m_Padre; }
    void Padre(const QString &sPadre) { m_Padre = sPadre; }
    // Changing the unit does not convert cantidad: 2 under "kg" is still 2 after medida("g").
    [[nodiscard]] QString medida() const { return m_medida; }
    void medida(const QString &sMedida) { m_medida = sMedida; }
    [[nodiscard]] double cantidad() const { return m_cantidad; }
    void cantidad(double dCantidad) { m_cantidad = dCantidad; }
    // Stock and StockMx are stored independently; neither is limited by the other.
    [[nodiscard]] double Stock() const { return m_Stock; }
    void Stock(double dStock) { m_Stock = dStock; }
    [[nodiscard]] double StockMx() const { return m_StockMx; }
    void StockMx(double dStockMx) { m_StockMx = dStockMx; }
    [[nodiscard]] double Standar() const { return m_Standar; }
    void Standar(double dStandar) { m_Standar = dStandar; }
    // Setting a cost leaves this date as it was, so a filler that needs both must call both. A
    // null QDate, the default, answers false to isValid().
    [[nodiscard]] QDate FechaCosto() const { return m_FechaCosto; }
    void FechaCosto(const QDate &dtFechaCosto) { m_FechaCosto = dtFechaCosto; }
    [[nodiscard]] QString TipoCosto() const { return m_TipoCosto; }
    void TipoCosto(const QString &sTipoCosto) { m_TipoCosto = sTipoCosto; }
    [[nodiscard]] QString proveedor() const { return m_proveedor; }
    void proveedor(const QString &sProveedor) { m_proveedor = sProveedor; }
    [[nodiscard]] QDate UInvF() const { return m_UInvF; }
    void UInvF(const QDate &dtUInvF) { m_UInvF = dtUInvF; }
    [[nodiscard]] double UInvC() const { return m_UInvC; }
    void UInvC(double dUInvC) { m_UInvC = dUInvC; }
    // Each cost is a separate stored figure; writing one recalculates none of the others. A cost
    // of 0 may be a real zero or one never set.
    [[nodiscard]] double CostoEstimado() const { return m_CostoEstimado; }
    void CostoEstimado(double dCostoEstimado) { m_CostoEstimado = dCostoEstimado; }
    [[nodiscard]] double CostoUEPS() const { return m_CostoUEPS; }
    void CostoUEPS(double dCostoUEPS) { m_CostoUEPS = dCostoUEPS; }
    [[nodiscard]] double CostoP() const { return m_CostoP; }
    void CostoP(double dCostoP) { m_CostoP = dCostoP; }
    [[nodiscard]] double CostoPEPS() const { return m_CostoPEPS; }
    void CostoPEPS(double dCostoPEPS) { m_CostoPEPS = dCostoPEPS; }
    // The flags are set by the filler and are not derived from the fields above: a new object
    // answers false to each, which may also mean that nobody looked.
    [[nodiscard]] bool trazabilidadCompras() const { return m_trazabilidadCompras; }
    void trazabilidadCompras(bool btrazabilidadCompras)
    {
        m_trazabilidadCompras = btrazabilidadCompras;
    }
    [[nodiscard]] bool trazabilidadVenta() const { return m_trazabilidadVenta; }
    void trazabilidadVenta(bool btrazabilidadVenta) { m_trazabilidadVenta = btrazabilidadVenta; }
    [[nodiscard]] bool trazabilidadMovimiento() const { return m_trazabilidadMovimiento; }
    void trazabilidadMovimiento(bool btrazabilidadMovimiento)
    {
        m_trazabilidadMovimiento = btrazabilidadMovimiento;
    }
    [[nodiscard]] bool trazabilidadReceta() const { return m_trazabilidadReceta; }
    void trazabilidadReceta(bool btrazabilidadReceta)
    {
        m_trazabilidadReceta = btrazabilidadReceta;
    }
    [[nodiscard]] bool trazabilidadRegistroInventario() const
    {
        return m_trazabilidadRegistroInventario;
    }
    void trazabilidadRegistroInventario(bool btrazabilidadRegistroInventario)
    {
        m_trazabilidadRegistroInventario = btrazabilidadRegistroInventario;
    }
    [[nodiscard]] bool trazabilidadProducido() const { return m_trazabilidadProducido; }
    void trazabilidadProducido(bool btrazabilidadProducido)
    {
        m_trazabilidadProducido = btrazabilidadProducido;
    }
    [[nodiscard]] bool trazabilidadComponenteDeProducto() const
    {
        return m_trazabilidadComponenteDeProducto;
    }
    void trazabilidadComponenteDeProducto(bool btrazabilidadComponenteDeProducto)
    {
        m_trazabilidadComponenteDeProducto = btrazabilidadComponenteDeProducto;
    }

private:
    QString m_Codigo;
    QString m_Nombre;
    // Numbers need the explicit 0: without it a new object could hold indeterminate values,
    // whereas QString and QDate start out empty or null by themselves.
    qint16 m_Inventario = 0;
    QString m_tipo;
    QString m_Categoria;
    QString m_Empaque;
    QString m_Padre;
    QString m_medida;
    double m_cantidad = 0;
    double m_Stock = 0;
    double m_StockMx = 0;
    double m_Standar = 0;
    QDate m_FechaCosto;
    QString m_TipoCosto;
    QString m_proveedor;
    QDate m_UInvF;
    double m_UInvC = 0;
    double m_CostoEstimado = 0;
    double m_CostoUEPS = 0;
    double m_CostoP = 0;
    double m_CostoPEPS = 0;
    // A filler that reuses an object for another supply must set the flags again, because no call
    // here resets them together.
    bool m_trazabilidadCompras = false;
    bool m_trazabilidadVenta = false;
    bool m_trazabilidadMovimiento = false;
    bool m_trazabilidadReceta = false;
    bool m_trazabilidadRegistroInventario = false;
    bool m_trazabilidadProducido = false;
    bool m_trazabilidadComponenteDeProducto = false;
};
