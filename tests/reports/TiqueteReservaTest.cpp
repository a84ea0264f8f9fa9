/*
 * Prints the ticket of one reservation from a RESERVAS row and compares it line by line, font
 * sizes included. reserva() writes the row with the parts that vary, tiquete.reserva(5) prints it,
 * and conTamanos() or impreso() read back the one document of "Caja". The other tests cover the
 * lines that drop out without a deposit or notes, a number that has no row, and a printer that is
 * offline.
 */
#include "reports/TiqueteReserva.h"

#include "PruebaInformes.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The ticket of reservation 5 of LUISA GOMEZ for Wednesday 2024-03-20, registered on Friday
// 2024-03-15, printed by the cashier logged in now.
class TiqueteReservaTest : public PruebaInformes {
protected:
    void SetUp() override
    {
        PruebaInformes::SetUp();
        // A fresh user replaces the one the base logged in, so the name under "Responsable: " can
        // only come from this one.
        clsUsuario quien;
        quien.setNombre(QStringLiteral("MARTA RUIZ"));
        setUsuarioActual(quien);
    }

    static void reserva(double abono, const QString &especie, const QString &detalles)
    {
        // The name is stored in lower case and expected in capitals on the ticket. The ASSERT
        // leaves only this helper when it fails; the calling test goes on.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, \"fecha reserva\", "
                      "Hora, Personas, Mesa, Abono, Detalles, Especie, Estado, IdTercero, "
                      "IdFactura) VALUES (5, '2024-03-15', 'luisa gomez', '300 123 4567', "
                      "'2024-03-20', '20:30:00', 4, '7 y 8', ?, ?, ?, 'Pendiente', 40, 0)",
                      {abono, detalles, especie}),
                  1);
    }
    // The one document of "Caja": each line with its font size.
    QStringList conTamanos() const
    {
        QStringList r;
        const QList<platform::PrintLines> documentos = impresoras->printed("Caja");
        // first() needs a document, so any other count comes back as a line that states it and
        // shows up in the failed comparison.
        if (documentos.size() != 1) {
            return {QStringLiteral("(%1 documentos)").arg(documentos.size())};
        }
        for (const platform::PrintLine &l : documentos.first()) {
            // The size goes before the text, as in "14|Mesa: 7 y 8", so one list comparison covers
            // both.
            r << QStringLiteral("%1|%2").arg(l.font.size).arg(l.text);
        }
        return r;
    }

    TiqueteReserva tiquete{impresion};
};

const QString kPuntos(57, '.');

TEST_F(TiqueteReservaTest, ConAbonoLleva18LineasSinEncabezadoNiPie)
{
    reserva(50000, "Efectivo", "CUMPLEAÑOS DE ANA");

    EXPECT_EQ(tiquete.reserva(5), Estado::Impreso);

    // The whole ticket is compared, so a business header or a footer around the 18 lines would
    // fail here.
    EXPECT_EQ(conTamanos(),
              QStringList({"18|Reserva Dia 20/03/2024", "14|" + QString(26, '='), "14|Cliente: ",
                           "14|   LUISA GOMEZ", "14|Telefono: ", "14|   300 123 4567",
                           "14|" + kPuntos, "14|Hora: 20:30:00", "14|Mesa: 7 y 8",
                           "14|CUMPLEAÑOS DE ANA", "14|" + kPuntos, "17|Abono: $50.000,00",
                           "17|Efectivo", "14|" + kPuntos, "14|Responsable: ", "14|MARTA RUIZ",
                           "14|Registro Realizado el: 15/03/2024", "14|" + QString(27, '=')}));
    const auto trabajos = impresoras->printed("Caja");
    // Stops the test before first() is called on an empty list.
    ASSERT_EQ(trabajos.size(), 1);
    for (const platform::PrintLine &l : trabajos.first()) {
        EXPECT_EQ(l.font.name, "Courier 17 CPI");
        EXPECT_FALSE(l.font.bold);
    }
}

TEST_F(TiqueteReservaTest, SinAbonoNiNotasQuedanDosLineasDePuntos)
{
    // No deposit drops the amount, the payment kind and one dotted line, and empty notes drop
    // theirs: 18 - 3 - 1 = 14 lines.
    reserva(0, "Ninguno", "");

    EXPECT_EQ(tiquete.reserva(5), Estado::Impreso);

    EXPECT_THAT(impreso(),
                ElementsAre("Reserva Dia 20/03/2024", QString(26, '='),
                            "Cliente: ", "   LUISA GOMEZ", "Telefono: ", "   300 123 4567", kPuntos,
                            "Hora: 20:30:00", "Mesa: 7 y 8", kPuntos, "Responsable: ", "MARTA RUIZ",
                            "Registro Realizado el: 15/03/2024", QString(27, '=')));
}

TEST_F(TiqueteReservaTest, UnNumeroQueNoExisteNoImprimeNada)
{
    // The table holds no reservation 99, which is told apart from a printer failure: SinContenido
    // here, NoImpreso below.
    EXPECT_EQ(tiquete.reserva(99), Estado::SinContenido);

    EXPECT_TRUE(impresoras->printed("Caja").isEmpty());
}

TEST_F(TiqueteReservaTest, UnaImpresoraQueNoRespondeDiceQueNoImprimio)
{
    reserva(50000, "Efectivo", "");
    // The reservation exists, so the offline printer is the only reason left for not printing.
    impresoras->setOffline("Caja");

    EXPECT_EQ(tiquete.reserva(5), Estado::NoImpreso);

    EXPECT_FALSE(tiquete.error().isEmpty());
    EXPECT_TRUE(impresoras->printed("Caja").isEmpty());
}

} // namespace
