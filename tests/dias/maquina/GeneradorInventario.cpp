// The storeroom's side of the day: production of the base made in the kitchen and of its packs,
// the count of an inventory list, remissions of goods sent and receipts of goods received with
// their counters, and the manual movements of the transfers screen.
#include "Generador.h"

#include "Bitacora.h"

#include "support/FakePrinters.h"
#include "support/ScriptedPresenter.h"

#include "recipes/RegistroConteo.h"
#include "recipes/RegistroProduccion.h"
#include "recipes/TrasladoInventario.h"

#include "purchases/DocumentoRemision.h"

#include "catalogue/DAO_Productos.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "parties/DAO_Terceros.h"

#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "domain/FichaInsumo.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

QString comoTexto(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

bool porUnidad(const QString &medida)
{
    return medida.isEmpty() || medida.compare(QLatin1String("Unidad"), Qt::CaseInsensitive) == 0;
}

// A quantity as a storeroom hand types it: whole units, or halves of a kilo or a litre.
double cantidadTipica(Azar &azar, const QString &medida, int hasta)
{
    return porUnidad(medida) ? azar.entre(1, hasta) : azar.entre(1, 2 * hasta) / 2.0;
}

} // namespace

// ---- Production -------------------------------------------------------------------------------

bool Generador::produccion(Azar &azar)
{
    usarCajero();
    // What the production dialog's search box offers, each row with the texts it hands to the
    // grid: code, name, unit and the unit cost.
    QHash<QString, RegistroProduccion::Linea> ofrecidos;
    Recordset rs = DAO_Inventar().listaInsumosProceso();
    if (!rs.ok()) {
        anotar(QStringLiteral("la lista de produccion no se leyo: ") + rs.errorText());
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        const QString codigo = TextoNumerico::textoDeValor(rs.Fields(0));
        ofrecidos.insert(
            codigo, RegistroProduccion::Linea{codigo, TextoNumerico::textoDeValor(rs.Fields(1)),
                                              QString(), TextoNumerico::textoDeValor(rs.Fields(2)),
                                              TextoNumerico::textoDeValor(rs.Fields(3))});
    }
    QStringList hechos;
    QSet<QString> paquetes;
    for (const Modelo::Insumo &i : m_modelo.insumos) {
        if (i.preparado) {
            hechos << i.codigo;
        }
    }
    for (const Modelo::Paquete &p : m_modelo.paquetes) {
        hechos << p.codigo;
        paquetes.insert(p.codigo);
    }
    if (hechos.isEmpty()) {
        return true;
    }
    QList<RegistroProduccion::Linea> lineas;
    QStringList nota;
    const int cuantas = azar.entre(1, 2);
    for (int k = 0; k < cuantas; ++k) {
        const QString codigo = azar.uno(hechos);
        const auto it = ofrecidos.constFind(codigo);
        if (it == ofrecidos.cend()) {
            anotar(QStringLiteral("el dialogo de produccion no ofrece el codigo %1").arg(codigo));
            return false;
        }
        RegistroProduccion::Linea l = *it;
        l.Cantidad = comoTexto(paquetes.contains(codigo) ? azar.entre(1, 3) : azar.entre(2, 12));
        lineas << l;
        nota << QStringLiteral("%1 x %2 (%3, costo %4)").arg(l.Cantidad, l.Nombre, codigo, l.Costo);
    }
    // The grid always ends in the empty line the operator did not fill.
    lineas << RegistroProduccion::Linea{};
    anotar(nota.join(QStringLiteral(", ")));
    const QString falla = RegistroProduccion::Grabar(lineas);
    if (!falla.isEmpty()) {
        anotar(falla);
        return false;
    }
    return true;
}

// ---- The count ---------------------------------------------------------------------------------

