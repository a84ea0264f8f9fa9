/*
 * Checks the screen that records cash handed over from or received into the till. Each test picks
 * the direction with one of two switches, types an amount and a detail, and saves; the result is
 * read back from COMANCYG, from the COMUNICACIONES queue and from a recording printer shared with
 * the form. Expected dialogs are queued before the click on save, in the order they must appear. A
 * saved transfer closes the form even if its ticket fails, while a refused or failed one leaves it
 * open with what was typed.
 */
#include "screens/payment/frmEntregaEfectivo.h"

#include "ImpresionRegistrada.h"

#include "controls/TextValidador.h"
#include "support/ui/CapturaPantalla.h"

#include "controls/EventosGrilla.h"
#include "payment/PruebaPago.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Kind = MessagePresenter::Kind;

namespace {

class frmEntregaEfectivoTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        form = std::make_unique<frmEntregaEfectivo>();
        // The recording printer is handed over before any save, so the tickets land in a list the
        // tests can read.
        form->setImpresion(impresion);
        form->show();
    }

    QPushButton *boton(const char *nombre) const
    {
        return form->findChild<QPushButton *>(QString::fromLatin1(nombre));
    }
    TextValidador *caja(const char *nombre) const
    {
        return form->findChild<TextValidador *>(QString::fromLatin1(nombre));
    }

    // The amount and the detail typed as the cashier types them.
    void escribir(const QString &valor, const QString &detalle)
    {
        // The amount goes in key by key so that the box's own handling applies: "50000" ends up as
        // "50.000". The detail needs none of that and is set at once.
        eventos::teclear(caja("txtValorTraslado")->cajaTexto(), valor);
        caja("txtDetalleTraslado")->cajaTexto()->setText(detalle);
    }

    static QStringList traslados()
    {
        QStringList r;
        // Ordered by id, so rows come back in the order they were written. Valor keeps its sign,
        // which tells a delivery from a receipt.
        Recordset rs = ConexionBD().Query("SELECT NombreProducto, Valor, Detalle, Concepto, "
                                          "Especie, Mesero FROM COMANCYG ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("NombreProducto"), QString::number(rs.numero("Valor")),
                             rs.texto("Detalle"),        rs.texto("Concepto"),
                             rs.texto("Especie"),        rs.texto("Mesero")}
                     .join('|');
        }
        return r;
    }

    // Owned jointly by the test and the form. Declared before the form, it is also destroyed after
    // it.
    std::shared_ptr<ImpresionRegistrada> impresion = std::make_shared<ImpresionRegistrada>();
    std::unique_ptr<frmEntregaEfectivo> form;
};

TEST_F(frmEntregaEfectivoTest, LosInterruptoresSonExcluyentesYLaEntradaVaBajoElElegido)
{
    auto *marco = form->findChild<QFrame *>(QStringLiteral("FrameDatosTraslado"));
    // The entry frame stays hidden until a direction is chosen.
    EXPECT_FALSE(marco->isVisible());

    // Both are clicked in turn: the second must release the first and move the frame, whose left
    // edge has to match that of the last one chosen.
    boton("CheckRecibir")->click();
    boton("CheckEntregar")->click();

    EXPECT_TRUE(marco->isVisible());
    EXPECT_FALSE(boton("CheckRecibir")->isChecked());
    EXPECT_TRUE(boton("CheckEntregar")->isChecked());
    EXPECT_EQ(marco->geometry().left(), boton("CheckEntregar")->geometry().left());
}

