// The count window's save registers the whole list together; registering the supplies one after
// the other must leave exactly the same database: every row of every table, ids and outbox rows
// ("E" and "A") in their order included.
#include "recipes/RegistroConteo.h"

#include "PruebaRecetas.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace {

using Volcado = QMap<QString, QStringList>;

struct CasoConteo {
    const char *nombre;
    bool registroCompleto; // "Registro Completo Inventario"
    // ARROZ twice in the grid, counted 8 and 9: not registered together but one by one.
    bool arrozDosVeces;
};

class ConteoEnBloqueTest : public PruebaRecetas, public ::testing::WithParamInterface<CasoConteo> {
protected:
    // Working day 2024-03-15, counts dated 2024-03-14.
    static void sembrar()
    {
        clsConnAdmin &db = ConexionBD();
        ASSERT_EQ(
            db.comando(
                "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, UInvF, "
                "UInvC, Costo) VALUES "
                // Counted 10 on the 10th, bought 4 and sold 1.5 since: balance 12.5.
                "('20010001', 'HARINA', 1, 'Kilo', 1, '20010001', '2024-03-10', 10, 900), "
                // Its pack of 12, a presentation: registered once.
                "('20010011', 'HARINA X 12', 1, 'Paca', 12, '20010001', '2024-03-10', 1, 0), "
                // Never counted: the movements of the clock's year, 4.
                "('20010002', 'SAL', 1, 'Kilo', 1, '20010002', '2001-01-01', 0, 0), "
                // Counted 6 for the 14th with a shortage of 1 that day, and 5 on the 1st.
                "('20010003', 'AZUCAR', 2, 'Kilo', 1, '20010003', '2024-03-14', 6, 0), "
                // A name in lower case and no unit, no content and no parent: stored again as
                // the registration loads it, the second registration's rows in upper case.
                "('20010004', 'aceite de oliva', 1, NULL, NULL, '', '2024-03-01', 3, 0), "
                // A count dated after the day of this count stands as the previous one.
                "('20010005', 'CAFE', 1, 'Kilo', 1, '20010005', '2024-03-20', 3, 0), "
                // Two counts on the day: the older one is the previous count of both
                // registrations.
                "('20010006', 'LECHE', 1, 'Litro', 1, '20010006', '2024-03-14', 5, 0), "
                // Counted exactly at its balance: no difference.
                "('20010007', 'ARROZ', 1, 'Kilo', 1, '20010007', '2024-03-10', 8, 0), "
                // A short code has no row in the balances: its count is its balance.
                "('9001', 'HIELO', 1, 'Bolsa', 1, '9001', '2024-03-10', 2, 0), "
                // Not counted now but already counted for the day.
                "('20010008', 'CAL', 1, 'Kilo', 1, '20010008', '2024-03-14', 1, 0)"),
            10);
        ASSERT_EQ(
            db.comando(
                "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Usuario, Hora, "
                "Control) VALUES "
                "('20010001', 'HARINA', 'Registro Inventario', '2024-03-10', 10, 'X', '08:00:00', "
                "'1'), "
                "('20010001', 'HARINA', 'Compra', '2024-03-11', 4, 'X', '09:00:00', '1'), "
                "('20010001', 'HARINA', 'Producto Vendido', '2024-03-12', -1.5, 'X', '10:00:00', "
                "'1'), "
                "('20010002', 'SAL', 'Compra', '2024-03-11', 4, 'X', '09:00:00', '1'), "
                "('20010002', 'SAL', 'Compra', '2023-12-30', 7, 'X', '09:00:00', '1'), "
                "('20010003', 'AZUCAR', 'Registro Inventario', '2024-03-01', 5, 'X', '08:00:00', "
                "'2'), "
                "('20010003', 'AZUCAR', 'Compra', '2024-03-05', 2, 'X', '08:00:00', '2'), "
                "('20010003', 'AZUCAR', 'Registro Inventario', '2024-03-14', 6, 'X', "
                "'08:00:00', '2'), "
                "('20010003', 'AZUCAR', 'Faltante', '2024-03-14', 1, 'X', '08:00:00', '2'), "
                "('20010004', 'aceite de oliva', 'Registro Inventario', '2024-03-01', 3, 'X', "
                "'08:00:00', '1'), "
                "('20010004', 'aceite de oliva', 'Compra', '2024-03-14', 0.1, 'X', '08:00:00', "
                "'1'), "
                "('20010004', 'aceite de oliva', 'Compra', '2024-03-14', 0.2, 'X', '08:00:00', "
                "'1'), "
                "('20010005', 'CAFE', 'Registro Inventario', '2024-03-20', 3, 'X', '08:00:00', "
                "'1'), "
                "('20010005', 'CAFE', 'Compra', '2024-03-12', 9, 'X', '08:00:00', '1'), "
                "('20010006', 'LECHE', 'Registro Inventario', '2024-03-14', 4, 'X', '07:00:00', "
                "'1'), "
                "('20010006', 'LECHE', 'Compra', '2024-03-14', 2, 'X', '07:30:00', '1'), "
                "('20010006', 'LECHE', 'Registro Inventario', '2024-03-14', 5, 'X', '08:00:00', "
                "'1'), "
                "('20010006', 'LECHE', 'Sobrante', '2024-03-14', 1, 'X', '08:00:00', '1'), "
                "('20010007', 'ARROZ', 'Registro Inventario', '2024-03-10', 8, 'X', '08:00:00', "
                "'1'), "
                "('9001', 'HIELO', 'Compra', '2024-03-12', 6, 'X', '08:00:00', '1'), "
                "('20010008', 'CAL', 'Registro Inventario', '2024-03-14', 1, 'X', '08:00:00', "
                "'1')"),
            21);
        ASSERT_EQ(db.comando("INSERT INTO PREPARACIONES (Codigo) VALUES ('20010003')"), 1);
    }

