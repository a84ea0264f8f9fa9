/*
 * Checks how payment means are loaded, edited and written back to XX0100, and how the text forms
 * of their holders and discounts are built and judged. The first two tests call static functions
 * on plain values, while the rest use a fixture that reads the whole table, changes the resulting
 * list and writes it inside a committed transaction. Results are then read with a direct query
 * instead of through the loader, so an error shared by loading and writing cannot hide itself.
 */
#include "config/MediosPagoConfiguracion.h"

#include "PruebaConfiguracion.h"

#include "data/DAO_XX0100.h"
#include "data/TablaXX0100.h"
#include "data/Transaccion.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

TEST(FormaUsuariosTest, CadaTitularVaDelanteDeLosAnterioresConSuSeparador)
{
    // CLIENTE is taken first and MESERO is then put before it, so the stored text runs opposite to
    // the input. The separator after the last holder is part of the format.
    EXPECT_EQ(MediosPagoConfiguracion::formaUsuarios({"CLIENTE", "MESERO"}), "MESERO, CLIENTE, ");
    EXPECT_EQ(MediosPagoConfiguracion::formaUsuarios({}), "");
    // The trailing ", " yields no empty third holder.
    EXPECT_THAT(MediosPagoConfiguracion::usuarios("MESERO, CLIENTE, "),
                ElementsAre("MESERO", "CLIENTE"));
    // Entries joined by "," alone are one piece: no holder of the list matches it.
    EXPECT_THAT(MediosPagoConfiguracion::usuarios("MESERO,CLIENTE"), ElementsAre("MESERO,CLIENTE"));
}

TEST(DescuentoMedioTest, DeCeroAMenosDeCien)
{
    // Point and comma both serve as the decimal mark, and 99,99 passes where 100 does not.
    for (const char *bueno : {"0", "99,99", "12.5", "12,5"}) {
        EXPECT_TRUE(MediosPagoConfiguracion::descuentoValido(bueno)) << bueno;
    }
    for (const char *malo : {"100", "", ",", "-1", "doce"}) {
        EXPECT_FALSE(MediosPagoConfiguracion::descuentoValido(malo)) << malo;
    }
}

class MediosPagoConfiguracionTest : public PruebaConfiguracion {
protected:
    static QList<MedioPagoEditado> leer()
    {
        return MediosPagoConfiguracion::cargar(TablaXX0100(DAO_XX0100().getAllRs()));
    }
    static void escribir(const QList<MedioPagoEditado> &medios)
    {
        // The write belongs to this transaction and must be committed before fila() is used to
        // check it. A failed ASSERT here only leaves the helper, and the calling test goes on to
        // its own checks.
        Transaccion t(ConexionBD());
        MediosPagoConfiguracion::escribir(medios);
        ASSERT_TRUE(t.commit());
    }
    // A means as "NOMBRE|code|name|Vr2|visible|Usuario|acceso|picture bytes".
    static QString fila(const QString &codigo)
    {
        // The code is matched together with the name prefix, because XX0100 also holds settings
        // that are not payment means.
        Recordset rs = ConexionBD().Query("SELECT * FROM XX0100 WHERE NOMBRE LIKE 'Medios de "
                                          "Pago%' AND VR = ?",
                                          {codigo});
        if (rs.eof()) {
            return "(no hay)";
        }
        // The picture is reduced to its byte count, so "|6" at the end means six stored bytes and
        // "|0" none.
        return QStringList{rs.texto("NOMBRE"),
                           rs.texto("VR"),
                           rs.texto("DESCRIPCION"),
                           QString::number(rs.numero("Vr2")),
                           rs.Fields("VISIBLE").toBool() ? "1" : "0",
                           rs.texto("Usuario"),
                           rs.texto("acceso"),
                           QString::number(rs.Fields("Imagen").toByteArray().size())}
            .join('|');
    }
};

TEST_F(MediosPagoConfiguracionTest, SeLeenTodosEnElOrdenDeSuCodigoConElEfectivoPermanente)
{
    const QList<MedioPagoEditado> medios = leer();

    ASSERT_EQ(medios.size(), 10);
    EXPECT_EQ(medios.at(0).medio.descripcion, "Efectivo");
    EXPECT_EQ(MediosPagoConfiguracion::estado(medios.at(0).medio), "Permanente");
    EXPECT_EQ(MediosPagoConfiguracion::estado(medios.at(1).medio), "Activo");
    EXPECT_EQ(MediosPagoConfiguracion::estado(medios.at(2).medio), "Inactivo");
    EXPECT_EQ(medios.at(1).descuento, "0");
    EXPECT_THAT(MediosPagoConfiguracion::titulares(), ElementsAre("CLIENTE", "MAESTRO"));
}

TEST_F(MediosPagoConfiguracionTest, CadaMedioSeEscribePorSuNombreYCodigoYElEfectivoNunca)
{
    // A means named outside "Medios de Pago Tarjeta" is written by its own key too.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE) "
                                   "VALUES ('Medios de Pago Bono', 'Bono', '10', 0, FALSE)"),
              1);
    // Code 10 comes last, at index 10, so codes are ordered as numbers; as text "10" would fall
    // between "1" and "2".
    QList<MedioPagoEditado> medios = leer();
    ASSERT_EQ(medios.size(), 11);
    const QString efectivoAntes = fila("0");
    // Cash is edited here on purpose: its row must come out identical although the list passed to
    // escribir() differs.
    medios[0].medio.descripcion = "Plata";
    medios[0].descuento = "50";
    medios[2].medio.descripcion = "Nequi";
    medios[2].medio.visible = true;
    medios[2].medio.Usuario = "CLIENTE, ";
    medios[2].medio.acceso = "X";
    medios[2].descuento = "12,5";
    medios[2].medio.Imagen = QByteArray("GIF89a", 6);
    // The new bytes are stored because this flag goes with them; the next picture test leaves it
    // unset.
    medios[2].imagenNueva = true;
    medios[10].medio.visible = true;
    medios[10].descuento = "3";

    escribir(medios);

    EXPECT_EQ(fila("0"), efectivoAntes);
    // The typed "12,5" is stored as the number 12.5, and the six bytes of GIF89a replace the
    // picture.
    EXPECT_EQ(fila("2"), "Medios de Pago Tarjeta|2|Nequi|12.5|1|CLIENTE, |X|6");
    EXPECT_EQ(fila("10"), "Medios de Pago Bono|10|Bono|3|1|||0");
    EXPECT_EQ(fila("1"), "Medios de Pago Tarjeta|1|Tarjeta|0|1|||0");
}

TEST_F(MediosPagoConfiguracionTest, UnaImagenNoElegidaSeQuedaComoEstaba)
{
    ASSERT_GE(ConexionBD().comando("UPDATE XX0100 SET Imagen = ? WHERE VR = '1' AND NOMBRE LIKE "
                                   "'Medios de Pago%'",
                                   {QByteArray("12345")}),
              1);
    QList<MedioPagoEditado> medios = leer();
    // Only the name changes and imagenNueva stays unset, so the five bytes put in above must
    // survive the write.
    medios[1].medio.descripcion = "Datafono";

    escribir(medios);

    EXPECT_EQ(fila("1"), "Medios de Pago Tarjeta|1|Datafono|0|1|||5");
}

} // namespace
