/*
 * Exercises the stock screens against the test database: the category picker, the classification
 * tree, the quick product registration, the supplier inquiry and the kardex painted on the report
 * grid. The common fixture fixes the working date, the code lengths and the current user; derived
 * fixtures replace part of the PUAB chart and show their form. Tests then act through the
 * controls, found by object name, and check the widgets, the dialogs and the stored rows. The
 * chart has to be written before a form is shown, since the screens build their choices from it.
 */
#include "screens/stock/DialogCategoriasInsumos.h"
#include "screens/stock/FrmProveedorInsumos.h"
#include "screens/stock/frmAdProductoMercado.h"
#include "screens/stock/frmClasificaAB.h"

#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/EstiloEstacion.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class PantallasInsumosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        // Four digits match the classes used here, such as 1001. One test sets 5 instead, and a
        // press then no longer chooses a class.
        cfg().cfgDigitosPrefijoInv = 4;
        cfg().cfgDigitosCodigoInv = 4;
        clsUsuario u;
        u.setNombre(QStringLiteral("BODEGA"));
        setUsuarioActual(u);
    }
    // A plain button is clicked directly. For a composite control the click goes to its inner
    // button "cmdGeneral", which the widget passed must contain.
    static void pulsar(QWidget *w)
    {
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->click();
            return;
        }
        w->findChild<QAbstractButton *>(QStringLiteral("cmdGeneral"))->click();
    }
    template <typename T> static T *control(const QWidget *w, const QString &nombre)
    {
        T *c = w->findChild<T *>(nombre);
        // A missing control is reported by name but does not stop the test here, and the caller
        // receives the null pointer.
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
};

// ---- Category picker
// -------------------------------------------------------------------------------

TEST_F(PantallasInsumosTest, ElSelectorMuestraLasImagenesYElPivoteTomaLaPrimera)
{
    // With the other four-digit classes gone, positions 0 to 2 are the three inserted below and
    // position 3 is the pivot.
    ConexionBD().comando("DELETE FROM PUAB WHERE LENGTH(Codigo) = 4");
    ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre, Img) VALUES ('1001', 'COMIDAS', 1), "
                         "('1002', 'BEBIDAS', 2), ('1003', 'ASEO', 99)");
    DialogCategoriasInsumos dialogo;
    dialogo.show();
    auto *matriz = control<MatrizBotones>(&dialogo, "MatrizBotones");

    ASSERT_EQ(matriz->NumeroElementos(), 3);
    EXPECT_FALSE(matriz->Picture(3).isNull()) << "the pivot shows the first class's picture";
    EXPECT_TRUE(matriz->Picture(2).isNull()) << "no picture of that index";

    // Position 1 is the second class, so the dialog must return 1002 and close as accepted.
    emit matriz->ClickRight(1);
    EXPECT_EQ(dialogo.Codigo, "1002");
    EXPECT_EQ(dialogo.Nombre, "BEBIDAS");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

TEST_F(PantallasInsumosTest, ConDigitosQueNoSumanCuatroCadaToqueRecargaSinElegir)
{
    cfg().cfgDigitosPrefijoInv = 5;
    ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre, Img) VALUES ('1002', 'BEBIDAS', 2)");
    DialogCategoriasInsumos dialogo;
    dialogo.show();
    auto *matriz = control<MatrizBotones>(&dialogo, "MatrizBotones");
    // Counted before 1003 is inserted, so the extra button can only come from a new read of the
    // chart.
    const int clases = matriz->NumeroElementos();
    ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre, Img) VALUES ('1003', 'ASEO', 3)");

    emit matriz->ClickRight(0);

    EXPECT_TRUE(dialogo.Codigo.isEmpty());
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(matriz->NumeroElementos(), clases + 1) << "the press read the chart again";
}

// ---- Classification tree
// ----------------------------------------------------------------------------

class ArbolTest : public PantallasInsumosTest {
protected:
    void SetUp() override
    {
        PantallasInsumosTest::SetUp();
        ConexionBD().comando("DELETE FROM PUAB");
        // The length of a code gives its level and its beginning gives its parent: 10 is a group,
        // 101 a subgroup of it and 1011 a class of 101.
        ConexionBD().comando(
            "INSERT INTO PUAB (Codigo, Nombre) VALUES ('0', 'NINGUNO'), ('10', 'ALIMENTOS'), "
            "('20', 'BEBIDAS'), ('101', 'CARNES'), ('102', 'LACTEOS'), ('1011', 'RES'), "
            "('1012', 'CERDO'), ('201', 'GASEOSAS')");
        form.show();
        arbol = control<QTreeWidget>(&form, "TreeView");
        raiz = arbol->topLevelItem(0);
    }
    // Texts of the direct children in display order, with the placeholder included.
    static QStringList hijos(const QTreeWidgetItem *n)
    {
        QStringList r;
        for (int i = 0; i < n->childCount(); ++i) {
            r << n->child(i)->text(0);
        }
        return r;
    }
    // Matches the whole text, which is the code, two spaces and the name. A node whose parent has
    // not been opened yet is not found and gives null.
    static QTreeWidgetItem *hijo(QTreeWidgetItem *n, const QString &texto)
    {
        for (int i = 0; i < n->childCount(); ++i) {
            if (n->child(i)->text(0) == texto) {
                return n->child(i);
            }
        }
        return nullptr;
    }

