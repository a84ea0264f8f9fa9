#pragma once

#include "screens/ordertaking/DialogosPedido.h"
#include "screens/ordertaking/FrmPedido.h"
#include "screens/payment/PanelPago.h"

#include "catalogue/ProductosVenta.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "ordertaking/PruebaPedido.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <deque>
#include <memory>

// The dialogs of other subsystems as a test scripts them: side dishes chosen in advance, the
// note composed, and every call recorded.
class DialogosGuionados : public DialogosPedido {
public:
    Acompanamiento elegirAcompanamiento(const QString &variable, const QString &producto) override
    {
        llamadas << QStringLiteral("acompanamiento %1 %2").arg(variable, producto);
        if (acompanamientos.empty()) {
            return {};
        }
        const Acompanamiento a = acompanamientos.front();
        acompanamientos.pop_front();
        return a;
    }
    QString componerDetalle(const QString &nombreProducto, const QString &categoria) override
    {
        llamadas << QStringLiteral("detalle %1 %2").arg(nombreProducto, categoria);
        return detalle;
    }
    void editarPreferencias(const QString &producto, const QString &categoria) override
    {
        llamadas << QStringLiteral("preferencias %1|%2").arg(producto, categoria);
    }
    void corregir() override { llamadas << QStringLiteral("corregir"); }
    std::optional<QString> teclado() override
    {
        llamadas << QStringLiteral("teclado");
        return tecleado;
    }
    qint16 listaPrecio() override
    {
        llamadas << QStringLiteral("listaPrecio");
        return lista;
    }
    Domicilio domicilio() override
    {
        llamadas << QStringLiteral("domicilio");
        return clienteDomicilio;
    }
    Descuento descuento() override
    {
        llamadas << QStringLiteral("descuento");
        return elDescuento;
    }
    QString medioPago() override
    {
        llamadas << QStringLiteral("medioPago");
        return medio;
    }
    qint32 elegirEmpleado(const QString &filtroAcceso) override
    {
        llamadas << QStringLiteral("empleado ") + filtroAcceso;
        return empleado;
    }
    Tercero asignarCliente(bool industrial) override
    {
        llamadas << (industrial ? QStringLiteral("cliente industrial") : QStringLiteral("cliente"));
        return cliente;
    }
    Tercero asignarRecomendador() override
    {
        llamadas << QStringLiteral("recomendador");
        return recomendador;
    }
    void devoluciones() override { llamadas << QStringLiteral("devoluciones"); }

    std::deque<Acompanamiento> acompanamientos;
    QString detalle;
    // What the touch keyboard gives back: nothing, as a keyboard closed without "ENTER".
    std::optional<QString> tecleado;
    QStringList llamadas;
    qint16 lista = 0;
    Domicilio clienteDomicilio;
    Descuento elDescuento;
    QString medio;
    qint32 empleado = 0;
    Tercero cliente;
    Tercero recomendador;
};

// A payment panel that records every account it was handed, as the value it was handed and as
// its parts, and raises its events when the test says so.
class PanelPagoFalso : public PanelPago {
public:
    struct Carga {
        QString mesa;
        qint32 idTercero = 0;
        qint32 idRecomendado = 0;
        double valorDescuento = 0;
        double porcentajeDescuento = 0;
        QList<clsComandas> pedido;
        QList<clsAcompanamientos> adicionales;
        double valorCuenta = 0;
        double valorPropina = 0;
        CuentaEnPantalla cuenta;
    };

    void cargaMediosPago() override { ++cargas; }
    void CargaCuenta(const CuentaEnPantalla &cuenta,
                     const QList<clsComandas> &pedidoOrigen) override
    {
        cuentas.append({cuenta.mesaActual, cuenta.idTercero, cuenta.idRecomendado,
                        cuenta.valorDescuento.aDouble(), cuenta.porcentajeDescuento, pedidoOrigen,
                        cuenta.acompanamientos, cuenta.valorCuenta.aDouble(),
                        cuenta.valorPropina.aDouble(), cuenta});
    }
    void finalizar(bool pagada) { emit Finalizar(pagada); }
    void cambiarPropina(double propina) { emit CambioPropina(Dinero::desde(propina)); }

    int cargas = 0;
    QList<Carga> cuentas;
};

// The order screen on a fresh database on the working day of the fixed clock (Tuesday
// 2024-03-05), the waiter "ANA GOMEZ" logged in, the products on sale in memory, at 1024 x 768.
class PruebaFrmPedido : public PruebaPedido {
protected:
    void SetUp() override
    {
        PruebaPedido::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
        cfg().cfgServicio = 10;
        cfg().cfgRedondearValores = true;
        iniciarSesion({});
    }

