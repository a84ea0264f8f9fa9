/*
 * Covers the writing and removal of movements in the open day's table, movinvhoy, together with
 * the outbox rows in COMUNICACIONES that announce them. Single writes, batches, purchases and
 * deletions all follow one rule: the movement and its notices are saved together or not at all,
 * and several tests make a table fail to prove it. A client terminal adds a second destination for
 * movements that are not internal, which changes the number of outbox rows expected. Purchases
 * also turn a total price into a unit cost and may add a second movement for the base item.
 */
#include "stock/DAO_MovInv.h"

#include "PruebaMovInv.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/Transaccion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

TEST_F(DAO_MovInvTest, UnMovimientoSinDatosOpcionalesTomaSusValoresPorDefecto)
{
    FichaMovimiento m = movimiento("Consumo Acompañamiento");
    m.Fecha = QStringLiteral("2020-01-01"); // not the writer's: the date is an argument

    // The item and the date are arguments of the call and not fields of the movement. With no date
    // given, the working date is used; the missing unit, branch and number take the defaults
    // checked below, while Control stays null.
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 0));

    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("20010001"));
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Acompañamiento de 'HAMBURGUESA'"));
    EXPECT_EQ(rs.entero("Item"), 0);
    EXPECT_EQ(rs.texto("Hora"), QStringLiteral("12:30:45"));
    EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-15"));
    EXPECT_EQ(rs.numero("Cantidad"), -1.25);
    EXPECT_EQ(rs.texto("Usuario"), QStringLiteral("CAJERO 'A'"));
    EXPECT_EQ(rs.texto("Unidad"), QStringLiteral("Unidad"));
    EXPECT_EQ(rs.texto("SyA"), QStringLiteral("0"));
    EXPECT_EQ(rs.texto("NumeroRR"), QStringLiteral("0"));
    EXPECT_TRUE(rs.Fields("Control").isNull());
    EXPECT_EQ(rs.numero("Costo"), 1000.5);
    Recordset salida = ConexionBD().Query("SELECT * FROM COMUNICACIONES");
    ASSERT_EQ(salida.RecordCount(), 1);
    EXPECT_EQ(salida.entero("Tabla"), 8);
    // The outbox row carries the movement's key in Campo1, so the row has to be inserted before
    // its notice can be built.
    EXPECT_EQ(salida.texto("Campo1"), rs.texto("ID"));

    // A Control that is given is stored as it comes, and an explicit third argument wins over the
    // working date.
    m.Control = QStringLiteral("General");
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 4, "2024-03-04"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Control = 'General' AND Item = 4 "
                     "AND Fecha = '2024-03-04'"),
              1);
}

// filas is the number of outbox rows one movement must leave: 1 for the common destination, plus 1
// when it also goes to the terminal's server.
struct CasoTerminal {
    const char *nombre;
    const char *concepto;
    bool terminal;
    int filas;
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in failure
// messages; without it the structure would be shown as raw bytes.
void PrintTo(const CasoTerminal &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class TerminalClienteTest : public DAO_MovInvTest,
                            public ::testing::WithParamInterface<CasoTerminal> {};

// The common destination always gets its single row, so the server's share is filas - 1: 2 - 1 = 1
// for a purchase on a terminal, 1 - 1 = 0 for De Baja or for a station that is no terminal.
TEST_P(TerminalClienteTest, UnaTerminalClienteEnviaASuServidorLoQueNoEsInterno)
{
    cfg().cfgTerminalCliente = GetParam().terminal;

    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(movimiento(GetParam().concepto), 2));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), GetParam().filas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Destino = '000000000000000'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Destino = 'ABC007'"),
              GetParam().filas - 1);
}

