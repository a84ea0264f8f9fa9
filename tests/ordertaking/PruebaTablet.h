#pragma once

#include "PruebaPedido.h"

#include "ordertaking/EstacionTablet.h"

#include "printing/imprimir.h"

#include "data/Recordset.h"

#include "support/FakePrinters.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

// A restaurant whose waiters send orders from tablets, on the fixed clock (12:30:45, business
// minute 750): the soup "10010001" (12,000, kitchen) and the lemonade "10010002" (5,000, bar),
// the soup offering the side dishes 12 and 15; the waiter "ANA GOMEZ" ("ANA") is party 7. The
// kitchen prints on "Cocina", the bar on "Bar", invoices and pre-bills on "Caja".
class PruebaTablet : public PruebaPedido {
protected:
    static constexpr const char *kSopa = "10010001";
    static constexpr const char *kLimonada = "10010002";

    void SetUp() override
    {
        PruebaPedido::SetUp();
        cfg().cfgDigitosPrefijoInv = 4;
        cfg().cfgDigitosCodigoInv = 4;
        cfg().cfgNombreEstablecimiento = QStringLiteral("El Rincon");
        impresoras = std::make_shared<FakePrinters>(
            base->carpeta() + QStringLiteral("/imp"),
            QStringList{QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")},
            QStringLiteral("Caja"));
        platform::Printers::install(impresoras);
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        cfg().cfgTablaImpresoras = imprimir().ArmarTablaImpresoras(
            {{QStringLiteral("COCINA"), QStringLiteral("Cocina"), QStringLiteral("Ninguna")},
             {QStringLiteral("BAR"), QStringLiteral("Bar"), QStringLiteral("Ninguna")}});
        productoDe(kSopa, "SOPA", "COCINA", 12000);
        productoDe(kLimonada, "LIMONADA", "BAR", 5000);
        for (const char *acompanamiento : {"12", "15"}) {
            ASSERT_EQ(ConexionBD().comando(
                          "INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, "
                          "Tipo) VALUES (?, ?, 1, 'Acompañamiento')",
                          {QString::fromLatin1(kSopa), QString::fromLatin1(acompanamiento)}),
                      1);
        }
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, nick, Pw) "
                                       "VALUES (7, 107, 'ANA GOMEZ', 'ANA', '1234')"),
                  1);
    }

    static void productoDe(const char *codigo, const char *nombre, const char *negocio,
                           double precio)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                       "Categoria, Negocio, PrecioUnidad, ImpX, ImpVr) VALUES "
                                       "(?, ?, 'PLATOS', ?, ?, 1, 0)",
                                       {QString::fromLatin1(codigo), QString::fromLatin1(nombre),
                                        QString::fromLatin1(negocio), precio}),
                  1);
    }

    // A row of the inbox as the tablets' web application writes it: Campo1 onwards as given
    // (a null QVariant leaves the column Null); its id.
    static int fila(const QString &funcion, const QVariantList &campos, int tabla = 23)
    {
        QStringList columnas{QStringLiteral("Tabla"), QStringLiteral("Funcion")};
        QStringList marcas{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList valores{tabla, funcion};
        for (int i = 0; i < campos.size(); ++i) {
            columnas << QStringLiteral("Campo%1").arg(i + 1);
            marcas << QStringLiteral("?");
            valores << campos.at(i);
        }
        const int id = ConexionBD().Insert(QStringLiteral("INSERT INTO tablet (%1) VALUES (%2)")
                                               .arg(columnas.join(", "), marcas.join(", ")),
                                           valores);
        EXPECT_GT(id, 0);
        return id;
    }
    // An order row: account, product, quantity, waiter, note, persons and side dishes.
    static int pedido(const QString &cuenta, const QString &codigo, const QString &cantidad = "1",
                      const QString &nota = {}, const QString &personas = {},
                      const QStringList &acompanamientos = {})
    {
        QVariantList campos{cuenta,    codigo, cantidad, QStringLiteral("7"),
                            QString(), nota,   personas};
        for (const QString &a : acompanamientos) {
            campos << a;
        }
        return fila(QStringLiteral("A"), campos);
    }

    // A pending line of the account carrying that print mark; its IdComanda.
    static int lineaMarcada(const QString &cuenta, const QString &marca,
                            const QString &producto = QStringLiteral("SOPA"), double valor = 12000)
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Nick, Estado, Concepto, IdFactura, IdProducto, ok, desp, despCoc, ImprM, "
            "negocio, Tercero) VALUES ('10010001', ?, -1, ?, ?, '2024-03-05', '12:20:00', "
            "'ANA GOMEZ', 'ANA', 'Pendiente', 'Ventas', 0, 740, '0', 'X', 'Y', ?, 'COCINA', '0')",
            {producto, valor, cuenta, marca});
        EXPECT_GT(id, 0);
        return id;
    }
    static int enBandeja() { return contar("SELECT COUNT(*) FROM tablet"); }
    static QString funcionDe(int id)
    {
        Recordset rs = ConexionBD().Query("SELECT Funcion FROM tablet WHERE id = ?", {id});
        return rs.eof() ? QStringLiteral("(borrada)") : rs.texto("Funcion");
    }
    // The sale lines of the journal, "account|code|quantity|value" in the order written.
    static QStringList lineas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT idmesa, CodigoAB, Cantidad, Valor FROM COMANDAS WHERE Concepto = 'Ventas' "
            "ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.texto("idmesa"), rs.texto("CodigoAB"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.numero("Valor"));
        }
        return r;
    }

    // Removes the failures that fallaLaTabla installed: the table works again.
    void quitarFallas()
    {
        const QString sql =
            base->esPostgres()
                ? QStringLiteral("SELECT t.tgname AS nombre, c.relname AS tabla FROM pg_trigger t "
                                 "JOIN pg_class c ON c.oid = t.tgrelid WHERE t.tgname LIKE "
                                 "'falla%'")
                : QStringLiteral("SELECT name AS nombre, tbl_name AS tabla FROM sqlite_master "
                                 "WHERE type = 'trigger' AND name LIKE 'falla%'");
        Recordset rs = ConexionBD().Query(sql);
        ASSERT_TRUE(rs.ok());
        for (; !rs.eof(); rs.MoveNext()) {
            const QString quitar = base->esPostgres()
                                       ? QStringLiteral("DROP TRIGGER %1 ON %2")
                                             .arg(rs.texto("nombre"), rs.texto("tabla"))
                                       : QStringLiteral("DROP TRIGGER %1").arg(rs.texto("nombre"));
            ASSERT_TRUE(ConexionBD().execRaw(quitar));
        }
    }

    // Runs the event loop until the signal comes or 10 s pass; false on the time-out.
    template <typename Emisor, typename Senal>
    static bool esperar(const Emisor *emisor, Senal senal)
    {
        QEventLoop bucle;
        QTimer limite;
        limite.setSingleShot(true);
        bool llego = false;
        QObject::connect(emisor, senal, &bucle, [&] {
            llego = true;
            bucle.quit();
        });
        QObject::connect(&limite, &QTimer::timeout, &bucle, &QEventLoop::quit);
        limite.start(10000);
        bucle.exec();
        return llego;
    }

    // Waits for the station's poll under way, if any, to end.
    static bool esperarFin(const EstacionTablet &estacion)
    {
        return !estacion.ocupado() || esperar(&estacion, &EstacionTablet::sondeoTerminado);
    }

    std::shared_ptr<FakePrinters> impresoras;
};
