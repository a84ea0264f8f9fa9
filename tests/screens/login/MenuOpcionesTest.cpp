/*
 * Checks which menu entries a user's rights produce and what a press on an entry does.
 * ConstruirMenu turns a clsUsuario and the settings in cfg() into a main column and two levels of
 * submenus; abrirOpcion then goes by the caption to a screen, a message or nothing. The tests make
 * users by hand with usuario(), register screens that only count their creation, and read the
 * dialogs from the scripted presenter. They call ConstruirMenu again after a setting, a sale or
 * the user changes, and compare the new menu with the old.
 */
#include "screens/login/MenuOpciones.h"

#include "controls/MatrizBotones.h"
#include "screens/login/ImagenesMenu.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;
using Pantalla = MenuOpciones::Pantalla;

namespace {

// These spellings are the keys by which rights are matched, so they have to agree letter by letter
// with the names the menu code asks for; the same holds for the functions below.
const QStringList kTodasLasEntidades = {
    "Comandas", "Domicilios",        "Compras y Gastos", "Caja",
    "Egresos",  "Entrega Efectivo",  "Inventarios",      "Productos",
    "Recetas",  "Cuentas por Pagar", "Estadisticas",     "Contabilidad",
    "Saldos",   "Correcciones",      "Proveedores",      "Clientes"};
const QStringList kTodasLasFunciones = {"Registrar Saldo Insumos",
                                        "Registrar Saldo despues de la primera venta",
                                        "Registrar Remisiones",
                                        "Trasladar Productos Insumos",
                                        "Registrar Produccion",
                                        "Consultar Cuentas por Pagar",
                                        "Resumen de Ventas",
                                        "Rendimiento Mesero",
                                        "Ventas por medio de Pago",
                                        "Movimiento Mensual Productos Cantidad",
                                        "Movimiento Mensual Productos Valor",
                                        "Cortesias",
                                        "Costo de Venta",
                                        "Historico de Facturas",
                                        "Consultar Inconsistencias",
                                        "Consultar Movimiento",
                                        "Consultar Consumo",
                                        "Consultar Costos",
                                        "Consultar Kardex",
                                        "Consultar Saldo Insumos",
                                        "Modificar Configuracion",
                                        "Modificar Empleados",
                                        "Modificar Accesos",
                                        "Modificar Mesas",
                                        "Modificar Descuento",
                                        "Cierre"};

// Builds a user with each known right listed, allowed only when the arguments name it. The loops
// go over the full lists, so a misspelt name in an argument is dropped silently and the right just
// stays off; a new right has to be added to the lists above first.
clsUsuario usuario(const QStringList &entidades, const QStringList &funciones)
{
    clsUsuario u;
    u.setNombre("MARIA");
    clsAccesoUsuario::ListaEntidades lista;
    for (const QString &e : kTodasLasEntidades) {
        lista.append({e, entidades.contains(e)});
    }
    u.acceso().setEntidades(lista);
    QList<clsFuncion> fs;
    for (const QString &f : kTodasLasFunciones) {
        // The first value says whether the function is allowed; the fourth is its name.
        fs.append({funciones.contains(f), 0, QString(), f, QStringLiteral("PERFIL")});
    }
    u.acceso().setFunciones(fs);
    return u;
}

// Keeps the order of the entries and drops the picture that goes with each caption, so ElementsAre
// checks content and order together.
QStringList captions(const MenuOpciones::Menu &m)
{
    QStringList r;
    for (const auto &e : m) {
        r << e.first;
    }
    return r;
}

class MenuOpcionesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The message about missing products must carry this name as its title.
        cfg().cfgNombreEstablecimiento = "El Rincon";
    }

    // Registers a screen whose creations the test counts.
    QPointer<QWidget> registrar(Pantalla p)
    {
        // The registry is shared by the process and keyed by screen, so an insert replaces an
        // earlier function for the same key. Registering creates nothing: the function runs, and
        // `creadas` rises, only when the menu needs the screen.
        MenuOpciones::Enlaces::actuales().pantallas.insert(p, [this] {
            ++creadas;
            ultima = new QWidget;
            return ultima.data();
        });
        return ultima;
    }

    int creadas = 0;
    // Becomes null by itself when the screen is deleted, so a closed screen leaves no stale
    // pointer here.
    QPointer<QWidget> ultima;
    MenuOpciones menu;
};

