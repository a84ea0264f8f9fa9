/*
 * Checks how the hand-over history lists one day, colours the differences and titles its export.
 * Rows are inserted straight into EntrEfectivo before the screen is built, because it lists its
 * opening day at once. The grid's text and the colours of its inner view are then read back
 * together and compared row by row. A later change of date reaches the list only through the query
 * button.
 */
#include "screens/payment/FrmHistorialEntregas.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "data/Configuracion.h"

#include "payment/PruebaPago.h"

#include "support/ui/CapturaPantalla.h"

#include <QDateEdit>
#include <QTableView>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

class FrmHistorialEntregasTest : public PruebaPago {
protected:
    static void fila(const QString &concepto, double valor, const QString &fecha = "2024-03-05")
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO EntrEfectivo (Concepto, Cantidad, Valor, "
                                       "Fecha, Hora, Responsable, Aprueba) VALUES (?, 0, ?, ?, "
                                       "'14:05:09', 'ANA CAJERA', 'LUIS CAJERO')",
                                       {concepto, valor, fecha}),
                  1);
    }

    void abrir()
    {
        form = std::make_unique<FrmHistorialEntregas>();
        form->show();
        lista = form->findChild<FlexGridReport *>(QStringLiteral("listaEntregas"));
        // The background colour is read from the model of this inner view, not from the
        // FlexGridReport around it.
        vista = lista->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    }

    // Each row as "Concepto|Valor|Hora|Responsable|Aprueba|colour".
    QStringList filas() const
    {
        QStringList r;
        // FlexGridReport counts the titles as row 0 while the model starts at the data, so grid
        // row f is model row f - 1. The colour is taken from the value column.
        for (int f = 1; f < lista->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < 5; ++c) {
                celdas << lista->TextMatrix(f, c);
            }
            celdas
                << vista->model()->index(f - 1, 1).data(Qt::BackgroundRole).value<QColor>().name();
            r << celdas.join('|');
        }
        return r;
    }

    std::unique_ptr<FrmHistorialEntregas> form;
    FlexGridReport *lista = nullptr;
    QTableView *vista = nullptr;
};

TEST_F(FrmHistorialEntregasTest, LaDiferenciaSePintaPorSuSigno)
{
    // With decimals on, -2500.5 is shown as "-2.500,50".
    cfg().cfgFacturacionDecimales = true;
    fila("50.000", 100000);
    fila("Saldo actual", 90000);
    // Only rows with the concept "Diferencia" are coloured: red below zero, green above and
    // magenta at zero. The remarks row is also 0 and stays white, so the value alone does not
    // decide.
    fila("Diferencia", -2500.5);
    fila("Diferencia", 1000);
    fila("Diferencia", 0);
    fila("Observaciones", 0);
    // Belongs to the day before and must not be listed.
    fila("Diferencia", -7, "2024-03-04");

    abrir();

    EXPECT_THAT(filas(),
                ElementsAre("50.000|100.000,00|14:05:09|ANA CAJERA|LUIS CAJERO|#ffffff",
                            "Saldo actual|90.000,00|14:05:09|ANA CAJERA|LUIS CAJERO|#ffffff",
                            "Diferencia|-2.500,50|14:05:09|ANA CAJERA|LUIS CAJERO|#ff0000",
                            "Diferencia|1.000,00|14:05:09|ANA CAJERA|LUIS CAJERO|#00ff00",
                            "Diferencia|0,00|14:05:09|ANA CAJERA|LUIS CAJERO|#ff00ff",
                            "Observaciones|0,00|14:05:09|ANA CAJERA|LUIS CAJERO|#ffffff"));
    captura::pantalla(QStringLiteral("historial-entregas-centavos"));
}

TEST_F(FrmHistorialEntregasTest, OtraFechaSeListaAlConsultarYTitulaLaExportacion)
{
    fila("Diferencia", -7, "2024-03-04");
    abrir();
    // Only the titles are there, as the one stored row is of another day.
    EXPECT_EQ(lista->rows(), 1);
    EXPECT_EQ(lista->TextMatrix(0, 0), "Concepto");
    EXPECT_EQ(lista->TextMatrix(0, 4), "Aprueba");
    // At 15 twips to a pixel, 500 twips are 33.3 pixels; kept as 33 whole pixels they read back as
    // 495.
    EXPECT_EQ(lista->RowHeight(0), 495); // 500 twips, to the pixel

    form->findChild<QDateEdit *>(QStringLiteral("dtpFecha"))->setDate(QDate(2024, 3, 4));
    QString titulo;
    // The title is handed over by reference and filled in by the time emit returns. It already
    // follows the new date, although the list does not yet.
    emit lista->BeforeExport(titulo);
    EXPECT_EQ(titulo, "Entrega de caja fecha 04/03/2024");
    EXPECT_EQ(lista->rows(), 1); // nothing changes until "Consultar"
    emit form->findChild<BtnGeneral *>(QStringLiteral("CommandConsulta"))->Click();

    EXPECT_EQ(lista->rows(), 2);
    EXPECT_EQ(lista->TextMatrix(1, 1), "-7");
}

} // namespace
