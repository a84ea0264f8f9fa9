/*
 * Checks two lookups that find a method by counting back from the last one. In the first,
 * MemoriaFalsa stands in for process memory: an object's first slot holds its table, the lookup
 * probes offsets in that table for a run of stubs that share a first byte, and the ordinal picks a
 * stub from the run's end. BuscarEntradaMetodo, the probe step, is also called directly. The
 * second lookup takes a live QObject and returns a QMetaMethod, tried here on Dueno.
 */
#include "spare/BusquedaMetodo.h"

#include "spare/LectorMemoria.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

// Memory laid out by hand: 32-bit slots, the first bytes of code, and which addresses are code.
class MemoriaFalsa final : public LectorMemoria {
public:
    // An address that was never set reads as 0 and is not code, so a test lays out just the slots
    // it needs and the gaps end a run or fail a probe.
    quint32 leer32(quint32 d) const override { return m_slots.value(d, 0); }
    quint8 leerByte(quint32 d) const override { return m_bytes.value(d, 0); }
    bool esCodigo(quint32 d) const override { return m_codigo.contains(d); }

    void slot(quint32 d, quint32 v) { m_slots.insert(d, v); }
    // Code at d beginning with that byte.
    void codigo(quint32 d, quint8 primero)
    {
        m_bytes.insert(d, primero);
        m_codigo.insert(d);
    }
    // An object at `objeto` whose table is at `tabla`.
    void objeto(quint32 objeto, quint32 tabla) { slot(objeto, tabla); }
    // A run of n entry points from the slot at `desde`, each pointing to a stub with `firma`;
    // stub k at 0x9000 + 0x10 * k.
    void corrida(quint32 desde, int n, quint8 firma)
    {
        // With n = 3 the stubs are 0x9000, 0x9010 and 0x9020, so ordinal 1 expects 0x9020 and
        // ordinal 3 expects 0x9000.
        for (int k = 0; k < n; ++k) {
            const quint32 stub = 0x9000 + 0x10 * quint32(k);
            slot(desde + 4 * quint32(k), stub);
            codigo(stub, firma);
        }
    }

private:
    QHash<quint32, quint32> m_slots;
    QHash<quint32, quint8> m_bytes;
    QSet<quint32> m_codigo;
};

constexpr quint32 kObjeto = 0x100;
constexpr quint32 kTabla = 0x1000;

TEST(BusquedaMetodoTest, AProbeOfZerosOrOtherBytesFailsAndTheNextProbeIsTried)
{
    MemoriaFalsa m;
    m.objeto(kObjeto, kTabla);
    // Slot +28 stays 0 and slot +32 leads to a byte that is no stub signature, so the search has
    // to move on to the run at +1784.
    m.slot(kTabla + 28 + 4, 0x7000); // code of another kind at the first probe
    m.codigo(0x7000, 0x55);
    m.corrida(kTabla + 1784, 3, 0x33);

    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 1), 0x9020u);
    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 3), 0x9000u);
}

TEST(BusquedaMetodoTest, TheEighthSlotIsTheLastOneLookedAt)
{
    MemoriaFalsa m;
    m.codigo(0x9000, 0xE9);
    // 77 and 7 are marker values: a failed search must leave both outputs as they were.
    quint32 entrada = 77;
    quint8 firma = 7;

    // Offset 32 is the ninth slot (32 / 4 = 8, counting from 0) and is out of reach; offset 28
    // below is the eighth and is found.
    m.slot(0x2000 + 32, 0x9000);
    EXPECT_FALSE(BusquedaMetodo::BuscarEntradaMetodo(m, 0x2000, entrada, firma));
    EXPECT_EQ(entrada, 77u);
    EXPECT_EQ(firma, 7);
    m.slot(0x2000 + 28, 0x9000);
    EXPECT_TRUE(BusquedaMetodo::BuscarEntradaMetodo(m, 0x2000, entrada, firma));

    EXPECT_EQ(entrada, 0x2000u + 28);
    EXPECT_EQ(firma, 0xE9);
}

TEST(BusquedaMetodoTest, ARunEndingRightAfterTheProbedSlotGivesThatSlotsValue)
{
    MemoriaFalsa m;
    m.objeto(kObjeto, kTabla);
    m.corrida(kTabla + 28, 1, 0xE9);

    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 1), 0x9000u);
}

