#include "DocumentosInventario.h"

#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/FichaTercero.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale &colombia()
{
    static const QLocale local(QLocale::Spanish, QLocale::Colombia);
    return local;
}

// The lines of the counterparty in capitals: of its chosen branch when it has one chosen (none
// when no branch carries that code), else its own.
QStringList lineasTercero(const FichaTercero &t)
{
    if (t.idTercero == 0) {
        return {};
    }
    if (!t.CodSucursal.isEmpty()) {
        for (const FichaSucursal &s : t.Sucursales) {
            if (s.IdSyA == t.CodSucursal) {
                return {t.Nombre, QStringLiteral("Sucursal: ") + s.Nombre,
                        QStringLiteral("Nit/Cedula: ") + t.IdDocumento,
                        QStringLiteral("Dirección: ") + s.Direccion,
                        QStringLiteral("Telefono: ") + s.Telefono};
            }
        }
        return {};
    }
    return {t.Nombre, QStringLiteral("Nit/Cedula: ") + t.IdDocumento,
            QStringLiteral("Dirección: ") + t.Direccion,
            QStringLiteral("Cliente: ") + QString::number(t.idTercero),
            QStringLiteral("Telefono: ") + t.Telefono1};
}

} // namespace

DocumentosInventario::DocumentosInventario(imprimir &imp) : m_imp(imp) {}

QString DocumentosInventario::textoSaldo(double cantidad)
{
    // Only a positive fraction shows decimals; a negative balance prints whole.
    if (cantidad - std::trunc(cantidad) > 0) {
        return colombia().toString(cantidad, 'f', 2);
    }
    return colombia().toString(qint64(std::llround(cantidad)));
}

DocumentosInventario::Estado DocumentosInventario::traslados(const QString &concepto,
                                                             const QString &detalle, double valor)
{
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.Linea(concepto.toUpper());
    m_imp.Linea(imprimir::kSeparador);
    m_imp.imprimeLineas(detalle, imprimir::kAncho, 0, 0);
    doc.finLinea();
    m_imp.Linea(colombia().toCurrencyString(valor, QStringLiteral("$"), 0));
    m_imp.Linea(imprimir::kSeparador);
    for (int i = 0; i < 5; ++i) {
        doc.finLinea();
    }
    m_imp.Linea(imprimir::kSeparador);
    m_imp.Linea(QStringLiteral("Responsable:"));
    m_imp.Linea(UsuarioActual().Nombre().toUpper());
    doc.finLinea();
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosInventario::Estado DocumentosInventario::SaldoInventario(const QList<Saldo> &listaSaldos,
                                                                   const QString &titulo)
{
    // Its own font name too: the document printed before it may have left a ticket's.
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    doc.finLinea();
    m_imp.imprimeLineas(titulo, imprimir::kAncho, 2, 0);
    doc.finLinea();
    doc.texto(QStringLiteral("CANT"));
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("CNT"), 20));
    doc.texto(QStringLiteral("NOMBRE"));
    doc.finLinea();
    m_imp.Linea(imprimir::kSeparador);
    for (const Saldo &s : listaSaldos) {
        doc.texto(textoSaldo(s.cantidad));
        doc.tab(10);
        doc.texto(s.Nombre.left(24));
        doc.finLinea();
        if (s.Nombre.size() > 24) {
            doc.tab(10);
            doc.texto(s.Nombre.mid(24));
            doc.finLinea();
        }
    }
    doc.finLinea();
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}

DocumentosInventario::Estado
DocumentosInventario::Remision(qint32 numero, const FichaTercero &tercero, bool recepcion, bool hoy)
{
    const QList<FichaMovimiento> lineas =
        DAO_MovInv().getDocumentoRs(QString::number(numero), recepcion, tercero, hoy);
    if (!m_imp.PrepararImpresoraFactura()) {
        return Estado::NoImpreso;
    }
    const Configuracion &c = cfg();
    DocumentoRollo &doc = m_imp.documento();
    m_imp.EncabezadoNegocio(true);
    m_imp.imprimeLineas(c.cfgDireccion, imprimir::kAncho, 2, 0);
    doc.finLinea();
    m_imp.imprimeLineas(recepcion ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS")
                                  : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"),
                        imprimir::kAncho, 2, 0);
    doc.finLinea();
    doc.texto(QStringLiteral("Documento #: "));
    doc.numero(numero);
    doc.finLinea();
    m_imp.Linea(QStringLiteral("Fecha ") + c.FechaTrabajo.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral(" Hora ") +
                platform::Clock::now().toString(QStringLiteral("HH:mm:ss")));
    doc.finLinea();
    doc.setNegrita(true);
    m_imp.Linea(recepcion ? QStringLiteral("Datos Origen:") : QStringLiteral("Datos Destino:"));
    doc.setNegrita(false);
    m_imp.Linea(imprimir::kSeparador);
    for (const QString &linea : lineasTercero(tercero)) {
        m_imp.Linea(linea.toUpper());
    }
    doc.finLinea();
    doc.texto(QStringLiteral("NOMBRE"));
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("CNT"), 30));
    doc.texto(QStringLiteral("CNT"));
    doc.tab(imprimir::ColumnaDerecha(QStringLiteral("MEDIDA"), imprimir::kAncho));
    doc.texto(QStringLiteral("MEDIDA"));
    doc.finLinea();
    m_imp.Linea(imprimir::kSeparador);
    for (const FichaMovimiento &m : lineas) {
        doc.numero(m.Codigo);
        doc.finLinea();
        const QString cantidad = colombia().toString(std::abs(m.Cantidad), 'f', 2);
        doc.texto(m.Nombre);
        doc.tab(imprimir::ColumnaDerecha(cantidad, 30));
        doc.texto(cantidad);
        if (!m.Unidad.isEmpty()) {
            doc.tab(imprimir::ColumnaDerecha(m.Unidad, imprimir::kAncho));
            doc.texto(m.Unidad);
        }
        doc.finLinea();
    }
    m_imp.Linea(imprimir::kSeparador);
    for (int i = 0; i < 5; ++i) {
        doc.finLinea();
    }
    m_imp.Linea(QString(36, QLatin1Char('_')));
    m_imp.Linea(QStringLiteral("ACEPTADA POR"));
    doc.finLinea();
    m_imp.InfoZafiro();
    return m_imp.FinDocumento() ? Estado::Impreso : Estado::NoImpreso;
}
