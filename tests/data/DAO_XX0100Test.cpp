/*
 * Checks the data access object for the XX0100 settings table against a real database, reading
 * back through plain SQL what it wrote and seeding by SQL what it has to read. The fixture empties
 * the table, and its helpers insert and list rows without going through the object, so a fault in
 * a write can't be hidden by the matching read. The cases go from announcing the whole table to
 * single keys, long texts cut into pieces, numbered lists, and discount or blocking rows. Some
 * also use the PRODUCTOS and CONVERSION tables, fake printers, or the shared configuration's
 * working date.
 */
#include "data/DAO_XX0100.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/FakePrinters.h"
#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class DAO_XX0100Test : public PruebaConBase {
protected:
    // Each case starts from an empty settings table, without the rows a new database is seeded
    // with.
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("DELETE FROM XX0100");
    }

    // Puts a fake in place of the installed printers, holding exactly these names. An empty list
    // stands for a machine without printers.
    void impresoras(const QStringList &nombres)
    {
        platform::Printers::install(
            std::make_shared<FakePrinters>(base->carpeta() + "/impresoras", nombres, QString()));
    }

    // Leaving out vr passes an invalid QVariant, while vr2 is sent as a number, so a case that
    // needs a null Vr2 has to write its own INSERT.
    static void fila(const QString &nombre, const QString &descripcion, const QVariant &vr = {},
                     double vr2 = 0, bool visible = false)
    {
        // The insert must report one row. ASSERT_EQ returns only from this helper, so after a
        // failure the calling case is marked failed but keeps running.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE) "
                                       "VALUES (?, ?, ?, ?, ?)",
                                       {nombre, descripcion, vr, vr2, visible}),
                  1);
    }

    // The last two columns stay QVariant, so each case picks the conversion it wants to compare.
    struct Fila {
        QString nombre;
        QString descripcion;
        QVariant vr;
        QVariant vr2;
    };
    // The condition is pasted into the statement, so values belong in p as bound parameters. The
    // default "1 = 1" keeps the WHERE valid when all rows are wanted. Ordering by name and then
    // description lets the cases use fixed positions such as at(0), even where several rows share
    // a name.
    static QList<Fila> filas(const QString &condicion = QStringLiteral("1 = 1"),
                             const Parametros &p = {})
    {
        QList<Fila> r;
        Recordset rs = ConexionBD().Query("SELECT NOMBRE, DESCRIPCION, VR, Vr2 FROM XX0100 WHERE " +
                                              condicion + " ORDER BY NOMBRE, DESCRIPCION",
                                          p);
        // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            r.append(
                {rs.texto("NOMBRE"), rs.texto("DESCRIPCION"), rs.Fields("VR"), rs.Fields("Vr2")});
        }
        return r;
    }
    // Gives one entry per row, with repeated names kept, so comparing the list also checks the
    // number of rows.
    static QStringList nombres()
    {
        QStringList r;
        for (const Fila &f : filas()) {
            r << f.nombre;
        }
        return r;
    }

    // GoogleTest builds a new fixture for each case, so nothing this object holds passes from one
    // case to the next.
    DAO_XX0100 dao;
};

// ---- The whole table for the central server ----

// The outbox as "service table function destination" and, for a data row, its first three
// values.
QStringList colaXX0100()
{
    return colaServidor(FormatoCola::porEspacios(3));
}

TEST_F(DAO_XX0100Test, LaTablaEnteraViajaConLosValoresQueQuedaronGuardados)
{
    fila("Direccion", "CALLE 1");
    fila("Impuesto1", "IVA", "19");
    Transaccion t(ConexionBD());
    // Changed inside the transaction and before the announcement: the queue must carry CALLE 2,
    // not the CALLE 1 that was there when the transaction began.
    dao.setVariable("Direccion", "CALLE 2");

    ASSERT_TRUE(dao.anunciarTabla());
    ASSERT_TRUE(t.commit());

    QStringList cola = colaXX0100();
    ASSERT_EQ(cola.size(), 3);
    // Three entries are one "E" without values plus one "A" per row. The "E" must come first, so
    // it is taken off before sorting; the order of the rows among themselves is left open.
    EXPECT_EQ(cola.takeFirst(), "1 26 E 000000000000000");
    cola.sort();
    EXPECT_THAT(cola, ElementsAre("2 26 A 000000000000000 Direccion|CALLE 2| ",
                                  "2 26 A 000000000000000 Impuesto1|IVA|19"));
}

