#include "InformesInventario.h"

#include "catalogue/DAO_Productos.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

const QLocale &regional()
{
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia;
}

// The unit of a supply as the slips print it: "Centimetos Cubicos" (so stored) shortened.
QString unidad(const QString &medida, const QString &centimetros)
{
    return medida == QStringLiteral("Centimetos Cubicos") ? centimetros : medida;
}

QString fechaCorta(const QString &fecha)
{
    const auto leida = Utilidades::LeerFechaHora(fecha);
    return leida ? leida->date().toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

} // namespace

QString InformesInventario::cantidadDiferencia(double cantidad)
{
    if (cantidad >= 1) {
        return FormatoReporte::entero(cantidad);
    }
    QString texto = regional().toString(cantidad, 'f', 5);
    texto.remove(QRegularExpression(QStringLiteral("0+$")));
    if (texto.endsWith(regional().decimalPoint())) {
        texto.chop(regional().decimalPoint().size());
    }
    return texto == QStringLiteral("-0") ? QStringLiteral("0") : texto;
}

QString InformesInventario::cantidadConteo(double cantidad)
{
    if (cantidad != 0 && std::abs(cantidad) < 1) {
        return regional().toString(cantidad, 'f', 4);
    }
    return FormatoReporte::entero(cantidad);
}

void InformesInventario::lineaInsumo(const QString &nombre, const QString &cantidad,
                                     const QString &medida)
{
    DocumentoRollo &doc = m_imp.documento();
    const qint16 caben = imprimir::PalabrasQueCaben(nombre, 20);
    doc.texto(nombre.left(caben));
    doc.tab(imprimir::ColumnaDerecha(cantidad, 30));
    doc.texto(cantidad.trimmed());
    if (!medida.isEmpty()) {
        doc.tab(imprimir::ColumnaDerecha(medida, imprimir::kAncho));
        doc.texto(medida);
    }
    doc.finLinea();
    // The words that did not fit go whole on a line of their own.
    if (nombre.trimmed().size() > caben) {
        m_imp.Linea(nombre.mid(caben));
    }
}

void InformesInventario::titulo(const QString &texto, double puntos, bool cierraConSeparador)
{
    DocumentoRollo &doc = m_imp.documento();
    doc.setTamanoFuente(10);
    doc.setNegrita(false);
    m_imp.Linea(imprimir::kSeparador);
    doc.setTamanoFuente(puntos);
    doc.setNegrita(true);
    m_imp.Linea(texto);
    doc.setTamanoFuente(10);
    doc.setNegrita(false);
    if (cierraConSeparador) {
        m_imp.Linea(imprimir::kSeparador);
    }
}

void InformesInventario::encabezado(const QStringList &titulos)
{
    DocumentoRollo &doc = m_imp.documento();
    doc.setTamanoFuente(10);
    m_imp.Linea(imprimir::kSeparador);
    doc.setNegrita(true);
    lineaCentrada(cfg().cfgNombreEstablecimiento);
    for (const QString &t : titulos) {
        m_imp.Linea(t);
    }
    doc.texto(hora());
    doc.tab(22);
    m_imp.Linea(QStringLiteral("Fecha ") + fechaCalendario());
    doc.setNegrita(false);
    doc.setTamanoFuente(10);
    m_imp.Linea(imprimir::kSeparador);
}

// ---- Count sheet --------------------------------------------------------------------------------

InformesInventario::Estado InformesInventario::RegistroInventario(qint16 Filtro,
                                                                  const QString &tipoInventario)
{
    Recordset rs = DAO_Inventar().InventarioRegistrado(Filtro);
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    encabezado({QStringLiteral("Registro de Inventario de "), tipoInventario});
    DocumentoRollo &doc = m_imp.documento();
    for (; !rs.eof(); rs.MoveNext()) {
        const QString cantidad = cantidadConteo(rs.numero(QStringLiteral("CNT")));
        const QString porcion = rs.texto(QStringLiteral("PORCION")).trimmed();
        const QString medida =
            unidad(porcion.isEmpty() ? QStringLiteral("Unidad") : porcion, QStringLiteral("cc"));
        lineaInsumo(rs.texto(QStringLiteral("NOMBRE")), cantidad, medida);
    }
    doc.setTamanoFuente(10);
    return terminar();
}

// ---- Shortages and surpluses --------------------------------------------------------------------