// The concept is compared exactly: De Baja is internal and stays off the server, but the same
// words in lower case are not recognised as internal and are sent.
INSTANTIATE_TEST_SUITE_P(Casos, TerminalClienteTest,
                         ::testing::Values(CasoTerminal{"Compra", "Compra", true, 2},
                                           CasoTerminal{"DeBajaInterno", "De Baja", true, 1},
                                           CasoTerminal{"OtraMayuscula", "de baja", true, 2},
                                           CasoTerminal{"Estacion", "Compra", false, 1}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The ledger rows and outbox rows as they stand, keys written from the first movement's key
// (a sequence is not rolled back, so two runs number from different places).
QStringList volcadoMovimientos()
{
    QStringList lineas;
    Recordset mov = ConexionBD().Query("SELECT * FROM movinvhoy ORDER BY ID");
    // Read before the loop, while the set stands on its first row. Both the ledger keys and the
    // outbox references are later written as distances from this key.
    const qint64 primero = mov.entero("ID");
    // The type's name goes in front of the value, so that a null, an empty text and a 0, or an
    // integer and a decimal of equal value, do not look the same in the dump.
    const auto celda = [](const QVariant &v) {
        return QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "-") + u':' +
               (v.isNull() ? QStringLiteral("Null") : v.toString());
    };
    for (; !mov.eof(); mov.MoveNext()) {
        QStringList celdas{QString::number(mov.entero("ID") - primero)};
        for (int c = 0; c < mov.FieldCount(); ++c) {
            if (mov.FieldName(c).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) {
                celdas << celda(mov.Fields(c));
            }
        }
        lineas << celdas.join(u'|');
    }
    Recordset salida = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
    for (; !salida.eof(); salida.MoveNext()) {
        QStringList celdas;
        for (int c = 0; c < salida.FieldCount(); ++c) {
            const QString nombre = salida.FieldName(c);
            // The outbox's own key is dropped, since its numbering differs between the two runs.
            // The order of the rows is still checked, because they are read by that key.
            if (nombre.compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            if (nombre.compare(QLatin1String("Campo1"), Qt::CaseInsensitive) == 0) {
                // Campo1 holds the movement's key, so it is shifted like the ledger's. A notice
                // that pointed to the wrong movement would still show up as a different number.
                celdas << QString::number(salida.Fields(c).toLongLong() - primero);
            } else {
                celdas << celda(salida.Fields(c));
            }
        }
        lineas << celdas.join(u'|');
    }
    return lineas;
}

// Many movements written at once leave the rows, their order and their outbox rows exactly as
// writing them one by one does: 120 movements (three statements; the outbox rows in one COPY on
// PostgreSQL), on a client terminal so that the internal concepts ("De Baja", "Producido") skip
// the second copy, defaults and given values mixed, quantities rounded to six decimals.
TEST_F(DAO_MovInvTest, VariosMovimientosJuntosDejanLasMismasFilasQueUnoAUno)
{
    cfg().cfgTerminalCliente = true;
    QList<DAO_MovInv::MovimientoPorRegistrar> lista;
    const char *conceptos[] = {"Producto Vendido", "De Baja", "Compra", "Producido"};
    // The remainders are chosen so the variations do not move in step: concepts repeat every 4,
    // codes every 7, missing costs every 5, a given Control every 3, a given user every 6 and a
    // given date every 10.
    for (int i = 0; i < 120; ++i) {
        FichaMovimiento m = movimiento(QString::fromUtf8(conceptos[i % 4]));
        m.Codigo = 20010001 + i % 7;
        // Thirds such as -1 / 3 do not end in decimal form, so the batch has to round to six
        // decimals just as the single write does for the dumps to agree.
        m.Cantidad = -(i + 1) / 3.0;
        m.Costo = i % 5 ? 1000.5 + i : 0.0;
        m.Control = i % 3 ? QString() : QStringLiteral("General");
        m.Unidad = i % 2 ? QString() : QStringLiteral("Gramo");
        m.Usuario = i % 6 ? QString() : QStringLiteral("OTRO");
        lista.append({m, double(3 + i % 2), i % 10 ? QString() : QStringLiteral("2024-03-04")});
    }
    QStringList unoAUno;
    {
        // The one-by-one run happens inside a transaction that is undone, so the batch starts from
        // the same empty tables. The dump has to be taken before the rollback, while the rows
        // still exist.
        Transaccion t(ConexionBD());
        for (const auto &p : lista) {
            ASSERT_TRUE(DAO_MovInv().registrarMovimiento(p.movimiento, p.item, p.fecha));
        }
        unoAUno = volcadoMovimientos();
        t.rollback();
    }
    ASSERT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);

    ASSERT_TRUE(DAO_MovInv().registrarMovimientos(lista));

    EXPECT_EQ(volcadoMovimientos().join(u'\n').toStdString(), unoAUno.join(u'\n').toStdString());
    // 120 ledger rows, 120 notices to the common destination and 60 to the server: De Baja and
    // Producido are half of the concepts and skip the second copy.
    EXPECT_EQ(unoAUno.size(), 120 + 120 + 60);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Destino = 'ABC007'"), 60);
}

// A movement refused by the database leaves none of the others.
TEST_F(DAO_MovInvTest, VariosMovimientosJuntosSonTodosONinguno)
{
    QList<DAO_MovInv::MovimientoPorRegistrar> lista;
    for (int i = 0; i < 60; ++i) {
        lista.append({movimiento(QStringLiteral("Compra")), 2, {}});
    }
    // The refused movement is number 56 of 60, so many good ones come before it. Those must
    // disappear with it, along with their notices.
    lista[55].movimiento.Nombre = QStringLiteral("RECHAZADO");
    fallaLaTabla("movinvhoy", "INSERT", "NEW.Nombre = 'RECHAZADO'");
    // A refusal by the database is shown as a plain message. It has to be announced before the
    // call that raises it.
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().registrarMovimientos(lista));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// The ledger row is written first and its notice after it. When the notice fails the row must be
// undone too, or the stock would change here without anyone else being told.
TEST_F(DAO_MovInvTest, UnMovimientoQueNoSeEncolaNoQueda)
{
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().registrarMovimiento(movimiento("Compra"), 2));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
}

