/*
 * Drives the discounts tab of the configuration dialog by touch and checks both what it shows and
 * the rows it leaves in table XX0100. The fixture prepares three categories and a Friday as
 * working day, abrirEn() brings up the wanted page, helpers fill the grids through the editors
 * laid over their cells, and filas() reads a key back straight from the database. Happy hour
 * settings are checked after aplicar(), which stores them and closes the dialog, while agreements
 * are checked right after their own button is clicked. Messages and answers are queued in dialogos
 * before the action that raises them.
 */
#include "PruebaDialogo.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gmock/gmock.h>

#include <tuple>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The tab "Descuentos" of the general configuration: the permanent discount and the happy hour,
// stored by Apply, and the agreements, stored by their own buttons.
class PestanaDescuentosTest : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        for (const char *categoria : {"BEBIDAS", "POSTRES", "PLATOS"}) {
            producto(QString::fromLatin1(categoria), "COCINA");
        }
        // Gives each product its own code as category, so the category grids hold rows named
        // BEBIDAS, POSTRES and PLATOS that marcar() can find. At least three rows must change, one
        // for each product added above; codes equal to '0' are left alone.
        ASSERT_GE(ConexionBD().comando("UPDATE PRODUCTOS SET Categoria = CodigoAB WHERE "
                                       "CodigoAB <> '0'"),
                  3);
        // The working day is a Friday (weekday 6).
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-08' WHERE "
                                       "NombreProducto = 'Registro de Control'"),
                  1);
        // Runs after the UPDATE, so that the date it refreshes is the Friday just stored; the
        // first saving test depends on it to find the hours of day 6 in cfg().
        DAO_XX0100().RefrescarFechaSistema();
    }

    // Page 1 is the happy hour and page 2 the agreements. Both levels of tabs have to be chosen,
    // since a widget on a page that is not current reports isVisible() as false and the helpers
    // assert visibility.
    void abrirEn(int pagina)
    {
        abrir();
        mostrarPestana(7);
        control<PestanasEnFilas>("sstabDescuentos")->setPestanaActual(pagina);
    }
    // Tapping the cell brings up the combo laid over it. QComboBox sends activated() for a choice
    // made by the user and not for setCurrentText(), so the signal is emitted by hand to make the
    // dialog take the hour, and the combo must then be hidden. An ASSERT that fails here leaves
    // this helper but not the test that called it, so later failures may be mere consequences.
    void elegirHora(const char *tabla, const char *lista, int fila, int columna,
                    const QString &hora)
    {
        tocar::celda(grilla(tabla), fila, columna);
        auto *horas = control<QComboBox>(lista);
        ASSERT_TRUE(horas->isVisible()) << lista;
        horas->setCurrentText(hora);
        emit horas->activated(horas->currentIndex());
        EXPECT_FALSE(horas->isVisible());
    }
    // Column 3 is the percentage; columns 1 and 2 hold the start and end hours. Whether the editor
    // closes is left to the caller, and the text is typed without clearing the box first, unlike
    // in porcentajeConvenio().
    void porcentajeHoraFeliz(int fila, const QString &texto)
    {
        tocar::celda(grilla("msgHoraFelizDiaSemana"), fila, 3);
        QLineEdit *editor = caja("txtHoraFelizTabla");
        ASSERT_TRUE(editor->isVisible());
        teclearEnter(editor, texto);
    }
    // The editor here is a TextValidador around a line edit, so the keys and Enter go to the inner
    // cajaTexto(). It is cleared first so that a percentage already there, such as the 10 that one
    // test changes to 12, does not run together with the new one.
    void porcentajeConvenio(int fila, const QString &texto)
    {
        tocar::celda(grilla("msgDtoConvenioDia"), fila, 3);
        auto *editor = control<TextValidador>("txtDtoConvenio");
        ASSERT_TRUE(editor->isVisible());
        editor->cajaTexto()->clear();
        teclearEnter(editor->cajaTexto(), texto);
        EXPECT_FALSE(editor->isVisible());
    }
    // Each call taps the row once and a tap toggles the mark, so two calls leave the category as
    // it was. A category that is not in the grid is passed over without a failure, so the result
    // has to be confirmed with marca() or filas().
    void marcar(const char *tabla, const QString &categoria)
    {
        QTableWidget *t = grilla(tabla);
        for (int f = 0; f < t->rowCount(); ++f) {
            if (texto(t, f, 0) == categoria) {
                tocar::celda(t, f, 0);
            }
        }
    }
    // The text for a missing row differs from both "X" and the empty string, so expecting an
    // unmarked category fails when its row is not there at all.
    QString marca(const char *tabla, const QString &categoria)
    {
        QTableWidget *t = grilla(tabla);
        for (int f = 0; f < t->rowCount(); ++f) {
            if (texto(t, f, 0) == categoria) {
                return texto(t, f, 1);
            }
        }
        return QStringLiteral("(no está)");
    }
    // MatchExactly keeps ABC from also finding ABCD. The tap goes to the viewport because item
    // rectangles are given in its coordinates.
    void elegirConvenio(const QString &nombre)
    {
        auto *lista = control<QListWidget>("msgDtoConvenioNombres");
        const auto items = lista->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nombre.toStdString();
        tocar::en(lista->viewport(), lista->visualItemRect(items.first()).center());
    }
    // Reads the names through a fresh ConfiguracionDescuentos instead of the list on screen, so it
    // does not depend on the dialog being open.
    static QStringList convenios()
    {
        QStringList r;
        for (const QString &n : ConfiguracionDescuentos().nombresConvenios()) {
            r << n;
        }
        return r;
    }
    // Every row of a key as "DESCRIPCION|VR|Vr2", sorted.
    static QStringList filas(const QString &nombre)
    {
        // NOMBRE is compared for equality, so the key of ABC does not bring the rows of ABCD. A
        // key without rows gives an empty list, which tests match with ElementsAre(). Sorting
        // makes the result independent of the order in which the database returns the rows.
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = ?", {nombre});
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("DESCRIPCION") + "|" + rs.texto("VR") + "|" +
                     QString::number(rs.numero("Vr2"));
        }
        r.sort();
        return r;
    }
    // Stores an agreement without the dialog: one day from 08 to 10 at 5 per cent, plus the given
    // categories. Tests call it before abrirEn(), so the agreement exists when the dialog loads
    // its list.
    static void convenio(const QString &nombre, const QStringList &categorias)
    {
        ConvenioDescuento c;
        c.nombre = nombre;
        c.dias[3] = {"08", "10", "5"};
        c.categorias = categorias;
        ASSERT_TRUE(ConfiguracionDescuentos().grabarConvenio(c));
    }
};

