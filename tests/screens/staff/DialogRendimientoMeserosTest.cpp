/*
 * Checks the waiters' performance dialog, where every button runs a consultation and writes its
 * result into the one grid, TablaResultado. Past days come from CONGEN and the open working day
 * from COMANDAS, so the fixtures fill one table or the other and set the date fields to match. The
 * tests then compare the whole grid as text, with and without cents. Two parameterised fixtures
 * extend the base one: the first covers the history and the second the open day.
 */
#include "screens/staff/DialogRendimientoMeseros.h"

#include "staff/RendimientoMeseros.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

using Kind = MessagePresenter::Kind;

namespace {

// The history of March 2024 holds ANA's sales of the 1st; the working date is 2024-03-15.
class DialogRendimientoMeserosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date and the sales have to be ready before the dialog is built, because it
        // opens with that month's sales already consulted.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
        // A sale has a negative quantity and a positive value. Valor is the amount of the whole
        // line: the two PAN for 4000 appear as 4000 and not as 8000.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, "
                      "mesero, Concepto, IdFactura) VALUES ('1', 'CAFE', -1, 1500, '2024-03-01', "
                      "'ANA', 'Ventas', 7), ('2', 'PAN', -2, 4000, '2024-03-02', 'LUIS', "
                      "'Ventas', 8)"),
                  2);
        dialogo = std::make_unique<DialogRendimientoMeseros>();
        dialogo->show();
    }
    // The name belongs to the BtnGeneral, but the click goes to the QPushButton inside it.
    void pulsar(const char *nombre)
    {
        dialogo->findChild<BtnGeneral *>(QString::fromLatin1(nombre))
            ->findChild<QPushButton *>()
            ->click();
    }
    // All consultations share this grid, so it has to be read before the next button is pressed.
    FlexGridReport *grilla() const
    {
        return dialogo->findChild<FlexGridReport *>("TablaResultado");
    }
    QString titulo() const { return dialogo->findChild<QLabel *>("LabelTitulo")->text(); }
    // The grid's data columns as "cell|cell|...", the header first.
    QStringList filas() const
    {
        // An empty cell shows as two bars together or as a bar at the end, so the expected texts
        // also fix which figures are missing.
        QStringList l;
        for (int f = 0; f < grilla()->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < grilla()->Cols(); ++c) {
                celdas << grilla()->TextMatrix(f, c);
            }
            l << celdas.join(QLatin1Char('|'));
        }
        return l;
    }

    // Built at the end of SetUp. Rows that a test or a derived fixture inserts later show up only
    // after a button consults again.
    std::unique_ptr<DialogRendimientoMeseros> dialogo;
};

TEST_F(DialogRendimientoMeserosTest, AbreConLasVentasDelMesDeTrabajoPorMesero)
{
    EXPECT_EQ(dialogo->windowTitle(), "Rendimiento Meseros");
    EXPECT_EQ(titulo(), "Ventas Empleado por dia 3 de 2024");
    // One row of titles plus ANA and LUIS, the two waiters with sales in the month.
    ASSERT_EQ(grilla()->rows(), 3);
    EXPECT_EQ(grilla()->TextMatrix(1, QStringLiteral("MESERO")), "ANA");
    EXPECT_EQ(grilla()->TextMatrix(1, QStringLiteral("01")), "$1.500");
    EXPECT_EQ(grilla()->FixedCols(), 2);
}

