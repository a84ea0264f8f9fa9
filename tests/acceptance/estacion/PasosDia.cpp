/*
 * Builds lists of text steps for two cash-desk tasks and touches no widget itself: the strings do
 * their work when a station carries them out. Both functions start with the step that opens their
 * screen, add a block per bill or purchase line, and end with the picture and the closing steps.
 * List order is execution order, so a moved step acts on another screen state.
 */
#include "PasosDia.h"

namespace PasosDia {

QStringList entrega(const Billetes &billetes, const QString &captura, const QString &aprobacion)
{
    QStringList p{QStringLiteral("clic frmCaja/facturax")};
    // Each pair adds three steps, so {3, 12} touches Image1_3, types 12 and presses Enter. An
    // empty list goes straight to the picture.
    for (const auto &[imagen, cantidad] : billetes) {
        p << QStringLiteral("tocar Frame1/Image1_%1").arg(imagen)
          << QStringLiteral("escribir Frame1/Text1/TextPrincipal %1").arg(cantidad)
          << QStringLiteral("enter Frame1/Text1/TextPrincipal");
    }
    // The approval is queued ahead of cmdRegistrar, because a "responder" step sets the answer for
    // the next box.
    p << QStringLiteral("captura Frame1 %1").arg(captura) << aprobacion
      << QStringLiteral("clic cmdRegistrar");
    return p;
}

QStringList compra(const QString &proveedor, const QString &factura, const LineasCompra &lineas,
                   const QString &impuesto, const QString &captura)
{
    // "responder si" stands before the Enter on the supplier, so the answer is ready when that key
    // brings up the question.
    QStringList p{QStringLiteral("boton Frmmesero/frmBotones Comprar"),
                  QStringLiteral("escribir DialogCyG/txtProveedor/TextBuscar %1").arg(proveedor),
                  QStringLiteral("responder si"),
                  QStringLiteral("enter DialogCyG/txtProveedor/TextBuscar"),
                  QStringLiteral("escribir DialogCyG/TextIdFactura/TextPrincipal %1").arg(factura),
                  QStringLiteral("enter DialogCyG/TextIdFactura/TextPrincipal")};
    for (const auto &[nombre, cantidad, valor] : lineas) {
        p << QStringLiteral("escribir DialogCyG/txtInsumo/TextBuscar %1").arg(nombre)
          << QStringLiteral("enter DialogCyG/txtInsumo/TextBuscar")
          << QStringLiteral("escribir DialogCyG/TextPivote/TextPrincipal %1").arg(cantidad)
          << QStringLiteral("enter DialogCyG/TextPivote/TextPrincipal");
        if (!impuesto.isEmpty()) {
            p << QStringLiteral("escoger DialogCyG/ComboImpuesto %1").arg(impuesto);
        }
        // Units and amount go through the same TextPivote box, so their order matters.
        p << QStringLiteral("escribir DialogCyG/TextPivote/TextPrincipal %1").arg(valor)
          << QStringLiteral("enter DialogCyG/TextPivote/TextPrincipal")
          << QStringLiteral("enter DialogCyG/TextPivote/TextPrincipal");
    }
    p << QStringLiteral("captura DialogCyG %1").arg(captura)
      << QStringLiteral("clic DialogCyG/cmdEspecie_2") << QStringLiteral("clic DialogCyG/cmdSalir");
    return p;
}

} // namespace PasosDia
