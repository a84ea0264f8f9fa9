/*
 * Drives the product list screen from opening to closing: loading, editing, exporting, importing,
 * the two blocking windows and the rebuild of the products on sale. SetUp replaces the hooks in
 * Enlaces with lambdas that log their calls in string lists; a test then presses buttons by name
 * and compares those logs with the grid and the files on disk. Hooks and starting items must be in
 * place before abrir() creates the screen. The member archivo is the answer to the next file
 * dialog, an empty path standing for cancel.
 */
#include "screens/catalogue/dlgProductos.h"

#include "catalogue/PruebaCatalogo.h"
#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The product list screen driven through its controls, with the file dialogs, the item editor
// and the opening of files answered by the test.
class dlgProductosTest : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        // The hooks live outside the fixture while the lambdas capture this, so they can be called
        // only as long as the fixture exists.
        dlgProductos::Enlaces &e = dlgProductos::Enlaces::actuales();
        e.elegirArchivo = [this](QWidget *, bool guardar) {
            pedidos << (guardar ? "guardar" : "abrir");
            return archivo;
        };
        e.editarItem = [this](QWidget *, const QString &codigo) {
            editados << codigo;
            if (codigo.isEmpty()) { // the editor stores a new item meanwhile
                insumo("10010050", "LIMONADA NUEVA");
            }
        };
        e.abrirArchivo = [this](const QString &ruta) { abiertos << ruta; };
        Producto cafe("10010001", "CAFE", "BEBIDAS", 2500);
        producto(cafe);
        insumo("10010001", "CAFE", {}, true);
        insumo("10010002", "AZUCAR");
    }
    void TearDown() override
    {
        // The screen is destroyed first, while what the base fixture set up is still there for its
        // destructor.
        pantalla.reset();
        PruebaCatalogo::TearDown();
    }

    void abrir()
    {
        pantalla = std::make_unique<dlgProductos>();
        pantalla->show();
    }
    void pulsar(const QString &boton)
    {
        auto *b = pantalla->findChild<BtnGeneral *>(boton);
        ASSERT_NE(b, nullptr) << boton.toStdString();
        // The click goes to the QPushButton inside the BtnGeneral. A failed ASSERT_NE above leaves
        // just this helper, and the calling test carries on.
        b->findChild<QPushButton *>()->click();
    }
    FlexGridReport *grilla() { return pantalla->findChild<FlexGridReport *>("fgrListaPrecios"); }
    QStringList nombres()
    {
        QStringList r;
        // Row 0 holds the headings, so two items give rows() == 3 and the names come from rows 1
        // and 2.
        for (int f = 1; f < grilla()->rows(); ++f) {
            r << grilla()->TextMatrix(f, QStringLiteral("Nombre Producto"));
        }
        return r;
    }

    QTemporaryDir carpeta;
    QString archivo;
    QStringList pedidos;
    QStringList editados;
    QStringList abiertos;
    std::unique_ptr<dlgProductos> pantalla;
};

TEST_F(dlgProductosTest, LaGrillaSeCargaAlAbrirYElEditorRecargaLaLista)
{
    abrir();

    ASSERT_NE(grilla(), nullptr);
    EXPECT_THAT(nombres(), ElementsAre("AZUCAR", "CAFE"));
    EXPECT_EQ(grilla()->ColWidth(QStringLiteral("Nombre Producto")), 4000);
    EXPECT_EQ(grilla()->ColWidth(QStringLiteral("Area de Preparación")), 2000);
    EXPECT_EQ(grilla()->NombreArchivo, QStringLiteral("Lista de Precios"));

    // Row 2 is CAFE, since row 1 is AZUCAR; the editor therefore gets 10010001 first, and then an
    // empty code from the new product button.
    grilla()->row(2);
    emit grilla()->DblClk();
    pulsar("cmdNuevoProducto");

    EXPECT_THAT(editados, ElementsAre("10010001", ""));
    EXPECT_THAT(nombres(), ElementsAre("AZUCAR", "CAFE", "LIMONADA NUEVA"));
    // A new item rebuilds the products on sale.
    ASSERT_FALSE(ProductosVenta().isEmpty());
    EXPECT_EQ(ProductosVenta().first().NombreProducto, QStringLiteral("CAFE"));
}

TEST_F(dlgProductosTest, ExportarEscribeElLibroYLoAbreYCancelarNoHaceNada)
{
    abrir();
    archivo = carpeta.filePath("precios.xlsx");

    pulsar("cmdExportarExcel");
    archivo = carpeta.filePath("recetas.xlsx");
    pulsar("cmdExcelRecetas");
    // An empty path cancels the next two dialogs: four requests are logged, but just two files are
    // opened.
    archivo.clear();
    pulsar("cmdExportarExcel");
    pulsar("cmdImportarExcel");

    EXPECT_THAT(pedidos, ElementsAre("guardar", "guardar", "guardar", "abrir"));
    EXPECT_THAT(abiertos,
                ElementsAre(carpeta.filePath("precios.xlsx"), carpeta.filePath("recetas.xlsx")));
    // QFileInfo gives size 0 for a missing file, so this also proves that the file exists.
    EXPECT_TRUE(QFileInfo(carpeta.filePath("precios.xlsx")).size() > 0);
    EXPECT_FALSE(grilla()->ProgressBarVisible());
}

TEST_F(dlgProductosTest, ImportarActualizaYDiceCuantoHizo)
{
    abrir();
    archivo = carpeta.filePath("precios.xlsx");
    pulsar("cmdExportarExcel");
    dialogos->expectMessage(Kind::Plain);

    pulsar("cmdImportarExcel");

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Importacion terminada\nProductos creados: 0\nProductos "
                             "actualizados: 1\nFilas omitidas: 0"));
    EXPECT_THAT(nombres(), ElementsAre("AZUCAR", "CAFE"));
}

TEST_F(dlgProductosTest, LosBotonesDeBloqueoAbrenSusVentanas)
{
    abrir();
    QStringList abiertas;
    // Each window is modal: it is closed as soon as it shows.
    auto cerrarLaModal = [&abiertas] {
        // Queued before the click, because a modal window holds pulsar() in its own event loop;
        // the timer fires inside that loop and lets the click return.
        QTimer::singleShot(0, [&abiertas] {
            QWidget *modal = QApplication::activeModalWidget();
            abiertas << (modal ? modal->objectName() : QStringLiteral("ninguna"));
            if (modal) {
                modal->close();
            }
        });
    };

    cerrarLaModal();
    pulsar("cmdBloquear");
    cerrarLaModal();
    pulsar("cmdBloquearAcomp");

    EXPECT_THAT(abiertas, ElementsAre("frmBloquearProductos", "frmBloquearAdicionales"));
}

TEST_F(dlgProductosTest, CerrarReconstruyeLosProductosEnVenta)
{
    // Emptied first, so the products found at the end come from the screen and not from the setup.
    setProductosVenta({}, {});
    abrir();

    pulsar("cmdCerrar");

    EXPECT_FALSE(pantalla->isVisible());
    ASSERT_FALSE(ProductosVenta().isEmpty());
    EXPECT_EQ(ProductosVenta().first().CodigoAB, QStringLiteral("10010001"));
}

} // namespace