bool Generador::conteo(Azar &azar, bool alAbrir)
{
    usarCajero();
    if (!alAbrir && !UsuarioActual().FuncionActiva(
                        QStringLiteral("Registrar Saldo despues de la primera venta"))) {
        return true; // the menu does not offer the count once the day has sold
    }
    const qint16 lista = qint16(azar.entre(1, 2));
    const QString nombreLista = lista == 1 ? QStringLiteral("COCINA") : QStringLiteral("BAR");
    // The count screen's grid: every supply of the list, a count typed on most of them.
    const QDate contado = cfg().FechaTrabajo.addDays(-1);
    Recordset rs = DAO_Inventar().getListaUltimoRegistroRs(lista);
    if (!rs.ok()) {
        anotar(QStringLiteral("la lista %1 no se leyo: ").arg(nombreLista) + rs.errorText());
        return false;
    }
    QList<RegistroConteo::Fila> filas;
    QStringList nota;
    for (; !rs.eof(); rs.MoveNext()) {
        RegistroConteo::Fila f;
        f.Codigo = rs.texto(QStringLiteral("CODIGO"));
        f.Nombre = rs.texto(QStringLiteral("NOMBRE"));
        f.Padre = rs.texto(QStringLiteral("PADRE"));
        const QDate ultimo = Utilidades::LeerFecha(rs.texto(QStringLiteral("UINVF")));
        if (ultimo.isValid() && ultimo == contado) {
            f.Fecha = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
        }
        if (azar.probable(0.7)) {
            const double previo = rs.numero(QStringLiteral("CANTIDAD"));
            // Now and then the shelf holds what the last count found; mostly something else.
            const double q = azar.probable(0.2) && previo >= 0
                                 ? previo
                                 : cantidadTipica(azar, rs.texto(QStringLiteral("MEDIDA")), 30) -
                                       (azar.probable(0.1) ? 0.5 : 0);
            f.Conteo = comoTexto(std::max(0.0, q));
            nota << f.Nombre + QLatin1Char(' ') + f.Conteo;
        }
        filas << f;
    }
    anotar(QStringLiteral("lista %1 contada el %2%3: %4")
               .arg(nombreLista, contado.toString(Qt::ISODate),
                    cfg().cfgRegistroCompletoInventario ? QStringLiteral(" (registro completo)")
                                                        : QString(),
                    nota.isEmpty() ? QStringLiteral("(nada)") : nota.join(QStringLiteral(", "))));
    pausar(QStringLiteral("conteo-en-pantalla"));
    const QString falla = RegistroConteo::Grabar(filas, [](const QString &c, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(c, sinExistencias, 0, {});
    });
    if (!falla.isEmpty()) {
        anotar(falla);
        return false;
    }
    // Asked whether to print the count record, the operator says yes now and then.
    if (azar.probable(0.3)) {
        imprimir impresion;
        if (impresion.RegistroInventario(lista, nombreLista) ==
            imprimir::EstadoDocumento::NoImpreso) {
            anotar(QStringLiteral("el registro no se imprimio: ") + impresion.error());
            return false;
        }
    }
    return true;
}

// ---- Remissions and receipts -------------------------------------------------------------------

bool Generador::remision(Azar &azar, bool recibo)
{
    usarCajero();
    DAO_MovInv movimientos;
    // The chosen option's caption shows the number the document is to take.
    const qint32 anunciado =
        recibo ? movimientos.NuevoNumeroRecibo() : movimientos.NuevoNumeroRemision();
    // Goods come from a supplier; they go to a customer's branch, or back to a supplier.
    const QList<Modelo::Tercero> &partes =
        recibo || azar.probable(0.3) ? m_modelo.proveedores : m_modelo.clientes;
    const Modelo::Tercero &t = azar.uno(partes);

    DocumentoRemision::Solicitud s;
    s.remision = !recibo;
    s.recibo = recibo;
    s.tercero = DAO_Terceros().getTercero(t.id);
    s.creacion = true;
    if (recibo) {
        // The sender's document number; one another installation announced would open its
        // confirmation instead of a new receipt.
        s.numeroCaja = QString::number(4000 + ++m_modelo.remisionesRecibidas);
        if (!DocumentoRemision::Remitentes(s.numeroCaja).isEmpty()) {
            anotar(QStringLiteral("%1 ya fue anunciada").arg(s.numeroCaja));
            return true;
        }
    }
    // The grid: each supply picked in the search box brings its unit cost; the cost cell is that
    // cost times the quantity typed.
    QList<QPair<QString, QString>> elegibles;
    for (const Modelo::Insumo &i : m_modelo.insumos) {
        elegibles << qMakePair(i.codigo, i.nombre);
    }
    for (const Modelo::Paquete &p : m_modelo.paquetes) {
        elegibles << qMakePair(p.codigo, p.nombre);
    }
    DAO_Inventar inventario;
    double valor = 0;
    QStringList nota;
    const int cuantas = azar.entre(1, 3);
    for (int k = 0; k < cuantas; ++k) {
        const QPair<QString, QString> &e = azar.uno(elegibles);
        const FichaInsumo insumo = inventario.cargarInsumo(e.first, false);
        DocumentoRemision::Linea l;
        l.codigo = e.first;
        l.nombre = insumo.Nombre.isEmpty() ? e.second : insumo.Nombre;
        l.unidad = insumo.Medida.isEmpty() ? QStringLiteral("Unidad") : insumo.Medida;
        const double cantidad = cantidadTipica(azar, l.unidad, 12);
        l.cantidad = comoTexto(cantidad);
        l.costo = comoTexto(insumo.Costo * cantidad);
        valor += TextoNumerico::aNumero(l.costo).value_or(0);
        s.lineas << l;
        nota << QStringLiteral("%1 %2 %3 por %4").arg(l.cantidad, l.unidad, l.nombre, l.costo);
    }
    // Asked whether to print it, the operator says yes only where it prints on the roll.
    const bool imprimirla =
        cfg().cfgImprimirRemisionEn == QLatin1String("Facturacion") && azar.probable(0.5);
    m_dialogos.answerQuestion(imprimirla);
    anotar(QStringLiteral("%1 %2 de %3%4: %5; impresa %6")
               .arg(recibo ? QStringLiteral("recibo") : QStringLiteral("remision"))
               .arg(anunciado)
               .arg(t.nombre,
                    recibo ? QStringLiteral(" (su remision %1)").arg(s.numeroCaja) : QString(),
                    nota.join(QStringLiteral(", ")))
               .arg(imprimirla));
    const QString impresora = cfg().cfgImprimirFacturaEn;
    pausar(QStringLiteral("remision-en-pantalla"));
    // Another station may have saved one of its own while this one showed its number: the
    // number taken is the next after the last one given when it is saved.
    const qint32 vigente = !huboPausa() ? anunciado
                           : recibo     ? movimientos.NuevoNumeroRecibo()
                                        : movimientos.NuevoNumeroRemision();
    const qsizetype antes = m_impresoras.documentCount(impresora);
    const DocumentoRemision::Grabacion g = DocumentoRemision::Grabar(s);
    if (g.resultado != DocumentoRemision::Resultado::Guardado) {
        return false;
    }
    // The number shown was the number taken, the next after the last one given, and the counter
    // stands on it.
    const qint32 siguiente =
        recibo ? movimientos.NuevoNumeroRecibo() : movimientos.NuevoNumeroRemision();
    qint32 &ultimo = recibo ? m_modelo.ultimoRecibo : m_modelo.ultimaRemision;
    const QString numero = recibo ? s.numeroCaja : QString::number(vigente);
    m_revision(QStringLiteral("consecutivos-documentos"),
               siguiente == vigente + 1 && (ultimo == 0 || vigente == ultimo + 1) &&
                   g.numero == numero,
               QStringLiteral("el %1 se anuncio con el numero %2 y se guardo como %3 (el anterior "
                              "fue %4); el contador ofrece ahora %5")
                   .arg(recibo ? QStringLiteral("recibo") : QStringLiteral("remision"))
                   .arg(vigente)
                   .arg(g.numero)
                   .arg(ultimo)
                   .arg(siguiente));
    ultimo = vigente;
    // Goods received are owed to the sender, goods sent are owed by the one that got them.
    m_modelo.saldoTerceros[t.id] += recibo ? -valor : valor;
    if (imprimirla) {
        // The document printed is the one saved: each of its lines, with its quantity.
        const QStringList documentos = m_impresoras.documentsSince(impresora, antes);
        if (documentos.isEmpty()) {
            anotar(QStringLiteral("no se imprimio"));
            return false;
        }
        const QString &impreso = documentos.last();
        for (const DocumentoRemision::Linea &l : s.lineas) {
            const QString cantidad = TextoNumerico::regional().toString(
                TextoNumerico::aNumero(l.cantidad).value_or(0), 'f', 2);
            bool esta = false;
            for (const QString &renglon : impreso.split(QLatin1Char('\n'))) {
                esta = esta || (renglon.contains(l.nombre) && renglon.contains(cantidad));
            }
            if (!esta) {
                anotar(QStringLiteral("el documento impreso no lleva %1 %2:\n%3")
                           .arg(cantidad, l.nombre, impreso));
                return false;
            }
        }
    }
    return true;
}