TEST_F(frmEntregaEfectivoTest, LasComprobacionesVanEnOrdenYDejanLaPantallaConLoEscrito)
{
    // One error for each of the four refused saves below.
    for (int i = 0; i < 4; ++i) {
        dialogos->expectMessage(Kind::Error);
    }
    // Amount, kind and detail are all missing here and the amount is the one reported, so it is
    // checked first.
    boton("CommandGrabarEntrega")->click(); // nothing typed
    escribir("0", "caja menor");
    boton("CommandGrabarEntrega")->click(); // an amount of 0
    // The detail typed before is still there, so the kind is the one thing missing.
    caja("txtValorTraslado")->cajaTexto()->setText("50.000");
    boton("CommandGrabarEntrega")->click(); // no kind chosen
    boton("CheckRecibir")->click();
    // Amount and kind are now valid. Blanks count as no detail.
    caja("txtDetalleTraslado")->cajaTexto()->setText("   ");
    boton("CommandGrabarEntrega")->click(); // a detail of blanks

    EXPECT_EQ(dialogos->texts(),
              (QStringList{"Debe un valor para el traslado", "Debe un valor para el traslado",
                           "Debe elegir un tipo de traslado, Entrgar o Recibir Efectivo",
                           "Debe escribir un detalle"}));
    // The two titles differ in one capital letter, and the comparison is exact.
    EXPECT_EQ(dialogos->shown().at(0).title, "Error en Registro");
    EXPECT_EQ(dialogos->shown().at(3).title, "Error en registro");
    EXPECT_THAT(traslados(), IsEmpty());
    EXPECT_TRUE(form->isVisible());
    // The amount survives the refusals that came after it was entered.
    EXPECT_EQ(caja("txtValorTraslado")->Text(), "50.000");
}

// Where the cash comes from or goes to is chosen with the transfer, the owner first: the row
// carries the account the close posts it against.
struct CasoOrigen {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores; it also names the screenshot.
    const char *nombre;
    const char *tipo;
    const char *origen; // the button touched; none keeps the owner
    // The text of the same button changes with the direction: the owner's reads "Del propietario"
    // on a receipt and "Al propietario" on a delivery.
    const char *caption;
    const char *cuenta;
};

class OrigenTrasladoTest : public frmEntregaEfectivoTest,
                           public ::testing::WithParamInterface<CasoOrigen> {};

TEST_P(OrigenTrasladoTest, ElTrasladoLlevaLaCuentaDeDondeVieneElEfectivo)
{
    const CasoOrigen &c = GetParam();
    boton(c.tipo)->click();
    // Choosing a direction is enough to have an origin; the owner is preselected.
    EXPECT_TRUE(boton("CheckPropietario")->isChecked());
    if (*c.origen != '\0') {
        boton(c.origen)->click();
    }
    // An empty origen means that no button was touched, so the caption is read from the owner's.
    EXPECT_EQ(boton(c.origen[0] != '\0' ? c.origen : "CheckPropietario")->text(), c.caption);
    // Unequal states mean exactly one of the two is chosen, also after a click on the one already
    // chosen, as in RetiroDelPropietario.
    EXPECT_NE(boton("CheckPropietario")->isChecked(), boton("CheckBanco")->isChecked());
    escribir("200000", "BASE DEL DIA");
    // Taken before saving, since a successful save closes the form.
    captura::pantalla(QStringLiteral("frmEntregaEfectivo_") + QString::fromLatin1(c.nombre));
    dialogos->expectMessage(Kind::Information);

    boton("CommandGrabarEntrega")->click();

    EXPECT_EQ(ConexionBD().Query("SELECT CodigoC FROM COMANCYG").texto("CodigoC"), c.cuenta);
}