// The general configuration's tab says it too, beside the same settings.
TEST_F(PestanaDescuentosTest, LaHoraFelizYLosConveniosDicenQueLasVentasNoLosAplican)
{
    for (const auto &[pagina, aviso, texto] :
         {std::tuple{1, "LblAvisoHoraFeliz",
                     "La hora feliz se guarda y se calcula, pero las ventas de esta estación no "
                     "la aplican: ninguna cuenta recibe este descuento."},
          std::tuple{2, "LblAvisoConvenios",
                     "Los convenios se guardan y se calculan, pero las ventas de esta estación "
                     "no los aplican: ninguna cuenta recibe estos descuentos."}}) {
        // Each page is opened in turn because a label on a page that is not current would not
        // count as visible.
        abrirEn(pagina);

        auto *etiqueta = control<QLabel>(aviso);
        ASSERT_NE(etiqueta, nullptr);
        EXPECT_TRUE(etiqueta->isVisible()) << aviso;
        EXPECT_EQ(etiqueta->text(), QString::fromUtf8(texto));
    }
}

// The general range is 18 to 22 while Friday's row says 17 to 20. Both are stored under their own
// keys, and cfg() ends up with the hours and percentage of the working day's row, not with the
// range.
TEST_F(PestanaDescuentosTest, LaHoraFelizSeGuardaComoLaLeeElCargadorDeConfiguracion)
{
    abrirEn(1);
    for (const char *nombre : {"TxtDesde", "TxtHasta"}) {
        caja(nombre)->clear();
    }
    tocar::teclear(caja("TxtDesde"), "18");
    tocar::teclear(caja("TxtHasta"), "22");
    // Grid rows count from 0 and stored days from 1, so row 5 is day 6, the Friday set in SetUp().
    elegirHora("msgHoraFelizDiaSemana", "cboHoraFeliz", 5, 1, "17");
    elegirHora("msgHoraFelizDiaSemana", "cboHoraFeliz", 5, 2, "20");
    porcentajeHoraFeliz(5, "15");

    aplicar();

    EXPECT_THAT(filas("Hora Feliz Rango"), ElementsAre("18:00:00**22:00:00| |0"));
    EXPECT_THAT(filas("Hora Feliz Dia 6"), ElementsAre("17**20|15|0"));
    // Days left untouched in the grid must not leave rows of their own.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Hora Feliz Dia%'"), 1);
    EXPECT_EQ(cfg().cfgHoraFelizInicio, "17:00:00");
    EXPECT_EQ(cfg().cfgHoraFelizFin, "20:00:00");
    EXPECT_DOUBLE_EQ(cfg().cfgHoraFelizDescuento, 15);
}