TEST_F(DAO_XX0100Test, UnAvisoRechazadoDejaLaTablaComoEstaba)
{
    fila("Direccion", "CALLE 1");
    // With announcements for this table refused, anunciarTabla has to return false, and the commit
    // after it must fail too, which also undoes the setVariable made in the same transaction.
    rechazarAvisos(DAO_Comunicaciones::XX0100);
    dialogos->expectMessage(Kind::Plain);
    {
        // The inner block ends the transaction's life before the table is read again below.
        Transaccion t(ConexionBD());
        dao.setVariable("Direccion", "CALLE 2");

        EXPECT_FALSE(dao.anunciarTabla());
        EXPECT_FALSE(t.commit());
    }

    reparaLasTablas();
    EXPECT_THAT(nombres(), ElementsAre("Direccion"));
    EXPECT_EQ(dao.getVariable("Direccion"), "CALLE 1");
    EXPECT_TRUE(colaXX0100().isEmpty());
    // Nothing left pending means the message expected above was really shown.
    EXPECT_EQ(dialogos->pending(), 0);
}

// ---- Generic reads and writes ----

TEST_F(DAO_XX0100Test, LasClavesSeEncuentranSinDistinguirMayusculasYLosValoresFaltantesSonVacios)
{
    fila("Nombre Establecimiento", "D'Angelo's", "x", 7.5, true);

    EXPECT_EQ(dao.getVariable("nombre establecimiento"), QStringLiteral("D'Angelo's"));
    EXPECT_EQ(dao.ObtenerVariable("NOMBRE ESTABLECIMIENTO"), QStringLiteral("D'Angelo's"));
    // An empty second argument leaves the description out of the search: the row is found although
    // its description is D'Angelo's.
    EXPECT_EQ(dao.getValor("Nombre Establecimiento", ""), QStringLiteral("x"));
    // A second argument that isn't empty is compared with the description, ignoring outer blanks
    // and case. The apostrophe also has to survive the trip into the query.
    EXPECT_EQ(dao.getVr2("Nombre Establecimiento", "  d'angelo's "), 7.5);
    EXPECT_TRUE(dao.EsVisible("Nombre Establecimiento"));

    // A missing key gives an empty text, zero or false, not an error, so the result alone doesn't
    // tell a missing row from an empty one.
    EXPECT_EQ(dao.getVariable("Nadie"), QString());
    EXPECT_EQ(dao.ObtenerVariable("Nadie"), QString());
    EXPECT_EQ(dao.getValor("Nadie", ""), QString());
    EXPECT_EQ(dao.getVr2("Nadie", ""), 0.0);
    EXPECT_FALSE(dao.EsVisible("Nadie"));
}

TEST_F(DAO_XX0100Test, Vr2NuloSeLeeComoCero)
{
    ConexionBD().comando(
        "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, Vr2) VALUES ('Servicio', '10', NULL)");

    EXPECT_EQ(dao.getVr2("Servicio", ""), 0.0);
}

TEST_F(DAO_XX0100Test, SetVariableSimpleCreaLaFilaUnaVezYLuegoLaActualiza)
{
    dao.setVariable("Servicio", "10");

    ASSERT_EQ(filas().size(), 1);
    EXPECT_EQ(filas().at(0).nombre, QStringLiteral("Servicio"));
    EXPECT_EQ(filas().at(0).descripcion, QStringLiteral("10"));

    // The lower-case key must find the existing row. Only the description changes; the name keeps
    // the spelling it was created with.
    dao.setVariable("servicio", "12");

    const QList<Fila> despues = filas();
    ASSERT_EQ(despues.size(), 1);
    EXPECT_EQ(despues.at(0).nombre, QStringLiteral("Servicio"));
    EXPECT_EQ(despues.at(0).descripcion, QStringLiteral("12"));
    // This short form stores a single blank in VR and zero in Vr2.
    EXPECT_EQ(despues.at(0).vr.toString(), QStringLiteral(" "));
    EXPECT_EQ(despues.at(0).vr2.toDouble(), 0.0);
}

