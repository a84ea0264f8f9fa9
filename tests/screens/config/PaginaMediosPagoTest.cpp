/*
 * These tests exercise the payment means grid: naming a slot, switching its state and access,
 * setting a discount, choosing holders and attaching a picture. Name and discount share one text
 * editor, holders use a list, and the picture comes from a file picker that the fixture replaces.
 * Edits stay in the grid until the dialog is applied; guardado then reads the stored row by its
 * code, and some tests also check the loaded configuration. In that configuration only the active
 * means appear, so its positions need not match the grid rows.
 */
#include "PruebaDialogo.h"

#include "screens/config/PaginaMediosPago.h"

#include "data/Configuracion.h"

#include <QFile>
#include <QImage>
#include <QListWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The values are used directly as column indexes of FlexMediosDP, so their order must match the
// order of the grid's columns.
enum Columna { Codigo, Nombre, Usuarios, Descuento, Imagen, Acceso, Estado, Url };

class PaginaMediosPagoTest : public PruebaDialogo {
protected:
    // The picker is replaced so that no file dialog blocks the test. The lambda reads
    // archivoElegido at the moment of the call, so a test can change the answer between two
    // touches. The employee is inserted before the dialog opens so that the labor MESERO can be
    // offered as a holder.
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        anterior = PaginaMediosPago::CommonDialog();
        PaginaMediosPago::CommonDialog() = [this](QWidget *) { return archivoElegido; };
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, "
                                       "acceso, labor) VALUES (4, 102, '1', 'ANA', 'MESERO', "
                                       "'MESERO')"),
                  1);
        abrir();
        mostrarPestana(11);
        medios = grilla("FlexMediosDP");
    }
    // CommonDialog gives access to a picker shared beyond this fixture, and the replacement
    // captures this. Without restoring the earlier one, a later call would use a destroyed test
    // object.
    void TearDown() override
    {
        PaginaMediosPago::CommonDialog() = anterior;
        PruebaDialogo::TearDown();
    }
    // The row of a means as "name|holders|discount|cashier|state|picture bytes", after Apply.
    static QString guardado(const QString &codigo)
    {
        // The code is matched in VR rather than taken from the row's name, and the name pattern
        // keeps out other settings that happen to have the same VR.
        Recordset rs = ConexionBD().Query("SELECT * FROM XX0100 WHERE NOMBRE LIKE 'Medios de "
                                          "Pago%' AND VR = ?",
                                          {codigo});
        return QStringList{rs.texto("DESCRIPCION"),
                           rs.texto("Usuario"),
                           QString::number(rs.numero("Vr2")),
                           rs.texto("acceso"),
                           rs.Fields("VISIBLE").toBool() ? "1" : "0",
                           QString::number(rs.Fields("Imagen").toByteArray().size())}
            .join('|');
    }
    // The file goes into the test database's folder. EXPECT_TRUE is used because the ASSERT macros
    // of GoogleTest cannot be used in a function that returns a value.
    QString archivo(const QString &nombre, const QByteArray &bytes)
    {
        const QString ruta = base->carpeta() + "/" + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return ruta;
    }

    PaginaMediosPago::SelectorArchivo anterior;
    QString archivoElegido;
    QTableWidget *medios = nullptr;
};

TEST_F(PaginaMediosPagoTest, LosMediosSeMuestranConSusColumnasYElEfectivoPermanente)
{
    ASSERT_EQ(medios->rowCount(), 10);
    EXPECT_TRUE(medios->isColumnHidden(Codigo));
    EXPECT_TRUE(medios->isColumnHidden(Url));
    EXPECT_EQ(medios->horizontalHeaderItem(Descuento)->text(), "% Descuento");
    EXPECT_EQ(texto(medios, 0, Nombre), "Efectivo");
    EXPECT_EQ(texto(medios, 0, Estado), "Permanente");
    EXPECT_EQ(texto(medios, 1, Estado), "Activo");
    EXPECT_EQ(texto(medios, 2, Estado), "Inactivo");

    // Cash is not edited: a touch on its state or name changes nothing.
    tocar::celda(medios, 0, Estado);
    tocar::celda(medios, 0, Acceso);
    EXPECT_EQ(texto(medios, 0, Estado), "Permanente");
    EXPECT_EQ(texto(medios, 0, Acceso), "");
}

// Row 2 starts as the free, inactive slot "Ninguno". One touch on its state activates it and one
// on its access sets X, while a touch on the active "Tarjeta" switches it off.
TEST_F(PaginaMediosPagoTest, UnEspacioLibreSeNombraYSeActivaYSeGuardaPorSuCodigo)
{
    tocar::celda(medios, 1, Nombre); // "Tarjeta": only a free slot takes a name
    EXPECT_FALSE(caja("TxtMp")->isVisible());
    tocar::celda(medios, 2, Nombre);
    ASSERT_TRUE(caja("TxtMp")->isVisible());
    EXPECT_EQ(caja("TxtMp")->text(), "Ninguno");
    caja("TxtMp")->clear();
    teclearEnter(caja("TxtMp"), "Nequi");
    tocar::celda(medios, 2, Estado);
    tocar::celda(medios, 2, Acceso);
    tocar::celda(medios, 2, Descuento);
    caja("TxtMp")->clear();
    teclearEnter(caja("TxtMp"), "12.5");
    tocar::celda(medios, 1, Estado);
    EXPECT_EQ(texto(medios, 1, Estado), "Inactivo");

    aplicar();

    // Read in order: name Nequi, no holders, discount 12.5, cashier X, state 1 and a picture of 0
    // bytes.
    EXPECT_EQ(guardado("2"), "Nequi||12.5|X|1|0");
    EXPECT_EQ(guardado("1"), "Tarjeta||0||0|0");
    EXPECT_EQ(guardado("0"), "Efectivo||0||1|0");
    // Cash and Nequi are the two active means. "Tarjeta" was switched off, so Nequi sits at
    // position 1 here although its code is 2.
    ASSERT_EQ(cfg().cfgMediosPago.size(), 2);
    EXPECT_EQ(cfg().cfgMediosPago.at(1).descripcion, "Nequi");
}