// At 90 the message appears, the cell falls back to 00 and the editor closes. 89.5 passes, and is
// shown with a decimal comma but stored with a point, so the grid and the table have to be
// compared with different texts.
TEST_F(PestanaDescuentosTest, UnPorcentajeDe90SeAdvierteYQuedaEn00YUnoDe89ComaCincoPasa)
{
    abrirEn(1);
    elegirHora("msgHoraFelizDiaSemana", "cboHoraFeliz", 2, 1, "12");
    elegirHora("msgHoraFelizDiaSemana", "cboHoraFeliz", 2, 2, "14");
    dialogos->expectMessage(Kind::Error);

    porcentajeHoraFeliz(2, "90");

    EXPECT_EQ(dialogos->texts(),
              QStringList{"No es posible aplicar un descuento superiror o igual a 90%"});
    EXPECT_EQ(texto(grilla("msgHoraFelizDiaSemana"), 2, 3), "00");
    EXPECT_FALSE(caja("txtHoraFelizTabla")->isVisible());

    porcentajeHoraFeliz(2, "89.5");
    EXPECT_EQ(texto(grilla("msgHoraFelizDiaSemana"), 2, 3), "89,5");
    aplicar();
    EXPECT_THAT(filas("Hora Feliz Dia 3"), ElementsAre("12**14|89.5|0"));
}

// The second tap on POSTRES takes its mark away, and an unmarked category is stored as no row at
// all, not as a row with an empty value.
TEST_F(PestanaDescuentosTest, UnaCategoriaMarcadaDosVecesNoDejaFila)
{
    abrirEn(1);
    control<QTabWidget>("stbDescuentos")->setCurrentIndex(1);
    marcar("msgHoraFelizCategorias", "POSTRES");
    marcar("msgHoraFelizCategorias", "POSTRES");
    marcar("msgHoraFelizCategorias", "BEBIDAS");
    EXPECT_EQ(marca("msgHoraFelizCategorias", "POSTRES"), "");

    aplicar();

    EXPECT_THAT(filas("HFC POSTRES"), ElementsAre());
    EXPECT_THAT(filas("HFC BEBIDAS"), ElementsAre("Aplica| |0"));
    // aplicar() closed the dialog, so this opens a new one, whose mark has to come from the stored
    // row.
    abrirEn(1);
    EXPECT_EQ(marca("msgHoraFelizCategorias", "BEBIDAS"), "X");
}

// Starts without a single happy hour key, so Apply has to create the rows and cannot count on
// updating them. The button names the action it would perform, not the current state: it says
// "Habilitar" while the happy hour is off.
TEST_F(PestanaDescuentosTest, EnUnaTablaNuevaLaHoraFelizSeEnciendeConSuPrimerGuardar)
{
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Hora Feliz%'"), 0);
    abrirEn(1);
    auto *interruptor = control<QPushButton>("chkHoraFeliz");
    EXPECT_EQ(interruptor->text(), "Habilitar Hora Feliz");
    EXPECT_EQ(control<QLabel>("LblCon")->text(), "Caracteres 0");

    interruptor->click();
    EXPECT_EQ(interruptor->text(), "Deshabilitar Hora Feliz");
    // The counter and the stored value both ignore the outer spaces: the 12 characters set here
    // count as 8, the length of "Cervezas".
    control<QPlainTextEdit>("TxtDetalleHoraFeliz")->setPlainText("  Cervezas  ");
    EXPECT_EQ(control<QLabel>("LblCon")->text(), "Caracteres 8");
    aplicar();

    EXPECT_TRUE(cfg().cfgHoraFelizActiva);
    EXPECT_EQ(cfg().cfgHoraFelizAplicaA, "Cervezas");
    EXPECT_TRUE(DAO_XX0100().EsVisible("Hora Feliz Aplica A"));
}

