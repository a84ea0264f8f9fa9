#pragma once

#include "Patrones.h"
#include "PruebaImpresion.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "platform/LocalPrinters.h"

#include <QDate>

// The account documents on a fresh day journal, working date Tuesday 2024-03-05 (the clock's),
// the cashier "CAJERO UNO" logged in, the invoice printer "Caja", and the settings a
// restaurant of the regime "Comun" starts with.
class PruebaDocumentos : public PruebaImpresion {
protected:
    // Every row of the day journal (its control row holds the ticket counter), of the audit log
    // and of the outbox, cell by cell.
    static QString diario()
    {
        QString texto;
        for (const char *sql :
             {"SELECT * FROM COMANDAS ORDER BY IdComanda", "SELECT * FROM CORRECCIONES ORDER BY 1",
              "SELECT * FROM COMUNICACIONES ORDER BY 1"}) {
            Recordset rs = ConexionBD().Query(sql);
            EXPECT_TRUE(rs.ok()) << sql;
            for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    texto += rs.Fields(i).toString() + '|';
                }
                texto += '\n';
            }
            texto += QStringLiteral("--\n");
        }
        return texto;
    }

    void SetUp() override
    {
        PruebaImpresion::SetUp();
        Configuracion &c = cfg();
        // The header lines a new database marks visible.
        c.cfgVisibleNombreEstablecimiento = true;
        c.cfgVisibleNumeroIdentificacion = true;
        c.cfgVisibleDireccion = true;
        c.cfgVisibleTelefono1 = true;
        c.FechaTrabajo = QDate(2024, 3, 5);
        c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
        c.cfgImprimirFacturaEn = QStringLiteral("Caja");
        c.cfgRegimen = QStringLiteral("Comun");
        c.cfgNombreFacturaNoCerrada = QStringLiteral("Pre Factura");
        c.cfgNombreFacturaCerrada = QStringLiteral("Factura");
        c.cfgTituloDelVendedor = QStringLiteral("Mesero");
        c.cfgConceptoDomicilio = QStringLiteral("Domicilio");
        c.cfgValorDomicilio = 3000;
        c.cfgTamanoDeFactura = QStringLiteral("rollo");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
    }

    // A product of the catalogue.
    static void producto(const QString &codigo, const QString &nombre)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES (?, ?, "
                                       "'COCINA', 'PLATOS', 0, 0, 0)",
                                       {codigo, nombre}),
                  1);
    }

    // A sale line of the account (pending, or of the invoice when idfactura is given), tax
    // included in valor.
    static void linea(const QString &mesa, const QString &codigo, const QString &nombre,
                      double cantidad, double valor, qint32 idfactura = 0, double impuesto = 0)
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, "
            "Hora, Mesero, Estado, Concepto, IdFactura, ok, desp, despCoc, ImprM, BImp, Impx, "
            "ImpVr, Tercero) VALUES (?, ?, ?, ?, ?, '2024-03-05', '12:00:00', 'ANA', ?, "
            "'Ventas', ?, '0', 'X', 'Y', ' ', ?, ?, ?, '0')",
            {codigo, nombre, cantidad, valor, mesa,
             idfactura == 0 ? QStringLiteral("Pendiente") : QStringLiteral("Facturado"), idfactura,
             valor - impuesto, impuesto > 0 ? QStringLiteral("IVA 19%") : QStringLiteral(" "),
             impuesto});
        EXPECT_GT(id, 0);
    }

    // A sum received for an invoice: kind "ventas", "propinas" or "domicilio", and its means.
    static void pago(qint32 idfactura, const QString &mesa, const QString &clase,
                     const QString &medio, double valor)
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, Mesero, "
            "Estado, Concepto, IdFactura, Detalle, Tercero) VALUES (?, 1, ?, ?, '2024-03-05', "
            "'12:40:00', 'ANA', 'Facturado', 'Caja Recibido', ?, ?, '0')",
            {QStringLiteral("Valor recibido ") + clase, valor, mesa, idfactura, medio});
        EXPECT_GT(id, 0);
    }

    // The lines of each document the invoice printer "Caja" printed.
    QList<QStringList> documentosCaja() const
    {
        QList<QStringList> lista;
        for (const QString &texto : impresoras->documents("Caja")) {
            QStringList lineas = texto.split('\n');
            lineas.removeLast(); // after the last "\n"
            lista << lineas;
        }
        return lista;
    }
    // The lines of the one document "Caja" printed, from the first that reads so.
    QStringList impresoDesde(const QString &primera) const
    {
        const QList<QStringList> documentos = documentosCaja();
        if (documentos.size() != 1) {
            return {QStringLiteral("(%1 documentos)").arg(documentos.size())};
        }
        const QStringList &lineas = documentos.first();
        return lineas.mid(std::max<qsizetype>(0, lineas.indexOf(primera)));
    }
    // Makes the folder printer the invoice printer of "La Fonda Paisa", its name shown on the
    // header; the folder it writes into.
    QString impresoraDeCarpeta()
    {
        const QString carpeta = base->carpeta() + "/rollos";
        platform::Printers::install(std::make_shared<platform::LocalPrinters>(carpeta));
        cfg().cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();
        cfg().cfgNombreEstablecimiento = "La Fonda Paisa";
        DAO_XX0100().setVariable("Nombre Establecimiento", "La Fonda Paisa");
        DAO_XX0100().SetVisible("Nombre Establecimiento", true);
        return carpeta;
    }
    // The one document the folder printer wrote there, whole.
    static QByteArray unicoDeCarpeta(const QString &carpeta)
    {
        const QList<QByteArray> documentos = documentosDeCarpeta(carpeta);
        return documentos.size() == 1 ? documentos.first() : QByteArray("(no es uno)");
    }

    static QString columna(const QString &sql, const Parametros &p = {})
    {
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return rs.eof() ? QStringLiteral("(nada)") : rs.Fields(0).toString();
    }
};