// The discount must be at least 0 and below 100. A refused value leaves the editor open and the
// cell at "0", so the user can correct it in place.
TEST_F(PaginaMediosPagoTest, UnDescuentoDeCienOVacioSeRechazaAlConfirmarlo)
{
    struct Caso {
        const char *tecleado;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"100", "El valor del descuento no puede ser superior al valor de la venta"},
        {",", "El \"% Descuento\" debe ser un número de 0 a menos de 100."},
        {"", "El \"% Descuento\" debe ser un número de 0 a menos de 100."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        tocar::celda(medios, 1, Descuento);
        caja("TxtMp")->clear();
        dialogos->expectMessage(Kind::Error);

        teclearEnter(caja("TxtMp"), QString::fromLatin1(c.tecleado));

        EXPECT_EQ(dialogos->texts().last(), QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(caja("TxtMp")->isVisible());
        EXPECT_EQ(texto(medios, 1, Descuento), "0");
    }
    caja("TxtMp")->clear();
    // The letter is dropped while typing, so "99a,99" becomes "99,99", which is just under the
    // limit and is accepted.
    teclearEnter(caja("TxtMp"), "99a,99");
    EXPECT_EQ(texto(medios, 1, Descuento), "99,99");
}

TEST_F(PaginaMediosPagoTest, LosTitularesSeEligenEnLaListaConSuFormaGuardada)
{
    tocar::celda(medios, 1, Usuarios);
    auto *lista = control<QListWidget>("ListAccesos");
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(0)->text(), "CLIENTE");
    for (int i : {0, 2}) { // CLIENTE, MESERO
        // Each touch toggles one entry and leaves the others as they are, so both stay selected
        // until Enter confirms them.
        tocar::en(lista->viewport(), lista->visualItemRect(lista->item(i)).center());
    }
    enter(lista);
    EXPECT_FALSE(lista->isVisible());
    // The stored form ends every name with a comma and a space, including the last, and does not
    // follow the order of the list.
    EXPECT_EQ(texto(medios, 1, Usuarios), "MESERO, CLIENTE, ");

    tocar::celda(medios, 1, Usuarios);
    // Opening the list again selects the holders already in the cell, so touching MESERO now
    // removes it and leaves only CLIENTE.
    EXPECT_TRUE(lista->item(2)->isSelected());
    tocar::en(lista->viewport(), lista->visualItemRect(lista->item(2)).center());
    enter(lista);
    aplicar();

    EXPECT_EQ(guardado("1"), "Tarjeta|CLIENTE, |0||1|0");
}

TEST_F(PaginaMediosPagoTest, UnaImagenSeGuardaYUnArchivoQueNoEsImagenSeRechazaAlMomento)
{
    QImage imagen(40, 20, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    archivoElegido = base->carpeta() + "/tarjeta.png";
    ASSERT_TRUE(imagen.save(archivoElegido));
    // The size of the file on disk is compared with the stored bytes later, which shows that the
    // picture is not scaled or encoded again.
    const qint64 tamano = QFile(archivoElegido).size();

    tocar::celda(medios, 1, Imagen);

    EXPECT_FALSE(medios->item(1, Imagen)->data(Qt::DecorationRole).isNull());
    // The hidden Url column keeps the path of the chosen file.
    EXPECT_EQ(texto(medios, 1, Url), archivoElegido);
    // The picker's next answer is a text file; it is refused at the touch, before anything is
    // applied, and row 3 stays without a picture.
    archivoElegido = archivo("notas.txt", "esto no es una imagen");
    dialogos->expectMessage(Kind::Error);
    tocar::celda(medios, 3, Imagen);
    EXPECT_EQ(dialogos->texts().last(), "El archivo " + archivoElegido +
                                            " no es una imagen que se pueda mostrar: no se tomó.");
    EXPECT_TRUE(medios->item(3, Imagen)->data(Qt::DecorationRole).isNull());
    aplicar();

    EXPECT_EQ(guardado("1"), "Tarjeta||0||1|" + QString::number(tamano));
    EXPECT_EQ(guardado("3"), "Ninguno||0||0|0");
    EXPECT_FALSE(cfg().cfgMediosPago.at(1).Imagen.isEmpty());
    // A new dialog has no chosen file, so the picture it shows must come from what was saved.
    abrir();
    mostrarPestana(11);
    EXPECT_FALSE(grilla("FlexMediosDP")->item(1, Imagen)->data(Qt::DecorationRole).isNull());
}

} // namespace
