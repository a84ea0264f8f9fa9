/*
 * Checks the dialog that offers employees as photo buttons and answers with the one chosen. Cargar
 * reads PW, filtered by the jobs in Accesos, and builds one button per employee in three columns.
 * A tap, the Return key or elegir then fills idTercero, while the arrows move a highlight that
 * seleccionado reports. A new Cargar forgets the former choice, and closing without one leaves
 * idTercero at 0.
 */
#include "screens/staff/DialogSeleccionEmpleado.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class DialogSeleccionEmpleadoTest : public PruebaConBase {
protected:
    // IdEmpleado is set to 100 + id so that it never equals IdTercero, and a mix-up of the two
    // would show in idTercero. Acceso and labor are separate columns, and the default acceso is
    // MESERO whatever the job.
    static void persona(int id, const QString &nombre, const QString &labor,
                        const QString &acceso = QStringLiteral("MESERO"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, "
                                       "Documento, acceso, labor) VALUES (?, ?, '1', ?, '', '', "
                                       "?, ?)",
                                       {id, 100 + id, nombre, acceso, labor}),
                  1);
    }
    // Goes by the index in empleados(), so position i here is also the i that boton and elegir
    // take.
    QStringList botones() const
    {
        QStringList r;
        for (int i = 0; i < int(dialogo.empleados().size()); ++i) {
            r << boton(i)->text();
        }
        return r;
    }
    // Returns null when no button has that number. The number after the last employee's belongs to
    // the highlight.
    QPushButton *boton(int i) const
    {
        return dialogo.findChild<QPushButton *>(QStringLiteral("CommandFoto_%1").arg(i));
    }
    // The key goes straight to TextMov, whichever widget has the focus. sendEvent returns after
    // the key has been handled, so the result can be checked on the next line.
    void tecla(int key)
    {
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialogo.findChild<QLineEdit *>("TextMov"), &k);
    }

    DialogSeleccionEmpleado dialogo;
};

TEST_F(DialogSeleccionEmpleadoTest, OfreceSoloLasLaboresPedidasYUnToqueEligeAlEmpleado)
{
    persona(31, "ANA MESERA", "MESERO");
    persona(32, "LUIS CAJERO", "CAJERO");
    persona(33, "PEDRO COCINA", "COCINERO");
    persona(34, "CLARA MESERA", "MESERO");
    // The list is compared with labor and not with acceso: PEDRO has the acceso MESERO by default,
    // yet his labor COCINERO leaves him out.
    dialogo.Accesos = "MESERO, CAJERO";

    dialogo.Cargar();
    dialogo.show();

    EXPECT_THAT(botones(), UnorderedElementsAre("ANA MESERA", "LUIS CAJERO", "CLARA MESERA"));
    // Cargar empties the filter once it has used it, so it has to be set again before each load
    // that needs it.
    EXPECT_TRUE(dialogo.Accesos.isEmpty());
    EXPECT_GE(boton(0)->height(), 48);
    // The position is looked up because the order of the buttons is not part of what this test
    // fixes.
    const int luis = int(botones().indexOf("LUIS CAJERO"));
    tocar::en(boton(luis), boton(luis)->rect().center());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.idTercero, 32);
    EXPECT_EQ(dialogo.NombreEmpleado, "LUIS CAJERO");
}

TEST_F(DialogSeleccionEmpleadoTest, SinLaboresOfreceATodosMenosClientesYProveedores)
{
    persona(31, "ANA MESERA", "MESERO");
    persona(35, "ACME", "", "PROVEEDOR");
    persona(36, "DON JOSE", "", "CLIENTE");

    dialogo.Cargar();

    // With no filter the acceso decides, which removes PROVEEDOR and CLIENTE. ADMINISTRADOR is not
    // inserted by this test but is already in the test database.
    EXPECT_THAT(botones(), UnorderedElementsAre("ADMINISTRADOR", "ANA MESERA"));
}

