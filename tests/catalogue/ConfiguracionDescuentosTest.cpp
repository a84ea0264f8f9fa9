/*
 * These tests save discount settings through ConfiguracionDescuentos and then check them from two
 * sides: the raw rows of XX0100, read with plain SQL, and the values its own loading methods give
 * back. Reading the table directly fixes the stored format, which a round trip alone would not
 * show. The general settings go through grabar and cargar, and the named agreements through
 * grabarConvenio, cargarConvenio and eliminarConvenio. Tests of a refused save first store a good
 * configuration, so that they can prove the earlier rows survive. A message the save will show has
 * to be announced with expectMessage before the call.
 */
#include "catalogue/ConfiguracionDescuentos.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = MessagePresenter::Kind;

namespace {

// One row of XX0100 without its key. The percentage of an agreement travels in vr2 and that of a
// happy hour day in vr, so both columns are compared.
struct Fila {
    QString descripcion;
    QString vr;
    double vr2 = 0;
    bool operator==(const Fila &o) const
    {
        return descripcion == o.descripcion && vr == o.vr && vr2 == o.vr2;
    }
};

// GoogleTest finds this by the namespace of Fila, so the two must stay together; with it a failed
// match prints the three values in readable form.
void PrintTo(const Fila &f, std::ostream *os)
{
    *os << "(" << f.descripcion.toStdString() << ", " << f.vr.toStdString() << ", " << f.vr2 << ")";
}

class ConfiguracionDescuentosTest : public PruebaConBase {
protected:
    // Every row of a key, in DESCRIPCION order.
    static QList<Fila> filas(const QString &nombre)
    {
        // The key is matched whole, so asking for "DtoCD EMPLEADOS" does not bring the rows of
        // "DtoCD EMPLEADOS VIP".
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = ? "
                           "ORDER BY DESCRIPCION"),
            {nombre});
        // A key without rows gives an empty list, which is how a test proves that nothing is
        // stored under it.
        QList<Fila> r;
        for (; !rs.eof(); rs.MoveNext()) {
            r.append({rs.texto(QStringLiteral("DESCRIPCION")), rs.texto(QStringLiteral("VR")),
                      rs.numero(QStringLiteral("Vr2"))});
        }
        return r;
    }

    // Counts rows by the start of their key, so a row written for an unexpected day is noticed
    // without naming that day.
    static int cuantas(const QString &prefijo)
    {
        return int(
            ConexionBD()
                .Query(QStringLiteral("SELECT COUNT(*) AS n FROM XX0100 WHERE NOMBRE LIKE ?"),
                       {prefijo + QStringLiteral("%")})
                .entero(QStringLiteral("n")));
    }

    // A full configuration whose texts need work before they are stored: a decimal comma, hours
    // without minutes and a detail with blanks around it. Tests that save twice change some fields
    // of a fresh copy, so the differences from the first save are explicit.
    static DatosDescuentos datosDePrueba()
    {
        DatosDescuentos d;
        d.descuento = true;
        d.valorDescuento = QStringLiteral("12,5");
        d.horaFelizActiva = true;
        d.desde = QStringLiteral("18");
        d.hasta = QStringLiteral("20");
        d.descuentoHoraFeliz = QStringLiteral("5");
        d.detalleHoraFeliz = QStringLiteral("  Bebidas al 2x1  ");
        // Days count from 0 for Sunday but their keys count from 1: index 1, Monday, is stored as
        // "Hora Feliz Dia 2".
        d.dias[1] = {QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("10")};
        // Has hours but no discount, to show that the percentage decides whether a day is stored.
        d.dias[3] = {QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("0")};
        d.categoriasHoraFeliz = {QStringLiteral("POSTRES")};
        return d;
    }

    ConfiguracionDescuentos config;
};