// A range such as 22 to 2 is warned about but not refused: leaving the box raises the message, and
// Apply still stores 22:00:00**02:00:00, with the single digit padded to two.
TEST_F(PestanaDescuentosTest, LasCajasDeHoraSoloTomanNumerosYUnRangoQuePasaLaMedianocheSeGuarda)
{
    abrirEn(1);
    QLineEdit *desde = caja("TxtDesde");
    QLineEdit *hasta = caja("TxtHasta");
    dialogos->expectMessage(Kind::Plain);
    // The letter raises the message and empties the box, so the 2 typed before it is lost too and
    // the "22" below starts from nothing.
    tocar::teclear(desde, "2a");
    EXPECT_EQ(dialogos->texts().last(), "Por favor ingrese solamente numeros ");
    EXPECT_EQ(desde->text(), "");
    tocar::teclear(desde, "22");
    hasta->clear();
    tocar::teclear(hasta, "2");
    // The focus events are sent straight to the box, so the help label and the check on leaving do
    // not depend on the test window really having the focus.
    QFocusEvent entra(QEvent::FocusIn);
    QApplication::sendEvent(hasta, &entra);
    EXPECT_TRUE(control<QLabel>("LblAy")->isVisible());
    dialogos->expectMessage(Kind::Plain);

    QFocusEvent sale(QEvent::FocusOut);
    QApplication::sendEvent(hasta, &sale);

    EXPECT_EQ(dialogos->texts().last(),
              "La Hora feliz debe iniciar a una hora \nmenor de la que termina Revise!");
    EXPECT_FALSE(control<QLabel>("LblAy")->isVisible());
    EXPECT_TRUE(control<QPushButton>("chkHoraFeliz")->isVisible());
    aplicar();
    EXPECT_THAT(filas("Hora Feliz Rango"), ElementsAre("22:00:00**02:00:00| |0"));
}

// The add button writes to the table at once, without Apply. The name typed is trimmed and put in
// capitals before it becomes part of two keys: DtoCD for the days, with the day in DESCRIPCION,
// the hours in VR and the percentage in Vr2, and DtoCC for the categories.
TEST_F(PestanaDescuentosTest, UnConvenioNuevoSeGuardaAlMomentoYSeModifica)
{
    abrirEn(2);
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 1, 1, "17");
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 1, 2, "19");
    porcentajeConvenio(1, "10");
    control<QTabWidget>("sstDescuentoConvenio")->setCurrentIndex(1);
    marcar("msgDtoConvenioCategorias", "BEBIDAS");
    dialogos->answerText(" cliente vip ");

    control<QPushButton>("cmdDtoConvenioSumar")->click();

    EXPECT_THAT(filas("DtoCD CLIENTE VIP"), ElementsAre("2|17**19|10"));
    EXPECT_THAT(filas("DtoCC CLIENTE VIP"), ElementsAre("BEBIDAS|Aplica|0"));
    auto *lista = control<QListWidget>("msgDtoConvenioNombres");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "CLIENTE VIP");

    // Goes back to the first inner tab, where the grid of days is, because porcentajeConvenio()
    // needs its editor to be visible.
    control<QTabWidget>("sstDescuentoConvenio")->setCurrentIndex(0);
    porcentajeConvenio(1, "12");
    dialogos->expectMessage(Kind::Information);
    control<QPushButton>("cmdDtoConvenioModificar")->click();
    EXPECT_EQ(dialogos->texts().last(), "Convenio CLIENTE VIPModificado correctamente");
    EXPECT_THAT(filas("DtoCD CLIENTE VIP"), ElementsAre("2|17**19|12"));

    // Salir undoes nothing of an agreement.
    pulsar("ButtonSalir");
    EXPECT_THAT(convenios(), ElementsAre("CLIENTE VIP"));
}

