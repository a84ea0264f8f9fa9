/*
 * Fills a plain record of texts and switches from the settings, checks the typed texts, and writes
 * the record back key by key. cargar replaces missing or unreadable values with defaults, so the
 * boxes start filled. The two checks cover the digit counts and the delivery charge, each stopping
 * at the first error. escribir checks nothing itself, so both checks have to pass before it runs.
 */
#include "OpcionesAdicionales.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/TablaXX0100.h"
#include "data/Utilidades.h"

#include <QRegularExpression>

namespace {

// Shown for a price whose stored name is empty. The position is the price's number, the same one
// that ends its key, "Precio0" to "Precio4".
const std::array<QString, 5> kNombresPorDefecto = {
    QStringLiteral("Precio Base"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"),
    QStringLiteral("Precio 3"), QStringLiteral("Precio 4")};
// Runs parallel to kEtiquetasDigitos and kClavesDigitos: one index picks the control, the label
// and the key of the same box, so a change of order has to be made in all three.
const std::array<const char *, 5> kControlesDigitos = {
    "txtDigitosGrupoInv", "txtDigitosSubGrupoInv", "txtDigitosCategoriaInv",
    "txtDigitosSubCategoriaInv", "txtDigitosCodigoInv"};
const std::array<const char *, 5> kEtiquetasDigitos = {"Grupo", "Sub Grupo", "Categoria",
                                                       "Sub Categoria", "Codigo"};

// Needs at least one digit and nothing else, so an empty text, a sign, a decimal point or an inner
// space fails. Callers trim the outer spaces first.
bool soloDigitos(const QString &texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(texto).hasMatch();
}

} // namespace

const std::array<QString, 5> OpcionesAdicionales::kClavesDigitos = {
    QStringLiteral("Digitos Grupo Inv"), QStringLiteral("Digitos SubGrupo Inv"),
    QStringLiteral("Digitos Categoria Inv"), QStringLiteral("Digitos SubCategoria Inv"),
    QStringLiteral("Digitos Codigo Inv")};

DatosOpcionesAdicionales OpcionesAdicionales::cargar(const TablaXX0100 &t)
{
    DatosOpcionesAdicionales d;
    for (size_t i = 0; i < kClavesDigitos.size(); ++i) {
        // Index 4, the "Codigo" box, falls back to 4 digits and the other boxes to 1.
        const QString guardado = t.getVariable(kClavesDigitos[i]);
        // A stored number shows as stored; anything else as the loader's default.
        d.digitos[i] = FormatoFijo::leerNumero(guardado)
                           ? guardado
                           : (i == 4 ? QStringLiteral("4") : QStringLiteral("1"));
    }
    const QStringList listas = cfg().cfgListasPrecios;
    for (size_t i = 0; i < d.nombresPrecios.size(); ++i) {
        // value() gives an empty text past the end of the list, so a short list is safe to read:
        // with two names stored, indexes 2 to 4 show "Precio 2" to "Precio 4".
        const QString nombre = listas.value(qsizetype(i));
        d.nombresPrecios[i] = nombre.isEmpty() ? kNombresPorDefecto[i] : nombre;
    }
    const QString valor = t.getVariable(QStringLiteral("Valor Domicilio"));
    // A charge that does not read as a number, such as an empty one, is shown as 3000.
    d.valorDomicilio = FormatoFijo::leerNumero(valor) ? valor : QStringLiteral("3000");
    d.conceptoDomicilio = t.getVariable(QStringLiteral("Concepto Domicilio"));
    if (d.conceptoDomicilio.isEmpty()) {
        d.conceptoDomicilio = QStringLiteral("Domicilio");
    }
    // Only the exact text "1" turns a switch on; a missing key or any other text leaves it off.
    const auto uno = [&](const char *clave) {
        return t.getVariable(QString::fromUtf8(clave)) == QStringLiteral("1");
    };
    d.cupoCrediticioClientes = uno("Cupo Crediticio Clientes");
    d.fechaPagoCreditoVentas = uno("Fecha Pago Credito Ventas");
    d.imprimirNotificacionesCxPg = uno("Imprimir Notificaciones CxPg");
    d.imprimirNotificacionesCreditos = uno("Imprimir Notificaciones Creditos");
    d.imprimirNotificacionesEgresos = uno("Imprimir Notificaciones Egresos");
    d.imprimirNotificacionesCompras = uno("Imprimir Notificaciones Compras");
    d.emailCierre = uno("Email Cierre");
    d.emailEntregaCaja = uno("Email Entrega de Caja");
    d.emailCorreccionComandas = uno("Email Correccion Comandas");
    d.emailReversionFacturas = uno("Email Reversion Facturas");
    d.emailCreditos = uno("Email Creditos");
    return d;
}

std::optional<ErrorConfiguracion>
OpcionesAdicionales::revisarDigitos(const DatosOpcionesAdicionales &d)
{
    for (size_t i = 0; i < d.digitos.size(); ++i) {
        const QString t = d.digitos[i].trimmed();
        // "Codigo" needs at least one digit, while the other four parts may have none.
        const int minimo = i == 4 ? 1 : 0;
        // The length test limits the value to 0 to 9 before toInt runs. " 7 " passes once trimmed,
        // "07" and "10" are refused for their length, and "0" passes for "Grupo" but not for
        // "Codigo".
        if (t.size() == 1 && soloDigitos(t) && t.toInt() >= minimo) {
            continue;
        }
        return ErrorConfiguracion{
            kPestanaProductos, QString::fromLatin1(kControlesDigitos[i]),
            QStringLiteral("Los dígitos de \"%1\" deben ser un número entero de %2 a 9.")
                .arg(QString::fromUtf8(kEtiquetasDigitos[i]))
                .arg(minimo)};
    }
    return std::nullopt;
}

std::optional<ErrorConfiguracion>
OpcionesAdicionales::revisarDomicilio(const DatosOpcionesAdicionales &d)
{
    const QString valor = d.valorDomicilio.trimmed();
    // Twelve digits at most keep the charge well inside 64 bits, so the toLongLong in escribir
    // cannot overflow. An empty box fails the digit test.
    if (!soloDigitos(valor) || valor.size() > 12) {
        return ErrorConfiguracion{kPestanaDomicilios, QStringLiteral("TextDomicilio"),
                                  QStringLiteral("El \"Valor Domicilio\" debe ser un valor en "
                                                 "pesos enteros, de 0 en adelante.")};
    }
    return std::nullopt;
}

void OpcionesAdicionales::escribir(const DatosOpcionesAdicionales &d)
{
    // All the keys go through this one object. Values are trimmed here again because the checks
    // trimmed only their own copies.
    DAO_XX0100 ajustes;
    for (size_t i = 0; i < kClavesDigitos.size(); ++i) {
        ajustes.setVariable(kClavesDigitos[i], d.digitos[i].trimmed());
    }
    for (size_t i = 0; i < d.nombresPrecios.size(); ++i) {
        // The index becomes the end of the key, so entry 0, the base price, goes to "Precio0". An
        // empty name is passed on as it is, without the default.
        ajustes.setVariable(QStringLiteral("Precio%1").arg(i), d.nombresPrecios[i]);
    }
    // Without its leading zeros the charge reads the same everywhere.
    ajustes.setVariable(QStringLiteral("Valor Domicilio"),
                        QString::number(d.valorDomicilio.trimmed().toLongLong()));
    ajustes.setVariable(QStringLiteral("Concepto Domicilio"), d.conceptoDomicilio);
    // Counterpart of uno in cargar: both must use the same key text, or a switch would be saved
    // under one key and read from another.
    const auto poner = [&](const char *clave, bool valor) {
        ajustes.setVariable(QString::fromUtf8(clave), Utilidades::UnoCero(valor));
    };
    poner("Cupo Crediticio Clientes", d.cupoCrediticioClientes);
    poner("Fecha Pago Credito Ventas", d.fechaPagoCreditoVentas);
    poner("Imprimir Notificaciones CxPg", d.imprimirNotificacionesCxPg);
    poner("Imprimir Notificaciones Creditos", d.imprimirNotificacionesCreditos);
    poner("Imprimir Notificaciones Egresos", d.imprimirNotificacionesEgresos);
    poner("Imprimir Notificaciones Compras", d.imprimirNotificacionesCompras);
    poner("Email Cierre", d.emailCierre);
    poner("Email Entrega de Caja", d.emailEntregaCaja);
    poner("Email Correccion Comandas", d.emailCorreccionComandas);
    poner("Email Reversion Facturas", d.emailReversionFacturas);
    poner("Email Creditos", d.emailCreditos);
}