    static QList<RegistroConteo::Fila> filas()
    {
        return {{"20010011", "HARINA X 12", "20010001", "2", ""},
                {"20010001", "HARINA", "20010001", "7", ""},
                {"20010002", "SAL", "20010002", "", ""},
                {"20010003", "AZUCAR", "20010003", "9,5", "2024-03-14"},
                {"20010004", "aceite de oliva", "20010004", "3,3", ""},
                {"20010005", "CAFE", "20010005", "1", ""},
                {"20010006", "LECHE", "20010006", "6", ""},
                {"20010007", "ARROZ", "20010007", "8", ""},
                {"9001", "HIELO", "9001", "1", ""},
                {"20010008", "CAL", "20010008", "", "2024-03-14"}};
    }

    // Every row of every table, each as its values in the fixed text form.
    static Volcado volcar()
    {
        clsConnAdmin &db = ConexionBD();
        Recordset tablas = db.Query(
            db.isPostgres()
                ? QStringLiteral("SELECT table_name AS nombre FROM information_schema.tables "
                                 "WHERE table_schema = current_schema() AND table_type = 'BASE "
                                 "TABLE'")
                : QStringLiteral("SELECT name AS nombre FROM sqlite_master WHERE type = 'table'"));
        EXPECT_TRUE(tablas.ok()) << tablas.errorText().toStdString();
        Volcado v;
        for (; tablas.ok() && !tablas.eof(); tablas.MoveNext()) {
            const QString tabla = tablas.texto(QStringLiteral("nombre"));
            Recordset rs = db.Query(QStringLiteral("SELECT * FROM \"%1\"").arg(tabla));
            EXPECT_TRUE(rs.ok()) << tabla.toStdString();
            QStringList filas;
            for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
                QStringList valores;
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    valores << FormatoFijo::texto(rs.Fields(i));
                }
                filas << valores.join(QLatin1Char('|'));
            }
            std::sort(filas.begin(), filas.end());
            v.insert(tabla.toLower(), filas);
        }
        return v;
    }
    static QStringList filasDe(const Volcado &v, const char *tabla)
    {
        return v.value(QString::fromLatin1(tabla).toLower());
    }
};

