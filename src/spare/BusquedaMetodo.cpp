/*
 * Finds an operation by counting back from the last one, either through 32-bit slots read by a
 * LectorMemoria or through a Qt meta-object. In the memory form, BuscarEntradaMetodo finds where a
 * run of entries starts and which byte marks it, and the caller follows that byte to the run's
 * end.
 */
#include "BusquedaMetodo.h"

#include "LectorMemoria.h"

#include <QList>
#include <QObject>

bool BusquedaMetodo::BuscarEntradaMetodo(const LectorMemoria &memoria, quint32 inicio,
                                         quint32 &entrada, quint8 &firma)
{
    for (int i = 0; i < kSlotsPorSonda; ++i) {
        // Slots are 4 bytes apart, so the probe at 28 covers table offsets 28 to 56.
        const quint32 slot = inicio + quint32(i) * 4;
        const quint32 valor = memoria.leer32(slot);
        if (valor == 0) {
            continue;
        }
        const quint8 primero = memoria.leerByte(valor);
        if (primero == 0xE9 || primero == 0x33) {
            entrada = slot;
            firma = primero;
            return true;
        }
    }
    return false;
}

quint32 BusquedaMetodo::BuscarDireccionMetodo(const LectorMemoria &memoria, quint32 objeto,
                                              qint32 ordinal)
{
    const quint32 tabla = memoria.leer32(objeto);
    quint32 entrada = 0;
    quint8 firma = 0;
    bool hallada = false;
    for (const quint32 sonda : kSondas) {
        if (BuscarEntradaMetodo(memoria, tabla + sonda, entrada, firma)) {
            hallada = true;
            break;
        }
    }
    if (!hallada) {
        return 0;
    }
    // The slot found already belongs to the run, so the walk starts after it. With entries at
    // 1000, 1004 and 1008 the run ends at 1012, and ordinal 1 reads 1012 - 4 = 1008.
    quint32 slot = entrada + 4;
    for (int i = 0; i < kSlotsMaximos; ++i, slot += 4) {
        const quint32 valor = memoria.leer32(slot);
        if (!memoria.esCodigo(valor) || memoria.leerByte(valor) != firma) {
            return memoria.leer32(slot - 4 * quint32(ordinal));
        }
    }
    return 0;
}

QMetaMethod BusquedaMetodo::BuscarDireccionMetodo(const QObject *objeto, int ordinal)
{
    if (!objeto || ordinal < 1) {
        return {};
    }
    const QMetaObject *meta = objeto->metaObject();
    QList<QMetaMethod> propios;
    // Starting at methodOffset leaves out the inherited methods.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot) {
            propios.append(m);
        }
    }
    if (ordinal > propios.size()) {
        return {};
    }
    // With 5 methods, ordinal 2 gives index 3, the fourth.
    return propios[propios.size() - ordinal];
}