TEST_F(DialogSeleccionEmpleadoTest, EnterEligeAlSeleccionadoYLasFlechasLoMueven)
{
    for (int i = 1; i <= 9; ++i) {
        persona(40 + i, QStringLiteral("MESERO %1").arg(i), "MESERO");
    }
    dialogo.Accesos = "MESERO";
    dialogo.Cargar();
    dialogo.show();
    QSet<int> columnas;
    for (int i = 0; i < 9; ++i) {
        columnas << boton(i)->x();
    }
    EXPECT_EQ(columnas.size(), 3) << "nine employees in three columns";

    // The highlight starts at 0. Right moves it to 1, and Down adds a row of three, which gives 4.
    tecla(Qt::Key_Right);
    tecla(Qt::Key_Down);
    ASSERT_EQ(dialogo.seleccionado(), 4);
    tecla(Qt::Key_Return);

    EXPECT_EQ(dialogo.idTercero, dialogo.empleados().at(4).id());
}

TEST_F(DialogSeleccionEmpleadoTest, DiezEmpleadosEnTresColumnasYCuatroFilasConSuFoto)
{
    for (int i = 1; i <= 10; ++i) {
        persona(40 + i, QStringLiteral("MESERO %1").arg(i), "MESERO");
        QImage foto(40, 40, QImage::Format_RGB32);
        foto.fill(Qt::blue);
        QByteArray png;
        // The buffer writes into png, so the array holds the encoded image once save returns,
        // ready to be stored as Imagen.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        foto.save(&b, "PNG");
        ASSERT_EQ(
            ConexionBD().comando("UPDATE PW SET Imagen = ? WHERE IdTercero = ?", {png, 40 + i}), 1);
    }
    dialogo.Accesos = "MESERO";

    dialogo.Cargar();
    dialogo.show();

    QSet<int> columnas;
    QSet<int> filas;
    for (int i = 0; i < 10; ++i) {
        columnas << boton(i)->x();
        filas << boton(i)->y();
        EXPECT_FALSE(boton(i)->icon().isNull()) << i;
    }
    EXPECT_EQ(columnas.size(), 3);
    // Ten buttons in rows of three fill three rows and leave one button in a fourth.
    EXPECT_EQ(filas.size(), 4);
    // Employees take the numbers 0 to 9, so 10 is the highlight, a button that copies the place
    // and the text of the selected one.
    QPushButton *resalte = boton(10);
    ASSERT_NE(resalte, nullptr);
    EXPECT_EQ(resalte->geometry(), boton(0)->geometry()) << "the highlight over the first";
    EXPECT_EQ(resalte->text(), boton(0)->text());
    // Index 9 is the tenth employee, inserted with id 40 + 10 = 50.
    dialogo.elegir(9);
    EXPECT_EQ(dialogo.idTercero, 50);
}

TEST_F(DialogSeleccionEmpleadoTest, CerrarSinElegirLoPideYResponde0AunqueAntesSeEligiera)
{
    persona(31, "ANA MESERA", "MESERO");
    dialogo.Accesos = "MESERO";
    dialogo.Cargar();
    // A first choice is made on purpose, so that the 0 at the end can only come from the second
    // Cargar having cleared it.
    dialogo.elegir(0);
    ASSERT_EQ(dialogo.idTercero, 31);
    dialogos->expectMessage(Kind::Plain);

    dialogo.Cargar();
    dialogo.show();
    dialogo.reject();

    EXPECT_THAT(dialogos->texts(), ElementsAre("Seleccione el empleado por favor"));
    EXPECT_EQ(dialogo.idTercero, 0);
    // The highlight also rests on 0 when nobody was chosen, so idTercero and not seleccionado
    // tells whether there is an answer.
    EXPECT_EQ(dialogo.seleccionado(), 0);
}

TEST_F(DialogSeleccionEmpleadoTest, SinEmpleadosNadieSePuedeElegir)
{
    dialogo.Accesos = "MESERO";
    dialogo.Cargar();
    dialogo.show();
    dialogos->expectMessage(Kind::Plain);

    // Both ways of choosing are tried with an empty list. Button 0 is there to be tapped even so,
    // and neither way may accept the dialog, which has to stay open until reject.
    tecla(Qt::Key_Return);
    tocar::en(boton(0), boton(0)->rect().center());
    EXPECT_TRUE(dialogo.isVisible());
    dialogo.reject();

    EXPECT_EQ(dialogo.idTercero, 0);
}

} // namespace
