#include "TiquetesArea.h"

#include "RolloImpresion.h"

#include "orderoptions/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/Printers.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kBarras = QStringLiteral("///////////////////////");
const QString kGuiones = QString(43, QLatin1Char('-'));
const QString kNoDisponible = QStringLiteral("Error al imprimir, La impresora no esta disponible");
constexpr qint16 kAnchoTiquete = 22;

// A quantity as the tickets write it: a blank for the sign, then the digits (" 2", " 1.5").
QString textoCantidad(double cantidad)
{
    return QLatin1Char(' ') + QString::number(std::abs(cantidad), 'g', 15);
}

// Copies of each ticket per printer: a setting that is empty, 0 or no number still prints one.
int copias()
{
    return std::max(1, cfg().cfgNumeroDeComandas);
}

bool conCopiaRespaldo(const ImpresoraCategoria &entrada)
{
    return cfg().cfgImprimirCopiaComandaRespaldo &&
           entrada.ImpresoraRespaldo != QStringLiteral("Ninguna");
}

QString horaTiquete()
{
    return platform::Clock::now().toString(QStringLiteral("HH:mm:ss"));
}

// The side-dish ticket writes the time as the station's regional long time.
QString horaRegional()
{
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia.toString(platform::Clock::now().time(), QStringLiteral("h:mm:ss ap"))
        .replace(QChar(0xA0), QLatin1Char(' '));
}

void fuenteTiquete(DocumentoRollo &doc, double puntos)
{
    doc.setNegrita(false);
    doc.setSubrayado(false);
    doc.setNombreFuente(RolloImpresion::kFuenteComanda);
    doc.setTamanoFuente(puntos);
}

QString lineaFallo(bool acompanamiento, const QString &mesa, const QString &area,
                   const QString &motivo)
{
    return QStringLiteral("No se imprimió %1 de la cuenta %2 en %3: %4")
        .arg(acompanamiento ? QStringLiteral("el acompañamiento") : QStringLiteral("la comanda"),
             mesa, area, motivo);
}

} // namespace

// ---- What a run tells the operator once it has ended --------------------------------------------

class TiquetesArea::Mensajes {
public:
    void aviso(const QString &texto)
    {
        if (!m_avisos.contains(texto)) {
            m_avisos << texto;
        }
    }
    void error(const QString &texto)
    {
        if (!m_errores.contains(texto)) {
            m_errores << texto;
        }
    }
    // The failover's message is part of what the operator is told when a ticket was not printed
    // at all.
    void mostrar(bool omitirErrores) const
    {
        for (const QString &texto : m_avisos) {
            ModuleMsg::Aviso(texto);
        }
        if (omitirErrores) {
            return;
        }
        for (const QString &texto : m_errores) {
            ModuleMsg::MensajeError(texto);
        }
    }

private:
    QStringList m_avisos;
    QStringList m_errores;
};

// ---- One printer pass: the copies of a ticket down the failover chain ---------------------------

class TiquetesArea::Pase {
public:
    Pase(RolloImpresion &imp, qint16 inicio, const ImpresoraCategoria &entrada, Mensajes &mensajes)
        : m_imp(&imp), m_entrada(&entrada), m_mensajes(&mensajes)
    {
        // A printer that already failed in this pass is not tried again further down.
        QSet<qint16> vistas;
        for (const RolloImpresion::EtapaRespaldo &etapa : imp.CadenaRespaldo(inicio, entrada)) {
            if (!vistas.contains(etapa.posicion)) {
                m_cadena.append(etapa);
            }
            vistas.insert(etapa.posicion);
        }
    }

    // Moves to the first printer of the chain, from the current one, that answers.
    bool buscarLista()
    {
        for (; m_etapa < m_cadena.size(); ++m_etapa) {
            m_imp->SeleccionarImpresora(m_cadena.at(m_etapa).posicion);
            if (m_imp->ImpresoraLista()) {
                m_lista = true;
                return true;
            }
            m_motivo = m_imp->error();
        }
        return false;
    }

