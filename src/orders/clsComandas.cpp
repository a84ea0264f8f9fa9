#include "clsComandas.h"

#include "data/Utilidades.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// The notation of the order grid's cells: Colombian, "," for decimals, "." for thousands.
QLocale regional()
{
    QLocale loc(QLocale::Spanish, QLocale::Colombia);
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

// What holds no number reads 0. A value that reads as no finite number ("nan", "inf", "1e999")
// is kept as it is: the check where the line is stored refuses it, naming its field, where a 0
// would have been invoiced without a word.
double aNumero(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QString) {
        const QString texto = valor.toString().trimmed();
        bool ok = false;
        double numero = regional().toDouble(texto, &ok);
        if (!ok && !std::isinf(numero)) { // a tablet or a file may still send "2.5"
            numero = QLocale::c().toDouble(texto, &ok);
        }
        // A number past the double's range reads as an infinity that is refused.
        return ok || std::isinf(numero) ? numero : 0;
    }
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    return ok ? numero : 0;
}

template <typename Entero> Entero aEntero(const QVariant &valor)
{
    const double numero = std::nearbyint(aNumero(valor)); // halves to the even neighbour
    if (std::isnan(numero)) {
        return 0; // a row number or a minute that is no number points at nothing
    }
    constexpr double menor = std::numeric_limits<Entero>::min();
    constexpr double mayor = std::numeric_limits<Entero>::max();
    return Entero(numero < menor ? menor : numero > mayor ? mayor : numero);
}

QString aTexto(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return valor.toString();
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QString::number(valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return regional().toString(valor.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return valor.toDate().toString(Qt::ISODate);
    default:
        return valor.toString();
    }
}

QDate aFecha(const QVariant &valor)
{
    const auto fecha = Utilidades::LeerFechaHora(valor);
    return fecha ? fecha->date() : QDate();
}

// A time alone ("12:30:45") reads on the zero date; a date with no time is no time of the day.
QTime aHora(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QTime) {
        return valor.toTime();
    }
    if (valor.typeId() == QMetaType::QDate) {
        return {};
    }
    const auto momento = Utilidades::LeerFechaHora(valor);
    return momento ? momento->time() : QTime();
}

} // namespace

void clsComandas::setDescuento(const QVariant &valor)
{
    m_descuento = aNumero(valor);
}
void clsComandas::setIdComandServer(const QVariant &valor)
{
    m_idComandServer = aEntero<qint32>(valor);
}
void clsComandas::setCantidad(const QVariant &valor)
{
    m_cantidad = aNumero(valor);
}
void clsComandas::setCodigoAB(const QVariant &valor)
{
    m_CodigoAB = aTexto(valor);
}
void clsComandas::setIdmesa(const QVariant &valor)
{
    m_idmesa = aTexto(valor);
}
void clsComandas::setId(const QVariant &valor)
{
    m_id = aEntero<qint32>(valor);
}
void clsComandas::setNombreProducto(const QVariant &valor)
{
    m_NombreProducto = aTexto(valor);
}
void clsComandas::setCosigoAB(const QVariant &valor)
{
    m_CosigoAB = aTexto(valor);
}
void clsComandas::setValor(const QVariant &valor)
{
    m_valor = aNumero(valor);
}
void clsComandas::setFecha(const QVariant &valor)
{
    m_Fecha = aFecha(valor);
}
void clsComandas::setHora(const QVariant &valor)
{
    m_Hora = aHora(valor);
}
void clsComandas::setMesero(const QVariant &valor)
{
    m_Mesero = aTexto(valor);
}
void clsComandas::setNick(const QVariant &valor)
{
    m_nick = aTexto(valor);
}
void clsComandas::setEspecie(const QVariant &valor)
{
    m_especie = aTexto(valor);
}
void clsComandas::setEstado(const QVariant &valor)
{
    m_estado = aTexto(valor);
}
void clsComandas::setIdfactura(const QVariant &valor)
{
    m_idfactura = aTexto(valor);
}
void clsComandas::setConcepto(const QVariant &valor)
{
    m_Concepto = aTexto(valor);
}
void clsComandas::setOk(const QVariant &valor)
{
    m_ok = aTexto(valor);
}
void clsComandas::setDespCoc(const QVariant &valor)
{
    m_despCoc = aTexto(valor);
}
void clsComandas::setDesp(const QVariant &valor)
{
    m_desp = aTexto(valor);
}
void clsComandas::setIdProducto(const QVariant &valor)
{
    m_IdProducto = aEntero<qint16>(valor);
}
void clsComandas::setDetalle(const QVariant &valor)
{
    m_detalle = aTexto(valor);
}
void clsComandas::setDetalle1(const QVariant &valor)
{
    m_Detalle1 = aTexto(valor);
}
void clsComandas::setDetalle2(const QVariant &valor)
{
    m_Detalle2 = aTexto(valor);
}
void clsComandas::setTdc(const QVariant &valor)
{
    m_Tdc = aEntero<qint16>(valor);
}
void clsComandas::setTdm(const QVariant &valor)
{
    m_Tdm = aEntero<qint16>(valor);
}
void clsComandas::setNegocio(const QVariant &valor)
{
    m_Negocio = aTexto(valor);
}
void clsComandas::setImpX(const QVariant &valor)
{
    m_ImpX = aTexto(valor);
}
void clsComandas::setImpVr(const QVariant &valor)
{
    m_ImpVr = aNumero(valor);
}
void clsComandas::setBImp(const QVariant &valor)
{
    m_BImp = aNumero(valor);
}
void clsComandas::setTercero(const QVariant &valor)
{
    m_tercero = aTexto(valor);
}
void clsComandas::setCodigoC(const QVariant &valor)
{
    m_CodigoC = aTexto(valor);
}