TEST_F(DAO_XX0100Test, SetVariableConVr2TocaSoloLaFilaDeEsaCombinacion)
{
    fila("DtoCD CAFE", "2", "8**10", 5);
    fila("DtoCD CAFE", "3", "8**10", 5);

    // The first call finds the row for "2" and moves Vr2 from 5 to 15. The second finds no row for
    // "4" and inserts one, and the row for "3" keeps its 5.
    dao.setVariable("DtoCD CAFE", "2", "8**10", 15);
    dao.setVariable("DtoCD CAFE", "4", "9**11", 20);

    const QList<Fila> r = filas();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.at(0).descripcion, QStringLiteral("2"));
    EXPECT_EQ(r.at(0).vr2.toDouble(), 15.0);
    EXPECT_EQ(r.at(1).descripcion, QStringLiteral("3"));
    EXPECT_EQ(r.at(1).vr2.toDouble(), 5.0);
    EXPECT_EQ(r.at(2).descripcion, QStringLiteral("4"));
    EXPECT_EQ(r.at(2).vr.toString(), QStringLiteral("9**11"));
    EXPECT_EQ(r.at(2).vr2.toDouble(), 20.0);
}

TEST_F(DAO_XX0100Test, SetVariableConValor2CambiaElVrDeLaFilaDeEseValor)
{
    fila("DtoCC CAFE", "BEBIDAS", "No Aplica", 3);

    // Name and description together pick the row: BEBIDAS is updated, while POSTRES has no row yet
    // and is inserted.
    dao.setVariable("DtoCC CAFE", "BEBIDAS", "Aplica");
    dao.setVariable("DtoCC CAFE", "POSTRES", "Aplica");

    const QList<Fila> r = filas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0).vr.toString(), QStringLiteral("Aplica"));
    // The row started with 3. This form takes no Vr2 and sets it to zero, so a caller that needs
    // the old number has to use the four-argument form.
    EXPECT_EQ(r.at(0).vr2.toDouble(), 0.0);
    EXPECT_EQ(r.at(1).descripcion, QStringLiteral("POSTRES"));
}

TEST_F(DAO_XX0100Test, UnaActualizacionFallidaNoInsertaNada)
{
    // PostgreSQL needs a separate function for a trigger to call. SQLite writes the body inside
    // the trigger, so there a harmless SELECT takes this step's place.
    ConexionBD().execRaw(base->esPostgres()
                             ? "CREATE FUNCTION no_xx() RETURNS trigger AS $$ BEGIN RAISE "
                               "EXCEPTION 'bloqueado'; END $$ LANGUAGE plpgsql"
                             : "SELECT 1");
    ConexionBD().execRaw(
        base->esPostgres()
            ? "CREATE TRIGGER no_update BEFORE UPDATE ON XX0100 FOR EACH ROW EXECUTE FUNCTION "
              "no_xx()"
            : "CREATE TRIGGER no_update BEFORE UPDATE ON XX0100 BEGIN SELECT RAISE(ABORT, "
              "'bloqueado'); END");
    // The trigger fires only on UPDATE, so this insert still works.
    fila("Servicio", "10");
    dialogos->expectMessage(Kind::Plain);

    // The failed update must not be taken for one that matched no rows. If it were, the insert
    // meant for new keys would add a second Servicio row.
    dao.setVariable("Servicio", "12");

    const QList<Fila> r = filas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.at(0).descripcion, QStringLiteral("10"));
}

TEST_F(DAO_XX0100Test, UnValorLargoOcupaFilasDeCincuentaYSeLeeIgual)
{
    // 120 characters, which have to be split as 50 + 50 + 20 under the key followed by 1, 2 and 3.
    const QString texto = QString("0123456789").repeated(12);
    fila("Pie de Factura Extra", "otra clave");
    fila("Pie de Factura Extra 1", "otra clave numerada");

    ASSERT_TRUE(dao.setLongVariable("Pie de Factura", texto));

    // In LIKE the underscore stands for exactly one character, so this finds the pieces numbered 1
    // to 9 and leaves out the "Extra" keys.
    const QList<Fila> piezas = filas("NOMBRE LIKE 'Pie de Factura _'");
    ASSERT_EQ(piezas.size(), 3);
    EXPECT_EQ(piezas.at(0).nombre, QStringLiteral("Pie de Factura 1"));
    EXPECT_EQ(piezas.at(0).descripcion.size(), 50);
    EXPECT_EQ(piezas.at(1).nombre, QStringLiteral("Pie de Factura 2"));
    EXPECT_EQ(piezas.at(1).descripcion.size(), 50);
    EXPECT_EQ(piezas.at(2).nombre, QStringLiteral("Pie de Factura 3"));
    EXPECT_EQ(piezas.at(2).descripcion.size(), 20);
    EXPECT_EQ(dao.getLongVariable("pie de factura"), texto);
    // Keys that only begin the same are neither read nor replaced.
    EXPECT_EQ(dao.getLongVariable("Pie de Factura Extra"), QStringLiteral("otra clave numerada"));
    EXPECT_EQ(filas("NOMBRE LIKE 'Pie de Factura Extra%'").size(), 2);

    // Storing an empty text removes the old pieces and writes none, and still counts as success.
    ASSERT_TRUE(dao.setLongVariable("Pie de Factura", ""));

    EXPECT_EQ(filas("NOMBRE LIKE 'Pie de Factura _'").size(), 0);
    EXPECT_EQ(dao.getLongVariable("Pie de Factura"), QString());
    EXPECT_EQ(filas("NOMBRE LIKE 'Pie de Factura Extra%'").size(), 2);
}