    // One copy: a printer that refuses it hands it to the next of the chain.
    bool enviar(const platform::PrintLines &cuerpo)
    {
        for (;;) {
            if (!m_lista && !buscarLista()) {
                return false;
            }
            const RolloImpresion::EtapaRespaldo &etapa = m_cadena.at(m_etapa);
            m_imp->SeleccionarImpresora(etapa.posicion);
            platform::PrintLines lineas;
            const platform::PrintFont fuente =
                cuerpo.isEmpty() ? platform::PrintFont{} : cuerpo.first().font;
            for (const QString &texto : m_imp->EncabezadoRespaldo(etapa)) {
                lineas.append({texto, fuente});
            }
            lineas += cuerpo;
            if (m_imp->EnviarLineas(lineas)) {
                anunciar(etapa);
                return true;
            }
            m_motivo = m_imp->error();
            m_lista = false;
            ++m_etapa;
        }
    }

    [[nodiscard]] QString motivo() const { return m_motivo; }

private:
    void anunciar(const RolloImpresion::EtapaRespaldo &etapa)
    {
        using Tipo = RolloImpresion::EtapaRespaldo::Tipo;
        if (etapa.tipo == Tipo::Respaldo) {
            const QString principal = platform::Printers::current().installed().value(
                m_cadena.first().posicion, m_entrada->Impresora);
            m_mensajes->aviso(QStringLiteral("Error en Impresora %1: se imprime en %2")
                                  .arg(principal, m_imp->NombreImpresoraActual()));
        } else if (etapa.tipo == Tipo::Factura) {
            m_mensajes->error(kNoDisponible);
        }
    }

    RolloImpresion *m_imp;
    const ImpresoraCategoria *m_entrada;
    Mensajes *m_mensajes;
    QList<RolloImpresion::EtapaRespaldo> m_cadena;
    qsizetype m_etapa = 0;
    bool m_lista = false;
    QString m_motivo;
};

// ---- A run
// ---------------------------------------------------------------------------------------

struct TiquetesArea::Ticket {
    const ImpresoraCategoria *entrada = nullptr;
    QList<LineaComanda> lineas; // from index 1
    std::optional<Pase> pase;   // the area's pass, at the printer that answered
    qint32 numero = 0;          // 0: no printer answered, no number drawn
    bool impreso = false;
};

struct TiquetesArea::Resultado {
    bool debido = false;    // some line was due
    bool fallaBase = false; // the journal could not be read or written: nothing was done
    qint32 ultimo = 0;      // the last number printed
    QStringList fallos;     // what did not reach any printer, for the operator
};

TiquetesArea::TiquetesArea(RolloImpresion &imp) : m_imp(imp) {}

std::optional<qint32> TiquetesArea::ComandaFactura(const QString &Mesa, const QString &Mesero,
                                                   qint32 idfactura, bool remoto)
{
    return imprimirCuenta(Clase::Comanda, Mesa, Mesero, idfactura, remoto);
}

std::optional<qint32> TiquetesArea::EliminaComandaFactura(const QString &Mesa, qint32 idfactura)
{
    return imprimirCuenta(Clase::Anulacion, Mesa, QString(), idfactura, false);
}

std::optional<qint32> TiquetesArea::imprimirCuenta(Clase clase, const QString &Mesa,
                                                   const QString &Mesero, qint32 idfactura,
                                                   bool remoto)
{
    clsConnAdmin &db = ConexionBD();
    if (db.inTransaction()) {
        // Tickets only for lines that are in the journal for good.
        db.afterCommit([=] {
            RolloImpresion impresion;
            TiquetesArea(impresion).imprimirCuenta(clase, Mesa, Mesero, idfactura, remoto);
        });
        return 0;
    }
    bool debido = false;
    std::optional<qint32> ultimo;
    bool conVentana = true;
    for (;;) {
        Mensajes mensajes;
        const Resultado r = ronda(clase, Mesa, Mesero, idfactura, remoto, conVentana, mensajes);
        mensajes.mostrar(!r.fallos.isEmpty());
        debido = debido || r.debido;
        if (r.ultimo > 0) {
            ultimo = r.ultimo;
        }
        if (r.fallaBase || r.fallos.isEmpty()) {
            break;
        }
        if (clase == Clase::Anulacion) {
            // The deletion goes on: the area is only told that it was not reached.
            ModuleMsg::MensajeError(kNoDisponible + QLatin1Char('\n') +
                                    r.fallos.join(QLatin1Char('\n')));
            break;
        }
        if (!ModuleMsg::Pregunta(kNoDisponible + QLatin1Char('\n') +
                                 r.fallos.join(QLatin1Char('\n')) +
                                 QStringLiteral("\n¿Desea intentar imprimirla de nuevo?"))) {
            break;
        }
        // What is still due is printed, however long ago it was ordered.
        conVentana = false;
    }
    if (!debido) {
        return 0;
    }
    return ultimo;
}

