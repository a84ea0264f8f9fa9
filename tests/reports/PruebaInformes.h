#pragma once

#include "printing/PruebaDocumentos.h"

#include "reports/InformesImpresos.h"

#include "support/TextoLegible.h"

#include "domain/ClaseResumen.h"
#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include <QString>
#include <QStringList>

#include <optional>

// The separator line of the printed reports.
inline const QString kSep = QStringLiteral("===================================");

// A line made of texts that start at the columns given (from 1), in order.
inline QString colocar(std::initializer_list<std::pair<int, QString>> piezas)
{
    QString linea;
    for (const auto &[columna, texto] : piezas) {
        linea += QString(std::max<qsizetype>(0, columna - 1 - linea.size()), ' ') + texto;
    }
    return linea;
}

// Whether some line holds that text.
inline bool contiene(const QStringList &lineas, const QString &texto)
{
    return std::any_of(lineas.begin(), lineas.end(),
                       [&texto](const QString &l) { return l.contains(texto); });
}

// The expected lines that the printed lines lack (empty when every one is there).
inline QStringList faltan(const QStringList &lineas, const QStringList &esperadas)
{
    QStringList ausentes;
    for (const QString &e : esperadas) {
        if (!lineas.contains(e)) {
            ausentes << e;
        }
    }
    return ausentes;
}

// The slips on the working day Tuesday 2024-03-05 (the clock at 12:30:45), the cashier "CAJERO
// UNO" ("CAJ") logged in, the invoice printer "Caja" of the recorded printers, a restaurant of
// the simplified regime. The day journals and the history are written row by row.
class PruebaInformes : public PruebaDocumentos {
protected:
    using Estado = imprimir::EstadoDocumento;

    void SetUp() override
    {
        PruebaDocumentos::SetUp();
        cfg().cfgRegimen = QStringLiteral("Simplificado");
        clsUsuario cajero = UsuarioActual();
        cajero.setNick(QStringLiteral("CAJ"));
        setUsuarioActual(cajero);
    }

    // The working date Friday 2024-03-15 of "La Fonda".
    static void viernesQuince()
    {
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("La Fonda");
    }