TEST_F(DAO_XX0100Test, DocePiezasSeLeenEnOrdenNumerico)
{
    QString esperado;
    // Inserted from 12 down to 1, so insertion order gives the wrong text. Sorting the names as
    // text would fail as well, since "10" comes before "2".
    for (int n = 12; n >= 1; --n) {
        fila(QString("Encabezado de Factura %1").arg(n), QString("[%1]").arg(n));
    }
    for (int n = 1; n <= 12; ++n) {
        esperado += QString("[%1]").arg(n);
    }

    EXPECT_EQ(dao.getLongVariable("Encabezado de Factura"), esperado);
}

TEST_F(DAO_XX0100Test, GuionBajoYPorcientoEnUnaClaveNoSonComodines)
{
    // Used as an unescaped LIKE pattern, "Nota_A 1" would also match "NotaXA 1", and "100% 1"
    // would match "100%X 1". Reads would then mix in foreign text.
    fila("Nota_A 1", "propia");
    fila("NotaXA 1", "ajena");
    fila("100%X 1", "ajena");

    // Writing replaces the old pieces of the key, so a percent sign taken as a wildcard here would
    // delete the row of "100%X".
    ASSERT_TRUE(dao.setLongVariable("100%", "nuevo"));

    EXPECT_EQ(dao.getLongVariable("Nota_A"), QStringLiteral("propia"));
    EXPECT_EQ(dao.getLongVariable("100%"), QStringLiteral("nuevo"));
    EXPECT_EQ(dao.getLongVariable("100%X"), QStringLiteral("ajena"));
    EXPECT_EQ(filas("NOMBRE = ?", {QStringLiteral("100%X 1")}).size(), 1);
}

TEST_F(DAO_XX0100Test, SetVisibleSoloCambiaFilasExistentes)
{
    fila("Hora Feliz Aplica A", "Bebidas");

    dao.SetVisible("hora feliz aplica a", true);
    // An unknown name is ignored without creating a row, unlike setVariable.
    dao.SetVisible("Nadie", true);

    EXPECT_TRUE(dao.EsVisible("Hora Feliz Aplica A"));
    EXPECT_EQ(filas().size(), 1);
}

TEST_F(DAO_XX0100Test, GuardarVariableIICambiaElVrDeLaFilaExistente)
{
    fila("Direccion Wamp", "C:\\wamp", " ");
    // The apostrophe and the question mark would upset a statement built by pasting text, one as
    // the end of a literal and the other as a parameter mark.
    fila("Ruta D'Angelo ?", "x", " ");

    EXPECT_TRUE(dao.GuardarVariableII("Direccion Wamp", "\\bin\\wampmanager.exe"));
    EXPECT_TRUE(dao.GuardarVariableII("Ruta D'Angelo ?", "it's"));
    // Returns false when no row has the name and inserts nothing, so the table still has two rows
    // at the end.
    EXPECT_FALSE(dao.GuardarVariableII("Nadie", "x"));

    EXPECT_EQ(dao.getValor("Direccion Wamp", ""), QStringLiteral("\\bin\\wampmanager.exe"));
    EXPECT_EQ(dao.getValor("Ruta D'Angelo ?", ""), QStringLiteral("it's"));
    EXPECT_EQ(filas().size(), 2);
}

// ---- Lists and special rows ----

TEST_F(DAO_XX0100Test, LasListasDeInventarioVanEnOrdenNumerico)
{
    // Both insertion order and text order would put Inventario10 first; the number after the
    // prefix has to decide.
    fila("Inventario10", "BAR");
    fila("Inventario2", "COCINA");

    EXPECT_THAT(dao.getListaCategoriaInventario(), ElementsAre("COCINA", "BAR"));
    EXPECT_THAT(dao.lista_categoria_inv(), ElementsAre("COCINA", "BAR"));
    Recordset rs = dao.getListaCategoriaInventarioRs();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Descripcion"), QStringLiteral("COCINA"));

    dao.LimpiarTipoInventarios();

    // With no rows the list holds one empty string instead of being empty. The unit, happy hour
    // and agreement lists below do the same, so a size of 1 doesn't prove there is data.
    EXPECT_THAT(dao.getListaCategoriaInventario(), ElementsAre(""));
}

