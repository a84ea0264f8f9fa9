/*
 * Works out what the staff earn at the close and credits it to each person's account through
 * acreditar. LiquidarComisiones takes one of two paths by the working mode: commission lines read
 * back per person, or one pool split evenly. Both stop at the first failed step and return false,
 * leaving credits already written for the caller's transaction to undo.
 */
#include "ComisionesCierre.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"
#include "parties/DAO_CxPg.h"
#include "staff/DAO_Comisiones.h"
#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

namespace {

constexpr int kModoSalon = 3;

// A commission is owed to the person: a credit note against the commissions expense, which the
// close's postings take as its other side.
bool acreditar(qint32 persona, double valor)
{
    return DAO_CxPg().RegistrarCredito(
        persona, UsuarioActual().Nombre(), valor, QStringLiteral("COMISION"),
        MediosPago::kNotaCredito, QString(),
        CuentasContables::numero(CuentasContables::kComisiones), QString());
}

} // namespace

bool ComisionesCierre::seLiquidan()
{
    return cfg().cfgLiquidarComisionCierre || cfg().cfgModoFuncionamiento == kModoSalon;
}

bool ComisionesCierre::LiquidarComisiones(bool copiarFilas)
{
    DAO_Comisiones comisiones;
    // Tested before anything else, so this mode ignores copiarFilas and also wins when the
    // commission switch is on.
    if (cfg().cfgModoFuncionamiento == kModoSalon) {
        if (!comisiones.setComisionesDia()) {
            return false;
        }
        Recordset rs = comisiones.getComisionesDiaRs();
        if (!rs.ok()) {
            return false;
        }
        for (; !rs.eof(); rs.MoveNext()) {
            const double valor = Utilidades::RedondearValor(rs.numero(QStringLiteral("VALOR")));
            if (!acreditar(qint32(rs.entero(QStringLiteral("IDTERCERO"))), valor)) {
                return false;
            }
        }
        return true;
    }

    if (copiarFilas && !comisiones.setComisionesDia()) {
        return false;
    }
    Recordset confirmados = DAO_Program().listaConfirmados();
    if (!confirmados.ok()) {
        return false;
    }
    QList<qint32> personas;
    for (; !confirmados.eof(); confirmados.MoveNext()) {
        const QString cargo = confirmados.texto(QStringLiteral("cargo")).trimmed();
        // The match is exact after trimming: "MESERO " counts, "Mesero" does not.
        if (cargo == QLatin1String("CAJERO") || cargo == QLatin1String("MESERO") ||
            cargo == QLatin1String("COCINA")) {
            personas << qint32(confirmados.entero(QStringLiteral("idTercero")));
        }
    }
    // Having nobody to pay is a success, and leaving here keeps the division below from meeting a
    // zero divisor.
    if (personas.isEmpty()) {
        return true;
    }
    const TotalesEspecie descuentos = DAO_ComanCyG().DescuentosPorEspecie();
    const double base =
        DAO_Comandas().totalVentas(QString()) + descuentos.Efectivo + descuentos.Tarjeta;
    // One percent of the base in equal parts: a base of 1,050,000 among 3 people gives 1,050,000 /
    // 3 / 100 = 3,500 each.
    const double parte = base / personas.size() / 100;
    for (const qint32 persona : personas) {
        if (!acreditar(persona, parte)) {
            return false;
        }
    }
    return true;
}