// The month's sales in whole pesos after the sign, whatever the setting of cents: ANA's 2nd nets
// to nothing ("$" alone), halves round away from zero, a negative's sign goes before the "$",
// and a day without a waiter's sales is an empty cell.
TEST_F(DialogRendimientoMeserosTest, LasVentasDelMesSeEscribenEnPesosEnterosConSuSigno)
{
    // ANA's total is 1500 + 250.5 - 250.5 - 2000.5 = -500.5, shown as -$501. For LUIS, 4000 +
    // 1234.5 + 1234567.25 = 1239801.75, shown as $1.239.802. The 5th holds a half of each sign,
    // -2000.5 and 1234.5, which give -$2.001 and $1.235.
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, mesero, "
                  "Concepto, IdFactura) VALUES ('1', 'CAFE', -1, 250.5, '2024-03-02', 'ANA', "
                  "'Ventas', 9), ('1', 'CAFE', 1, -250.5, '2024-03-02', 'ANA', 'Ventas', 9), "
                  "('1', 'PAN', 1, -2000.5, '2024-03-05', 'ANA', 'Ventas', 10), "
                  "('2', 'PAN', -1, 1234.5, '2024-03-05', 'LUIS', 'Ventas', 11), "
                  "('2', 'PAN', -1, 1234567.25, '2024-03-31', 'LUIS', 'Ventas', 12)"),
              5);
    // Both settings are compared with the same text, which is what shows that this consultation
    // ignores the cents option.
    for (const bool centavos : {false, true}) {
        SCOPED_TRACE(centavos ? "con centavos" : "sin centavos");
        cfg().cfgFacturacionDecimales = centavos;

        pulsar("ButtonConsultarVentas");

        EXPECT_THAT(filas(), ::testing::ElementsAre("MESERO|TOTAL|01|02|05|31",
                                                    "ANA|-$501|$1.500|$|-$2.001|",
                                                    "LUIS|$1.239.802||$4.000|$1.235|$1.234.567"));
    }
}

TEST_F(DialogRendimientoMeserosTest, UnAnoFueraDeRangoSeRechazaSinConsultar)
{
    dialogo->findChild<QComboBox *>("ComboMes")->setCurrentIndex(3);
    // One year below the range, one above it and an empty field, which has no number to compare at
    // all.
    for (const char *ano : {"1898", "2102", ""}) {
        dialogo->findChild<TextValidador *>("TextAno")->Text(QString::fromLatin1(ano));
        // Announced before the press and once per round, because every rejected year shows its own
        // error.
        dialogos->expectMessage(Kind::Error);
        // The count is taken right before the press. If it has not moved afterwards, the year was
        // refused before any statement reached the database.
        const quint64 antes = ConexionBD().sentenciasEjecutadas();

        pulsar("ButtonConsultarVentas");

        EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes) << ano;
        EXPECT_EQ(dialogos->texts().last(), RendimientoMeseros::kAnoInvalido);
    }
    EXPECT_EQ(titulo(), "Ventas Empleado por dia 3 de 2024") << "the last consultation stays";
}