    // As a member, the form is built before SetUp runs; it is shown only once the chart has been
    // replaced.
    frmClasificaAB form;
    QTreeWidget *arbol = nullptr;
    QTreeWidgetItem *raiz = nullptr;
};

TEST_F(ArbolTest, CadaNivelSeLeeAlAbrirseUnaSolaVez)
{
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->text(0), "Alimentos Y Bebidas");
    // Before its first opening a node holds just a placeholder, which gives it something to
    // expand. The placeholder stays as the first child after the real ones are read.
    EXPECT_THAT(hijos(raiz), ElementsAre("Grupo"));

    raiz->setExpanded(true);
    EXPECT_THAT(hijos(raiz), ElementsAre("Grupo", "10  ALIMENTOS", "20  BEBIDAS"))
        << "the class 0 is never listed";
    QTreeWidgetItem *alimentos = hijo(raiz, "10  ALIMENTOS");
    alimentos->setExpanded(true);
    EXPECT_THAT(hijos(alimentos), ElementsAre("SubGrupo", "101  CARNES", "102  LACTEOS"));
    QTreeWidgetItem *carnes = hijo(alimentos, "101  CARNES");
    carnes->setExpanded(true);
    EXPECT_THAT(hijos(carnes), ElementsAre("Clases", "1011  RES", "1012  CERDO"));
    hijo(carnes, "1011  RES")->setExpanded(true);
    EXPECT_THAT(hijos(hijo(carnes, "1011  RES")), ElementsAre("Sub Clases"))
        << "a class without sub-classes keeps its placeholder alone";

    // The placeholder and two subgroups make 3; reading again and appending would give 5.
    alimentos->setExpanded(false);
    alimentos->setExpanded(true);
    EXPECT_EQ(alimentos->childCount(), 3) << "opened again, read nothing";
}

TEST_F(ArbolTest, LasMarcasSubenYBajanYUnPadreSinHijosMarcadosSeDesmarca)
{
    // Each level is opened before its children are looked up, because they do not exist until
    // then.
    raiz->setExpanded(true);
    QTreeWidgetItem *alimentos = hijo(raiz, "10  ALIMENTOS");
    alimentos->setExpanded(true);
    QTreeWidgetItem *carnes = hijo(alimentos, "101  CARNES");
    QTreeWidgetItem *lacteos = hijo(alimentos, "102  LACTEOS");
    carnes->setExpanded(true);
    QTreeWidgetItem *res = hijo(carnes, "1011  RES");

    res->setCheckState(0, Qt::Checked);
    EXPECT_EQ(carnes->checkState(0), Qt::Checked);
    EXPECT_EQ(alimentos->checkState(0), Qt::Checked);
    EXPECT_EQ(raiz->checkState(0), Qt::Checked);
    // Gives the group a second ticked child, so clearing the branch of CARNES below must not clear
    // the group.
    lacteos->setCheckState(0, Qt::Checked);

    res->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(carnes->checkState(0), Qt::Unchecked) << "its only ticked child cleared";
    EXPECT_EQ(alimentos->checkState(0), Qt::Checked) << "a sibling stays ticked";

    // Clearing the group works both ways: down through CARNES to RES, and up to the root, which
    // has no other ticked child.
    alimentos->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(lacteos->checkState(0), Qt::Unchecked) << "descendants follow";
    EXPECT_EQ(res->checkState(0), Qt::Unchecked);
    EXPECT_EQ(raiz->checkState(0), Qt::Unchecked);
    alimentos->setCheckState(0, Qt::Checked);
    EXPECT_EQ(res->checkState(0), Qt::Checked);
}

// ---- Quick product registration
// ---------------------------------------------------------------------

