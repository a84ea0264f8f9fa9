#pragma once

#include "orders/EnlaceImpresionComandas.h"
#include "orders/clsComandas.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QDate>
#include <QProcess>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// A fresh day journal (only its control row) on the working date of the fixed clock (Tuesday
// 2024-03-05, 12:30:45, business minute 750), the cashier "CAJERO UNO" logged in, and the order
// tickets captured instead of printed.
class PruebaComandas : public PruebaConBase {
protected:
    struct Impresion {
        QString mesa;
        QString mesero;
        qint32 idfactura = 0;
        bool remoto = false;
    };

    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        EnlaceImpresionComandas::setComandaFactura(
            [this](const QString &mesa, const QString &mesero, qint32 idfactura, bool remoto) {
                impresiones.append({mesa, mesero, idfactura, remoto});
            });
    }

    // An order line of the account written straight into the journal; its IdComanda.
    static int linea(const QString &mesa, const QString &producto, double cantidad, double valor,
                     const QString &estado = QStringLiteral("Pendiente"), qint32 idfactura = 0)
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, IdFactura, ok, desp, despCoc, ImprM, BImp, Impx, Tercero) "
            "VALUES ('1001', ?, ?, ?, ?, '2024-03-05', '12:00:00', 'ANA', ?, 'Ventas', ?, '0', "
            "'X', 'Y', 'X', ?, ' ', '0')",
            {producto, cantidad, valor, mesa, estado, idfactura, valor});
        EXPECT_GT(id, 0);
        return id;
    }

    // A product of the catalogue.
    static void producto(const QString &codigo, const QString &nombre,
                         const QString &negocio = QStringLiteral("COCINA"),
                         const QString &categoria = QStringLiteral("BEBIDAS"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad, ImpX, ImpVr) "
                                       "VALUES (?, ?, ?, ?, 0, 0, 0)",
                                       {codigo, nombre, negocio, categoria}),
                  1);
    }

    // A stock item.
    static void insumo(const QString &codigo, const QString &nombre, double costo,
                       int inventario = 1,
                       const QString &categoria = QStringLiteral("Materia Prima"))
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Costo, CostoEstimado, "
                                 "Inventario, Categoria, Cantidad, Padre, Medida) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 1, ?, 'Unidad')",
                                 {codigo, nombre, costo, costo * 2, inventario, categoria, codigo}),
            1);
    }

    // A recipe line: a side-dish option (tipo "VARIABLE 1") or a fixed component ("FIJO").
    static void receta(const QString &producto, const QString &insumo, double cantidad,
                       const QString &tipo = QStringLiteral("VARIABLE 1"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Cantidad, "
                                       "Tipo, NombreGrupo) VALUES (?, ?, "
                                       "(SELECT Nombre FROM INSUMOS WHERE Codigo = ?), ?, ?, "
                                       "'Opciones')",
                                       {producto, insumo, insumo, cantidad, tipo}),
                  1);
    }

    // The counter's two products: a coffee with no recipe, and a burger whose side dishes (French
    // fries, half a portion; salad, one) are options of its recipe.
    static void cartaConAcompanamientos()
    {
        producto("1001", "TINTO");
        producto("1002", "HAMBURGUESA");
        insumo("1002", "HAMBURGUESA", 4000);
        insumo("20010001", "PAPA FRANCESA", 800);
        insumo("20010002", "ENSALADA", 600);
        receta("1002", "20010001", 0.5);
        receta("1002", "20010002", 1);
    }

    // An order line as the order screen hands it over: tax included in valor, grid row fila.
    static clsComandas pedido(const QString &codigo, const QString &nombre, double cantidad,
                              double valor, double impuesto, int fila)
    {
        clsComandas c;
        c.setCodigoAB(codigo);
        c.setNombreProducto(nombre);
        c.setCantidad(cantidad);
        c.setValor(valor);
        c.setImpVr(impuesto);
        c.setBImp(valor - impuesto);
        c.setImpX(impuesto > 0 ? QStringLiteral("IVA") : QString());
        c.setMesero(QStringLiteral("ANA GOMEZ"));
        c.setNick(QStringLiteral("ANA"));
        c.setNegocio(QStringLiteral("COCINA"));
        c.setIdProducto(740);
        c.setIdComandServer(fila);
        c.setDescuento(0);
        return c;
    }

    // A journal row of any kind: the columns given, the rest '' or 0. Its IdComanda.
    static int fila(const QVariantMap &columnas)
    {
        QStringList marcas;
        Parametros valores;
        for (auto it = columnas.cbegin(); it != columnas.cend(); ++it) {
            marcas << QStringLiteral("?");
            valores << it.value();
        }
        const int id = ConexionBD().Insert(QStringLiteral("INSERT INTO COMANDAS (%1) VALUES (%2)")
                                               .arg(columnas.keys().join(", "), marcas.join(", ")),
                                           valores);
        EXPECT_GT(id, 0);
        return id;
    }

    // An order line as the order screen stores it.
    static int venta(const QString &mesa, const QString &codigo, double cantidad, double valor,
                     double impuesto, const QVariantMap &otras = {})
    {
        QVariantMap c{{"CodigoAB", codigo},
                      {"NombreProducto", codigo == "1001" ? "TINTO" : "HAMBURGUESA"},
                      {"Cantidad", cantidad},
                      {"Valor", valor},
                      {"ImpVr", impuesto},
                      {"BImp", valor - impuesto},
                      {"Impx", impuesto > 0 ? "IVA" : " "},
                      {"idmesa", mesa},
                      {"Estado", "Pendiente"},
                      {"Concepto", "Ventas"},
                      {"Fecha", "2024-03-05"},
                      {"Hora", "12:00:00"},
                      {"Mesero", "ANA"},
                      {"ok", "0"},
                      {"Detalle1", "0"},
                      {"Tercero", "0"}};
        for (auto it = otras.cbegin(); it != otras.cend(); ++it) {
            c[it.key()] = it.value();
        }
        return fila(c);
    }

    // A payment row of a settled invoice.
    static int pago(const QString &mesa, qint32 factura, const QString &nombre,
                    const QString &medio, double valor, const QVariantMap &otras = {})
    {
        QVariantMap c{{"NombreProducto", nombre},
                      {"Valor", -valor},
                      {"idmesa", mesa},
                      {"Estado", "Cancelado"},
                      {"Concepto", "Caja Recibido"},
                      {"Detalle", medio},
                      {"IdFactura", factura},
                      {"Fecha", "2024-03-04"},
                      {"Hora", "13:10:00"}};
        for (auto it = otras.cbegin(); it != otras.cend(); ++it) {
            c[it.key()] = it.value();
        }
        return fila(c);
    }

    // The means "Credito EMPRESA" of the settings (code 2), which charges a customer's account;
    // the code its payment rows keep.
    static QString medioDeCargo()
    {
        MedioPago m;
        m.Nombre = QStringLiteral("Medios de Pago Tarjeta");
        m.descripcion = QStringLiteral("Credito EMPRESA");
        m.Vr = QStringLiteral("2");
        m.Usuario = QStringLiteral("CLIENTE, ");
        m.visible = true;
        m.claseGuardada = MediosPago::Clase::CreditoCliente;
        cfg().cfgMediosPago << m;
        return m.Vr;
    }

    // A customer of that regime and withholding rates; its idTercero.
    static int cliente(const QString &regimen, double rteFte, double ica)
    {
        return ConexionBD().Insert("INSERT INTO TERCEROS (Nombre, IdDocumento, regimen, "
                                   "TasaRteFte, TasaIca) VALUES ('ACME SAS', '900123', ?, ?, ?)",
                                   {regimen, rteFte, ica});
    }

    // Every row of the tables that settling, giving away, voiding an account or deleting its
    // lines may touch, each as one text, in a fixed order.
    static QStringList estado()
    {
        QStringList filas;
        for (const char *tabla : {"ACOMPANAMIENTOS", "COMANDAS", "COMANCYG", "COMUNICACIONES",
                                  "CORRECCIONES", "CXPG", "RESERVAS", "RVENT", "movinvhoy"}) {
            const Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM %1").arg(tabla));
            EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
            for (const QString &fila : filasDe(rs)) {
                filas << QString::fromLatin1(tabla) + QLatin1Char('|') + fila;
            }
        }
        filas.sort();
        return filas;
    }

    // The rows of a recordset, each as its values in the fixed text form joined by "|".
    static QStringList filasDe(Recordset rs)
    {
        QStringList filas;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            QStringList valores;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                valores << FormatoFijo::texto(rs.Fields(i));
            }
            filas << valores.join(QLatin1Char('|'));
        }
        return filas;
    }

    // The notices queued for the journal row of that key, in order, each as its function and
    // the values it carries joined by "|"; comparable with "A|" + the row as filasDe gives it.
    static QStringList avisosDe(int id)
    {
        const int columnas =
            ConexionBD().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE 1 = 0")).FieldCount();
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Servicio = 2 AND Tabla = 6 AND "
                           "Campo1 = ? ORDER BY Id"),
            {QString::number(id)});
        QStringList avisos;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList valores{rs.texto(QStringLiteral("Funcion"))};
            for (int i = 1; i <= columnas; ++i) {
                valores << rs.texto(QStringLiteral("Campo%1").arg(i));
            }
            avisos << valores.join(QLatin1Char('|'));
        }
        return avisos;
    }

    // The journal row of that key as its notice must carry it: "A|" and its values.
    static QString comoAviso(int id)
    {
        return QStringLiteral("A|") +
               filasDe(ConexionBD().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE "
                                                         "IdComanda = ?"),
                                          {id}))
                   .value(0);
    }

    static QStringList columnasDe(const Recordset &rs)
    {
        QStringList nombres;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            nombres << rs.FieldName(i);
        }
        return nombres;
    }

    // One column of the control row.
    static QVariant control(const QString &columna)
    {
        Recordset rs = ConexionBD().Query(
            "SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        EXPECT_FALSE(rs.eof());
        return rs.Fields(columna);
    }

    // Another station that runs one write of the journal on this database and stops before its
    // commit (zafiro_escritura_pausada); the line it printed there, "PAUSA" and the write's
    // result, in *pausa.
    std::unique_ptr<QProcess> escrituraPausada(const QStringList &argumentos, QString *pausa)
    {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(ZAFIRO_ESCRITURA_PAUSADA),
                 QStringList{base->destino()} + argumentos);
        while (!p->canReadLine()) {
            if (!p->waitForReadyRead(30000)) {
                ADD_FAILURE() << "no pause: " << p->readAllStandardError().toStdString();
                return p;
            }
        }
        *pausa = QString::fromUtf8(p->readLine()).trimmed();
        return p;
    }

    // Kills the station where it stopped, as a power cut would.
    static void matar(QProcess &p)
    {
        p.kill(); // SIGKILL: nothing of the program runs any more
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    }

    QList<Impresion> impresiones;
};