TEST_F(DAO_XX0100Test, RegistrarUnidadEscribeLaUnidadYSuConversion)
{
    EXPECT_THAT(dao.lista_unidades(), ElementsAre(""));

    // One call writes to two places, with both names turned to upper case: a "Medida Insumos
    // Recetas" row whose VR is MiR, and a conversion of 750 CC for BOTELLA.
    EXPECT_TRUE(dao.registrar_unidad("botella", 750, "cc"));

    EXPECT_THAT(dao.lista_unidades(), ElementsAre("BOTELLA"));
    EXPECT_EQ(dao.getValor("Medida Insumos Recetas", "BOTELLA"), QStringLiteral("MiR"));
    // Naming a unit gives its conversions as plain MEDIDA and CANTIDAD rows; with an empty unit
    // the same method gives a cross table.
    Recordset rs = dao.TablaMedidas("", "BOTELLA");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("MEDIDA"), QStringLiteral("CC"));
    EXPECT_EQ(rs.numero("CANTIDAD"), 750.0);
    EXPECT_THAT(dao.ListaMedidaInsumosReceta("CC"), ElementsAre("BOTELLA"));
    EXPECT_THAT(dao.ListaMedidaInsumosReceta("GRAMOS"), ElementsAre(""));
}

TEST_F(DAO_XX0100Test, TablaMedidasCruzaUnidadesPorMedida)
{
    for (const auto &[unidad, cantidad, medida, tipo] :
         {std::tuple{"BOTELLA", 750.0, "CC", "LIQUIDO"}, std::tuple{"COPA", 150.0, "CC", "LIQUIDO"},
          std::tuple{"LIBRA", 500.0, "GRAMOS", "SOLIDO"}}) {
        // Written directly because the case needs a Tipo, which registrar_unidad doesn't take as
        // an argument.
        ConexionBD().comando("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida, Tipo) "
                             "VALUES (0, ?, ?, ?, ?)",
                             {unidad, cantidad, medida, tipo});
    }

    // One row per unit and one column per measure after the first: BOTELLA has 750 under CC and
    // nothing under GRAMOS.
    Recordset todas = dao.TablaMedidas("", "");
    Recordset liquidos = dao.TablaMedidas("LIQUIDO", "");

    ASSERT_EQ(todas.FieldCount(), 3);
    EXPECT_EQ(todas.FieldName(0), QStringLiteral("CONVENRSION"));
    EXPECT_EQ(todas.FieldName(1), QStringLiteral("CC"));
    EXPECT_EQ(todas.FieldName(2), QStringLiteral("GRAMOS"));
    ASSERT_EQ(todas.RecordCount(), 3);
    EXPECT_EQ(todas.value(0, 0).toString(), QStringLiteral("BOTELLA"));
    EXPECT_EQ(todas.value(0, 1).toString(), QStringLiteral("750"));
    EXPECT_EQ(todas.value(0, 2).toString(), QString());
    // Filtering by LIQUIDO drops LIBRA, and with it the GRAMOS column, as no remaining unit uses
    // that measure. Row 1 is then COPA with 150.
    ASSERT_EQ(liquidos.RecordCount(), 2);
    EXPECT_EQ(liquidos.FieldCount(), 2);
    EXPECT_EQ(liquidos.value(1, 1).toString(), QStringLiteral("150"));
}

TEST_F(DAO_XX0100Test, TiposDeImpuestoAgrupadosYOrdenados)
{
    fila("Impuesto2", "IVA", "19");
    fila("Impuesto1", "Ninguno", "0");
    // The repeated row must appear once in the result, so the four rows seeded give three.
    fila("Impuesto1", "Ninguno", "0");
    fila("Impuestos Varios", "otra cosa", "1");

    Recordset rs = dao.lista_Tipos_Impuesto();

    ASSERT_TRUE(rs.ok());
    QStringList vistos;
    for (; !rs.eof(); rs.MoveNext()) {
        vistos << rs.texto("Nombre") + "=" + rs.texto("descripcion") + "/" + rs.texto("Vr");
    }
    EXPECT_THAT(vistos, ElementsAre("Impuesto1=Ninguno/0", "Impuesto2=IVA/19",
                                    "Impuestos Varios=otra cosa/1"));
}

