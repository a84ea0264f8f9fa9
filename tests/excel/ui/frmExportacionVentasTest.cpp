#include "excel/ui/frmExportacionVentas.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QDateEdit>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// The sales export screen on Friday 2024-03-15 over March's closed days: invoice 7 of the 4th
// (two lines, paid by card, for a customer, sold by ANA) and invoice 12 of the 20th (cash).
class frmExportacionVentasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                       "Direccion, Telefono1) VALUES (42, '80111222', "
                                       "'MARTA GOMEZ', 'CALLE 10 # 4-20', '3001234567')"),
                  1);
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PW (IdTercero, Nombre, Documento) VALUES (7, 'ANA', "
                                 "'52000111')"),
            1);
        linea("7", "2024-03-04", "TINTO", -2, 5000, "42");
        linea("7", "2024-03-04", "EMPANADA", -1, 1500, "42");
        pago("7", "2024-03-04", "Datafono");
        linea("12", "2024-03-20", "JUGO", -1, 4000, "0");
        pago("12", "2024-03-20", "Efectivo");
        form = std::make_unique<frmExportacionVentas>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        PruebaConBase::TearDown();
    }

    static void linea(const QString &factura, const QString &fecha, const QString &nombre,
                      double cantidad, double valor, const QString &tercero)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, "
                                      "Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                      "concepto, Tercero) VALUES ('5', ?, ?, ?, ?, '12:00:00', "
                                      "'ANA', 'Efectivo', 'Cancelado', ?, 'Ventas', ?)",
                                      {nombre, cantidad, valor, fecha, factura, tercero}),
                  0);
    }
    static void pago(const QString &factura, const QString &fecha, const QString &medio)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, "
                                      "Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                      "concepto, Detalle, Tercero) VALUES ('5', 'Valor recibido "
                                      "ventas', 0, -1, ?, '12:40:00', 'CAJA', 'Efectivo', "
                                      "'Cancelado', ?, 'Caja Recibido', ?, '0')",
                                      {fecha, factura, medio}),
                  0);
    }

    template <typename T = QWidget> T *control(const char *nombre) const
    {
        T *w = form->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    FlexGridReport *ventas() const { return control<FlexGridReport>("fgrVentas"); }
    void consultar(const QDate &desde, const QDate &hasta) const
    {
        control<QDateEdit>("dtpFechaInicial")->setDate(desde);
        control<QDateEdit>("dtpFechaFinal")->setDate(hasta);
        emit control<BtnGeneral>("btnConsultaVentaEmpleados")->Click();
    }
    QStringList fila(int f) const
    {
        QStringList celdas;
        for (int c = 0; c < ventas()->Cols(); ++c) {
            celdas << ventas()->TextMatrix(f, c);
        }
        return celdas;
    }

    std::unique_ptr<frmExportacionVentas> form;
};

TEST_F(frmExportacionVentasTest, AbreEnElDiaDeTrabajoConElFiltroALaVista)
{
    EXPECT_EQ(control<QDateEdit>("dtpFechaInicial")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(control<QDateEdit>("dtpFechaFinal")->date(), QDate(2024, 3, 15));
    EXPECT_TRUE(ventas()->Filtro());
    EXPECT_EQ(form->windowTitle(), "Relacion de ventas");
}

TEST_F(frmExportacionVentasTest, UnaFilaPorLineaConSuPagoSuClienteYSuVendedor)
{
    consultar(QDate(2024, 3, 1), QDate(2024, 3, 31));

    ASSERT_EQ(ventas()->rows(), 4);
    EXPECT_THAT(fila(0), ElementsAre("IdFactura", "NombreProducto", "Cantidad", "Valor",
                                     "Medio Pago", "Nombre", "Documento", "Direccion", "Telefono",
                                     "Vendedor", "Documento Vendedor", "Fecha"));
    EXPECT_EQ(fila(1).mid(0, 11),
              (QStringList{"7", "EMPANADA", "-1", "1500", "Datafono", "MARTA GOMEZ", "80111222",
                           "CALLE 10 # 4-20", "3001234567", "ANA", "52000111"}));
    EXPECT_EQ(fila(2).mid(0, 2), (QStringList{"7", "TINTO"}));
    EXPECT_EQ(fila(3).mid(0, 2), (QStringList{"12", "JUGO"}))
        << "by invoice number as a number, then by product";
    EXPECT_EQ(ventas()->NombreArchivo, "Relacion Ventas del 01-03-2024 a 31-03-2024");
}

TEST_F(frmExportacionVentasTest, UnRangoAlReversNoListaNadaPeroTitulaLaExportacion)
{
    consultar(QDate(2024, 3, 1), QDate(2024, 3, 31));

    consultar(QDate(2024, 3, 31), QDate(2024, 3, 1));

    EXPECT_LE(ventas()->rows(), 1);
    EXPECT_EQ(ventas()->NombreArchivo, "Relacion Ventas del 31-03-2024 a 01-03-2024");
}

} // namespace