TEST_P(ConteoEnBloqueTest, JuntosOUnoAUnoQuedaLaMismaBaseFilaPorFila)
{
    cfg().cfgRegistroCompletoInventario = GetParam().registroCompleto;

    QList<RegistroConteo::Fila> grilla = filas();
    if (GetParam().arrozDosVeces) {
        grilla.append({"20010007", "ARROZ", "20010007", "9", ""});
    }

    sembrar();
    // The list read together: no supply is loaded on its own.
    int cargasSueltas = 0;
    ConexionBD().observarSentencias([&cargasSueltas](const QString &sql, const Parametros &) {
        if (sql.startsWith(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"))) {
            ++cargasSueltas;
        }
    });
    const QString juntos = RegistroConteo::Grabar(grilla, propia);
    ConexionBD().observarSentencias({});
    ASSERT_TRUE(juntos.isEmpty()) << juntos.toStdString();
    if (GetParam().arrozDosVeces) {
        EXPECT_GT(cargasSueltas, 0);
    } else {
        EXPECT_EQ(cargasSueltas, 0);
    }
    const Volcado enBloque = volcar();

    BaseDatosPrueba otra;
    ASSERT_TRUE(otra.error().isEmpty()) << otra.error().toStdString();
    setConexionBD(otra.abrirConexion());
    sembrar();
    const QString unoAUno = RegistroConteo::GrabarUnoAUno(grilla, propia);
    const Volcado fila = volcar();
    setConexionBD(base->abrirConexion());
    ASSERT_TRUE(unoAUno.isEmpty()) << unoAUno.toStdString();

    ASSERT_EQ(enBloque.keys(), fila.keys());
    for (auto it = fila.cbegin(); it != fila.cend(); ++it) {
        const QStringList &a = enBloque.value(it.key());
        const QStringList &b = it.value();
        QStringList soloEnBloque;
        QStringList soloUnoAUno;
        std::set_difference(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                            std::back_inserter(soloEnBloque));
        std::set_difference(b.cbegin(), b.cend(), a.cbegin(), a.cend(),
                            std::back_inserter(soloUnoAUno));
        EXPECT_TRUE(soloEnBloque.isEmpty() && soloUnoAUno.isEmpty())
            << it.key().toStdString() << "\ntogether only:\n"
            << soloEnBloque.join(QLatin1Char('\n')).toStdString() << "\none by one only:\n"
            << soloUnoAUno.join(QLatin1Char('\n')).toStdString();
    }

    // The figures of the day, read from the one-by-one save.
    QStringList dia;
    for (const QString &f : filasDe(fila, "movinv")) {
        if (f.contains(QStringLiteral("|2024-03-14|")) && !f.contains(QStringLiteral("|Compra|"))) {
            dia << f.section(QLatin1Char('|'), 2, 3) + QLatin1Char('|') +
                       f.section(QLatin1Char('|'), 7, 7);
        }
    }
    std::sort(dia.begin(), dia.end());
    QStringList esperado = {"ACEITE DE OLIVA|Registro Inventario|3.3",
                            "AZUCAR|Registro Inventario|9.5",
                            "AZUCAR|Sobrante|2.5",
                            "ARROZ|Registro Inventario|8",
                            "CAFE|Faltante|2",
                            "CAFE|Registro Inventario|1",
                            "CAL|Registro Inventario|1",
                            "HARINA X 12|Sobrante|2",
                            "HARINA X 12|Registro Inventario|2",
                            "HARINA|Faltante|5.5",
                            "HARINA|Registro Inventario|7",
                            "HIELO|Sobrante|1",
                            "HIELO|Registro Inventario|1",
                            "LECHE|Registro Inventario|4",
                            "LECHE|Sobrante|2",
                            "LECHE|Registro Inventario|6"};
    if (GetParam().registroCompleto) {
        esperado << "SAL|Faltante|4"
                 << "SAL|Registro Inventario|0";
    }
    if (GetParam().arrozDosVeces) {
        // The last registration is the second row's: 9 against a balance of 8.
        esperado.removeOne("ARROZ|Registro Inventario|8");
        esperado << "ARROZ|Registro Inventario|9"
                 << "ARROZ|Sobrante|1";
    }
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(dia, esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConteoEnBloqueTest,
                         ::testing::Values(CasoConteo{"SoloLoContado", false, false},
                                           CasoConteo{"TodaLaLista", true, false},
                                           CasoConteo{"UnInsumoDosVeces", false, true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
