/*
 * Turns the settings table and the product query into plain values for a screen, and writes those
 * values back. The static methods share no state: the caller keeps the array of slots and the list
 * of products and passes them in. Slot numbers run from 1 to kSlots while the array counts from 0,
 * so each access subtracts one. escribirSlots passes over a rate it cannot read without reporting
 * it, so revisar has to run before it.
 */
#include "RegistroImpuestos.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "catalogue/DAO_Productos.h"

#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/TablaXX0100.h"

namespace {

const QString kPrefijo = QStringLiteral("Impuesto");

} // namespace

std::array<SlotImpuesto, RegistroImpuestos::kSlots>
RegistroImpuestos::cargar(const TablaXX0100 &tabla)
{
    std::array<SlotImpuesto, kSlots> registro;
    for (int k = 1; k <= kSlots; ++k) {
        const FilaXX0100 *f = tabla.primera(kPrefijo + QString::number(k));
        if (!f) {
            continue;
        }
        SlotImpuesto &s = registro[size_t(k - 1)];
        s.nombre = f->DESCRIPCION;
        // A stored rate that cannot be read as a number is shown as its trimmed text, so the
        // operator sees it and revisar can judge it.
        const auto tasa = FormatoFijo::leerNumero(f->VR);
        s.tasa = tasa ? ConfiguracionDescuentos::mostrarNumero(*tasa) : f->VR.trimmed();
    }
    return registro;
}

QList<ProductoImpuesto> RegistroImpuestos::productos()
{
    QList<ProductoImpuesto> r;
    Recordset rs = DAO_Productos().listaProductoPrecioII();
    // ok() is tested on each turn, so a failed query ends the loop with the products read up to
    // then.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        ProductoImpuesto p;
        p.codigo = rs.texto(QStringLiteral("CodigoAB"));
        p.nombre = rs.texto(QStringLiteral("NombreProducto"));
        p.precio = rs.numero(QStringLiteral("PrecioUnidad"));
        p.categoria = rs.texto(QStringLiteral("Categoria"));
        p.slot = int(rs.entero(QStringLiteral("ImpX")));
        r.append(p);
    }
    return r;
}

QString RegistroImpuestos::nombreSlot(const std::array<SlotImpuesto, kSlots> &registro, int slot)
{
    if (slot < 1 || slot > kSlots) {
        return kIndeterminado;
    }
    return registro[size_t(slot - 1)].nombre;
}

int RegistroImpuestos::siguienteSlot(const std::array<SlotImpuesto, kSlots> &registro,
                                     const QString &actual)
{
    // Without a "Ninguno" from slot 2 on, all eight slots are in use. If slot 4 is the first one
    // so named, enUso is 3: a product on slot 1 moves to 2, one on 2 moves to 3, and one on 3 goes
    // back to 1, because the search below stops before the last slot in use.
    int enUso = kSlots;
    for (int k = 2; k <= kSlots; ++k) {
        if (registro[size_t(k - 1)].nombre == kNinguno) {
            enUso = k - 1;
            break;
        }
    }
    for (int k = 1; k < enUso; ++k) {
        if (registro[size_t(k - 1)].nombre == actual) {
            return k + 1;
        }
    }
    return 1;
}

std::optional<ErrorConfiguracion>
RegistroImpuestos::revisar(const std::array<SlotImpuesto, kSlots> &registro)
{
    for (int k = 1; k <= kSlots; ++k) {
        const QString tasa = registro[size_t(k - 1)].tasa.trimmed();
        if (tasa.isEmpty()) {
            continue;
        }
        const auto v = ConfiguracionDescuentos::numero(tasa);
        if (v && *v >= 0 && *v <= 100) {
            continue;
        }
        // The first bad rate ends the check. Box names count from 0 and the message from 1: a bad
        // rate in slot 3 points to TxTax_2 and names "Impuesto Nº 3".
        return ErrorConfiguracion{kPestana, QStringLiteral("TxTax_%1").arg(k - 1),
                                  QStringLiteral("La tasa del \"Impuesto Nº %1\" debe ser un "
                                                 "número de 0 a 100.")
                                      .arg(k)};
    }
    return std::nullopt;
}

void RegistroImpuestos::escribirSlots(const std::array<SlotImpuesto, kSlots> &registro)
{
    DAO_XX0100 ajustes;
    for (int k = 1; k <= kSlots; ++k) {
        const SlotImpuesto &s = registro[size_t(k - 1)];
        const QString clave = kPrefijo + QString::number(k);
        // The name first on every row of the key, then the rate on the row of that name: a
        // rate written with a changed name would not find its row and add a second one.
        ajustes.setVariable(clave, s.nombre);
        const auto tasa = ConfiguracionDescuentos::numero(s.tasa);
        if (tasa) {
            ajustes.setVariable(clave, s.nombre, FormatoFijo::numero(*tasa));
        }
    }
}

QStringList RegistroImpuestos::escribirProductos(const QList<ProductoImpuesto> &productos)
{
    QStringList perdidos;
    DAO_Productos catalogo;
    for (const ProductoImpuesto &p : productos) {
        if (!p.nuevo) {
            continue;
        }
        // A result of 0 counts as a product that is gone; its name is kept for the caller and the
        // loop goes on with the rest.
        if (catalogo.setImpuesto(p.codigo, qint16(p.slot)) == 0) {
            perdidos << p.nombre;
        }
    }
    return perdidos;
}