TEST_F(DAO_XX0100Test, CambiarRegimenSoloComunExactoPoneElImpuesto)
{
    ConexionBD().comando(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, ImpX) VALUES ('1001', 'TINTO', 0)");

    dao.CambiarRegimen("Comun");
    EXPECT_EQ(ConexionBD().Query("SELECT ImpX, Actualiza FROM PRODUCTOS").entero("ImpX"), 1);

    // Unlike the setting keys, this value is compared with its case: "comun" counts as another
    // regime and puts ImpX back to 0.
    dao.CambiarRegimen("comun");
    Recordset rs = ConexionBD().Query("SELECT ImpX, Actualiza FROM PRODUCTOS");
    EXPECT_EQ(rs.entero("ImpX"), 0);
    EXPECT_EQ(rs.texto("Actualiza"), QStringLiteral("X"));
}

TEST_F(DAO_XX0100Test, SinFilasDePrecioLosNombresSonLosDeSiempre)
{
    // The list has six places even with an empty table: five default names and an empty last one.
    EXPECT_THAT(dao.getListaPrecios(),
                ElementsAre("Precio Base", "Precio 1", "Precio 2", "Precio 3", "Precio 4", ""));
}

TEST_F(DAO_XX0100Test, CadaNombreDePrecioVaEnElLugarDeSuNumero)
{
    // Written out of order, one with an empty name, one beyond the sixth place and one that is
    // no price list at all.
    fila("Precio4", "DOMICILIO");
    fila("Precio2", "");
    fila("Precio0", "CARTA");
    fila("Precio1", "MAYORISTA");
    fila("Precio3", "EVENTOS");
    fila("Precio9", "SOBRANTE");
    fila("Precio Especial", "NO ES LISTA");

    // The number after "Precio" is the position, so Precio0 fills the first place. The empty
    // Precio2 falls back to its default name, Precio9 has no place, and "Precio Especial" has no
    // number.
    EXPECT_THAT(dao.getListaPrecios(),
                ElementsAre("CARTA", "MAYORISTA", "Precio 2", "EVENTOS", "DOMICILIO", ""));
}

TEST_F(DAO_XX0100Test, CortesiasPorDefectoYLimpieza)
{
    EXPECT_THAT(dao.getConceptosCortesias(),
                ElementsAre("Cortesia", "Consumo Administrativo", "Consumo Empleados"));

    fila("Cortesia1", "GERENCIA");
    // A single stored concept replaces all three defaults; it is not added to them.
    EXPECT_THAT(dao.getConceptosCortesias(), ElementsAre("GERENCIA"));

    dao.LimpiarConceptosCortesias();
    EXPECT_EQ(filas().size(), 0);
}

TEST_F(DAO_XX0100Test, MediosDePagoEnOrdenNumericoDeCodigo)
{
    // The code is text in VR. Sorted as text, "10" would come before "2", but the expected order
    // is 1, 2, 10. Bono is the one not visible, so it drops out when only visible ones are asked
    // for.
    fila("Medios de Pago Tarjeta", "Visa", "10", 0, true);
    fila("Medios de Pago Tarjeta", "Bono", "2", 5, false);
    fila("Medios de Pago Efectivo", "Efectivo", "1", 0, true);

    QStringList todos;
    for (const MedioPago &m : dao.getMediosPago(false, QStringLiteral("MAESTRO"))) {
        todos << m.Vr + ":" + m.descripcion;
    }
    QStringList visibles;
    for (const MedioPago &m : dao.getMediosPago(true)) {
        visibles << m.Vr + ":" + m.descripcion;
    }

    EXPECT_THAT(todos, ElementsAre("1:Efectivo", "2:Bono", "10:Visa"));
    EXPECT_THAT(visibles, ElementsAre("1:Efectivo", "10:Visa"));
    EXPECT_EQ(dao.getMediosPago(false).at(1).Vr2, 5.0);
}

TEST_F(DAO_XX0100Test, SinMediosDePagoUnRegistroVacio)
{
    const QList<MedioPago> medios = dao.getMediosPago(true);

    // Without rows there is still one record with empty fields, so a caller has to look at the
    // contents and not at the size.
    ASSERT_EQ(medios.size(), 1);
    EXPECT_EQ(medios.at(0).descripcion, QString());
}