TEST_F(MenuOpcionesTest, UnPerfilSinDerechosTieneMiAsistenciaConfiguracionYSalir)
{
    menu.ConstruirMenu(usuario({}, {}));

    EXPECT_THAT(captions(menu.MenuPrincipal()),
                ElementsAre("Mi Asistencia", "Configuracion", "Salir"));
    EXPECT_THAT(captions(menu.SubMenus("Configuracion")),
                ElementsAre("Configuración Ventas", "Cambio de Contraseña"));
    EXPECT_THAT(captions(menu.SubMenus2("Configuración Ventas")),
                ElementsAre("Bonos de Fidelización", "Estructura de la factura", "Impresoras"));
    EXPECT_FALSE(menu.tieneSubMenu("Caja"));
    EXPECT_FALSE(menu.tieneSubMenu2("Estadistica de Ventas"));

    // This setting adds one entry at the head. The comparison is exact, so it also shows that a
    // second ConstruirMenu replaces the first menu instead of adding to it.
    cfg().cfgCantidadBascula = true;
    menu.ConstruirMenu(usuario({}, {}));

    EXPECT_THAT(captions(menu.SubMenus2("Configuración Ventas")),
                ElementsAre("Congifurar Bascula", "Bonos de Fidelización",
                            "Estructura de la factura", "Impresoras"));
}

TEST_F(MenuOpcionesTest, UnPerfilConTodosLosDerechosTieneOnceEntradasYCadaUnaHaceAlgo)
{
    menu.ConstruirMenu(usuario(kTodasLasEntidades, kTodasLasFunciones));

    EXPECT_THAT(captions(menu.MenuPrincipal()),
                ElementsAre("Vender", "Comprar", "Gastos", "Caja", "Bodega", "Creditos",
                            "Estadisticas", "Contabilidad", "Mi Asistencia", "Configuracion",
                            "Salir"));
    EXPECT_THAT(captions(menu.SubMenus("Configuracion")),
                ElementsAre("Configuracion General", "Configuración Ventas", "Opciones de Bodega",
                            "Usuarios", "Configurar Accesos", "Información proveedores",
                            "Información Clientes", "Cambio de Contraseña"));
    EXPECT_EQ(menu.SubMenus2("Estadistica de Ventas").size(), 10);
    EXPECT_EQ(menu.SubMenus2("Estadistica de Inventarios").size(), 8);
    EXPECT_EQ(menu.SubMenus2("Configuración Ventas").size(), 7);
    // Gathers the main column and the submenus into one list, so a caption in these groups that
    // opcion() does not know, or that has no picture, fails below with its name in the report.
    QList<MenuOpciones::Menu> columnas{menu.MenuPrincipal()};
    for (const char *g : {"Caja", "Bodega", "Creditos", "Estadisticas", "Configuracion"}) {
        columnas << menu.SubMenus(g);
    }
    for (const char *g :
         {"Estadistica de Ventas", "Estadistica de Inventarios", "Configuración Ventas"}) {
        columnas << menu.SubMenus2(g);
    }
    for (const MenuOpciones::Menu &c : columnas) {
        for (const auto &[caption, imagen] : c) {
            EXPECT_NE(MenuOpciones::opcion(caption).tipo, MenuOpciones::Opcion::Tipo::Ninguna)
                << caption.toStdString();
            EXPECT_FALSE(ImagenesMenu::imagen(imagen).isNull()) << caption.toStdString();
        }
    }
}

TEST_F(MenuOpcionesTest, ConEgresosSoloHayGastosYUnaCajaVacia)
{
    menu.ConstruirMenu(usuario({"Egresos"}, {}));

    EXPECT_THAT(captions(menu.MenuPrincipal()),
                ElementsAre("Gastos", "Caja", "Mi Asistencia", "Configuracion", "Salir"));
    // tieneSubMenu tells a group that exists without entries from one that does not exist: here
    // "Caja" is present and empty, while for a user with no rights it is absent.
    EXPECT_TRUE(menu.tieneSubMenu("Caja"));
    EXPECT_TRUE(menu.SubMenus("Caja").isEmpty());
}

