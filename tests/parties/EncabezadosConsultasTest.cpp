// The reads that the parties' screens show in their grids, whose column names are the grid's
// headers: the same names, letter for letter, on SQLite and on PostgreSQL (which folds an
// unquoted name to small letters).
#include "parties/DAO_Clientes.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/NombresColumnas.h"
#include "support/PruebaConBase.h"

#include <gtest/gtest.h>

namespace {

using Lectura = LecturaPantalla;

// A composed list read as the grid reads it: its titles over its values.
Recordset comoConsulta(const ListadoReporte &listado)
{
    // Columns and values are paired by position, so the titles must be collected in the order of
    // listado.columnas.
    QStringList titulos;
    for (const ListadoReporte::Columna &c : listado.columnas) {
        titulos << c.titulo;
    }
    QList<QVariantList> filas;
    for (const ListadoReporte::Fila &f : listado.filas) {
        filas << f.valores;
    }
    // Two of the reads return a ListadoReporte instead of a Recordset; rebuilding them here lets
    // one test body check both kinds.
    return Recordset::fromRows(titulos, filas);
}

// Customer 7 "ANA" of phone 3001112233 with a sale of the open day and a debt of a reservation;
// supplier 8 "LACTEOS" with a pending purchase.
class EncabezadosConsultasTest : public PruebaConBase,
                                 public ::testing::WithParamInterface<Lectura> {
protected:
    void SetUp() override
    {
        // The base setup must run first, because ConexionBD() below needs the database it
        // prepares.
        PruebaConBase::SetUp();
        clsConnAdmin &db = ConexionBD();
        // The ids are given explicitly because the rows below and the reads under test refer to
        // parties 7 and 8 by number. The flags are opposite, so ANA counts only as a customer and
        // LACTEOS only as a supplier. A fatal failure here keeps the test body from running on
        // half the data.
        ASSERT_EQ(db.comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1, "
                             "cliente, proveedor) VALUES (7, '1010', 'ANA', '3001112233', TRUE, "
                             "FALSE), (8, '800200', 'LACTEOS', '6015550000', FALSE, TRUE)"),
                  2);
        // The sale points at ANA through Tercero '7', the same id that the ConsumoDelCliente case
        // asks for.
        ASSERT_GT(db.Insert("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, Concepto, "
                            "Tercero, idmesa, Fecha) VALUES ('SOPA', -2, 4000, 'Ventas', '7', "
                            "'2001', '2024-03-05')"),
                  0);
        // The concept 'Reserva - 3' holds both arguments of getCuentaPrePago("Reserva", "3"), and
        // the date and party match CuentaTercero(7, "2024-03-05"). Changing any of them here means
        // changing the case that reads it.
        ASSERT_GT(db.Insert("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, "
                            "Fecha, Nombre, Estado, IdFactura, Concepto, idproducto) VALUES (7, "
                            "'Cuenta Por Cobrar', 1, 5000, '2024-03-05', 'ANA', 'Pendiente', "
                            "'12', 'Reserva - 3', 'ND')"),
                  0);
        // A payable is stored with a negative value, here -119000, while the receivable above is
        // positive.
        ASSERT_GT(db.Insert("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, "
                            "Fecha, Nombre, Estado, IdFactura, Concepto, idproducto) VALUES (8, "
                            "'Cuenta Por Pagar', 1, -119000, '2024-03-05', 'LACTEOS', "
                            "'Pendiente', 'F-1', 'Compras y Gastos', 'Credito')"),
                  0);
    }
};

// Runs once per Lectura, each time on data inserted anew by SetUp.
TEST_P(EncabezadosConsultasTest, LasColumnasSeLlamanIgualEnAmbosMotores)
{
    // The read is a lambda called only here, because the parameters are built before SetUp has
    // prepared any database.
    Recordset rs = GetParam().leer();
    // Stops on a failed query and shows its error text, since comparing the columns of a failed
    // read would only hide the cause.
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    // An empty read counts as a failure, so a read whose filter no longer matches the inserted
    // rows is noticed. The column names are still compared afterwards.
    EXPECT_FALSE(rs.eof()) << "a read with rows";
    // List equality minds both order and letter case: "idtercero" in place of "IDTERCERO" fails,
    // and so do two swapped columns.
    EXPECT_EQ(nombresColumnas(rs), GetParam().columnas);
}

const QStringList kTercero{"IDTERCERO", "IDDOCUMENTO", "NOMBRE", "TIPO"};
// The first name is in small letters and the others in capitals; keep the mixture, as the
// comparison is exact.
const QStringList kFicha{"idtercero", "NOMBRE", "DOCUMENTO", "DIRECCION", "TELEFONO1", "MAIL"};

// The fixture inserts no municipality, so the Municipios case depends on rows already present
// after the base setup. The last lambda turns nombre into the end of the test's name, which is why
// the names are unique and hold neither blanks nor punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pantallas, EncabezadosConsultasTest,
    ::testing::Values(
        Lectura{"PreferenciasDelDomicilio",
                [] { return DAO_Clientes().getPreferenciasClienteRs("3001112233", "ANA"); },
                {"CANT", "Producto", "VAL"}},
        Lectura{"ConsumoDelCliente",
                [] { return DAO_Terceros().getConsumoClienteRs(7); },
                {"NOMBREPRODUCTO", "FACTURADO", "CNT"}},
        Lectura{"ClientesGenerales", [] { return DAO_Terceros().ListaClienteGeneral(); }, kFicha},
        Lectura{"ProveedoresGenerales", [] { return DAO_Terceros().ListaProveedorGeneral(); },
                kFicha},
        Lectura{"NombresDeTerceros", [] { return DAO_Terceros().listaNombres(); }, kTercero},
        Lectura{"ClientesPorDocumento", [] { return DAO_Terceros().ListaClienteDocumento(); },
                kTercero},
        Lectura{"Proveedores",
                [] { return DAO_Terceros().ListaProveedores(); },
                {"IDTERCERO", "IDDOCUMENTO", "NOMBRE", "ACCESO"}},
        Lectura{"Municipios",
                [] { return DAO_Terceros().ListaPSyAGRs(); },
                {"CODIGO", "NOMBREMUNICIPIO", "NOMBREDPTO"}},
        Lectura{"CuentaPrepago",
                [] { return DAO_CxPg().getCuentaPrePago("Reserva", "3"); },
                {"VAL", "DETALLE", "FECHA"}},
        Lectura{"CuentaPersonal",
                [] { return DAO_CxPg().CuentaTercero(7, "2024-03-05"); },
                {"idcomanda", "idempleado", "fecha", "concepto", "valor", "Supervisor", "Hora"}},
        Lectura{"CuentasDeProveedores",
                [] { return comoConsulta(DAO_CxPg().CuentasProveedores()); },
                {"IDTERCERO", "NOMBRE", "CUENTA"}},
        Lectura{"FacturasDeUnProveedor",
                [] { return comoConsulta(DAO_CxPg().FacturasCuentasProveedores(8)); },
                {"NUMERO FACTURA", "CUENTA", "FECHA REGISTRO"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