// Pins the exact text of each key. The cap "12,5" is stored as "12.5", the hours "18" and "20"
// become "18:00:00**20:00:00", and the detail loses its outer blanks.
TEST_F(ConfiguracionDescuentosTest, CadaClaveQuedaEnElFormatoQueLeenElCargadorYLasComandas)
{
    const bool hecho = config.grabar(datosDePrueba());

    ASSERT_TRUE(hecho);
    EXPECT_THAT(filas("Descuento"), ElementsAre(Fila{"Aplica", " ", 0}));
    EXPECT_THAT(filas("Valor Descuento"), ElementsAre(Fila{"12.5", " ", 0}));
    EXPECT_THAT(filas("Hora Feliz Rango"), ElementsAre(Fila{"18:00:00**20:00:00", " ", 0}));
    EXPECT_THAT(filas("Hora Feliz Descuento"), ElementsAre(Fila{"5", " ", 0}));
    EXPECT_THAT(filas("Hora Feliz Aplica A"), ElementsAre(Fila{"Bebidas al 2x1", " ", 0}));
    // Saved for the first time, the switch takes effect at once.
    EXPECT_TRUE(DAO_XX0100().EsVisible(QStringLiteral("Hora Feliz Aplica A")));
    EXPECT_THAT(filas("Hora Feliz Dia 2"), ElementsAre(Fila{"17**19", "10", 0}));
    EXPECT_EQ(cuantas(QStringLiteral("Hora Feliz Dia")), 1); // the 0 % Wednesday is not written
    EXPECT_THAT(filas("HFC POSTRES"), ElementsAre(Fila{"Aplica", " ", 0}));
    // The test never reloads the configuration itself, so these values show that a successful save
    // also refreshes cfg().
    EXPECT_DOUBLE_EQ(cfg().cfgValorDescuento, 12.5);
    EXPECT_TRUE(cfg().cfgDescuento);
}

TEST_F(ConfiguracionDescuentosTest, LoGuardadoSeLeeComoSeEscribio)
{
    ASSERT_TRUE(config.grabar(datosDePrueba()));

    const DatosDescuentos d = config.cargar();

    EXPECT_TRUE(d.descuento);
    // Stored with a point, the cap comes back with the comma the operator typed.
    EXPECT_EQ(d.valorDescuento, QStringLiteral("12,5"));
    EXPECT_TRUE(d.horaFelizActiva);
    EXPECT_EQ(d.desde, QStringLiteral("18"));
    EXPECT_EQ(d.hasta, QStringLiteral("20"));
    EXPECT_EQ(d.descuentoHoraFeliz, QStringLiteral("5"));
    EXPECT_EQ(d.detalleHoraFeliz, QStringLiteral("Bebidas al 2x1"));
    EXPECT_EQ(d.dias[1].inicio, QStringLiteral("17"));
    EXPECT_EQ(d.dias[1].fin, QStringLiteral("19"));
    EXPECT_EQ(d.dias[1].descuento, QStringLiteral("10"));
    // Wednesday has no row, so its percentage is the default for a happy hour day, "00"; a day
    // missing from an agreement reads "0" instead.
    EXPECT_EQ(d.dias[3].descuento, QStringLiteral("00"));
    EXPECT_THAT(d.categoriasHoraFeliz, ElementsAre("POSTRES"));
}

// The cap is the only bad value, while the switch and Monday's percentage are valid changes. If
// either were written before the cap is checked, the rows compared at the end would differ from
// the first save.
TEST_F(ConfiguracionDescuentosTest, UnTopeQueNoEsNumeroNoEscribeNada)
{
    ASSERT_TRUE(config.grabar(datosDePrueba()));
    DatosDescuentos d = datosDePrueba();
    d.descuento = false;
    d.valorDescuento = QStringLiteral("doce");
    d.dias[1].descuento = QStringLiteral("0");
    dialogos->expectMessage(Kind::Error);

    const bool hecho = config.grabar(d);

    EXPECT_FALSE(hecho);
    EXPECT_EQ(dialogos->texts(), QStringList{ConfiguracionDescuentos::kErrorGrabar});
    EXPECT_THAT(filas("Descuento"), ElementsAre(Fila{"Aplica", " ", 0}));
    EXPECT_THAT(filas("Hora Feliz Dia 2"), ElementsAre(Fila{"17**19", "10", 0}));
}