TiquetesArea::Resultado TiquetesArea::ronda(Clase clase, const QString &Mesa, const QString &Mesero,
                                            qint32 idfactura, bool remoto, bool conVentana,
                                            Mensajes &mensajes)
{
    Resultado r;
    const QList<ImpresoraCategoria> tabla = cfg().cfgTablaImpresoras;
    if (tabla.isEmpty() || tabla.first().Impresora.isEmpty()) {
        return r;
    }
    const QString marca = clase == Clase::Anulacion ? QStringLiteral("E")
                          : remoto                  ? QStringLiteral("C")
                                                    : QStringLiteral("X");
    clsConnAdmin &db = ConexionBD();
    DAO_Comandas comandas;
    Transaccion t(db);

    // The side dishes are found through the marks of their lines, which the selection clears.
    QList<QList<LineaComanda>> acompanamientos;
    if (clase == Clase::Comanda) {
        DAO_Acompanamientos lector;
        for (const ImpresoraCategoria &e : tabla) {
            acompanamientos << lector.getAcompanamientosMesa(Mesa, idfactura, e.Negocio, false,
                                                             remoto);
        }
    }

    // A reprint is asked for lines ordered long before: the window of new lines is not for it.
    QList<Ticket> tickets;
    QHash<qint32, qsizetype> ticketDeLinea;
    for (const ImpresoraCategoria &e : tabla) {
        Ticket ticket;
        ticket.entrada = &e;
        ticket.lineas = clase == Clase::Anulacion
                            ? comandas.getLineasComandaEliminar(e.Negocio, Mesa, idfactura)
                            : comandas.getLineasComandaImprimir(e.Negocio, Mesa, idfactura, remoto,
                                                                conVentana && !remoto);
        if (!t.sana()) {
            t.rollback();
            r.fallaBase = true;
            return r;
        }
        if (ticket.lineas.size() <= 1) {
            continue;
        }
        r.debido = true;
        // A number only for a ticket that a printer can take now.
        ticket.pase.emplace(m_imp, e.IndiceImpresora, e, mensajes);
        if (ticket.pase->buscarLista()) {
            ticket.numero = comandas.consecutivo();
            if (ticket.numero < 0) {
                t.rollback();
                r.fallaBase = true;
                return r;
            }
        }
        for (qsizetype i = 1; i < ticket.lineas.size(); ++i) {
            ticketDeLinea.insert(ticket.lineas.at(i).id, tickets.size());
        }
        tickets.append(std::move(ticket));
    }

    QSet<qint32> pendientes; // lines that keep their mark
    // Side-dish tickets first, each with the numbers of the tickets of the lines it accompanies.
    for (qsizetype i = 0; i < acompanamientos.size(); ++i) {
        QList<LineaComanda> propios;
        QList<qint32> numeros;
        for (const LineaComanda &a : acompanamientos.at(i)) {
            const auto it = ticketDeLinea.constFind(a.id);
            if (it == ticketDeLinea.cend() || tickets.at(*it).numero == 0) {
                continue;
            }
            propios.append(a);
            if (!numeros.contains(tickets.at(*it).numero)) {
                numeros.append(tickets.at(*it).numero);
            }
        }
        if (propios.isEmpty()) {
            continue;
        }
        std::sort(numeros.begin(), numeros.end());
        const ImpresoraCategoria &e = tabla.at(i);
        QString motivo;
        if (!imprimirPases(e, componerAcompanamientos(propios, e.Negocio, Mesa, Mesero, numeros),
                           nullptr, mensajes, &motivo)) {
            // Its lines are printed again with it, rather than their side dishes lost.
            for (const LineaComanda &a : propios) {
                pendientes.insert(a.id);
            }
            r.fallos << lineaFallo(true, Mesa, e.Negocio, motivo);
        }
    }

    for (Ticket &ticket : tickets) {
        const ImpresoraCategoria &e = *ticket.entrada;
        QString motivo = ticket.pase->motivo();
        if (ticket.numero > 0) {
            const platform::PrintLines cuerpo =
                clase == Clase::Anulacion
                    ? componerAnulacion(ticket.lineas, e.Negocio, Mesa)
                    : componerComanda(ticket.lineas, e.Negocio, Mesa, Mesero, ticket.numero);
            ticket.impreso = imprimirPases(e, cuerpo, &*ticket.pase, mensajes, &motivo);
        }
        if (ticket.impreso) {
            r.ultimo = ticket.numero;
            continue;
        }
        for (qsizetype i = 1; i < ticket.lineas.size(); ++i) {
            pendientes.insert(ticket.lineas.at(i).id);
        }
        r.fallos << (clase == Clase::Anulacion
                         ? QStringLiteral("El área %1 no recibió la anulación de la cuenta %2: %3")
                               .arg(e.Negocio, Mesa, motivo)
                         : lineaFallo(false, Mesa, e.Negocio, motivo));
    }

    if (r.ultimo == 0) {
        // Nothing was printed: the numbers go back and every line stays due.
        t.rollback();
        return r;
    }
    for (const qint32 id : std::as_const(pendientes)) {
        comandas.RestituirMarcaComanda(id, marca);
    }
    if (!t.commit()) {
        // The tickets are out, but the journal does not say so: its lines will print again.
        r.fallaBase = true;
    }
    return r;
}

