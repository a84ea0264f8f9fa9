/*
 * Covers the discount settings form: the happy hour by general range, weekday and category, the
 * agreements with their own days and categories, and the discount value. Tests touch table cells,
 * fill the editors that appear over them, press the apply, add or modify buttons, and then compare
 * rows of XX0100, the loaded configuration and a newly opened form. SetUp stores one product per
 * category and fixes the working day before the form opens, since the tables and the happy hour in
 * force depend on them. In both weekday tables the stored day number is the row plus one.
 */
#include "screens/catalogue/frmConfiguracionDescuentos.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class frmConfiguracionDescuentosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        int codigo = 2001;
        for (const char *categoria : {"POSTRES", "BEBIDAS", "PLATOS"}) {
            ASSERT_EQ(
                ConexionBD().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, "
                                                    "NombreProducto, Categoria) "
                                                    "VALUES (?, ?, ?)"),
                                     {QString::number(codigo++), QStringLiteral("P %1").arg(codigo),
                                      QString::fromLatin1(categoria)}),
                1);
        }
        // The working day is a Monday.
        ASSERT_EQ(ConexionBD().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE "
                                                      "NombreProducto = 'Registro de Control'"),
                                       {QStringLiteral("2024-03-04")}),
                  1);
        // Runs after the UPDATE and before the form opens, so that the Monday is the date in force
        // when a test applies the happy hour.
        DAO_XX0100().RefrescarFechaSistema();
        abrir();
    }

    void abrir()
    {
        // The new form is built before the assignment destroys the old one. Pointers to the old
        // form's controls are dead after this call and must be looked up again.
        form = std::make_unique<frmConfiguracionDescuentos>();
        form->show();
    }

    template <typename T> T *control(const char *nombre)
    {
        // Reports a missing control by its name and returns null; ASSERT cannot be used in a
        // function that returns a value.
        T *w = form->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }

    QTableWidget *tabla(const char *nombre) { return control<QTableWidget>(nombre); }

    // Chooses an hour in the list that a touch on the cell shows.
    void elegirHora(const char *tablaNombre, const char *listaNombre, int fila, int columna,
                    const QString &hora)
    {
        QTableWidget *t = tabla(tablaNombre);
        tocar::celda(t, fila, columna);
        auto *lista = control<QComboBox>(listaNombre);
        ASSERT_TRUE(lista->isVisible()) << listaNombre;
        lista->setCurrentText(hora);
        // Setting the text from code does not emit activated in Qt, so the signal is sent by hand,
        // as a user's choice would do; the list must then hide itself. The hour has to match an
        // entry, such as "08" with its zero.
        emit lista->activated(lista->currentIndex());
        EXPECT_FALSE(lista->isVisible());
    }

    // Marks a category row by touching it.
    void marcar(const char *tablaNombre, const QString &categoria)
    {
        QTableWidget *t = tabla(tablaNombre);
        // A category that is not listed touches nothing and raises no failure here; a later check
        // of the mark or of the stored row shows it.
        for (int f = 0; f < t->rowCount(); ++f) {
            if (t->item(f, 0)->text() == categoria) {
                tocar::celda(t, f, 0);
            }
        }
    }

    static QString marca(QTableWidget *t, const QString &categoria)
    {
        for (int f = 0; f < t->rowCount(); ++f) {
            if (t->item(f, 0)->text() == categoria) {
                return t->item(f, 1)->text();
            }
        }
        // Differs from the empty text of an unmarked row, so a category missing from the table
        // cannot pass for an unmarked one.
        return QStringLiteral("(no está)");
    }

    static QString texto(QTableWidget *t, int fila, int columna)
    {
        // QTableWidget returns null for a cell that was never given an item; such a cell reads as
        // empty.
        return t->item(fila, columna) ? t->item(fila, columna)->text() : QString();
    }

    // The first row of a key as "DESCRIPCION|VR|Vr2"; empty when there is none.
    static std::string fila(const QString &nombre)
    {
        // The three columns are joined so that one comparison covers the whole row: a marked
        // category reads "Aplica| |0", where VR is a single space. A missing key gives "", which
        // no stored row can give because the separators are always there.
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = ?"), {nombre});
        if (rs.eof()) {
            return {};
        }
        return QStringList{rs.texto(QStringLiteral("DESCRIPCION")), rs.texto(QStringLiteral("VR")),
                           QString::number(rs.numero(QStringLiteral("Vr2")))}
            .join(QLatin1Char('|'))
            .toStdString();
    }

    std::unique_ptr<frmConfiguracionDescuentos> form;
};