// The bank has the same account in both directions, while the owner has one for money brought in
// and another for money taken out. The account therefore depends on direction and origin together.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrigenTrasladoTest,
    ::testing::Values(
        CasoOrigen{"BaseQueTraeElPropietario", "CheckRecibir", "", "Del propietario", "235510001"},
        CasoOrigen{"BaseQueVieneDelBanco", "CheckRecibir", "CheckBanco", "Del banco", "111005001"},
        CasoOrigen{"ConsignacionAlBanco", "CheckEntregar", "CheckBanco", "Al banco", "111005001"},
        CasoOrigen{"RetiroDelPropietario", "CheckEntregar", "CheckPropietario", "Al propietario",
                   "132505001"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(frmEntregaEfectivoTest, UnaEntregaSeGuardaNegativaConSuCorreoYSuTiquete)
{
    cfg().cfgEmailEntregaDeCaja = true;
    cfg().cfgImprimirNotificacionesEgresos = true;
    // 67 characters long, past the 50 that the row keeps, so the cut can be seen.
    const QString detalle = "pago al proveedor de hielo y de gas de la semana pasada, con recibo";
    boton("CheckEntregar")->click();
    escribir("50000", detalle);
    dialogos->expectMessage(Kind::Information);

    boton("CommandGrabarEntrega")->click();

    EXPECT_EQ(dialogos->texts(), QStringList{"Traslado registrado correctamente"});
    EXPECT_EQ(dialogos->shown().at(0).title, "Registro de Traslados");
    // The row holds -50000 and the detail cut at 50 characters, which ends in "semana p".
    EXPECT_THAT(traslados(), ElementsAre("ENTREGAR EFECTIVO|-50000|" + detalle.left(50) +
                                         "|Traslado Efectivo|Efectivo|ANA CAJERA"));
    Recordset correo = ConexionBD().Query(
        "SELECT Tabla, Campo1, Campo2, Campo3, Campo4 FROM COMUNICACIONES WHERE Servicio = 4");
    // Stops here without a message, since its fields are read next.
    ASSERT_EQ(correo.RecordCount(), 1);
    EXPECT_EQ(correo.texto("Tabla"), "9");
    EXPECT_EQ(correo.texto("Campo1"), "ENTREGAR EFECTIVO");
    // The mail carries the amount grouped and without the minus sign, and the whole detail rather
    // than the cut one.
    EXPECT_EQ(correo.texto("Campo2"), "50.000");
    EXPECT_EQ(correo.texto("Campo3"), detalle);
    EXPECT_EQ(correo.texto("Campo4"), "ANA CAJERA");
    // The ticket too gets the unsigned amount and the full detail.
    EXPECT_THAT(impresion->pedidos,
                ElementsAre("traslados(ENTREGAR EFECTIVO, " + detalle + ", 50000)"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(frmEntregaEfectivoTest, UnTiqueteQueNoSeImprimeSeDiceYElTrasladoQuedaGuardado)
{
    cfg().cfgImprimirNotificacionesEgresos = true;
    // Makes the recording printer fail the transfer ticket; the reason it gives, "sin papel", ends
    // the message shown.
    impresion->fallan << "traslados";
    boton("CheckRecibir")->click();
    escribir("50000", "base para el cambio");
    // Success is told before the printing error: the row is already written when the ticket is
    // tried.
    dialogos->expectMessage(Kind::Information);
    dialogos->expectMessage(Kind::Error);

    boton("CommandGrabarEntrega")->click();

    EXPECT_EQ(dialogos->texts(),
              (QStringList{"Traslado registrado correctamente",
                           "El traslado quedó registrado, pero no se imprimió su comprobante: "
                           "sin papel"}));
    EXPECT_THAT(traslados(), SizeIs(1));
    // The form closes all the same. Left open, it would invite the cashier to record the transfer
    // twice.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(frmEntregaEfectivoTest,
       UnReciboSeGuardaPositivoSinCorreoNiTiqueteConLosInterruptoresApagados)
{
    // Neither the mail setting nor the ticket setting is turned on in this test.
    boton("CheckRecibir")->click();
    escribir("50000", "base para el cambio");
    dialogos->expectMessage(Kind::Information);

    boton("CommandGrabarEntrega")->click();

    EXPECT_THAT(traslados(), ElementsAre("RECIBIR EFECTIVO|50000|base para el cambio|"
                                         "Traslado Efectivo|Efectivo|ANA CAJERA"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 4"), 0);
    // The settings govern the mail and the ticket; the new row is still announced once under Tabla
    // 9.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = 'A'"), 1);
    EXPECT_THAT(impresion->pedidos, IsEmpty());
}

TEST_F(frmEntregaEfectivoTest, UnTrasladoQueNoSeGuardaDejaLaPantallaAbiertaConLoEscrito)
{
    // Writes to COMANCYG fail from here on, although the screen's own checks pass.
    fallaLaTabla("COMANCYG");
    cfg().cfgEmailEntregaDeCaja = true;
    boton("CheckEntregar")->click();
    escribir("20000", "sobre para el banco");
    // Two dialogs for one failure: a plain one first, then the screen's error, which is why the
    // last text is compared.
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Error);

    boton("CommandGrabarEntrega")->click();

    EXPECT_EQ(dialogos->texts().last(), "Error en el registro, vuelva a registrarlo");
    // Mail is turned on, yet nothing may be queued for a transfer that does not exist.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_TRUE(form->isVisible());
    // Direction, amount and detail stay, so the cashier can try again without typing.
    EXPECT_TRUE(boton("CheckEntregar")->isChecked());
    EXPECT_EQ(caja("txtValorTraslado")->Text(), "20.000");
    EXPECT_EQ(caja("txtDetalleTraslado")->Text(), "sobre para el banco");
}

} // namespace