class ProductoMercadoTest : public PantallasInsumosTest {
protected:
    void SetUp() override
    {
        PantallasInsumosTest::SetUp();
        // Only the two-digit groups are replaced, which leaves two choices: button 0 is group 10
        // and button 1 is group 20.
        ConexionBD().comando("DELETE FROM PUAB WHERE LENGTH(Codigo) = 2");
        ConexionBD().comando(
            "INSERT INTO PUAB (Codigo, Nombre) VALUES ('10', 'ABARROTES'), ('20', 'ASEO')");
        // Starting count, against which the rejected registrations show that no product was added.
        productos = contar("SELECT COUNT(*) FROM PRODUCTOS");
        form.show();
    }
    void llenar(const QString &nombre, const QString &precio, int grupo)
    {
        control<QLineEdit>(&form, "txtNombreProducto")->setText(nombre);
        control<TextValidador>(&form, "txtPrecio")->Text(precio);
        // A negative group presses no button and leaves the form without a group.
        if (grupo >= 0) {
            pulsar(control<QPushButton>(&form, QStringLiteral("chkCodigoAB_%1").arg(grupo)));
        }
    }

    frmAdProductoMercado form;
    int productos = 0;
};

// One rejected registration: the test's name, the name, price and group entered, and the message
// expected. Each case spoils a single value, and a group of -1 means none is chosen.
struct CasoRechazo {
    const char *nombre;
    const char *producto;
    const char *precio;
    int grupo;
    const char *mensaje;
};

class ProductoMercadoRechazoTest : public ProductoMercadoTest,
                                   public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(ProductoMercadoRechazoTest, CadaDatoQueFaltaSeDiceEnSuOrden)
{
    const CasoRechazo c = GetParam();
    llenar(c.producto, c.precio, c.grupo);
    dialogos->expectMessage(Kind::Error);

    pulsar(control<QWidget>(&form, "cmdGrabar"));

    // Exactly one message is allowed, so a rejected save must stop at the value it names.
    EXPECT_THAT(dialogos->texts(), ElementsAre(c.mensaje));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS"), productos);
    EXPECT_EQ(form.CodigoProducto, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProductoMercadoRechazoTest,
    ::testing::Values(
        CasoRechazo{"SinNombre", "", "5000", 0, "Debe escribir un nombre de producto"},
        CasoRechazo{"SinGrupo", "ARROZ", "5000", -1, "Debe seleccionar un codigo de producto"},
        CasoRechazo{"PrecioCero", "ARROZ", "0", 1, "Debe escribir un precio de producto"},
        CasoRechazo{"SinPrecio", "ARROZ", "", 1, "Debe escribir un precio de producto"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ProductoMercadoTest, UnProductoSimplificadoSeRegistraSinImpuestoBajoSuGrupo)
{
    // Under this regime the product is stored with ImpX 0; the next test sets another regime and
    // expects 1.
    cfg().cfgRegimen = QStringLiteral("Simplificado");
    llenar("arroz diana", "5000", 0);
    control<TextValidador>(&form, "txtCodigoBarras")->Text("7701");
    dialogos->expectMessage(Kind::Information);

    pulsar(control<QWidget>(&form, "cmdGrabar"));

    EXPECT_THAT(dialogos->texts(), ElementsAre("El Registro se Hizo Correctamente"));
    // The form keeps the code it has just registered, and the query below uses it to find the row.
    EXPECT_GT(form.CodigoProducto, 0);
    Recordset p = ConexionBD().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?",
                                     {QString::number(form.CodigoProducto)});
    ASSERT_EQ(p.RecordCount(), 1);
    // The name was typed in lower case and is stored in capitals.
    EXPECT_EQ(p.texto("NombreProducto"), "ARROZ DIANA");
    EXPECT_EQ(p.entero("ImpX"), 0);
    EXPECT_EQ(p.texto("CodigoBarras"), "7701");
    EXPECT_TRUE(p.texto("CodigoAB").startsWith("1011")) << "the group's first category";
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ProductoMercadoTest, ConOtroRegimenLlevaElPrimerImpuesto)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    llenar("JABON", "2500", 1);
    dialogos->expectMessage(Kind::Information);

    pulsar(control<QWidget>(&form, "cmdGrabar"));

    // Button 1 is group 20, so the new code must begin with 2011, as the codes of group 10 begin
    // with 1011.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE ImpX = 1 AND CodigoAB LIKE '2011%'"), 1);
}

// A market's chart of a dozen groups, one chosen and a product typed: the window fits a screen of
// 1024 x 768 and a finger hits every group and button.
TEST_F(PantallasInsumosTest, ElRegistroDeProductoCabeEnLaPantallaYSeTocaConElDedo)
{
    // Declared before the form, so it is destroyed after it and covers the whole measurement.
    const EstiloEstacion aspecto;
    ConexionBD().comando("DELETE FROM PUAB WHERE LENGTH(Codigo) = 2");
    ConexionBD().comando(
        "INSERT INTO PUAB (Codigo, Nombre) VALUES ('10', 'ABARROTES'), ('11', 'ASEO'), "
        "('12', 'BEBIDAS'), ('13', 'LACTEOS'), ('14', 'CARNES'), ('15', 'FRUTAS Y VERDURAS'), "
        "('16', 'PANADERIA'), ('17', 'LICORES'), ('18', 'CONFITERIA'), ('19', 'DROGUERIA'), "
        "('20', 'HOGAR'), ('21', 'MASCOTAS')");
    frmAdProductoMercado form;
    form.show();

    control<QLineEdit>(&form, "txtNombreProducto")->setText("ARROZ DIANA 500 G");
    pulsar(control<QPushButton>(&form, "chkCodigoAB_0"));
    control<TextValidador>(&form, "txtPrecio")->Text("2500");

    captura::pantalla(QStringLiteral("registro de producto"));
    // The measurement returns a list of shortcomings, and an empty one means that the window fits
    // and its targets are large enough.
    EXPECT_THAT(medida::faltas(&form), ::testing::IsEmpty());
}

// ---- Supplier inquiry
// --------------------------------------------------------------------------------

TEST_F(PantallasInsumosTest, LaConsultaDeProveedoresSoloBuscaInsumos)
{
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Costo) VALUES "
                         "('20010001', 'TOMATE', 'Kilo', 900)");
    FrmProveedorInsumos form;
    form.show();
    auto *pestanas = control<QTabWidget>(&form, "SSTab");
    ASSERT_EQ(pestanas->count(), 2);
    EXPECT_EQ(pestanas->tabText(0), "Busqueda por Inusmo");
    EXPECT_EQ(pestanas->tabText(1), "Busqueda por Producto");
    auto *busqueda = control<TextSearch>(&form, "txtInsumo");

    // The row carries the code, the name and a flag, but no cost. The 900 checked below therefore
    // has to come from the INSUMOS table, read by the form when the option is selected.
    QStringList fila{"20010001", "TOMATE", "False"};
    emit busqueda->SelectOption(fila);

    EXPECT_EQ(form.insumo().Nombre, "TOMATE");
    EXPECT_EQ(form.insumo().Costo, 900);
}