// ---- Purchases posted at the close -------------------------------------------------------------

struct CasoCompra {
    const char *nombre;
    const char *codigo;
    double cantidad;
    // The total paid for the purchase, not a unit price: 10000 for 4 units is stored as 2500 each.
    double valor;
    QStringList movimientos; // "Codigo|Cantidad|Costo|Detalle"
    const char *padre;       // the bought item's base item afterwards
};

void PrintTo(const CasoCompra &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class SetCompraTest : public DAO_MovInvTest, public ::testing::WithParamInterface<CasoCompra> {
protected:
    // Four situations are set up: a base item that is its own parent, a pack of 12 off the
    // inventory list, a pack of 6 on it, and a pack whose parent 20019999 does not exist.
    void SetUp() override
    {
        DAO_MovInvTest::SetUp();
        insumo("20010001", "GASEOSA", "20010001", 1, 0);
        insumo("20010002", "GASEOSA X12", "20010001", 12, 0);
        insumo("20010003", "GASEOSA X6", "20010001", 6, 1);
        insumo("20010004", "HUERFANO X6", "20019999", 6, 0);
    }
    static void insumo(const QString &codigo, const QString &nombre, const QString &padre,
                       double contenido, int inventario)
    {
        ASSERT_GE(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Padre, Cantidad, "
                                       "Inventario, Categoria) VALUES (?, ?, ?, ?, ?, "
                                       "'Materia Prima')",
                                       {codigo, nombre, padre, contenido, inventario}),
                  0);
    }
};