TEST_F(DAO_XX0100Test, SetMedioPagoTarjetaEscribeSoloLaTarjetaDeEseCodigo)
{
    // Both rows share name and description, so only the code in VR can tell them apart.
    fila("Medios de Pago Tarjeta", "Ninguno", "2");
    fila("Medios de Pago Tarjeta", "Ninguno", "3");
    MedioPago m;
    m.Vr = "3";
    m.descripcion = "Nequi";
    m.visible = true;
    m.Vr2 = 2.5;
    m.Usuario = "CLIENTE, ";
    m.acceso = "X";

    dao.setMedioPagoTarjeta(m);
    // No card has code 7. The call must not create one, which is why two records are still
    // expected.
    m.Vr = "7";
    dao.setMedioPagoTarjeta(m);

    const QList<MedioPago> medios = dao.getMediosPago(false);
    ASSERT_EQ(medios.size(), 2);
    EXPECT_EQ(medios.at(0).descripcion, QStringLiteral("Ninguno"));
    EXPECT_EQ(medios.at(1).descripcion, QStringLiteral("Nequi"));
    EXPECT_TRUE(medios.at(1).visible);
    EXPECT_EQ(medios.at(1).Vr2, 2.5);
    EXPECT_EQ(medios.at(1).Usuario, QStringLiteral("CLIENTE, "));
    EXPECT_EQ(medios.at(1).acceso, QStringLiteral("X"));
}

TEST_F(DAO_XX0100Test, ReiniciarImpresorasDaUnaFilaPorAreaDeMasDeDosLetras)
{
    int codigo = 1000;
    // COCINA is repeated and must give one row; PT has only two letters and must give none.
    for (const char *area : {"COCINA", "BAR", "PT", "COCINA"}) {
        ++codigo;
        ConexionBD().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES (?, ?, ?)",
            {QString::number(codigo), QString("P%1").arg(codigo), area});
    }
    fila("IMPRIME VIEJA", "Caja", "Ninguna");
    impresoras({"EPSON-TM20", "PDF"});
    EXPECT_FALSE(dao.listaImpresorasVacia());

    // The old VIEJA row has to disappear, and each area gets EPSON-TM20, the first name in the
    // list, in both description and VR.
    dao.reiniciarImpresoras();

    Recordset rs = dao.RsListaImpresoras();
    QStringList vistas;
    for (; !rs.eof(); rs.MoveNext()) {
        vistas << rs.texto("NOM") + "=" + rs.texto("DESCRIPCION") + "/" + rs.texto("VR");
    }
    vistas.sort();
    EXPECT_THAT(vistas, ElementsAre("BAR=EPSON-TM20/EPSON-TM20", "COCINA=EPSON-TM20/EPSON-TM20"));
}

TEST_F(DAO_XX0100Test, SinImpresoraInstaladaReiniciarNoBorraNada)
{
    ConexionBD().comando(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('1', 'A', 'COCINA')");
    fila("IMPRIME COCINA", "Caja", "Ninguna");
    // The check for a printer has to come before the delete. In the other order the COCINA row
    // would be lost with nothing to replace it.
    impresoras({});

    dao.reiniciarImpresoras();

    const QList<Fila> r = filas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.at(0).descripcion, QStringLiteral("Caja"));
}

TEST_F(DAO_XX0100Test, PuertoYReferenciaDeLaBascula)
{
    EXPECT_EQ(dao.getPuertoBascula(), 1);
    // A text that isn't a number reads back as port 1, the same as when nothing has been stored.
    dao.setPuertoBascula(QStringLiteral("COM3"));
    EXPECT_EQ(dao.getPuertoBascula(), 1);
    dao.setPuertoBascula(3);
    EXPECT_EQ(dao.getPuertoBascula(), 3);
    EXPECT_EQ(dao.getVariable("Puerto Bascula"), QStringLiteral("3"));

    dao.setReferenciaBascula("Dibal");
    EXPECT_EQ(dao.getReferenciaBascula(), QStringLiteral("Dibal"));
    // Two writes of the port share one row; the second row is the reference.
    EXPECT_EQ(filas().size(), 2);
}

// ---- Discount and blocking rows ----

TEST_F(DAO_XX0100Test, CategoriasDeHoraFelizSinPrefijo)
{
    EXPECT_THAT(dao.getCategoriasHoraFeliz(), ElementsAre(""));
    fila("HFC BEBIDAS", "Aplica");
    fila("HFC POSTRES", "Aplica");
    fila("Hora Feliz Dia 6", "18**20", "15");

    QStringList categorias = dao.getCategoriasHoraFeliz();
    categorias.sort();
    EXPECT_THAT(categorias, ElementsAre("BEBIDAS", "POSTRES"));

    // Each method clears its own kind of row, the HFC categories here and the day rows next, so
    // both are needed to empty the table.
    dao.LimpiarHoraFelizCategoria();
    dao.LimpiarHoraFelizDia();
    EXPECT_EQ(filas().size(), 0);
}