TEST_F(DialogRendimientoMeserosTest, UnRangoConElDiaAbiertoYOtrosDiasAdvierteQueNoLoIncluye)
{
    // Only the start of the range is moved. The end stays as the dialog set it, and the message
    // shows that the range takes in the working date.
    dialogo->findChild<QDateEdit *>("dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    dialogos->expectMessage(Kind::Information);

    pulsar("btnConsultaVentaEmpleados");

    ASSERT_EQ(dialogos->texts().size(), 1);
    EXPECT_THAT(dialogos->texts().first().toStdString(),
                ::testing::HasSubstr("(15/03/2024) aún no está en el histórico"));
    // The warning does not stop the consultation: the title changes and the closed days are still
    // listed.
    EXPECT_EQ(titulo(), "Ventas Producto/Empleado 01/03/2024");
    EXPECT_EQ(grilla()->TextMatrix(1, QStringLiteral("NOMBREPRODUCTO")), "CAFE");
    // Quantities keep the sign they are stored with, so one coffee sold reads -1.
    EXPECT_EQ(grilla()->TextMatrix(1, QStringLiteral("ANA")), "-1");
}

TEST_F(DialogRendimientoMeserosTest, CajeroYAreaLeenElDiaAbiertoSoloEnLaFechaDeTrabajo)
{
    QStringList leidas;
    // The observer holds references to locals of this test, so it has to be taken off before they
    // go out of scope. The SQL is put in upper case so that the search does not depend on how a
    // query is written.
    ConexionBD().observarSentencias(
        [&](const QString &sql, const Parametros &) { leidas << sql.toUpper(); });
    // Tells whether a statement seen since the last clearing names the table, then empties the
    // list so that the next question starts clean.
    const auto leyo = [&](const char *tabla) {
        const bool hay = std::any_of(leidas.cbegin(), leidas.cend(), [&](const QString &s) {
            return s.contains(QString::fromLatin1(tabla));
        });
        leidas.clear();
        return hay;
    };
    struct Caso {
        const char *boton;
        const char *fecha;
        QDate dia;
        const char *tabla;
        const char *exportacion;
    };
    // Each button is tried on the working date, which must read COMANDAS, and on an earlier day,
    // which must read CONGEN. The 14th has no sales in the fixture, so the export name has to be
    // set even when the result is empty.
    const Caso casos[] = {
        {"cmdVentaCajero", "dtpFechaVentaCajero", QDate(2024, 3, 15), "FROM COMANDAS",
         "Venta por cajero día 15/03/2024"},
        {"cmdVentaCajero", "dtpFechaVentaCajero", QDate(2024, 3, 14), "FROM CONGEN",
         "Venta por cajero día 14/03/2024"},
        {"cmdVentaArea", "dtpFechaVentaArea", QDate(2024, 3, 15), "FROM COMANDAS",
         "Venta por area día 15/03/2024"},
        {"cmdVentaArea", "dtpFechaVentaArea", QDate(2024, 3, 1), "FROM CONGEN",
         "Venta por area día 01/03/2024"},
    };
    for (const Caso &c : casos) {
        dialogo->findChild<QDateEdit *>(QString::fromLatin1(c.fecha))->setDate(c.dia);
        // Drops whatever the date change itself may have run, so that only the statements of the
        // press are judged.
        leidas.clear();

        pulsar(c.boton);

        EXPECT_TRUE(leyo(c.tabla)) << c.boton << " " << c.exportacion;
        EXPECT_EQ(grilla()->NombreArchivo, QString::fromUtf8(c.exportacion));
    }
    // An empty function removes the observer while the list it writes to still exists.
    ConexionBD().observarSentencias({});
}

// What each consultation of the history shows: the history also holds, for invoice 7 of the
// 1st at table 1 (zone SALON), a tip of 150.50 and the payment of 1,500 by card, both taken by
// CAJA, with ANA's sale at the bar.
struct CasoHistorico {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores. It also ends the name of the screen capture.
    const char *nombre;
    bool centavos;
    const char *boton;
    // The whole grid expected after the press, titles first, written as filas() builds it.
    std::vector<const char *> filas;
};

// WithParamInterface adds only GetParam. TestWithParam would bring in a second ::testing::Test
// beside the one the base fixture already has.
class HistoricoTest : public DialogRendimientoMeserosTest,
                      public ::testing::WithParamInterface<CasoHistorico> {
protected:
    void SetUp() override
    {
        DialogRendimientoMeserosTest::SetUp();
        // Set after the dialog is built, so the cases with cents also depend on the consultation
        // reading the option at the press and not when it opens.
        cfg().cfgFacturacionDecimales = GetParam().centavos;
        // Has to run before the payments are inserted. They carry invoice 7 as well, so a later
        // update would touch three rows instead of one and put the payments at the bar too.
        ASSERT_EQ(ConexionBD().comando("UPDATE CONGEN SET CODIGOC = 'BAR' WHERE IdFactura = '7'"),
                  1);
        // Money received is stored with a negative value, the opposite of a sale, and the
        // consultations show it as positive.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, "
                      "mesero, Concepto, IdFactura, Detalle, Especie) VALUES "
                      "('1', 'Valor recibido propinas', 1, -150.5, '2024-03-01', 'CAJA', "
                      "'Caja Recibido', 7, 'Efectivo', 'Efectivo'), "
                      "('1', 'Valor recibido ventas', 1, -1500, '2024-03-01', 'CAJA', "
                      "'Caja Recibido', 7, 'Tarjeta', 'Tarjeta')"),
                  2);
        // The zone's id matches the Zona of table 1 in the next insert. Together they let the
        // consultation by area show SALON instead of a table number.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO ZONAS (id, Nombre) VALUES ('0', 'SALON')"), 1);
        ASSERT_EQ(ConexionBD().comando("INSERT INTO MESAS (idmesa, Zona) VALUES ('1', 0)"), 1);
        // All the ranges and single dates end up on the 1st or the 2nd, well before the working
        // date. That keeps them in the history and away from the notice about the open day.
        for (const char *fecha : {"dtpFechaInicial", "dtpFinicialPropina", "dtpFechaVentaCajero",
                                  "dtpFechaVentaArea"}) {
            dialogo->findChild<QDateEdit *>(QString::fromLatin1(fecha))->setDate(QDate(2024, 3, 1));
        }
        for (const char *fecha : {"dtpFechaFinal", "dtpFFinalPropina"}) {
            dialogo->findChild<QDateEdit *>(QString::fromLatin1(fecha))->setDate(QDate(2024, 3, 2));
        }
    }
};