// No sale applies the happy hour or the agreements: where the owner sets them, the screen says
// so on each page, in view.
TEST_F(frmConfiguracionDescuentosTest, LasPaginasDicenQueLasVentasNoAplicanEstosDescuentos)
{
    const struct {
        int pagina;
        const char *aviso;
        const char *texto;
    } casos[] = {
        {1, "LblAvisoHoraFeliz",
         "La hora feliz se guarda y se calcula, pero las ventas de esta estación no la "
         "aplican: ninguna cuenta recibe este descuento."},
        {2, "LblAvisoConvenios",
         "Los convenios se guardan y se calculan, pero las ventas de esta estación no los "
         "aplican: ninguna cuenta recibe estos descuentos."},
    };
    for (const auto &c : casos) {
        // A widget on a hidden page is not visible, so the page is chosen before isVisible() is
        // checked.
        control<QTabWidget>("sstabDescuentos")->setCurrentIndex(c.pagina);

        auto *aviso = control<QLabel>(c.aviso);
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(aviso->text(), QString::fromUtf8(c.texto));
        EXPECT_TRUE(aviso->isVisible()) << c.aviso;
    }
}

TEST_F(frmConfiguracionDescuentosTest, LaHoraFelizDelLunesLlegaAlCargadorDeConfiguracion)
{
    // The general range is 18 to 20 with 5 percent, while Monday gets its own 17 to 19 with 10.
    // The different numbers show which of the two reaches the configuration.
    control<QLineEdit>("TxtDesde")->setText(QStringLiteral("18"));
    control<QLineEdit>("TxtHasta")->setText(QStringLiteral("20"));
    control<QLineEdit>("TxtHFDcto")->setText(QStringLiteral("5"));
    control<QLineEdit>("TextValorDescuento")->setText(QStringLiteral("15"));
    elegirHora("msgHoraFelizDiaSemana", "cboHoraFeliz", 1, 1, QStringLiteral("17"));
    elegirHora("msgHoraFelizDiaSemana", "cboHoraFeliz", 1, 2, QStringLiteral("19"));
    tocar::celda(tabla("msgHoraFelizDiaSemana"), 1, 3);
    auto *porcentaje = control<QLineEdit>("txtHoraFelizTabla");
    ASSERT_TRUE(porcentaje->isVisible());
    // The box is left open over its cell; its text must still reach the Monday row when the
    // settings are applied.
    porcentaje->setText(QStringLiteral("10"));
    control<QTabWidget>("stbDescuentos")->setCurrentIndex(1);
    marcar("msgHoraFelizCategorias", QStringLiteral("POSTRES"));

    emit control<BtnGeneral>("ButtonAplicar")->Click();

    // The general range is stored with full times, but a weekday keeps the bare hours in
    // DESCRIPCION and its percentage in VR. Table row 1 is Monday, stored as day 2.
    EXPECT_EQ(fila("Hora Feliz Rango"), "18:00:00**20:00:00| |0");
    EXPECT_EQ(fila("Hora Feliz Dia 2"), "17**19|10|0");
    EXPECT_EQ(fila("HFC POSTRES"), "Aplica| |0");
    // An unmarked category has no row at all, rather than a row saying that it does not apply.
    EXPECT_EQ(fila("HFC BEBIDAS"), "");
    // The working day is a Monday, so its own hours and percentage win over the general 18 to 20
    // with 5 percent.
    EXPECT_EQ(cfg().cfgHoraFelizInicio, QStringLiteral("17:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizFin, QStringLiteral("19:00:00"));
    EXPECT_DOUBLE_EQ(cfg().cfgHoraFelizDescuento, 10);
    EXPECT_DOUBLE_EQ(cfg().cfgValorDescuento, 15);

    abrir(); // a new opening shows what was stored
    EXPECT_EQ(control<QLineEdit>("TxtDesde")->text(), QStringLiteral("18"));
    EXPECT_EQ(texto(tabla("msgHoraFelizDiaSemana"), 1, 1), QStringLiteral("17"));
    EXPECT_EQ(texto(tabla("msgHoraFelizDiaSemana"), 1, 3), QStringLiteral("10"));
    // Tuesday was not filled in and has no percentage to load, so its cell shows "00".
    EXPECT_EQ(texto(tabla("msgHoraFelizDiaSemana"), 2, 3), QStringLiteral("00"));
    EXPECT_EQ(marca(tabla("msgHoraFelizCategorias"), QStringLiteral("POSTRES")),
              QStringLiteral("X"));
    EXPECT_EQ(marca(tabla("msgHoraFelizCategorias"), QStringLiteral("BEBIDAS")), QString());
    EXPECT_EQ(control<QTabWidget>("sstabDescuentos")->currentIndex(), 1);
}

TEST_F(frmConfiguracionDescuentosTest, UnConvenioSeAgregaSeMuestraYSeModifica)
{
    control<QTabWidget>("sstabDescuentos")->setCurrentIndex(2);
    // Table row 2 is Tuesday, stored below as day 3.
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 2, 1, QStringLiteral("12"));
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 2, 2, QStringLiteral("14"));
    tocar::celda(tabla("msgDtoConvenioDia"), 2, 3);
    auto *dto = control<TextValidador>("txtDtoConvenio");
    ASSERT_TRUE(dto->isVisible());
    dto->Text(QStringLiteral("15"));
    control<QTabWidget>("sstDescuentoConvenio")->setCurrentIndex(1);
    marcar("msgDtoConvenioCategorias", QStringLiteral("POSTRES"));
    // The name is trimmed and put in capitals before it becomes part of the key, so " empleados "
    // is stored under EMPLEADOS.
    dialogos->answerText(QStringLiteral(" empleados "));

    control<QPushButton>("cmdDtoConvenioSumar")->click();

    EXPECT_EQ(dialogos->shown().value(0).text, QStringLiteral("Nombre del Convenio"));
    // Agreements use the columns differently from the happy hour: DESCRIPCION holds the day, VR
    // the hours and Vr2 the percentage. In the category rows DESCRIPCION is the category and VR
    // the mark.
    EXPECT_EQ(fila("DtoCD EMPLEADOS"), "3|12**14|15");
    EXPECT_EQ(fila("DtoCC EMPLEADOS"), "POSTRES|Aplica|0");
    auto *nombres = control<QListWidget>("msgDtoConvenioNombres");
    ASSERT_EQ(nombres->count(), 1);
    EXPECT_EQ(nombres->item(0)->text(), QStringLiteral("EMPLEADOS"));

    abrir();
    control<QTabWidget>("sstabDescuentos")->setCurrentIndex(2);
    // Looked up again because abrir() destroyed the list that the pointer referred to.
    nombres = control<QListWidget>("msgDtoConvenioNombres");
    EXPECT_EQ(texto(tabla("msgDtoConvenioDia"), 2, 3), QStringLiteral("00"));
    // visualItemRect() is given in viewport coordinates, so the touch goes to the viewport.
    // Choosing the name is what loads its days and categories; until then Tuesday shows "00".
    tocar::en(nombres->viewport(), nombres->visualItemRect(nombres->item(0)).center());
    EXPECT_EQ(texto(tabla("msgDtoConvenioDia"), 2, 1), QStringLiteral("12"));
    EXPECT_EQ(texto(tabla("msgDtoConvenioDia"), 2, 3), QStringLiteral("15"));
    // A day without a row shows "0" once an agreement is chosen, not the "00" seen before any
    // choice.
    EXPECT_EQ(texto(tabla("msgDtoConvenioDia"), 1, 3), QStringLiteral("0"));
    EXPECT_EQ(marca(tabla("msgDtoConvenioCategorias"), QStringLiteral("POSTRES")),
              QStringLiteral("X"));
    EXPECT_EQ(marca(tabla("msgDtoConvenioCategorias"), QStringLiteral("PLATOS")), QString());
    tocar::celda(tabla("msgDtoConvenioDia"), 2, 3);
    control<TextValidador>("txtDtoConvenio")->Text(QStringLiteral("20"));
    dialogos->expectMessage(Kind::Information);
    control<QPushButton>("cmdDtoConvenioModificar")->click();

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Convenio EMPLEADOSModificado correctamente"));
    EXPECT_EQ(fila("DtoCD EMPLEADOS"), "3|12**14|20");
    // Several days share one key, so the percentage is found by key and day number together.
    EXPECT_DOUBLE_EQ(DAO_XX0100().getVr2(QStringLiteral("DtoCD EMPLEADOS"), QStringLiteral("3")),
                     20);
}