bool TiquetesArea::imprimirPases(const ImpresoraCategoria &entrada,
                                 const platform::PrintLines &cuerpo, Pase *primero,
                                 Mensajes &mensajes, QString *motivo)
{
    Pase area = primero ? *primero : Pase(m_imp, entrada.IndiceImpresora, entrada, mensajes);
    bool impreso = false;
    for (int i = 0; i < copias() && area.enviar(cuerpo); ++i) {
        impreso = true;
    }
    *motivo = area.motivo();
    if (conCopiaRespaldo(entrada)) {
        Pase respaldo(m_imp, entrada.IndiceRespaldo, entrada, mensajes);
        for (int i = 0; i < copias() && respaldo.enviar(cuerpo); ++i) {
            impreso = true;
        }
    }
    return impreso;
}

// ---- Layouts ------------------------------------------------------------------------------------

QString TiquetesArea::lineaCuenta(const QString &mesa, bool conLocalizador)
{
    const Configuracion &c = cfg();
    if (conLocalizador && c.cfgFacturacionLocalizador) {
        return QStringLiteral("LOCALIZADOR Nº: ") + mesa;
    }
    const auto n = FormatoFijo::leerNumero(mesa);
    if (n && c.cfgImprimirTurno && *n >= 1001 && *n <= 1999) {
        return QStringLiteral("TURNO Nº: ") + DocumentoRollo::textoNumero(*n - 1001);
    }
    if (n && *n > 2000) {
        return QStringLiteral("Domicilio Nº: ") + DocumentoRollo::textoNumero(*n - 2000);
    }
    // A counter account, named as the order screen names it ("Mostrador 2"): the kitchen never
    // looks for a table 1002.
    if (n && *n >= 1000) {
        return QStringLiteral("MOSTRADOR Nº: ") + DocumentoRollo::textoNumero(*n - 1000);
    }
    return QStringLiteral("MESA Nº: ") + mesa;
}

platform::PrintLines TiquetesArea::tomarDocumento()
{
    const platform::PrintLines lineas = m_imp.documento().lineas();
    m_imp.documento().limpiar();
    return lineas;
}