TEST_P(HistoricoTest, CadaConsultaMuestraSusCifras)
{
    // The dates were already set by the fixture, so the case only has to name its button.
    pulsar(GetParam().boton);

    EXPECT_THAT(filas(), ::testing::ElementsAreArray(GetParam().filas));
    captura::pantalla(QStringLiteral("rendimiento-historico-") +
                      QString::fromLatin1(GetParam().nombre));
}

// The tip was received by CAJA but goes to ANA, who sold on invoice 7. Its 150.50 reads 151
// without cents and 150,50 with them. The consultation by cashier has one column per means of
// payment and writes plain numbers, 150,5 and 1500, while the one by area rounds and groups them,
// 151 and 1.500.
INSTANTIATE_TEST_SUITE_P(
    Consultas, HistoricoTest,
    ::testing::Values(
        CasoHistorico{"VentasDelMes",
                      false,
                      "ButtonConsultarVentas",
                      {"MESERO|TOTAL|01|02", "ANA|$1.500|$1.500|", "LUIS|$4.000||$4.000"}},
        CasoHistorico{"ProductosPorMesero",
                      false,
                      "btnConsultaVentaEmpleados",
                      {"NOMBREPRODUCTO|TOTAL|ANA|LUIS", "CAFE|-1|-1|", "PAN|-2||-2"}},
        CasoHistorico{
            "Propinas", false, "cmdPropinas", {"MESERO|TOTAL PROPINA|BAR", "ANA|151|151"}},
        CasoHistorico{"PropinasConCentavos",
                      true,
                      "cmdPropinas",
                      {"MESERO|TOTAL PROPINA|BAR", "ANA|150,50|150,50"}},
        CasoHistorico{"Cajero",
                      false,
                      "cmdVentaCajero",
                      {"nombreProducto|mesero|Efectivo|Tarjeta",
                       "Valor recibido propinas|CAJA|150,5|", "Valor recibido ventas|CAJA||1500"}},
        CasoHistorico{"Sector",
                      false,
                      "cmdVentaArea",
                      {"Nombre|NombreProducto|Detalle|Valor",
                       "SALON|Valor recibido propinas|Efectivo|151",
                       "SALON|Valor recibido ventas|Tarjeta|1.500"}},
        CasoHistorico{"SectorConCentavos",
                      true,
                      "cmdVentaArea",
                      {"Nombre|NombreProducto|Detalle|Valor",
                       "SALON|Valor recibido propinas|Efectivo|150,50",
                       "SALON|Valor recibido ventas|Tarjeta|1.500,00"}}),
    [](const ::testing::TestParamInfo<CasoHistorico> &i) { return std::string(i.param.nombre); });

// The open day: invoice 30 at table 5 sold 1000 by ANA at the bar, 1000 by ANA in the kitchen
// and 2000 by LUIS at the bar, and paid a tip of 1200.60; the table stands in the zone SALON and
// the invoice was paid 2999.50 in cash.
struct CasoDineroDelDia {
    const char *nombre;
    bool centavos;
    // Expected grid after the tips of the open day.
    std::vector<const char *> propinas;
    // Expected grid after the consultation by area, which the same test runs second.
    std::vector<const char *> zonas;
};