TEST_F(frmConfiguracionDescuentosTest, SinConvenioElegidoModificarYEliminarNoHacenNada)
{
    dialogos->answerText(QStringLiteral("VIP"));
    control<QPushButton>("cmdDtoConvenioSumar")->click(); // a name with no day and no category
    // No answer stands for a cancelled name box, and the blank name below must likewise add
    // nothing.
    dialogos->answerText(std::nullopt);
    control<QPushButton>("cmdDtoConvenioSumar")->click();
    dialogos->answerText(QStringLiteral("   "));
    control<QPushButton>("cmdDtoConvenioSumar")->click();
    auto *nombres = control<QListWidget>("msgDtoConvenioNombres");
    // Clearing the selection leaves the list's current item in place, so this also checks that
    // both buttons go by what is selected.
    nombres->clearSelection();

    control<QPushButton>("cmdDtoConvenioModificar")->click();
    control<QPushButton>("cmdDtoConvenioEliminar")->click();

    EXPECT_EQ(dialogos->shown().size(), 3); // only the three name boxes
    ASSERT_EQ(nombres->count(), 1) << "the new agreement stays listed while it is filled in";
    EXPECT_EQ(nombres->item(0)->text(), QStringLiteral("VIP"));
}

// A new agreement has no stored row until a day or a category is filled in: it stays listed and
// chosen meanwhile, and "Modificar" stores it.
TEST_F(frmConfiguracionDescuentosTest, UnConvenioNuevoSigueEnLaListaMientrasSeLlena)
{
    control<QTabWidget>("sstabDescuentos")->setCurrentIndex(2);
    dialogos->answerText(QStringLiteral("vip"));
    control<QPushButton>("cmdDtoConvenioSumar")->click();
    auto *nombres = control<QListWidget>("msgDtoConvenioNombres");
    ASSERT_EQ(nombres->count(), 1);
    // The typed "vip" is listed in capitals, and it must be both current and selected for
    // "Modificar" to act on it.
    EXPECT_EQ(nombres->currentItem()->text(), QStringLiteral("VIP"));
    EXPECT_TRUE(nombres->currentItem()->isSelected());
    EXPECT_EQ(fila("DtoCD VIP"), "");

    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 5, 1, QStringLiteral("18"));
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 5, 2, QStringLiteral("22"));
    tocar::celda(tabla("msgDtoConvenioDia"), 5, 3);
    control<TextValidador>("txtDtoConvenio")->Text(QStringLiteral("20"));
    dialogos->expectMessage(Kind::Information);
    control<QPushButton>("cmdDtoConvenioModificar")->click();

    // Row 5 of the table is stored as day 6. The count below stays at 1, so the name is not listed
    // a second time once it has a stored row.
    EXPECT_EQ(fila("DtoCD VIP"), "6|18**22|20");
    ASSERT_EQ(nombres->count(), 1);
    EXPECT_EQ(nombres->item(0)->text(), QStringLiteral("VIP"));
}