void TiquetesArea::encabezado(const QString &titulo, double puntosTitulo, const QString &area,
                              const QString &cuentaLinea)
{
    DocumentoRollo &doc = m_imp.documento();
    doc.limpiar();
    fuenteTiquete(doc, 10);
    m_imp.Linea(kBarras);
    if (puntosTitulo == 20) {
        doc.setTamanoFuente(20);
        m_imp.Linea(titulo);
    } else {
        for (int i = 0; i < 3; ++i) {
            m_imp.Linea(QStringLiteral(" "));
        }
        doc.setTamanoFuente(16);
        if (!titulo.isEmpty()) {
            m_imp.Linea(titulo);
        }
    }
    doc.setTamanoFuente(16);
    m_imp.Linea(area.toUpper());
    m_imp.Linea(cuentaLinea);
    doc.setTamanoFuente(10);
    m_imp.Linea(kBarras);
}

void TiquetesArea::lineasPedido(const QList<LineaComanda> &lineas)
{
    static const QRegularExpression finDeLinea(QStringLiteral("\r\n|\n|\r"));
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const LineaComanda &l = lineas.at(i);
        fuenteTiquete(m_imp.documento(), 12);
        if (l.NombreProducto.isEmpty()) {
            continue;
        }
        m_imp.Linea(kGuiones);
        m_imp.imprimeLineas(textoCantidad(l.cantidad) + QStringLiteral("   ") + l.NombreProducto,
                            kAnchoTiquete, 0, 0);
        for (const QString &pieza : l.detalle.split(finDeLinea)) {
            if (!pieza.trimmed().isEmpty()) {
                m_imp.imprimeLineas(QStringLiteral("-> ") + pieza, kAnchoTiquete, 0, 0);
            }
        }
    }
}

void TiquetesArea::pie(const QString &responsable, const QString &pedido, const QString &hora)
{
    m_imp.Linea(kBarras);
    m_imp.Linea(responsable);
    if (!pedido.isEmpty()) {
        m_imp.Linea(pedido);
    }
    m_imp.Linea(QStringLiteral("Fecha\\Hora: "));
    m_imp.Linea(cfg().FechaTrabajoTexto + QLatin1Char(' ') + hora);
    for (int i = 0; i < 8; ++i) {
        m_imp.Linea(QStringLiteral(" "));
    }
}

platform::PrintLines TiquetesArea::componerComanda(const QList<LineaComanda> &lineas,
                                                   const QString &area, const QString &Mesa,
                                                   const QString &Mesero, qint32 numero)
{
    encabezado(QString(), 16, area, lineaCuenta(Mesa, true));
    lineasPedido(lineas);
    pie(QStringLiteral("Atiende: ") + Mesero, QStringLiteral("Pedido ") + QString::number(numero),
        horaTiquete());
    return tomarDocumento();
}

platform::PrintLines
TiquetesArea::componerAcompanamientos(const QList<LineaComanda> &acompanamientos,
                                      const QString &area, const QString &Mesa,
                                      const QString &Mesero, const QList<qint32> &numeros)
{
    encabezado(QStringLiteral("Acompañamiento"), 16, area, lineaCuenta(Mesa, true));
    for (const LineaComanda &a : acompanamientos) {
        fuenteTiquete(m_imp.documento(), 12);
        if (a.NombreProducto.isEmpty()) {
            continue;
        }
        m_imp.Linea(kGuiones);
        m_imp.imprimeLineas(textoCantidad(a.cantidad) + QStringLiteral("   ") + a.NombreProducto,
                            kAnchoTiquete, 0, 0);
        m_imp.imprimeLineas(a.detalle, kAnchoTiquete, 0, 0);
    }
    QStringList pedidos;
    for (const qint32 n : numeros) {
        pedidos << QString::number(n);
    }
    pie(QStringLiteral("Atiende: ") + Mesero,
        QStringLiteral("Pedido ") + pedidos.join(QStringLiteral(", ")), horaRegional());
    return tomarDocumento();
}

platform::PrintLines TiquetesArea::componerAnulacion(const QList<LineaComanda> &lineas,
                                                     const QString &area, const QString &Mesa)
{
    encabezado(QStringLiteral("ANULADO !!!!"), 20, area, lineaCuenta(Mesa, false));
    lineasPedido(lineas);
    pie(QStringLiteral("Responsable: ") + DAO_Correcciones::nombreUsuarioActual(), QString(),
        horaTiquete());
    return tomarDocumento();
}