TEST_F(ConfiguracionDescuentosTest, UnaFilaQueFallaDejaTodaLaConfiguracionComoEstaba)
{
    // This save has to come before the trigger, because it writes a row "HFC POSTRES" that the
    // trigger would reject.
    ASSERT_TRUE(config.grabar(datosDePrueba()));
    // The categories' rows cannot be written: the save must leave nothing half done.
    if (base->esPostgres()) {
        // PostgreSQL needs a function and a trigger that calls it, while the other engine takes
        // the body inside the trigger. Both refuse only keys that begin with "HFC ", so the other
        // settings can still be written and have to be undone.
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("CREATE FUNCTION zt_sin_hfc() RETURNS trigger AS $$ BEGIN "
                           "IF NEW.nombre LIKE 'HFC %' THEN RAISE EXCEPTION 'sin espacio'; END IF; "
                           "RETURN NEW; END $$ LANGUAGE plpgsql")));
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("CREATE TRIGGER zt_sin_hfc BEFORE INSERT ON XX0100 FOR EACH ROW "
                           "EXECUTE FUNCTION zt_sin_hfc()")));
    } else {
        ASSERT_TRUE(ConexionBD().execRaw(
            QStringLiteral("CREATE TRIGGER zt_sin_hfc BEFORE INSERT ON XX0100 WHEN NEW.NOMBRE "
                           "LIKE 'HFC %' BEGIN SELECT RAISE(ABORT, 'sin espacio'); END")));
    }
    // Every changed field would alter or remove a row of the first save, and the new category is
    // what sets off the trigger.
    DatosDescuentos d = datosDePrueba();
    d.descuento = false;
    d.valorDescuento = QStringLiteral("30");
    d.dias[1].descuento = QStringLiteral("0");
    d.categoriasHoraFeliz = {QStringLiteral("BEBIDAS")};
    dialogos->expectMessage(Kind::Plain);
    // 99 is neither the stored 12.5 nor the new 30, so a reload of either value would show.
    cfg().cfgValorDescuento = 99;

    const bool hecho = config.grabar(d);

    EXPECT_FALSE(hecho);
    // The database's own error text has to reach the operator. value(0) gives an empty string when
    // no message was shown, so the check fails instead of reading past the list.
    EXPECT_THAT(dialogos->texts().value(0).toStdString(), HasSubstr("sin espacio"));
    EXPECT_THAT(filas("Descuento"), ElementsAre(Fila{"Aplica", " ", 0}));
    EXPECT_THAT(filas("Valor Descuento"), ElementsAre(Fila{"12.5", " ", 0}));
    EXPECT_THAT(filas("Hora Feliz Dia 2"), ElementsAre(Fila{"17**19", "10", 0}));
    EXPECT_THAT(filas("HFC POSTRES"), ElementsAre(Fila{"Aplica", " ", 0}));
    EXPECT_DOUBLE_EQ(cfg().cfgValorDescuento, 99); // not reloaded after a failed save
}

// The name is stored without outer blanks and in capitals: "  empleados " becomes "EMPLEADOS" in
// both keys, and is loaded by that form.
TEST_F(ConfiguracionDescuentosTest, UnConvenioGuardaSusDiasEnterosYSusCategorias)
{
    ConvenioDescuento c;
    c.nombre = QStringLiteral("  empleados ");
    c.dias[2] = {QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("15")};
    c.dias[4] = {QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("5")};
    c.dias[5] = {QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("0")};
    c.categorias = {QStringLiteral("POSTRES"), QStringLiteral("BEBIDAS")};

    ASSERT_TRUE(config.grabarConvenio(c));

    // All days share one key, with the day number in DESCRIPCION: index 2 is "3" and index 4 is
    // "5". A single-digit hour gains a zero, "7" to "07", and index 5, at 0 %, leaves no row.
    EXPECT_THAT(filas("DtoCD EMPLEADOS"),
                ElementsAre(Fila{"3", "12**14", 15}, Fila{"5", "07**09", 5}));
    EXPECT_THAT(filas("DtoCC EMPLEADOS"),
                ElementsAre(Fila{"BEBIDAS", "Aplica", 0}, Fila{"POSTRES", "Aplica", 0}));
    const ConvenioDescuento leido = config.cargarConvenio(QStringLiteral("EMPLEADOS"));
    EXPECT_EQ(leido.dias[4].descuento, QStringLiteral("5"));
    EXPECT_EQ(leido.dias[2].inicio, QStringLiteral("12"));
    EXPECT_EQ(leido.dias[0].descuento, QStringLiteral("0"));
    // Loading keeps the order in which the categories were given, whereas filas sorts them by
    // name.
    EXPECT_THAT(leido.categorias, ElementsAre("POSTRES", "BEBIDAS"));
}