// One refused input: desde and descuento are typed into the form and mensaje is the exact error
// expected. The text in nombre becomes the end of the test's name, so it must be unique and hold
// just letters, digits or underscores.
struct CasoRango {
    const char *nombre;
    const char *desde;
    const char *descuento;
    const char *mensaje;
};

// Inherits the whole fixture, so each case starts with its own SetUp and a newly opened form.
class RangosDeDescuento : public frmConfiguracionDescuentosTest,
                          public ::testing::WithParamInterface<CasoRango> {};

// Hours are 0 to 23 and percentages 0 to less than 90: anything else is told before a row is
// written.
TEST_P(RangosDeDescuento, FueraDeRangoSeRechazaAntesDeEscribir)
{
    // Compared with its earlier content rather than with "", so the check holds whether or not the
    // database starts with this row.
    const std::string antes = fila("Hora Feliz Rango");
    // A valid value with no stored row yet: if saving began before the checks, "Valor Descuento"
    // would appear and the last line would fail.
    control<QLineEdit>("TextValorDescuento")->setText(QStringLiteral("0"));
    control<QLineEdit>("TxtDesde")->setText(QString::fromLatin1(GetParam().desde));
    control<QLineEdit>("TxtHasta")->setText(QStringLiteral("20"));
    control<QLineEdit>("TxtHFDcto")->setText(QString::fromLatin1(GetParam().descuento));
    dialogos->expectMessage(Kind::Error);

    emit control<BtnGeneral>("ButtonAplicar")->Click();

    EXPECT_EQ(dialogos->texts(), QStringList{QString::fromUtf8(GetParam().mensaje)});
    EXPECT_EQ(fila("Hora Feliz Rango"), antes);
    EXPECT_EQ(fila("Valor Descuento"), "");
}