class DineroDelDiaTest : public DialogRendimientoMeserosTest,
                         public ::testing::WithParamInterface<CasoDineroDelDia> {
protected:
    void SetUp() override
    {
        DialogRendimientoMeserosTest::SetUp();
        cfg().cfgFacturacionDecimales = GetParam().centavos;
        // The three sales add up to 4000 and the tip is 1200.60, so every 1000 sold earns 300.15.
        // The tip and payment rows leave Negocio empty, and no column without a name may appear
        // for them.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMANDAS (idmesa, NombreProducto, Cantidad, Valor, Concepto, "
                      "Estado, IdFactura, Mesero, Negocio, Especie, Detalle) VALUES "
                      "('5', 'TINTO', -1, 1000, 'Ventas', 'Cancelado', 30, 'ANA', 'BAR', "
                      "'Efectivo', ''), "
                      "('5', 'PAN', -1, 1000, 'Ventas', 'Cancelado', 30, 'ANA', 'COCINA', "
                      "'Efectivo', ''), "
                      "('5', 'TINTO', -2, 2000, 'Ventas', 'Cancelado', 30, 'LUIS', 'BAR', "
                      "'Efectivo', ''), "
                      "('5', 'Valor recibido propinas', 1, -1200.6, 'Caja Recibido', "
                      "'Cancelado', 30, 'CAJA', '', 'Efectivo', 'Efectivo'), "
                      "('5', 'Valor recibido ventas', 1, -2999.5, 'Caja Recibido', 'Cancelado', "
                      "30, 'CAJA', '', 'Efectivo', 'Efectivo')"),
                  5);
        // Table 5 needs a zone of its own here because the base fixture inserts neither zones nor
        // tables.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO ZONAS (id, Nombre) VALUES ('0', 'SALON')"), 1);
        ASSERT_EQ(ConexionBD().comando("INSERT INTO MESAS (idmesa, Zona) VALUES ('5', 0)"), 1);
    }
};

// The shares and sums came as currency text, "$300,15", whatever the setting of cents.
TEST_P(DineroDelDiaTest, LasPropinasYElDineroPorSectorSeEscribenComoDinero)
{
    // Needs no date: this button consults the open day, while cmdPropinas works on the range of
    // the two tip dates.
    pulsar("cmdPropinaHoy");

    EXPECT_THAT(filas(), ::testing::ElementsAreArray(GetParam().propinas));
    // The capture's name does not carry the case, so just one of the two cases takes it.
    if (GetParam().centavos) {
        captura::pantalla(QStringLiteral("rendimiento-propinas-centavos"));
    }

    // The working date sends the consultation by area to COMANDAS, where this fixture has put its
    // rows.
    dialogo->findChild<QDateEdit *>("dtpFechaVentaArea")->setDate(QDate(2024, 3, 15));
    pulsar("cmdVentaArea");

    EXPECT_THAT(filas(), ::testing::ElementsAreArray(GetParam().zonas));
    if (GetParam().centavos) {
        captura::pantalla(QStringLiteral("rendimiento-sector-centavos"));
    }
}

// ANA sold 1000 at the bar and 1000 in the kitchen, so she gets 300.15 twice, 600.30 in all. LUIS
// sold 2000 at the bar and gets 600.30 there, with an empty cell for the kitchen. Without cents
// these read 300 and 600, the tip of 1200.60 reads 1.201 and the payment of 2999.50 reads 3.000.
INSTANTIATE_TEST_SUITE_P(
    Centavos, DineroDelDiaTest,
    ::testing::Values(CasoDineroDelDia{"SinCentavos",
                                       false,
                                       {"MESERO|TOTAL PROPINA|BAR|COCINA", "ANA|600|300|300",
                                        "LUIS|600|600|"},
                                       {"Nombre|NombreProducto|Detalle|Valor",
                                        "SALON|Valor recibido propinas|Efectivo|1.201",
                                        "SALON|Valor recibido ventas|Efectivo|3.000"}},
                      CasoDineroDelDia{"ConCentavos",
                                       true,
                                       {"MESERO|TOTAL PROPINA|BAR|COCINA",
                                        "ANA|600,30|300,15|300,15", "LUIS|600,30|600,30|"},
                                       {"Nombre|NombreProducto|Detalle|Valor",
                                        "SALON|Valor recibido propinas|Efectivo|1.200,60",
                                        "SALON|Valor recibido ventas|Efectivo|2.999,50"}}),
    [](const ::testing::TestParamInfo<CasoDineroDelDia> &i) {
        // The generator has to return a std::string, and the case name gives a readable test name
        // instead of an index.
        return std::string(i.param.nombre);
    });

} // namespace
