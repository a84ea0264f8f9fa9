#include "staff/DAO_Reservas.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

class DAO_ReservasTest : public PruebaConBase {
protected:
    static void reserva(int codigo, const QString &nombre, const QString &dia, double abono,
                        const QString &estado, const QString &registrada = "2024-03-01")
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, \"fecha reserva\", "
                      "Hora, Personas, Mesa, Abono, Detalles, Especie, Estado, IdTercero) VALUES "
                      "(?, ?, ?, '555', ?, '20:00', 4, '7', ?, 'CUMPLEAÑOS', 'Efectivo', ?, 30)",
                      {codigo, registrada, nombre, dia, abono, estado}),
                  1);
    }
    static QStringList filas(Recordset rs, const QStringList &columnas)
    {
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (const QString &c : columnas)
                celdas << rs.texto(c);
            r << celdas.join('|');
        }
        return r;
    }
};

TEST_F(DAO_ReservasTest, LasValidasDelDiaSonLasPendientesDeEseDiaReservado)
{
    reserva(3, "ANA", "2024-03-05", 30000, "Pendiente");
    reserva(1, "LUIS", "2024-03-05", 0, "Pendiente", "2024-03-04");
    reserva(2, "EVA", "2024-03-05", 50000, "Cumplida");
    reserva(4, "JUAN", "2024-03-06", 10000, "Pendiente");

    const QStringList validas = filas(DAO_Reservas().ConsultarDia("2024-03-05", true),
                                      {"idcodigo", "Nombre", "Pago", "Mesa", "Fecha Registro"});

    EXPECT_EQ(validas, QStringList({"1|LUIS|0|7|2024-03-04", "3|ANA|30000|7|2024-03-01"}));
    EXPECT_EQ(DAO_Reservas().ConsultarDia("5/3/2024", true).RecordCount(), 2)
        << "the regional date form names the same day";
    EXPECT_EQ(filas(DAO_Reservas().ConsultarDia("2024-03-05", false), {"idcodigo", "Estado"}),
              QStringList({"1|Pendiente", "2|Cumplida", "3|Pendiente"}));
    EXPECT_EQ(DAO_Reservas().ConsultarDia("no es fecha", true).RecordCount(), 0);
}

} // namespace