// Each case breaks a single field and keeps the others valid, so the message can come from one
// check alone. 90 is the first percentage refused at the top, and -5 lies below the lower bound of
// 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, RangosDeDescuento,
    ::testing::Values(
        CasoRango{"Hora99", "99", "10",
                  "La hora \"99\" de inicio de la Hora Feliz no es válida: las horas van de 0 a "
                  "23."},
        CasoRango{"Porcentaje90", "18", "90",
                  "El porcentaje \"90\" de la Hora Feliz no es válido: va de 0 a menos de 90."},
        CasoRango{"PorcentajeNegativo", "18", "-5",
                  "El porcentaje \"-5\" de la Hora Feliz no es válido: va de 0 a menos de 90."}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST_F(frmConfiguracionDescuentosTest, UnConvenioConPorcentajeFueraDeRangoNoSeGuarda)
{
    control<QTabWidget>("sstabDescuentos")->setCurrentIndex(2);
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 1, 1, QStringLiteral("08"));
    tocar::celda(tabla("msgDtoConvenioDia"), 1, 3);
    // Agreements have their own limits, whole numbers from 1 to 99, unlike the happy hour's 0 to
    // less than 90.
    control<TextValidador>("txtDtoConvenio")->Text(QStringLiteral("150"));
    dialogos->answerText(QStringLiteral("socios"));
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("cmdDtoConvenioSumar")->click();

    // The name is asked before the days are checked, as the message quotes SOCIOS. The last text
    // is the one compared because the name box may be recorded too.
    EXPECT_EQ(dialogos->texts().last(),
              QStringLiteral("El porcentaje \"150\" del Lunes del convenio SOCIOS no es válido: "
                             "debe ser un número entero de 1 a 99."));
    EXPECT_EQ(fila("DtoCD SOCIOS"), "");
}

TEST_F(frmConfiguracionDescuentosTest, ElInterruptorYUnTopeInvalido)
{
    auto *interruptor = control<QPushButton>("chkHoraFeliz");
    // The button names the action it would take, not the current state: "Habilitar" while the
    // happy hour is off and "Deshabilitar" once it is on.
    EXPECT_EQ(interruptor->text(), QStringLiteral("Habilitar Hora Feliz"));
    interruptor->click();
    EXPECT_EQ(interruptor->text(), QStringLiteral("Deshabilitar Hora Feliz"));
    // The value is typed and shown with a decimal comma but stored with a point: "12,5" becomes
    // "12.5" in the row and "12,5" again when the form is reopened.
    control<QLineEdit>("TextValorDescuento")->setText(QStringLiteral("12,5"));
    control<QCheckBox>("chkDescuento")->setChecked(true);
    emit control<BtnGeneral>("ButtonAplicar")->Click();
    EXPECT_TRUE(DAO_XX0100().EsVisible(QStringLiteral("Hora Feliz Aplica A")));
    EXPECT_EQ(fila("Valor Descuento"), "12.5| |0");

    // Text that is not a number makes the save fail with a type error, while the box is unticked
    // in the same attempt.
    control<QLineEdit>("TextValorDescuento")->setText(QStringLiteral("abc"));
    control<QCheckBox>("chkDescuento")->setChecked(false);
    dialogos->expectMessage(Kind::Error);
    emit control<BtnGeneral>("ButtonAplicar")->Click();

    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Error 13 (No coinciden los tipos) in procedure Grabar of "
                             "Formulario frmConfiguracionDescuentos"));
    // The failed save leaves the earlier row, so the discount still applies although its box was
    // unticked; the reopened form shows the last value stored and not "abc".
    EXPECT_EQ(fila("Descuento"), "Aplica| |0");
    abrir();
    EXPECT_EQ(control<QLineEdit>("TextValorDescuento")->text(), QStringLiteral("12,5"));
    EXPECT_EQ(control<QPushButton>("chkHoraFeliz")->text(),
              QStringLiteral("Deshabilitar Hora Feliz"));
}

} // namespace