    // A product of the catalogue in a category.
    static void productoEn(const QString &codigo, const QString &nombre, const QString &categoria)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES (?, ?, "
                                       "'COCINA', ?, 0, 0, 0)",
                                       {codigo, nombre, categoria}),
                  1);
    }

    // A sale line of the open day: of a settled invoice (state "Cancelado" with its kind of
    // payment), or of an open account that may already carry a number (idfactura, "Pendiente").
    static void venta(qint32 idfactura, const QString &mesa, const QString &codigo,
                      const QString &nombre, double cantidad, double valor,
                      const QString &especie = QStringLiteral("Efectivo"), double impuesto = 0,
                      const QString &estado = QStringLiteral("Cancelado"))
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                      "Fecha, Hora, Mesero, Estado, Concepto, Especie, IdFactura, ok, BImp, Impx, "
                      "ImpVr, Tercero) VALUES (?, ?, ?, ?, ?, '2024-03-05', '12:00:00', 'ANA', ?, "
                      "'Ventas', ?, ?, '0', ?, ?, ?, '0')",
                      {codigo, nombre, cantidad, valor, mesa, estado,
                       estado == QStringLiteral("Cancelado") ? especie : QString(), idfactura,
                       valor - impuesto,
                       impuesto > 0 ? QStringLiteral("IVA 19%") : QStringLiteral(" "), impuesto}),
                  0);
    }

    // A sum received for an invoice of the open day, stored negative: the kind "ventas",
    // "propinas" or "domicilio", the kind of payment and the means.
    static void recibido(qint32 idfactura, const QString &clase, const QString &especie,
                         const QString &medio, double valor,
                         const QString &hora = QStringLiteral("12:40:00"))
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
                      "Mesero, Estado, Concepto, Especie, IdFactura, IdProducto, Detalle, "
                      "Tercero) VALUES (?, 0, ?, '5', '2024-03-05', ?, 'CAJERO UNO', "
                      "'Cancelado', 'Caja Recibido', ?, ?, 12, ?, '0')",
                      {QStringLiteral("Valor recibido ") + clase, -valor, hora, especie, idfactura,
                       medio}),
                  0);
    }

    // A row of the open day's outflows journal.
    static void egreso(const QString &concepto, const QString &nombre, double valor,
                       const QString &especie = QStringLiteral("Efectivo"),
                       const QString &idfactura = QStringLiteral("0"),
                       const QString &hora = QStringLiteral("11:00:00"))
    {
        ASSERT_GT(
            ConexionBD().Insert(
                "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                "Hora, Mesero, Especie, Estado, IdFactura, Concepto, Detalle, CodigoC, "
                "CodigoAB, Tercero) VALUES ('87', ?, 1, ?, '2024-03-05', ?, 'CAJERO UNO', "
                "?, 'Cancelado', ?, ?, 'NOTA', ?, '0', '0')",
                {nombre, valor, hora, especie, idfactura, concepto,
                 // A sale's discount on the account its settlement stores it on.
                 nombre == QStringLiteral("Descuentos en Ventas") ? "417501001" : "519595001"}),
            0);
    }

    // A row of the history of a closed day.
    struct Historia {
        QString fecha = QStringLiteral("2024-03-04");
        QString concepto = QStringLiteral("Ventas");
        QString nombre;
        double cantidad = 0;
        double valor = 0;
        QString idfactura = QStringLiteral("0");
        QString mesa = QStringLiteral("5");
        QString especie = QStringLiteral("Efectivo");
        QString detalle;
        QString impx = QStringLiteral(" ");
        double bimp = 0;
        double impvr = 0;
        QString estado = QStringLiteral("Cancelado");
        QString codigoc; // the account an outflow row was stored on
    };
    // Invoice 900 of 2024-03-04: a line of 11,900 with its IVA of 1,900.
    static Historia lineaGravada()
    {
        Historia linea;
        linea.nombre = QStringLiteral("TINTO");
        linea.cantidad = -1;
        linea.valor = 11900;
        linea.idfactura = QStringLiteral("900");
        linea.impx = QStringLiteral("IVA 19%");
        linea.bimp = 10000;
        linea.impvr = 1900;
        return linea;
    }
    static void historia(const Historia &h)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, Detalle, BImp, Impx, ImpVr, "
                      "Tercero, CODIGOC) VALUES (?, ?, ?, ?, ?, '12:00:00', 'ANA', ?, ?, ?, ?, ?, "
                      "?, ?, ?, '0', ?)",
                      {h.mesa, h.nombre, h.cantidad, h.valor, h.fecha, h.especie, h.estado,
                       h.idfactura, h.concepto, h.detalle, h.bimp, h.impx, h.impvr, h.codigoc}),
                  0);
    }

    // A row of the sales summary of a closed day (its SubTotal the value unless given), of the
    // ordinary kind unless given.
    static void resumen(const QString &fecha, const QString &concepto, const QString &nombre,
                        double cantidad, double valor, const QString &categoria = QString(),
                        std::optional<double> subtotal = std::nullopt,
                        ClaseResumen::Clase clase = ClaseResumen::Clase::Ordinaria)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, "
                      "SubTotal, Codigo, Categoria, Clase) VALUES (?, ?, ?, ?, ?, ?, '1', ?, ?)",
                      {concepto, nombre, cantidad, valor, fecha, subtotal.value_or(valor),
                       categoria, qint32(clase)}),
                  0);
    }

    // The control row's first invoice of the day and next invoice number.
    static void limites(qint32 primera, qint32 siguiente)
    {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdProducto = ?, IdFactura = ? WHERE "
                                       "NombreProducto = 'Registro de Control'",
                                       {primera, siguiente}),
                  1);
    }

    static void saldoInicial(double valor)
    {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Valor = ? WHERE NombreProducto = "
                                       "'Registro de Control'",
                                       {valor}),
                  1);
    }

    // The one document "Caja" printed, whole, line by line.
    QStringList impreso() const
    {
        const QList<QStringList> documentos = documentosCaja();
        return documentos.size() == 1
                   ? documentos.first()
                   : QStringList{QStringLiteral("(%1 documentos)").arg(documentos.size())};
    }
    // The lines of that document from the first that reads so, up to (not with) the first that
    // reads hasta.
    QStringList tramo(const QString &desde, const QString &hasta) const
    {
        const QStringList todo = impreso();
        const qsizetype i = todo.indexOf(desde);
        if (i < 0) {
            return {QStringLiteral("(sin ") + desde + QLatin1Char(')')};
        }
        const qsizetype j = hasta.isEmpty() ? todo.size() : todo.indexOf(hasta, i + 1);
        return todo.mid(i, (j < 0 ? todo.size() : j) - i);
    }
    // The column (from 1) where a text starts on the first line that holds it; 0 when none does.
    int columnaDe(const QString &texto) const
    {
        for (const QString &linea : impreso()) {
            const qsizetype i = linea.indexOf(texto);
            if (i >= 0) {
                return int(i) + 1;
            }
        }
        return 0;
    }

    InformesImpresos informes{impresion};
};