TEST_F(MenuOpcionesTest, RegistrarSaldoSoloAntesDeLaPrimeraVentaSalvoConSuFuncion)
{
    // The two users differ in a single function, the one that allows the balance to be registered
    // after the first sale.
    const clsUsuario conteo = usuario({"Inventarios"}, {"Registrar Saldo Insumos"});
    const clsUsuario siempre =
        usuario({"Inventarios"},
                {"Registrar Saldo Insumos", "Registrar Saldo despues de la primera venta"});

    menu.ConstruirMenu(conteo);
    EXPECT_THAT(captions(menu.SubMenus("Bodega")), ElementsAre("Registrar Saldo"));

    // This row is the first sale: before it `conteo` may register the balance, after it only
    // `siempre` may.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO COMANDAS (NombreProducto, Concepto, Valor, Hora) "
                                   "VALUES ('ALMUERZO', 'Ventas', 25000, '12:40:10')"),
              1);
    dialogos->expectMessage(Kind::Error);
    // The menu built before the sale still offers the entry, so the right has to be checked again
    // at the press and not only when the menu is built.
    menu.abrirOpcion("Registrar Saldo", conteo);
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Funcion no Habilidata"));
    EXPECT_EQ(creadas, 0);

    menu.ConstruirMenu(conteo);
    EXPECT_TRUE(menu.SubMenus("Bodega").isEmpty());
    menu.ConstruirMenu(siempre);
    EXPECT_THAT(captions(menu.SubMenus("Bodega")), ElementsAre("Registrar Saldo"));
}

TEST_F(MenuOpcionesTest, VenderSinProductosLoAvisaYNoAbreNada)
{
    // Registered so that `creadas` would rise if the screen were opened; a count of 0 then means
    // that the check for products stopped it.
    registrar(Pantalla::FrmPedido);
    const clsUsuario mesero = usuario({"Comandas"}, {});
    dialogos->expectMessage(Kind::Plain);

    menu.abrirOpcion("Vender", mesero);

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().text, QStringLiteral("No hay productos registrados"));
    EXPECT_EQ(dialogos->shown().first().title, QStringLiteral("El Rincon"));
    EXPECT_EQ(creadas, 0) << "the seeded database holds only the placeholder \"*\"";
}

