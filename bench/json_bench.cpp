// Reading a 5 MB JSON array of 20,000 objects with the program's own reader (JSON::JsonParse,
// into ordered maps, lists and 28-digit decimals, with its error text) beside its floor: Qt's
// QJsonDocument::fromJson of the same text as UTF-8 bytes. The counter "razon" is the reader's
// time over the floor's, pass by pass in the same run; the goal is 4 at most.
#include "spare/JSON.h"
#include "spare/JsonLista.h"

#include "ParDeTiempos.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kObjetos = 20000;

// Objects of about 260 characters: texts, whole and decimal numbers, Booleans, null and a small
// list, some texts with escapes.
const QString &texto()
{
    static const QString t = [] {
        QString s;
        s.reserve(kObjetos * 270);
        s += u'[';
        for (int i = 0; i < kObjetos; ++i) {
            if (i > 0) {
                s += QStringLiteral(",\n");
            }
            s +=
                QStringLiteral(
                    "{\"id\":%1,\"codigo\":\"05001%2\",\"nombre\":\"PRODUCTO %1 CAFE CON LECHE\","
                    "\"categoria\":\"BEBIDAS CALIENTES\",\"precio\":%3.5,\"impuesto\":0.19,"
                    "\"activo\":%4,\"notas\":null,\"existencias\":[%5,%6,%7],"
                    "\"descripcion\":\"%8\"}")
                    .arg(i)
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(1000 + i % 977)
                    .arg(i % 3 == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                    .arg(i % 11)
                    .arg(i % 13)
                    .arg(i % 17)
                    .arg(i % 10 == 0 ? QStringLiteral("Caf\\u00e9 de origen \\\"Huila\\\", tostado")
                                     : QStringLiteral("Cafe de origen Huila, tostado medio y "
                                                      "molido fino"));
        }
        s += u']';
        return s;
    }();
    return t;
}

void BM_JsonParse(benchmark::State &state)
{
    const QString &t = texto();
    const QByteArray utf8 = t.toUtf8();
    ParDeTiempos tiempos;
    bool entero = true;
    for (auto _ : state) {
        tiempos.pasada(
            [&] {
                const JsonValor v = JSON::JsonParse(t);
                entero = entero && JSON::JsonParserErrors().isEmpty() &&
                         v.comoLista()->Count() == kObjetos;
            },
            [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(utf8).array().size()); });
    }
    if (!entero) {
        state.SkipWithError("the text was not read whole");
        return;
    }
    state.counters["MB"] = double(utf8.size()) / 1e6;
    tiempos.contadores(state, "JsonParse", "QJsonDocument");
}

BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