TEST(BusquedaMetodoTest, ARunThatDoesNotEndWithin256SlotsGivesNothing)
{
    MemoriaFalsa m;
    m.objeto(kObjeto, kTabla);
    // The 257th stub is what makes the lookup give up with 0. With 256 the run ends in time, and
    // the last stub is 0x9000 + 0x10 * 255 = 0x9FF0.
    m.corrida(kTabla + 28, 257, 0xE9);
    MemoriaFalsa corta;
    corta.objeto(kObjeto, kTabla);
    corta.corrida(kTabla + 28, 256, 0xE9);

    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 1), 0u);
    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(corta, kObjeto, 1), 0x9000u + 0x10 * 255);
}

TEST(BusquedaMetodoTest, TheFirstProbeThatSucceedsWins)
{
    MemoriaFalsa m;
    m.objeto(kObjeto, kTabla);
    m.slot(kTabla + 28, 0x5000);
    m.codigo(0x5000, 0x33);
    // If this later run were used, ordinal 1 would give 0x9030 instead of 0x5000.
    m.corrida(kTabla + 1956, 4, 0x33);

    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 1), 0x5000u);
}

TEST(BusquedaMetodoTest, TheRunEndsAtAStubWithAnotherSignatureOrAtNoCode)
{
    MemoriaFalsa m;
    m.objeto(kObjeto, kTabla);
    m.corrida(kTabla + 28, 3, 0xE9);
    m.slot(kTabla + 28 + 12, 0x8000); // readable code, other signature
    m.codigo(0x8000, 0x33);
    MemoriaFalsa sinCodigo;
    sinCodigo.objeto(kObjeto, kTabla);
    sinCodigo.corrida(kTabla + 28, 2, 0xE9);
    // The run of two registered 0x9000 and 0x9010 as code but not 0x9020, so it stops after two
    // stubs and ordinal 2 is the first of them.
    sinCodigo.slot(kTabla + 28 + 8, 0x9020); // a stub's byte, but not code

    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 1), 0x9020u);
    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(sinCodigo, kObjeto, 2), 0x9000u);
}

TEST(BusquedaMetodoTest, NoProbeSucceedsGivesNothing)
{
    MemoriaFalsa m;
    m.objeto(kObjeto, kTabla);

    EXPECT_EQ(BusquedaMetodo::BuscarDireccionMetodo(m, kObjeto, 1), 0u);
}

// Q_OBJECT in a .cpp needs the .moc include at the end of the file, or the meta-object code of
// these classes is not built.
class Base : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void heredado() {}
};

class Dueno : public Base {
    Q_OBJECT
public:
    Q_INVOKABLE int primero() { return 1; }
    Q_INVOKABLE int segundo() { return 2; }
signals:
    void senal();
public slots:
    void ranura() {}

private:
    // moc lists signals first, then slots, then invokable methods, whatever the order in the
    // class. Dueno's own list is senal, ranura, primero, segundo, ultimo, so ranura is fourth from
    // the end and ordinal 5 lands on the signal.
    Q_INVOKABLE void ultimo() {}
};

TEST(BusquedaMetodoTest, OurObjectsGiveTheirOwnMethodsCountedBackFromTheLast)
{
    Dueno d;
    auto nombre = [&d](int ordinal) {
        return QString::fromLatin1(BusquedaMetodo::BuscarDireccionMetodo(&d, ordinal).name());
    };

    EXPECT_EQ(nombre(1), QStringLiteral("ultimo"));
    EXPECT_EQ(nombre(2), QStringLiteral("segundo"));
    EXPECT_EQ(nombre(3), QStringLiteral("primero"));
    EXPECT_EQ(nombre(4), QStringLiteral("ranura"));
    EXPECT_FALSE(BusquedaMetodo::BuscarDireccionMetodo(&d, 5).isValid())
        << "signals and the base class's methods do not count";
    EXPECT_FALSE(BusquedaMetodo::BuscarDireccionMetodo(&d, 0).isValid());
    EXPECT_FALSE(BusquedaMetodo::BuscarDireccionMetodo(nullptr, 1).isValid());
}

} // namespace

#include "BusquedaMetodoTest.moc"
