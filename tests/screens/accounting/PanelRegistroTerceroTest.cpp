/*
 * Exercises the counterparty register panel: typing into its numbered boxes, choosing from its
 * list, and saving, correcting or refusing a record. The fixture opens the panel through the
 * screen's operation, and the helpers send key and focus events straight to the boxes, since the
 * panel reacts to those as well as to text changes. Results are read from the boxes, from the
 * TERCEROS table and from the notices in COMUNICACIONES. Choosing a counterparty puts the panel in
 * edit mode, in which a save updates that record and does not add one.
 */
#include "screens/accounting/FrmRMes.h"
#include "screens/accounting/PanelRegistroTercero.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

#include "PruebaFrmRMes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The counterparty register panel of the accounting screen, opened by its operation.
class PanelRegistroTerceroTest : public PruebaFrmRMes {
protected:
    void SetUp() override
    {
        PruebaFrmRMes::SetUp();
        abrir();
        panel = pantalla->findChild<PanelRegistroTercero *>("FrmTercero");
        pantalla->AbrirRegistroTercero();
    }
    // The tests rely on these numbers: 0 name, 1 document, 4 city, 7 mail, 8 blood type, 9 birth
    // date, 10 entry date.
    QLineEdit *caja(int i)
    {
        return panel->findChild<QLineEdit *>(QStringLiteral("Txt1_%1").arg(i));
    }
    QTableWidget *lista() { return panel->findChild<QTableWidget *>("FlexTercero"); }
    static void enviar(QObject *a, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers m,
                       const QString &texto = {})
    {
        QKeyEvent e(tipo, tecla, m, texto);
        QCoreApplication::sendEvent(a, &e);
    }
    // Delivers the event without moving the real focus, so the panel's reaction is tested whatever
    // window is active.
    static void foco(QWidget *w, QEvent::Type tipo)
    {
        QFocusEvent e(tipo, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    // Types the keys into the box as the operator does; "/" is the keypad's slash.
    void teclear(int i, const QString &teclas)
    {
        // Focus comes before the keys, as in real use. Box 9 opens with the hint "dd/mm/aa", which
        // must be gone before the typed date.
        foco(caja(i), QEvent::FocusIn);
        for (const QChar c : teclas) {
            const bool barra = c == QLatin1Char('/');
            // Digits and letters count up from Key_0 and Key_A, so "5" is Key_0 + 5 and "P" is
            // Key_A + 15. Only digits, plain letters and the slash translate correctly.
            const int tecla = barra         ? int(Qt::Key_Slash)
                              : c.isDigit() ? Qt::Key_0 + c.digitValue()
                                            : Qt::Key_A + (c.toUpper().unicode() - 'A');
            const Qt::KeyboardModifiers m = barra ? Qt::KeypadModifier : Qt::NoModifier;
            // The press carries the text, which is what a line edit inserts; the release follows
            // because the panel also acts on it.
            enviar(caja(i), QEvent::KeyPress, tecla, m, QString(c));
            enviar(caja(i), QEvent::KeyRelease, tecla, m);
        }
    }
    QStringList filasLista()
    {
        QStringList r;
        for (int f = 0; f < lista()->rowCount(); ++f) {
            // The second cell is optional because the list of municipalities fills only the first
            // column.
            r << lista()->item(f, 0)->text() +
                     (lista()->item(f, 1) ? " | " + lista()->item(f, 1)->text() : QString());
        }
        return r;
    }
    static int tercero(const QString &nombre, const QString &documento)
    {
        FichaTercero f;
        f.Nombre = nombre;
        f.IdDocumento = documento;
        f.cliente = true;
        f.Persona = "Natural";
        f.regimen = "Comun";
        f.TipoDocumento = "Cedula";
        f.Mail = "luis@correo.co";
        // The customer code and the credit limit are not on the panel; they are filled in so that
        // a correction can be seen to keep them.
        f.idCliente = "CLI-9";
        f.Cupo = 500000;
        f.FNacimiento = QDate(1985, 12, 1);
        return DAO_Terceros().registrarTercero(f);
    }
    // Button 0 saves and stays, 1 saves and leaves, and 2 clears and leaves.
    void pulsar(int cmd)
    {
        panel->findChild<QPushButton *>(QStringLiteral("Cmd_%1").arg(cmd))->click();
    }

    PanelRegistroTercero *panel = nullptr;
};

TEST_F(PanelRegistroTerceroTest, SeAbreSobreLaPantallaConSusControlesApagadosYSaleConBorrar)
{
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->y(), 40);
    EXPECT_EQ(panel->title(), QStringLiteral("Registro Unico de Tercero"));
    EXPECT_FALSE(pantalla->findChild<QWidget *>("cmdBalancePrueba")->isEnabled());
    EXPECT_FALSE(pantalla->findChild<QAction *>("mnuInformes")->isEnabled());
    EXPECT_TRUE(panel->findChild<QRadioButton *>("Option1_1")->isChecked()) << "Nit";
    EXPECT_EQ(caja(9)->text(), QStringLiteral("dd/mm/aa"));
    // Gives the clearing something to remove, so that the empty box at the end means something.
    caja(0)->setText("luis");

    pulsar(2);

    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(pantalla->findChild<QWidget *>("cmdBalancePrueba")->isEnabled());
    EXPECT_TRUE(pantalla->findChild<QAction *>("mnuInformes")->isEnabled());
    EXPECT_TRUE(caja(0)->text().isEmpty()) << "cleared";
}

// Dates typed with the keypad's slash.
struct CasoTecleo {
    const char *nombre;
    // Typed one key at a time into box 9.
    const char *teclas;
    const char *texto;
};

class FechaTecleadaTest : public PanelRegistroTerceroTest,
                          public ::testing::WithParamInterface<CasoTecleo> {};

TEST_P(FechaTecleadaTest, LaBarraDelTecladoNumericoCompletaLaFecha)
{
    const CasoTecleo &c = GetParam();

    teclear(9, QString::fromLatin1(c.teclas));

    EXPECT_EQ(caja(9)->text(), QString::fromLatin1(c.texto));
}

// The slash pads a one-digit part with a zero: "5/3/24" goes through "05/" and "05/03/" to
// "05/03/24". A part that already has two digits gains neither a zero nor a second slash.
INSTANTIATE_TEST_SUITE_P(Casos, FechaTecleadaTest,
                         ::testing::Values(CasoTecleo{"DiaDeUnaCifra", "5/", "05/"},
                                           CasoTecleo{"MesDeUnaCifra", "05/3/", "05/03/"},
                                           CasoTecleo{"BarraDeMas", "05/", "05/"},
                                           CasoTecleo{"FechaEntera", "5/3/24", "05/03/24"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(PanelRegistroTerceroTest, UnaCajaVaciaMuestraNoDefinidoYAlVolverSeVacia)
{
    foco(caja(2), QEvent::FocusIn);
    // Leaving the box empty fills in "No Definido". Coming back removes it, so the operator never
    // types after the filler.
    foco(caja(2), QEvent::FocusOut);
    EXPECT_EQ(caja(2)->text(), QStringLiteral("No Definido"));
    foco(caja(2), QEvent::FocusIn);
    EXPECT_TRUE(caja(2)->text().isEmpty());

    enviar(caja(2), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(panel->campoActual(), 2);
    // No box answers a key on a button.
    enviar(panel->findChild<QPushButton *>("Cmd_0"), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
           "a");
    // A key on a button resets the current box, which was 2 after the Enter above.
    EXPECT_EQ(panel->campoActual(), 0);
}

TEST_F(PanelRegistroTerceroTest, LaCiudadListaLosMunicipiosYUnaXNinguno)
{
    // The test's own municipalities in place of the official list.
    ConexionBD().comando("DELETE FROM PSyAG");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) "
                                   "VALUES ('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', "
                                   "'BOGOTA', 'CUNDINAMARCA')"),
              2);
    foco(caja(4), QEvent::FocusIn);

    // No municipality here contains an x, so the list shows but has no rows.
    caja(4)->setText("x");
    EXPECT_TRUE(lista()->isVisible());
    EXPECT_EQ(lista()->rowCount(), 0);

    caja(4)->setText("bog");
    EXPECT_THAT(filasLista(), ElementsAre("BOGOTA"));
    // The chosen row fills the city box. The same call on a list of names loads a whole
    // counterparty instead.
    panel->ElegirFila(0);
    EXPECT_EQ(caja(4)->text(), QStringLiteral("BOGOTA"));
}

TEST_F(PanelRegistroTerceroTest, ConSoloNombreYDocumentoGuardaLosValoresDelRegistro)
{
    caja(0)->setText("Distribuidora Sur");
    caja(1)->setText("900555");
    foco(caja(8), QEvent::FocusIn);
    // Passing through the box leaves the filler in it, and the save must turn that into "0"
    // instead of storing the text.
    foco(caja(8), QEvent::FocusOut); // the blood type left as "No Definido"

    pulsar(0);

    Recordset rs = ConexionBD().Query("SELECT * FROM TERCEROS WHERE IdDocumento = '900555'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // Typed in mixed case and stored in capitals.
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("DISTRIBUIDORA SUR"));
    EXPECT_EQ(rs.texto("TipoDocumento"), QStringLiteral("Nit"));
    EXPECT_EQ(rs.texto("Persona"), QStringLiteral("Juridica"));
    EXPECT_EQ(rs.texto("regimen"), QStringLiteral("Simplificado"));
    EXPECT_EQ(rs.texto("representante"), QStringLiteral("No Definido"));
    EXPECT_EQ(rs.texto("Ciudad"), QStringLiteral("No Definido"));
    EXPECT_EQ(rs.texto("Telefono1"), QStringLiteral("No Definifo"));
    EXPECT_EQ(rs.texto("Sangre"), QStringLiteral("0"));
    // The birth date box still shows its hint, which counts as no date and is stored as null.
    EXPECT_TRUE(rs.Fields("FNacimiento").isNull());
    EXPECT_TRUE(rs.Fields("FRetiro").isNull());
    // An entry date left unfilled becomes the current day, unlike the other two dates. Only the
    // first ten characters are compared, which leaves out any time of day.
    EXPECT_EQ(rs.texto("FIngreso").left(10), QStringLiteral("2024-03-05")) << "registered today";
    EXPECT_FALSE(rs.Fields("proveedor").toBool());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 1);
    EXPECT_TRUE(caja(0)->text().isEmpty()) << "cleared for the next one";
}

TEST_F(PanelRegistroTerceroTest, UnTerceroElegidoSeCorrigePorSuClaveSinPerderLoQueNoSeMuestra)
{
    const int id = tercero("LUIS PEREZ", "7001");
    tercero("ANA PEREZ", "8001");
    // Clears the notices already there, so that the count of 1 at the end belongs to the
    // correction alone.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    teclear(0, "PER");
    // Sorted by name: Ana comes first although she was added second and has the higher document.
    EXPECT_THAT(filasLista(), ElementsAre("ANA PEREZ | 8001", "LUIS PEREZ | 7001"));
    // A key release searches again, so the new result must replace the rows and not add to them.
    enviar(caja(0), QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(lista()->rowCount(), 2) << "a key that changes nothing lists each one once";
    panel->ElegirFila(1);

    EXPECT_TRUE(panel->enEdicion());
    // The name box is locked during a correction; the record is found by its key and not by what
    // the box says.
    EXPECT_FALSE(caja(0)->isEnabled());
    EXPECT_EQ(caja(0)->text(), QStringLiteral("LUIS PEREZ"));
    EXPECT_EQ(caja(7)->text(), QStringLiteral("luis@correo.co"));
    EXPECT_EQ(caja(9)->text(), QStringLiteral("01/12/85"));
    EXPECT_TRUE(panel->findChild<QCheckBox *>("Chk2")->isChecked()) << "a customer";
    EXPECT_TRUE(panel->findChild<QRadioButton *>("Option2_0")->isChecked()) << "Natural";
    caja(7)->setText("luis@nuevo.co");
    // Chk1 marks a supplier. The record starts without it, so the saved flag shows that the change
    // reached the table.
    panel->findChild<QCheckBox *>("Chk1")->setChecked(true);
    const int antes = contar("SELECT COUNT(*) FROM TERCEROS");

    pulsar(0);

    // Read back by the key from the first insert, which shows that the same record was changed.
    const FichaTercero f = DAO_Terceros().getTercero(id);
    EXPECT_EQ(f.Mail, QStringLiteral("luis@nuevo.co"));
    EXPECT_TRUE(f.proveedor);
    EXPECT_TRUE(f.cliente);
    EXPECT_EQ(f.Nombre, QStringLiteral("LUIS PEREZ"));
    EXPECT_EQ(f.idCliente, QStringLiteral("CLI-9")) << "not on the panel, kept";
    EXPECT_EQ(f.Cupo, 500000);
    EXPECT_EQ(f.FNacimiento, QDate(1985, 12, 1));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), antes) << "corrected, not added";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 12"), 1);
    EXPECT_FALSE(panel->enEdicion());
}