// The purchase is posted under the bought code and, for a pack off the list, under its base item
// as well. Ten packs of 12 for 60000 give 10 at 6000, then 10 x 12 = 120 at 60000 / 120 = 500. A
// pack on the list gets only its own row, and a negative quantity is taken by its size.
TEST_P(SetCompraTest, UnaCompraEntraConSuCostoUnitario)
{
    ASSERT_TRUE(DAO_MovInv().setCompra(GetParam().codigo, GetParam().cantidad, GetParam().valor));

    QStringList filas;
    Recordset rs = ConexionBD().Query(
        "SELECT Codigo, Cantidad, Costo, Detalle, Concepto, Item FROM movinvhoy ORDER BY ID");
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.texto("Concepto"), "Compra");
        EXPECT_EQ(rs.entero("Item"), 2);
        filas << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.texto("Codigo"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.numero("Costo"))
                     .arg(rs.texto("Detalle"));
    }
    // An unknown code and a quantity of 0 post no movement, yet the call still returns true.
    // Success therefore does not mean that something was written.
    EXPECT_EQ(filas, GetParam().movimientos);
    Recordset item = ConexionBD().Query("SELECT Padre FROM INSUMOS WHERE Codigo = ?",
                                        {QString::fromLatin1(GetParam().codigo)});
    // The unknown code has no supply row, so there is no parent to compare. For the pack whose
    // base is missing, the parent is expected to have become the pack's own code.
    if (!item.eof()) {
        EXPECT_EQ(item.texto("Padre"), GetParam().padre);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SetCompraTest,
    ::testing::Values(CasoCompra{"Base",
                                 "20010001",
                                 4,
                                 10000,
                                 {"20010001|4|2500|Compra Insumos 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionSinLista",
                                 "20010002",
                                 10,
                                 60000,
                                 {"20010002|10|6000|Compra Insumos 15/03/2024",
                                  "20010001|120|500|Compra GASEOSA X12 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionCantidadNegativa",
                                 "20010002",
                                 -10,
                                 60000,
                                 {"20010002|10|6000|Compra Insumos 15/03/2024",
                                  "20010001|120|500|Compra GASEOSA X12 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"PresentacionEnLista",
                                 "20010003",
                                 2,
                                 6000,
                                 {"20010003|2|3000|Compra Insumos 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"CantidadNegativa",
                                 "20010001",
                                 -4,
                                 10000,
                                 {"20010001|4|2500|Compra Insumos 15/03/2024"},
                                 "20010001"},
                      CasoCompra{"BaseQueNoExiste",
                                 "20010004",
                                 1,
                                 900,
                                 {"20010004|1|900|Compra Insumos 15/03/2024"},
                                 "20010004"},
                      CasoCompra{"CodigoDesconocido", "20019998", 1, 900, {}, ""},
                      CasoCompra{"CantidadCero", "20010001", 0, 900, {}, "20010001"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Quantities -----------------------------------------------------------------------------

TEST_F(DAO_MovInvTest, UnaCantidadCalculadaSeGuardaRedondeadaASeisDecimales)
{
    FichaMovimiento m = movimiento("Producto Preparado para la Venta");
    m.Cantidad = -(0.1 + 0.2) * 3; // -0.9000000000000001

    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 4));

    // The test is an exact equality in SQL, so it passes only if the stored number was rounded;
    // the tail left by the floating point product would make it miss.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Cantidad = -0.9"), 1);
}

// ---- Removing a movement of the open day
// ---------------------------------------------------------

TEST_F(DAO_MovInvTest, EliminarUnMovimientoDejaSuAvisoYSuAuditoria)
{
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(movimiento("Inventario Enviado POS"), 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");
    // The notice of the registration is cleared first, so that what remains in the outbox
    // afterwards comes from the deletion.
    ConexionBD().comando("DELETE FROM COMUNICACIONES");

    ASSERT_TRUE(DAO_MovInv().EliminarRegistro(id));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    // A deletion is announced with function E and the key the row had, which is all a receiver
    // needs to find its own copy.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'E' AND "
                     "Destino = '000000000000000' AND Campo1 = ?",
                     {QString::number(id)}),
              1);
    // The audit row copies the name, concept and signed quantity, so they must be read before the
    // movement is deleted. Responsable is the user of the session that deletes.
    Recordset audit = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(audit.RecordCount(), 1);
    EXPECT_EQ(audit.texto("NombreProducto"), QStringLiteral("PAPA FRANCESA"));
    EXPECT_EQ(audit.texto("Concepto"), QStringLiteral("Inventario Enviado POS"));
    EXPECT_EQ(audit.texto("Estado"), QStringLiteral("Traslado Insumos"));
    EXPECT_EQ(audit.numero("Cantidad"), -1.25);
    EXPECT_EQ(audit.texto("Responsable"), QStringLiteral("CAJERO 'A'"));
}

// A key that is not in the open day returns false before anything is written. No dialog is
// expected either, and neither an audit row nor a notice may be left behind.
TEST_F(DAO_MovInvTest, EliminarUnMovimientoQueNoEstaNoHaceNada)
{
    EXPECT_FALSE(DAO_MovInv().EliminarRegistro(77));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_MovInvTest, UnaEliminacionQueFallaNoCambiaNinguna_Tabla)
{
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(movimiento("Inventario Enviado POS"), 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");
    // Only the DELETE is made to fail, so the audit and outbox inserts could succeed on their own.
    // Both must be undone with it, or the audit would record the removal of a movement that is
    // still there.
    fallaLaTabla("movinvhoy", "DELETE");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().EliminarRegistro(id));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 1) << "only the row's own 'A'";
}

} // namespace