    void TearDown() override
    {
        form.reset();
        PruebaPedido::TearDown();
    }

    static void iniciarSesion(const QStringList &funciones,
                              const QString &nombre = QStringLiteral("ANA GOMEZ"))
    {
        clsUsuario u;
        u.setNombre(nombre);
        u.setNick(nombre.left(3));
        for (const QString &f : funciones) {
            u.acceso().addFuncion(clsFuncion{true, 1, QStringLiteral("Ventas"), f, {}});
        }
        setUsuarioActual(u);
    }

    // A line of an open account written straight into the journal; its IdComanda.
    static int lineaPendiente(const QString &mesa,
                              const QString &mesero = QStringLiteral("ANA GOMEZ"), int ok = 0,
                              double cantidad = 1, double valor = 10000,
                              const QString &nombre = QStringLiteral("SOPA"),
                              const QString &codigo = QStringLiteral("1001"))
    {
        // The account reader leaves out lines whose product is not in the catalogue; the
        // product is on sale as well.
        if (ConexionBD()
                .Query("SELECT CodigoAB FROM PRODUCTOS WHERE CodigoAB = ?", {codigo})
                .eof()) {
            EXPECT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                          "Categoria, Negocio, PrecioUnidad) VALUES (?, ?, "
                                          "'PLATOS', 'COCINA', ?)",
                                          {codigo, nombre, valor / cantidad}),
                      0);
            QList<FichaProducto> venta = ProductosVenta();
            venta.removeIf([](const FichaProducto &p) { return p.CodigoAB.isEmpty(); });
            venta << producto(codigo, nombre, valor / cantidad);
            setProductosVenta(venta, ListasPrecioUsadas());
        }
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, IdFactura, ok, desp, despCoc, ImprM, BImp, Impx, ImpVr, "
            "Tercero, IdProducto, tdm) VALUES (?, ?, ?, ?, ?, '2024-03-05', '12:00:00', ?, "
            "'Pendiente', 'Ventas', 0, ?, 'X', 'Y', ' ', ?, 'IVA', 0, '0', 720, 0)",
            {codigo, nombre, -cantidad, valor, mesa, mesero, QString::number(ok), valor});
        EXPECT_GT(id, 0);
        return id;
    }

    // A salon (zone 0) with tables 5, 7 and 9 side by side and a terrace (zone 1) with table 20.
    static void salon()
    {
        zona(QStringLiteral("0"), QStringLiteral("SALON"));
        zona(QStringLiteral("1"), QStringLiteral("TERRAZA"));
        mesa(QStringLiteral("5"), 0, 500, 500);
        mesa(QStringLiteral("7"), 0, 500, 2500);
        mesa(QStringLiteral("9"), 0, 500, 4500);
        mesa(QStringLiteral("20"), 1, 500, 500);
    }

    void abrir(PanelPago *panel = nullptr)
    {
        form = std::make_unique<FrmPedido>(dialogosPedido, panel);
        form->setWindowState(Qt::WindowNoState);
        form->setGeometry(0, 0, 1024, 768);
        form->show();
        QApplication::processEvents();
    }

    template <typename T = QWidget> T *hijo(const QString &nombre) const
    {
        T *w = form->findChild<T *>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }

    // What of the window leaves a screen of 1024 x 768 once its layout has settled, one text
    // each: the window itself and every button on view that a finger could not reach.
    QStringList fueraDePantalla() const
    {
        QApplication::processEvents();
        QStringList r;
        if (form->width() > 1024 || form->height() > 768) {
            r << QStringLiteral("la ventana ocupa %1x%2").arg(form->width()).arg(form->height());
        }
        const QRect ventana(0, 0, std::min(form->width(), 1024), std::min(form->height(), 768));
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            if (!b->isVisible() || b->visibleRegion().isEmpty()) {
                continue;
            }
            const QRect lugar(b->mapTo(form.get(), QPoint(0, 0)), b->size());
            if (!ventana.contains(lugar)) {
                r << QStringLiteral("el botón %1 \"%2\" queda en %3,%4")
                         .arg(b->objectName(), b->text())
                         .arg(lugar.x())
                         .arg(lugar.y());
            }
        }
        return r;
    }

    // The table button captioned so.
    QPushButton *botonMesa(const QString &caption) const
    {
        for (QPushButton *b : form->findChildren<QPushButton *>()) {
            if (b->objectName().startsWith(QStringLiteral("cmdMesa_")) && b->text() == caption) {
                return b;
            }
        }
        ADD_FAILURE() << "no table " << caption.toStdString();
        return nullptr;
    }

    std::shared_ptr<DialogosGuionados> dialogosPedido = std::make_shared<DialogosGuionados>();
    std::unique_ptr<FrmPedido> form;
};