// ABC is a prefix of ABCD, so a search by the beginning of the key would reach the rows of both.
// The rows of ABCD are copied before the dialog opens and must be identical after ABC is modified
// and again after it is deleted.
TEST_F(PestanaDescuentosTest, ConABCYABCDModificarYEliminarABCDejanLasFilasDeABCD)
{
    convenio("ABC", {"POSTRES"});
    convenio("ABCD", {"BEBIDAS", "PLATOS"});
    const QStringList abcd = filas("DtoCD ABCD") + filas("DtoCC ABCD");
    abrirEn(2);
    control<QTabWidget>("sstDescuentoConvenio")->setCurrentIndex(1);

    // Choosing a name loads that agreement's days and categories into the tables. Row 0, a day
    // this agreement does not define, shows 0.
    elegirConvenio("ABC");
    EXPECT_EQ(marca("msgDtoConvenioCategorias", "POSTRES"), "X");
    EXPECT_EQ(marca("msgDtoConvenioCategorias", "BEBIDAS"), "");
    EXPECT_EQ(texto(grilla("msgDtoConvenioDia"), 0, 3), "0");
    marcar("msgDtoConvenioCategorias", "PLATOS");
    dialogos->expectMessage(Kind::Information);
    control<QPushButton>("cmdDtoConvenioModificar")->click();

    // The new mark joins the stored POSTRES instead of replacing it; PLATOS comes first because
    // filas() sorts.
    EXPECT_THAT(filas("DtoCC ABC"), ElementsAre("PLATOS|Aplica|0", "POSTRES|Aplica|0"));
    EXPECT_EQ(filas("DtoCD ABCD") + filas("DtoCC ABCD"), abcd);

    elegirConvenio("ABC");
    dialogos->answerQuestion(true);
    control<QPushButton>("cmdDtoConvenioEliminar")->click();

    EXPECT_EQ(dialogos->shown().last().text, "¿Desea eliminar el convenio ABC?");
    EXPECT_THAT(convenios(), ElementsAre("ABCD"));
    EXPECT_EQ(filas("DtoCD ABCD") + filas("DtoCC ABCD"), abcd);
}

// The lower-case name still finds SOCIOS, since it is put in capitals before the comparison.
// Answering no must leave the stored rows as they were, both for the replacement and for the
// deletion.
TEST_F(PestanaDescuentosTest, ReemplazarOEliminarUnConvenioSePreguntaAntes)
{
    convenio("SOCIOS", {"POSTRES"});
    const QStringList antes = filas("DtoCD SOCIOS") + filas("DtoCC SOCIOS");
    abrirEn(2);
    dialogos->answerText("socios");
    dialogos->answerQuestion(false);

    control<QPushButton>("cmdDtoConvenioSumar")->click();

    EXPECT_EQ(dialogos->shown().last().text,
              "Ya existe el convenio SOCIOS. ¿Desea reemplazarlo con lo que muestran las tablas?");
    EXPECT_EQ(filas("DtoCD SOCIOS") + filas("DtoCC SOCIOS"), antes);

    elegirConvenio("SOCIOS");
    dialogos->answerQuestion(false);
    control<QPushButton>("cmdDtoConvenioEliminar")->click();
    EXPECT_THAT(convenios(), ElementsAre("SOCIOS"));
}

TEST_F(PestanaDescuentosTest, UnConvenioConPorcentajeQueNoEsEnteroDe1a99NoSeGuarda)
{
    abrirEn(2);
    elegirHora("msgDtoConvenioDia", "cboDtoConvenio", 4, 1, "08");
    tocar::celda(grilla("msgDtoConvenioDia"), 4, 3);
    // Text() places the value in the editor and no Enter follows, yet the add has to take it into
    // account, as the message quotes 150. One bad percentage stops the whole agreement, so no name
    // is stored. Row 4 is the Thursday named in the message.
    control<TextValidador>("txtDtoConvenio")->Text("150");
    dialogos->answerText("socios");
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("cmdDtoConvenioSumar")->click();

    EXPECT_EQ(dialogos->texts().last(),
              "El porcentaje \"150\" del Jueves del convenio SOCIOS no es válido: debe ser un "
              "número entero de 1 a 99.");
    EXPECT_THAT(convenios(), ElementsAre());
}

} // namespace