// ---- The transfers screen ----------------------------------------------------------------------

bool Generador::trasladoInventario(Azar &azar)
{
    usarCajero();
    using Operacion = TrasladoInventario::Operacion;
    const int tiro = azar.entre(0, 9);
    Operacion operacion = Operacion::Abierto;
    QString codigo;
    if (tiro < 2 && !m_modelo.paquetes.isEmpty()) {
        codigo = azar.uno(m_modelo.paquetes).codigo;
    } else {
        operacion = tiro < 5   ? Operacion::Enviado
                    : tiro < 8 ? Operacion::Recibido
                               : Operacion::DeBaja;
        codigo = azar.uno(m_modelo.insumos).codigo;
    }
    DAO_Inventar inventario;
    const FichaInsumo insumo = inventario.cargarInsumo(codigo, true);
    const double cantidad =
        cantidadTipica(azar, insumo.Medida, operacion == Operacion::Abierto ? 2 : 6);
    // The detail the screen fills for an opened pack, or what the operator types.
    QString detalle;
    if (operacion == Operacion::Abierto) {
        detalle =
            QStringLiteral("Abierto para ") + inventario.cargarInsumo(insumo.Padre, false).Nombre;
    } else {
        detalle = azar.uno(QStringList{QStringLiteral("PARA LA SEDE NORTE"),
                                       QStringLiteral("PRESTAMO DE LA SEDE SUR"),
                                       QStringLiteral("SE VENCIO")});
    }
    static const char *const kNombres[] = {"Abierto", "Enviado", "Recibido", "De Baja"};
    anotar(QStringLiteral("%1 %2 de %3 (%4): %5")
               .arg(QString::fromLatin1(kNombres[int(operacion)]), comoTexto(cantidad),
                    insumo.Nombre, codigo, detalle));
    const ExplosionReceta explotar = [](const QString &c, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(c, sinExistencias, 0, {});
    };
    const QString falla =
        TrasladoInventario::Registrar(operacion, insumo, comoTexto(cantidad), detalle, explotar);
    if (!falla.isEmpty()) {
        anotar(falla);
        return false;
    }
    return true;
}