InformesInventario::Estado
InformesInventario::InconsistenciasInventario(qint16 filtro, const QString &tipoInventario,
                                              const QString &fecha)
{
    Recordset rs = DAO_MovInv().InconsistenciasHoy(filtro, fecha);
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    // The day the differences were counted, whatever day the slip is printed.
    const QString conteo = fechaCorta(DAO_Inventar().getFechaUltimoRegistroSaldo(filtro));
    encabezado({QStringLiteral("Inconsistencias de Inventario "), tipoInventario,
                QStringLiteral("Dia ") + conteo});
    DocumentoRollo &doc = m_imp.documento();
    QString concepto;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString esta = rs.texto(QStringLiteral("CONCEPTO"));
        if (esta != concepto) {
            titulo(esta.toUpper(), 14, true);
            concepto = esta;
        }
        const QString medida = unidad(rs.texto(QStringLiteral("MEDIDA")), QStringLiteral("CC"));
        const QString cantidad = cantidadDiferencia(rs.numero(QStringLiteral("CANTIDAD")));
        lineaInsumo(rs.texto(QStringLiteral("NOMBRE")), cantidad, medida);
    }
    doc.setTamanoFuente(10);
    m_imp.InfoZafiro();
    return terminar();
}

InformesInventario::Estado
InformesInventario::InconsistenciasInventarioMes(qint16 filtro, const QString &tipoInventario,
                                                 qint16 Mes)
{
    Recordset rs = DAO_MovInv().InconsistenciasMes(filtro, Mes, qint16(cfg().FechaTrabajo.year()));
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    encabezado({QStringLiteral("Inconsistencias de Inventario ") + tipoInventario});
    DocumentoRollo &doc = m_imp.documento();
    QString dia;
    QString concepto;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString fecha = fechaCorta(rs.texto(QStringLiteral("FECHA")));
        if (fecha != dia) {
            titulo(QStringLiteral("Dia ") + fecha, 16, false);
            dia = fecha;
        }
        // The concept heading changes with the concept alone, across the days.
        const QString esta = rs.texto(QStringLiteral("CONCEPTO"));
        if (esta != concepto) {
            titulo(esta.toUpper(), 12, true);
            concepto = esta;
        }
        // An item without its measure is counted in units as they are.
        const double medida = rs.numero(QStringLiteral("CANTIDADMEDIDA"));
        const double cantidad =
            rs.numero(QStringLiteral("CANTIDAD")) / (medida != 0 ? medida : 1.0);
        const QString texto =
            cantidad < 1 ? cantidadDiferencia(cantidad) : FormatoReporte::estandar(cantidad);
        const QString nombre = rs.texto(QStringLiteral("NOMBRE"));
        doc.texto(nombre.left(20));
        doc.tab(imprimir::ColumnaDerecha(texto, imprimir::kAncho));
        m_imp.Linea(texto);
        if (nombre.size() > 20) {
            m_imp.Linea(nombre.mid(20));
        }
    }
    m_imp.InfoZafiro();
    return terminar();
}

// ---- Catalogue and audit lists ------------------------------------------------------------------

InformesInventario::Estado InformesInventario::listaPrecios()
{
    Recordset rs = DAO_Productos().getDetalleProductosRs();
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    m_imp.EncabezadoNegocio(true);
    for (; !rs.eof(); rs.MoveNext()) {
        // The catalogue hands its prices over as Colombian texts ("12.500,00").
        const double precio = regional().toDouble(rs.texto(QStringLiteral("Precio")));
        lineaDerecha(rs.texto(QStringLiteral("Nombre Producto")), FormatoReporte::moneda(precio));
    }
    return terminar();
}

InformesInventario::Estado InformesInventario::Correciones(const QString &fechaI,
                                                           const QString &fechaF,
                                                           const QString &Consulta)
{
    const auto dia = [](const QString &texto) {
        const auto leida = Utilidades::LeerFechaHora(texto);
        return leida ? leida->date() : QDate();
    };
    Recordset rs = DAO_Correcciones().ListaCorrecionesDia(dia(fechaI), dia(fechaF), Consulta);
    if (const std::optional<Estado> fin = empezar(rs)) {
        return *fin;
    }
    m_imp.EncabezadoNegocio(true);
    DocumentoRollo &doc = m_imp.documento();
    for (; !rs.eof(); rs.MoveNext()) {
        const QString cantidad =
            FormatoReporte::entero(std::abs(rs.numero(QStringLiteral("Cantidad"))));
        const QString valor = FormatoReporte::entero(rs.numero(QStringLiteral("Valor")));
        doc.texto(rs.texto(QStringLiteral("NombreProducto")).left(20));
        doc.tab(imprimir::ColumnaDerecha(cantidad, 30));
        doc.texto(cantidad);
        lineaDerecha(QString(), valor);
        QString hora = rs.texto(QStringLiteral("HoraCorrec"));
        if (hora.isEmpty()) {
            hora = rs.texto(QStringLiteral("Hora"));
        }
        m_imp.Linea(hora + QLatin1Char(' ') + rs.texto(QStringLiteral("responsable")) +
                    QStringLiteral(" - ") + rs.texto(QStringLiteral("Concepto")));
    }
    m_imp.Linea(imprimir::kSeparador);
    return terminar();
}