// An agreement's percentage is a whole number from 1 to 99 (0 or nothing: no discount that day);
// anything else is told and nothing of the agreement is written.
TEST_F(ConfiguracionDescuentosTest, UnConvenioSoloGuardaPorcentajesEnterosDe1a99)
{
    struct Caso {
        QString porcentaje;
        bool guardado;
    };
    const Caso casos[] = {{"1", true},    {"99", true},  {"0,5", false}, {"12.5", false},
                          {"100", false}, {"-3", false}, {"diez", false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porcentaje.toStdString());
        ConvenioDescuento c;
        c.nombre = QStringLiteral("SOCIOS");
        c.dias[1] = {QStringLiteral("10"), QStringLiteral("12"), caso.porcentaje};
        if (!caso.guardado) {
            dialogos->expectMessage(Kind::Error);
        }

        const bool hecho = config.grabarConvenio(c);

        EXPECT_EQ(hecho, caso.guardado);
        if (caso.guardado) {
            EXPECT_THAT(filas("DtoCD SOCIOS"),
                        ElementsAre(Fila{"2", "10**12", caso.porcentaje.toDouble()}));
        } else {
            // Texts of earlier cases may still be in the list, so only the last one is compared.
            // Index 1 is named as Lunes in it.
            EXPECT_EQ(dialogos->texts().last(),
                      QStringLiteral("El porcentaje \"%1\" del Lunes del convenio SOCIOS no es "
                                     "válido: debe ser un número entero de 1 a 99.")
                          .arg(caso.porcentaje));
        }
        // Each case starts without the agreement. Deleting also has to succeed after a refused
        // save, when there is nothing to delete.
        ASSERT_TRUE(config.eliminarConvenio(QStringLiteral("SOCIOS")));
    }
}

// One name is the beginning of the other, so a save or a deletion that matched keys by prefix
// would also take the rows of "EMPLEADOS VIP".
TEST_F(ConfiguracionDescuentosTest, GuardarUnConvenioReemplazaSoloElSuyo)
{
    ConvenioDescuento vip;
    vip.nombre = QStringLiteral("EMPLEADOS VIP");
    vip.dias[0] = {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("20")};
    vip.categorias = {QStringLiteral("POSTRES")};
    ASSERT_TRUE(config.grabarConvenio(vip));
    ConvenioDescuento empleados;
    empleados.nombre = QStringLiteral("EMPLEADOS");
    empleados.dias[1] = {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("5")};
    ASSERT_TRUE(config.grabarConvenio(empleados));
    empleados.dias[1].descuento = QStringLiteral("8");

    // The second save of the same agreement has to replace its Monday row, going from 5 to 8.
    ASSERT_TRUE(config.grabarConvenio(empleados));
    ASSERT_TRUE(config.eliminarConvenio(QStringLiteral("EMPLEADOS")));

    EXPECT_THAT(filas("DtoCD EMPLEADOS"), ElementsAre());
    EXPECT_THAT(filas("DtoCD EMPLEADOS VIP"), ElementsAre(Fila{"1", "10**12", 20}));
    EXPECT_THAT(config.nombresConvenios(), ElementsAre("EMPLEADOS VIP"));
}

// numero gives no value for text that is not a number, which is different from the 0 of "00".
// porcentaje only turns the comma into a point and leaves the rest as typed, even "00" or "doce".
TEST_F(ConfiguracionDescuentosTest, NumerosHorasYPorcentajesComoLosEscribeElOperador)
{
    struct Caso {
        QString texto;
        std::optional<double> numero;
        QString porcentaje;
    };
    const Caso casos[] = {
        {"12,5", 12.5, "12.5"}, {"12.5", 12.5, "12.5"}, {"10", 10, "10"},
        {"00", 0, "00"},        {"doce", {}, "doce"},   {"", {}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(ConfiguracionDescuentos::numero(c.texto), c.numero);
        EXPECT_EQ(ConfiguracionDescuentos::porcentaje(c.texto), c.porcentaje);
    }
    // A single digit is padded to two characters, but a single letter is returned untouched.
    EXPECT_EQ(ConfiguracionDescuentos::hora(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(ConfiguracionDescuentos::hora(QStringLiteral("22")), QStringLiteral("22"));
    EXPECT_EQ(ConfiguracionDescuentos::hora(QStringLiteral("x")), QStringLiteral("x"));
}

} // namespace
