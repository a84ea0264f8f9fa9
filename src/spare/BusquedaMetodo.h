#pragma once

#include <QMetaMethod>
#include <QtGlobal>

class LectorMemoria;
class QObject;

// Finds an operation of an object by its place counted back from the last one (ordinal 1 is the
// last), so that code which only knows an object can reach one of its own operations.
//
// Two forms give the same answer: the scan of a table of entry points in memory (the four probe
// places, the run of stubs sharing one signature byte), over a reader, and for our own objects
// the methods their class declares itself (invokable methods and slots, not signals), read from
// its meta-object.
class BusquedaMetodo {
public:
    // Byte offsets from the start of a table where the run of an object's own entry points may
    // begin: a class, two kinds of form, a user control; tried in this order.
    static constexpr quint32 kSondas[4] = {28, 1784, 1808, 1956};
    static constexpr int kSlotsPorSonda = 8;
    static constexpr int kSlotsMaximos = 256;

    // Looks at the 8 slots from `inicio`: the first non-zero one whose code begins with 0xE9 or
    // 0x33 gives `entrada` (the slot's own address) and `firma` (that byte). False, with both
    // left as they were, when none does.
    static bool BuscarEntradaMetodo(const LectorMemoria &memoria, quint32 inicio, quint32 &entrada,
                                    quint8 &firma);
    // The code address of the operation `ordinal` places before the end of the run that follows
    // the first probe that succeeds; 0 when no probe does or the run does not end within 256
    // slots.
    static quint32 BuscarDireccionMetodo(const LectorMemoria &memoria, quint32 objeto,
                                         qint32 ordinal);
    // The method of the object's own class `ordinal` places counted back from its last one; an
    // invalid method when there is none.
    static QMetaMethod BuscarDireccionMetodo(const QObject *objeto, int ordinal);
};
