/*
 * Works out a payment from the account value, the tip and a list of lines. Paid, due, balance and
 * change are derived from these on each call, so no stored total has to be kept in step. cargar
 * starts an account, the methods that add lines build the list, confirmar classifies the outcome
 * and pagos turns the lines into payment records.
 */
#include "EstadoPago.h"

#include "data/RevisionMonto.h"
#include "data/Utilidades.h"

#include <algorithm>

std::optional<Dinero> EstadoPago::montoRecibido(double valor, QString *motivo)
{
    *motivo = RevisionMonto::motivo(kCampoMonto, valor);
    if (!motivo->isEmpty()) {
        return std::nullopt;
    }
    return Dinero::leer(valor);
}

void EstadoPago::cargar(Dinero valorCuenta, Dinero propina)
{
    m_valorCuenta = valorCuenta;
    m_propina = propina;
    m_lineas.clear();
}

void EstadoPago::sumar(const QString &medio, qint32 codigo, Dinero valor)
{
    // The match is on the means' name alone; a line found keeps the code it was created with.
    for (Linea &l : m_lineas) {
        if (l.medio == medio) {
            l.valor += valor;
            return;
        }
    }
    agregarLinea(medio, codigo, valor);
}

void EstadoPago::agregarLinea(const QString &medio, qint32 codigo, Dinero valor)
{
    m_lineas.append({medio, valor, codigo});
}

void EstadoPago::pagarSaldo(const QString &medio, qint32 codigo)
{
    agregarLinea(medio, codigo, saldo());
}

void EstadoPago::pagarSinPropina(const QString &medio, qint32 codigo)
{
    const Dinero resto = m_valorCuenta - pagado();
    if (resto > Dinero()) {
        agregarLinea(medio, codigo, resto);
    }
    // Dropped even when no line was added. With an account of 20,000, a tip of 2,000 and 15,000
    // paid, the line is 5,000 and 20,000 becomes due.
    m_propina = Dinero();
}

Dinero EstadoPago::pagado() const
{
    Dinero total;
    for (const Linea &l : m_lineas) {
        total += l.valor;
    }
    return total;
}

bool EstadoPago::completo() const
{
    return Dinero::compararEnMoneda(pagado(), debido()) >= 0;
}

bool EstadoPago::tieneEfectivo() const
{
    return std::any_of(m_lineas.cbegin(), m_lineas.cend(),
                       [](const Linea &l) { return PagoCuenta::esEfectivo(l.codigo); });
}

EstadoPago::Confirmacion EstadoPago::confirmar() const
{
    const int comparacion = Dinero::compararEnMoneda(pagado(), debido());
    if (comparacion == 0) {
        return Confirmacion::Grabar;
    }
    if (comparacion > 0 && tieneEfectivo()) {
        return Confirmacion::PreguntarCambio;
    }
    return Confirmacion::SinCambio;
}

QList<PagoCuenta> EstadoPago::pagos() const
{
    // Sorting a copy leaves m_lineas in the order entered.
    QList<Linea> ordenadas = m_lineas;
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const Linea &a, const Linea &b) { return a.codigo < b.codigo; });
    // The change comes out of the cash received, the last cash line first.
    Dinero cambio = std::max(Dinero(), this->cambio());
    // With 45,000 due and cash lines of 50,000 and 10,000, the change is 15,000: the last line
    // drops to 0, the first to 45,000. A line reduced to 0 still yields a record.
    for (auto it = ordenadas.rbegin(); it != ordenadas.rend() && cambio > Dinero(); ++it) {
        if (!PagoCuenta::esEfectivo(it->codigo)) {
            continue;
        }
        const Dinero parte = std::min(cambio, std::max(Dinero(), it->valor));
        it->valor -= parte;
        cambio -= parte;
    }
    QList<PagoCuenta> r;
    for (const Linea &l : ordenadas) {
        PagoCuenta p;
        p.codigo = l.codigo;
        p.descripcion = l.medio;
        p.valor = l.valor;
        r.append(p);
    }
    return r;
}

Dinero EstadoPago::pagadoCon(qint32 codigo) const
{
    Dinero total;
    for (const Linea &l : m_lineas) {
        if (l.codigo == codigo) {
            total += l.valor;
        }
    }
    return total;
}

Dinero EstadoPago::descuentoMedio(Dinero total, double porcentaje)
{
    if (porcentaje <= 0) {
        return {};
    }
    const Dinero descuento = Dinero::desde(total.aDouble() * porcentaje / 100.0);
    const qint64 centenas = 100 * 10000;
    // Integer division on ten-thousandths, after adding half a hundred, does the rounding: 10 % of
    // 34,500 is 3,450, which becomes 3,500.
    const qint64 d = descuento.diezmilesimas();
    return Dinero::desdeDiezmilesimas((d + centenas / 2) / centenas * centenas);
}

QString EstadoPago::preguntaCambio() const
{
    const auto dinero = [](Dinero d) { return Utilidades::FormatoMoneda(d.aDouble()); };
    return QStringLiteral("Usted esta recibiendo en Total $ ") + dinero(pagado()) +
           QStringLiteral("\nDe un valor de    $ ") + dinero(debido()) +
           QStringLiteral("\nY debe dar un Cambio de $ ") + dinero(cambio());
}