TEST_F(DAO_XX0100Test, NombresDeConveniosDistintosYOrdenados)
{
    cfg().FechaTrabajoTexto = "2024-03-05"; // a Tuesday: weekday 3
    // In DtoCD rows the description is the weekday, counted from Sunday as 1; in DtoCC rows it is
    // a category.
    fila("DtoCD CAFETERIA", "3", "8**10", 10);
    fila("DtoCD CAFETERIA", "4", "8**10", 10);
    fila("DtoCD BANCO", "5", "8**10", 10);
    fila("DtoCC ALMUERZOS", "PLATOS", "Aplica");
    fila("DtoCC CAFETERIA", "BEBIDAS", "Aplica");

    // With false, both kinds of row count and CAFETERIA, present in three, is named once. With
    // true, only a DtoCD row for the working date's weekday counts, which leaves CAFETERIA through
    // its "3".
    EXPECT_THAT(dao.getDtoConvenioNombres(false), ElementsAre("ALMUERZOS", "BANCO", "CAFETERIA"));
    EXPECT_THAT(dao.getDtoConvenioNombres(true), ElementsAre("CAFETERIA"));

    cfg().FechaTrabajoTexto = "2024-03-08"; // Friday: weekday 6
    EXPECT_THAT(dao.getDtoConvenioNombres(true), ElementsAre(""));
}

TEST_F(DAO_XX0100Test, UnConvenioSeTocaPorSuNombreExacto)
{
    fila("DtoCD CAFE", "2", "8**10", 10);
    fila("DtoCC CAFE", "BEBIDAS", "Aplica");
    // CAFE is the beginning of CAFETERIA, so a search by prefix would mix the two agreements, and
    // deleting one would take the other with it.
    fila("DtoCD CAFETERIA", "2", "8**10", 20);
    fila("DtoCC CAFETERIA", "POSTRES ", "Aplica");

    EXPECT_THAT(dao.getCategoriasDtoConvenio("CAFE"), ElementsAre("BEBIDAS"));
    EXPECT_THAT(dao.getCategoriasDtoConvenio("CAFETERIA"), ElementsAre("POSTRES"));

    // The name is matched without outer blanks or case, and both the DtoCD and the DtoCC rows of
    // CAFE go.
    dao.EliminarDtoConvenio("  cafe ");

    EXPECT_THAT(nombres(), ElementsAre("DtoCC CAFETERIA", "DtoCD CAFETERIA"));
    EXPECT_THAT(dao.getCategoriasDtoConvenio("CAFE"), ElementsAre(""));
}

TEST_F(DAO_XX0100Test, LasHorasDeBloqueoAntesDeLasCincoCuentanDesdeVeinticuatro)
{
    struct Caso {
        const char *descripcion;
        const char *inicio;
        const char *fin;
    };
    // Hours below 5 get 24 added so that a block running past midnight ends after it starts: 22**2
    // becomes 22 to 26. Hour 5 is the first left as it is. A text without a separator gives only a
    // start, 3 + 24 = 27, and an empty end.
    const Caso casos[] = {
        {"22**2", "22", "26"}, {"0**4", "24", "28"}, {"5**23", "5", "23"}, {"3", "27", ""}};
    for (const Caso &c : casos) {
        // The text after "BLQ " comes back as the category, so using the hours there as well lets
        // each result be matched to its case whatever the order of the list.
        fila(QString("BLQ ") + c.descripcion, c.descripcion);
    }

    const QList<BloqueoCategoria> bloqueos = dao.getBloqueoCategorias();

    ASSERT_EQ(bloqueos.size(), 4);
    for (const Caso &c : casos) {
        const auto it =
            std::find_if(bloqueos.begin(), bloqueos.end(), [&](const BloqueoCategoria &b) {
                return b.categoria == QString(c.descripcion);
            });
        // Has to stop the case here, because the lines below dereference the iterator.
        ASSERT_NE(it, bloqueos.end()) << c.descripcion;
        EXPECT_EQ(it->horaInicio, QString(c.inicio)) << c.descripcion;
        EXPECT_EQ(it->horaFin, QString(c.fin)) << c.descripcion;
    }

    dao.LimpiarBloqueoCategoria();
    ASSERT_EQ(dao.getBloqueoCategorias().size(), 1);
    EXPECT_EQ(dao.getBloqueoCategorias().at(0).categoria, QString());
}

} // namespace