// ---- The kardex on the report grid
// ----------------------------------------------------------------

TEST_F(PantallasInsumosTest, ElKardexPintaSusFilasEnLaGrillaDeInforme)
{
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('20010001', 'QUESO')");
    ConexionBD().comando(
        "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Costo, Detalle) VALUES "
        "('20010001', 'QUESO', 'Registro Inventario', '2024-03-01', 5, 0, 'Registro Inventario'), "
        "('20010001', 'QUESO', 'Compra', '2024-03-02', 10, 1500, 'Compra'), "
        "('20010001', 'QUESO', 'Faltante', '2024-03-03', 1, 0, 'Faltante')");
    FlexGridReport grilla;
    grilla.resize(900, 400);
    grilla.show();
    FichaInsumo queso;
    // Only the code is filled in; it is enough for the kardex to find the item's movements.
    queso.Codigo = "20010001";

    grilla.CargarListado(DAO_Inventar().cargarKardex(queso, "2024-03-15", true));

    // The header and the three movements.
    ASSERT_EQ(grilla.rows(), 4);
    // Row 2 is the purchase. The balance is then 5 + 10 = 15 units, and 15 x 1.500 = 22.500, so
    // the five units entered at cost 0 are valued at the purchase's cost as well.
    EXPECT_EQ(grilla.TextMatrix(2, "Saldo Valor"), "22.500");
    // A width of 0 hides a column while it can still be reached by its name.
    EXPECT_EQ(grilla.ColWidth(QStringLiteral("Entrada Valor")), 0);
    EXPECT_EQ(grilla.ColWidth(QStringLiteral("PI")), 0);
    EXPECT_EQ(grilla.ColWidth(QStringLiteral("Detalle")), grilla.Width() / 3);
    auto *modelo = grilla.findChild<QAbstractItemModel *>(QStringLiteral("TablaAuxiliar"));
    ASSERT_NE(modelo, nullptr);
    // The model's rows leave out the header: 0 is the opening stock and 2 the shortage, which is
    // row 3 of the grid.
    const auto fondo = [modelo](int r) {
        return modelo->index(r, 1).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(fondo(0), QColor(255, 255, 255));
    EXPECT_EQ(fondo(2), QColor(255, 128, 128));
}

} // namespace