TEST_F(MenuOpcionesTest, UnaPantallaSeCreaUnaVezYLuegoVuelveAlFrente)
{
    registrar(Pantalla::FrmPedido);
    // One real product gets past the check that there is something to sell.
    ConexionBD().comando(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('10010001', 'TINTO')");
    const clsUsuario mesero = usuario({"Comandas"}, {});
    QList<QWidget *> avisadas;

    // Both presses hand a widget to the callback: the first a new one, the second the same one
    // again.
    menu.abrirOpcion("Vender", mesero, [&](QWidget *w) { avisadas << w; });
    menu.abrirOpcion("Vender", mesero, [&](QWidget *w) { avisadas << w; });

    EXPECT_EQ(creadas, 1);
    ASSERT_EQ(avisadas.size(), 2);
    EXPECT_EQ(avisadas.at(0), avisadas.at(1));
    EXPECT_TRUE(avisadas.first()->isVisible());

    avisadas.first()->close();
    // No event loop runs in the test, so the deferred deletion that follows close() has to be
    // delivered by hand. From here on the pointers in `avisadas` refer to a deleted widget and
    // must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu.abrirOpcion("Vender", mesero);
    EXPECT_EQ(creadas, 2) << "a closed screen is created anew";
    // The second screen is never closed here, so the test deletes it itself.
    delete ultima.data();
}

TEST_F(MenuOpcionesTest, UnaPantallaQueAunNoExisteLoDiceYUnTextoDesconocidoNoHaceNada)
{
    dialogos->expectMessage(Kind::Plain);

    // Three presses give one message: "Kardex" is a known option with no screen registered,
    // "kardex" is unknown because letter case counts, and "Configuracion" is a group with a
    // submenu and no screen of its own.
    menu.abrirOpcion("Kardex", usuario({}, {}));
    menu.abrirOpcion("kardex", usuario({}, {}));
    menu.abrirOpcion("Configuracion", usuario({}, {}));

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(dialogos->shown().first().text.toStdString(), ::testing::HasSubstr("Kardex"));
    EXPECT_EQ(MenuOpciones::opcion("kardex").tipo, MenuOpciones::Opcion::Tipo::Ninguna);
}

TEST_F(MenuOpcionesTest, EnModoSalonElRendimientoEsDeEstilistas)
{
    const clsUsuario jefe = usuario({"Estadisticas"}, {"Rendimiento Mesero"});

    menu.ConstruirMenu(jefe);
    EXPECT_THAT(captions(menu.SubMenus2("Estadistica de Ventas")),
                ElementsAre("Rendimiento Mesero"));

    // Mode 3 changes the caption and the screen behind it, but the right that grants the entry is
    // still "Rendimiento Mesero".
    cfg().cfgModoFuncionamiento = 3;
    menu.ConstruirMenu(jefe);
    EXPECT_THAT(captions(menu.SubMenus2("Estadistica de Ventas")),
                ElementsAre("Rendimiento Estilista"));
    // opcion() resolves both captions even now that the mode is 3; the mode decides which one the
    // menu offers, not which ones can be dispatched.
    EXPECT_EQ(MenuOpciones::opcion("Rendimiento Estilista").pantalla,
              Pantalla::dlgRendimientoEstilista);
    EXPECT_EQ(MenuOpciones::opcion("Rendimiento Mesero").pantalla,
              Pantalla::DialogRendimientoMeseros);
}

TEST_F(MenuOpcionesTest, LasPantallasDeComprasSeDespachanPorSuTitulo)
{
    // The caption is the key of the dispatch, so "Comprar" and "Compras", one letter apart, lead
    // to different screens. Changing a caption in the menu means changing it in opcion() too.
    EXPECT_EQ(MenuOpciones::opcion("Comprar").pantalla, Pantalla::DialogCyG);
    EXPECT_EQ(MenuOpciones::opcion("Compras").pantalla, Pantalla::FrmCCyGG);
    EXPECT_EQ(MenuOpciones::opcion("Gastos").pantalla, Pantalla::FrmCyG);
    EXPECT_EQ(MenuOpciones::opcion("Relación Insumo - Proveedor").pantalla,
              Pantalla::frmComprasProveedor);
    EXPECT_EQ(MenuOpciones::opcion("Consultar Remisiones").tipo,
              MenuOpciones::Opcion::Tipo::Pantalla);
    EXPECT_EQ(MenuOpciones::opcion("Consultar Remisiones").pantalla,
              Pantalla::frmHistoricoRemisiones);
}

TEST_F(MenuOpcionesTest, UnaColumnaSeLlenaConUnBotonPorEntrada)
{
    MatrizBotones columna;
    // With 11 entries in a height of 668 each button can get about 60, above the least height of
    // 48 checked below; 11 times 48 is 528.
    columna.resize(200, 668);
    menu.ConstruirMenu(usuario(kTodasLasEntidades, kTodasLasFunciones));

    MenuOpciones::llenarColumna(columna, menu.MenuPrincipal());

    ASSERT_EQ(columna.NumeroElementos(), 11);
    EXPECT_EQ(columna.Caption(0), QStringLiteral("Vender"));
    EXPECT_EQ(columna.Caption(10), QStringLiteral("Salir"));
    // The names count from zero, so the eleventh button ends in 10.
    EXPECT_NE(columna.findChild<QWidget *>("BtnMenu2_10"), nullptr)
        << "the buttons that carry a picture beside the caption";
    EXPECT_GE(columna.boton(0)->height(), 48);

    // Filling a column again replaces its old buttons, with an empty menu as well.
    MenuOpciones::llenarColumna(columna, {});
    EXPECT_EQ(columna.NumeroElementos(), 0) << "an empty group shows an empty column";
}

} // namespace