// What stops a save: the message, and what is kept.
struct CasoRechazo {
    const char *nombre;
    const char *nombreTercero;
    const char *documento;
    // Goes to Check6; when set, the save also requires a city.
    bool sucursales;
    // Goes to the entry date box. "dd/mm/aa" stands for a date left blank and is not refused.
    const char *fecha;
    // Compared character by character, including the space that ends some of the texts.
    const char *mensaje;
};

class RechazoTest : public PanelRegistroTerceroTest,
                    public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoTest, NoGuardaYConservaLoEscrito)
{
    const CasoRechazo &c = GetParam();
    caja(0)->setText(QString::fromLatin1(c.nombreTercero));
    caja(1)->setText(QString::fromLatin1(c.documento));
    caja(10)->setText(QString::fromLatin1(c.fecha));
    panel->findChild<QCheckBox *>("Check6")->setChecked(c.sucursales);
    const int antes = contar("SELECT COUNT(*) FROM TERCEROS");
    // Announced before the press, because the refusal is shown while the click is being handled.
    dialogos->expectMessage(Kind::Plain);

    pulsar(1);

    EXPECT_EQ(dialogos->shown().last().text, QString::fromLatin1(c.mensaje));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), antes);
    // The box turns its text into capitals even when nothing is saved. Leaving after a refusal
    // keeps that text, whereas button 2 clears it.
    EXPECT_EQ(caja(0)->text(), QString::fromLatin1(c.nombreTercero).toUpper());
    EXPECT_FALSE(panel->isVisible()) << "\"Grabar y Salir\" leaves all the same";
    EXPECT_TRUE(pantalla->findChild<QWidget *>("cmdPyG")->isEnabled());
}

// A missing document and the filler "NO DEFINIDO" as a name are refused with the same message.
// Branches are refused because the city box was never filled, and 31/02/24 because it has the
// right form but February has no day 31.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoTest,
    ::testing::Values(CasoRechazo{"SinDocumento", "LUIS", "", false, "dd/mm/aa",
                                  "Los Campos de Nombre y Documento son indispensables "},
                      CasoRechazo{"NombreNoDefinido", "NO DEFINIDO", "7001", false, "dd/mm/aa",
                                  "Los Campos de Nombre y Documento son indispensables "},
                      CasoRechazo{
                          "SucursalesSinCiudad", "LUIS", "7001", true, "dd/mm/aa",
                          "Si el tercero Tiene Sucursales y Agencias se requiere la Ciudad "},
                      CasoRechazo{"FechaQueNoEs", "LUIS", "7001", false, "31/02/24",
                                  "La Fecha de Ingreso no es una fecha dd/mm/aa"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
