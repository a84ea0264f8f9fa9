#include "ValorExistencias.h"

#include "data/Dinero.h"
#include "data/clsConnAdmin.h"

namespace ValorExistencias {

double valor(double saldo, double costoUnitario)
{
    return Dinero::redondear(saldo * costoUnitario);
}

std::optional<Cambio> guardarAlCierre(const QString &fecha)
{
    clsConnAdmin &db = ConexionBD();
    Cambio c;
    Recordset antes = db.Query(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM "
                                              "EXISTENCIASCIERRE"));
    if (!antes.ok() || antes.eof()) {
        return std::nullopt;
    }
    c.anterior = antes.Fields(0).toDouble();
    // The balance as the supply keeps it at the close (CantKal): to the millionth.
    Recordset saldos = db.Query(
        QStringLiteral("SELECT S.Codigo, ROUND(CAST(S.Saldo AS NUMERIC), 6), COALESCE(I.Costo, 0), "
                       "COALESCE(I.Inventario, 0), S.UInvF, I.UInvC FROM SaldoInsumosUltimoCierre "
                       "S INNER JOIN INSUMOS I ON I.Codigo = S.Codigo ORDER BY S.Codigo"));
    if (!saldos.ok()) {
        return std::nullopt;
    }
    QList<Parametros> filas;
    for (; !saldos.eof(); saldos.MoveNext()) {
        const double saldo = saldos.Fields(1).toDouble();
        const double costo = saldos.Fields(2).toDouble();
        const double valorInsumo = saldos.Fields(3).toInt() > 0 ? valor(saldo, costo) : 0.0;
        c.actual += valorInsumo;
        // The count the balance started from goes with it: the next close starts from this
        // balance only while the supply's count is still that one.
        filas << Parametros{saldos.Fields(0).toString(),
                            fecha,
                            saldo,
                            costo,
                            valorInsumo,
                            saldos.Fields(4),
                            saldos.Fields(5)};
    }
    if (db.comando(QStringLiteral("DELETE FROM EXISTENCIASCIERRE")) < 0) {
        return std::nullopt;
    }
    if (!filas.isEmpty() &&
        !db.insertarFilas(QStringLiteral("INSERT INTO EXISTENCIASCIERRE (Codigo, Fecha, Saldo, "
                                         "Costo, Valor, UInvF, UInvC) VALUES "),
                          QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"), filas)) {
        return std::nullopt;
    }
    return c;
}

} // namespace ValorExistencias
