/*
 * Checks the list of remissions and receipts and how it opens the document viewer. The list is
 * loaded on opening and again on request, and a double click hands the current row's document to a
 * DialogRemision. Since that dialog is modal, alMostrarse has to be called before each action that
 * opens it, to record what it received and close it.
 */
#include "screens/purchases/frmRemisiones.h"

#include "PruebaCompras.h"

#include "screens/purchases/DialogRemision.h"

#include "controls/FlexGridReport.h"

#include "support/TextoLegible.h"

#include <QDateEdit>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

// A remission of the history (2024-03-02) and a receipt of the open day (2024-03-05).
class frmRemisionesTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        const QString linea = "INSERT INTO %1 (Codigo, Nombre, Concepto, Hora, Fecha, Cantidad, "
                              "Detalle, IdTercero, SyA, NumeroRR) VALUES ('20010001', 'TOMATE', ?, "
                              "'09:00:00', ?, -1, ?, '900123', ?, ?)";
        // The two documents differ in table and in branch: 0 for the history, a real branch code
        // for the open day, which the viewer test expects to get back.
        ConexionBD().comando(linea.arg("movinv"),
                             {"Remision", "2024-03-02", "Remision", "0", "10"});
        ConexionBD().comando(linea.arg("movinvhoy"),
                             {"Recibo", "2024-03-05", "ACME", "0500100001", "A-3"});
        form = std::make_unique<frmRemisiones>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        PruebaCompras::TearDown();
    }
    FlexGridReport *grilla() const { return control<FlexGridReport>(form.get(), "fgrRemisiones"); }

    // What the viewer was given when it showed.
    struct Visor {
        bool abierto = false;
        bool esRemision = false;
        QString numero, documento, sya, fecha;
    };
    // The record is shared between the timer callback and the test. If another window or none is
    // active, abierto stays false. Rejecting the dialog lets the action that opened it return.
    void alMostrarse()
    {
        auto visor = std::make_shared<Visor>();
        QTimer::singleShot(0, [visor] {
            auto *d = qobject_cast<DialogRemision *>(QApplication::activeModalWidget());
            if (!d) {
                return;
            }
            *visor = {true,   d->esRemision,   d->numeroRemision, d->DocumentoTercero,
                      d->SyA, d->fechaRemision};
            d->reject();
        });
        // Each call starts a new record, so values from an earlier viewer cannot satisfy a later
        // check.
        m_visor = visor;
    }
    std::shared_ptr<Visor> m_visor;
    std::unique_ptr<frmRemisiones> form;
};

TEST_F(frmRemisionesTest, AbreEnElDiaDeTrabajoConSusDocumentosYLaSucursalOculta)
{
    EXPECT_EQ(control<QDateEdit>(form.get(), "dtpFechaInicial")->date(), QDate(2024, 3, 5));
    EXPECT_EQ(control<QDateEdit>(form.get(), "dtpFechaFinal")->date(), QDate(2024, 3, 5));
    ASSERT_EQ(grilla()->rows(), 2) << "the open day's receipt";
    EXPECT_EQ(grilla()->TextMatrix(1, "Documento"), "A-3");
    EXPECT_EQ(grilla()->TextMatrix(1, "DETALLE"), "ACME");
    // The branch column has width 0 instead of being left out, so its value stays in the row for
    // the viewer.
    EXPECT_EQ(grilla()->ColWidth(QStringLiteral("SyA")), 0);

    control<QDateEdit>(form.get(), "dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(grilla()->rows(), 2) << "a date alone reloads nothing";
    pulsar(form.get(), "cmdConsultar");
    EXPECT_EQ(grilla()->rows(), 3);
}

TEST_F(frmRemisionesTest, UnDobleClicMuestraElDocumentoYNuevoUnVisorVacio)
{
    // DblClk carries no position, so the current row must be set first.
    grilla()->row(1);
    alMostrarse();
    emit grilla()->DblClk();

    ASSERT_TRUE(m_visor->abierto);
    EXPECT_FALSE(m_visor->esRemision) << "a receipt";
    EXPECT_EQ(m_visor->numero, "A-3");
    EXPECT_EQ(m_visor->documento, "900123");
    EXPECT_EQ(m_visor->sya, "0500100001");
    // The viewer gets the date with slashes, although the row was stored as 2024-03-05.
    EXPECT_EQ(m_visor->fecha, "2024/03/05");

    alMostrarse();
    pulsar(form.get(), "cmdNuevo");
    ASSERT_TRUE(m_visor->abierto);
    EXPECT_TRUE(m_visor->numero.isEmpty()) << "no document is handed over";
}

} // namespace
