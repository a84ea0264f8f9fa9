/*
 * Lays out kitchen tickets as lines on the roll document of a shared print engine and sends them
 * to the first printer of a failover chain that takes them. A round starts with empezar, because
 * areas are indexes into the table it stores. lista then opens a pass for an area and finds a
 * printer that answers; tiquete goes on from that pass, while acompanamiento starts its own.
 * Layouts clear the shared document, fill it and take its lines out, so only one can be built at a
 * time. Messages pile up during the round until mostrar.
 */
#include "TiquetesArea.h"

#include "RolloImpresion.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"

#include "platform/Clock.h"
#include "platform/Printers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kBarras = QStringLiteral("///////////////////////");
// A rule across the whole roll: a longer one runs onto a second line.
const QString kGuiones = QString(RolloImpresion::kAncho, QLatin1Char('-'));
const QString kNoDisponible = QStringLiteral("Error al imprimir, La impresora no esta disponible");
constexpr qint16 kAnchoTiquete = 22;

// A quantity as the tickets write it: a blank for the sign, then the digits (" 2", " 1.5").
QString textoCantidad(double cantidad)
{
    // The sign is dropped, so -2 prints as " 2". Fifteen significant digits hide binary noise: 0.1
    // + 0.2 comes out as " 0.3".
    return QLatin1Char(' ') + QString::number(std::abs(cantidad), 'g', 15);
}

// Copies of each ticket per printer: a setting that is empty, 0 or no number still prints one.
int copias()
{
    return std::max(1, cfg().cfgNumeroDeComandas);
}

bool conCopiaRespaldo(const ImpresoraCategoria &entrada)
{
    // "Ninguna" is the table's word for an area without a backup and is compared exactly, capitals
    // included.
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
    // The regional am/pm text can hold a no-break space (0xA0), which is turned into a plain one
    // before it reaches the printer. 15:04:05 starts as "3:04:05".
    return colombia.toString(platform::Clock::now().time(), QStringLiteral("h:mm:ss ap"))
        .replace(QChar(0xA0), QLatin1Char(' '));
}

// The font settings stay on the document until changed, so a block that needs a known state sets
// it all here, bold and underline included.
void fuenteTiquete(DocumentoRollo &doc, double puntos)
{
    doc.setNegrita(false);
    doc.setSubrayado(false);
    doc.setNombreFuente(RolloImpresion::kFuenteComanda);
    doc.setTamanoFuente(puntos);
}

} // namespace

// ---- What a run tells the operator once it has ended --------------------------------------------

class TiquetesArea::Mensajes {
public:
    void aviso(const QString &texto)
    {
        // The same text is kept once: three copies that all move to the same backup give one
        // message.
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
        // Warnings are shown even with omitirErrores; only the errors are held back.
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
    // The pass keeps pointers to the table entry and the messages, so both must outlive it.
    // empezar replaces them and drops the old passes in the same call.
    Pase(RolloImpresion &imp, qint16 inicio, const ImpresoraCategoria &entrada, Mensajes &mensajes)
        : m_imp(&imp), m_entrada(&entrada), m_mensajes(&mensajes)
    {
        // A printer that already failed in this pass is not tried again further down.
        QSet<qint16> vistas;
        // The first appearance of a printer wins and keeps its stage type: positions 3, 5, 3
        // become 3, 5.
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
        // The search goes on from m_etapa and never back, so a printer already passed over stays
        // out for the rest of the pass. At the end of the chain each later call returns false at
        // once, and motivo still tells the last failure.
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
        // The loop ends because each refusal moves m_etapa forward. With a chain A, B where A
        // refuses the second copy, that copy goes to B, the first is not repeated, and a third
        // starts at B.
        for (;;) {
            if (!m_lista && !buscarLista()) {
                return false;
            }
            const RolloImpresion::EtapaRespaldo &etapa = m_cadena.at(m_etapa);
            // Selected again for each copy: the engine is shared, and a pass of another area may
            // have chosen its own printer since this one was found ready.
            m_imp->SeleccionarImpresora(etapa.posicion);
            platform::PrintLines lineas;
            // The failover heading takes the font of the first body line. The empty check is
            // needed because first() must not be called on an empty list.
            const platform::PrintFont fuente =
                cuerpo.isEmpty() ? platform::PrintFont{} : cuerpo.first().font;
            // The heading is built anew for each stage in a separate list, so the text meant for
            // one printer does not travel with the body to the next.
            for (const QString &texto : m_imp->EncabezadoRespaldo(etapa)) {
                lineas.append({texto, fuente});
            }
            lineas += cuerpo;
            if (m_imp->EnviarLineas(lineas)) {
                anunciar(etapa);
                return true;
            }
            // The reason is read before another printer is tried, and clearing m_lista makes the
            // next turn ask the following printer whether it is ready.
            m_motivo = m_imp->error();
            m_lista = false;
            ++m_etapa;
        }
    }

    [[nodiscard]] QString motivo() const { return m_motivo; }

private:
    // Runs only after a copy was accepted. The backup gives a warning and the invoice printer an
    // error, which mostrar can leave out; another stage type says nothing.
    void anunciar(const RolloImpresion::EtapaRespaldo &etapa)
    {
        using Tipo = RolloImpresion::EtapaRespaldo::Tipo;
        if (etapa.tipo == Tipo::Respaldo) {
            // The first stage of the chain is the printer that was wanted. If its position is not
            // among the installed ones, the name in the table is used.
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
    // True while the printer at m_etapa has answered and not refused a copy since; enviar then
    // skips the readiness question.
    bool m_lista = false;
    QString m_motivo;
};

// ---- The paper of a round -----------------------------------------------------------------------

TiquetesArea::TiquetesArea(RolloImpresion &imp) : m_imp(imp), m_mensajes(new Mensajes) {}

// m_imp is bound to the engine m_propio owns, which works because the header declares m_propio
// first and members are initialised in that order.
TiquetesArea::TiquetesArea(std::unique_ptr<RolloImpresion> propio)
    : m_propio(std::move(propio)), m_imp(*m_propio), m_mensajes(new Mensajes)
{
}

// Defined here because the unique_ptr members need the full types of Mensajes and RolloImpresion
// to delete them.
TiquetesArea::~TiquetesArea() = default;

std::unique_ptr<PapelComandas> TiquetesArea::otro() const
{
    // Plain new, since make_unique cannot reach the private constructor. The new object has no
    // table, so it needs empezar before use.
    return std::unique_ptr<PapelComandas>(new TiquetesArea(std::make_unique<RolloImpresion>()));
}

void TiquetesArea::empezar(const QList<ImpresoraCategoria> &tabla)
{
    m_tabla = tabla;
    // Old passes point into the previous table and messages, so they go before the messages are
    // replaced.
    m_pases.clear();
    m_mensajes = std::make_unique<Mensajes>();
}

bool TiquetesArea::lista(qsizetype area)
{
    const ImpresoraCategoria &e = m_tabla.at(area);
    auto pase = std::make_shared<Pase>(m_imp, e.IndiceImpresora, e, *m_mensajes);
    // Stored even when no printer answers, so motivo can still give the reason. Asking again for
    // the same area replaces its pass and starts from the top of the chain.
    m_pases.insert(area, pase);
    return pase->buscarLista();
}

QString TiquetesArea::motivo(qsizetype area) const
{
    const auto pase = m_pases.value(area);
    // An area that lista was not asked about has no pass and gives an empty text.
    return pase ? pase->motivo() : QString();
}

bool TiquetesArea::acompanamiento(qsizetype area, const QList<LineaComanda> &acompanamientos,
                                  const QString &mesa, const QString &mesero,
                                  const QList<qint32> &numeros, QString *motivo)
{
    const ImpresoraCategoria &e = m_tabla.at(area);
    // No earlier pass is handed over, so this ticket walks the area's chain from its start,
    // whatever lista found.
    return imprimirPases(e,
                         componerAcompanamientos(acompanamientos, e.Negocio, mesa, mesero, numeros),
                         nullptr, motivo);
}

bool TiquetesArea::tiquete(Clase clase, qsizetype area, const QList<LineaComanda> &lineas,
                           const QString &mesa, const QString &mesero, qint32 numero,
                           QString *motivo)
{
    const ImpresoraCategoria &e = m_tabla.at(area);
    const platform::PrintLines cuerpo =
        clase == Clase::Anulacion ? componerAnulacion(lineas, e.Negocio, mesa)
                                  : componerComanda(lineas, e.Negocio, mesa, mesero, numero);
    // Null when lista was not called for the area, and then a new pass is made. Otherwise m_pases
    // keeps the pass alive during the call.
    return imprimirPases(e, cuerpo, m_pases.value(area).get(), motivo);
}

void TiquetesArea::mostrar(bool omitirErrores) const
{
    m_mensajes->mostrar(omitirErrores);
}

bool TiquetesArea::imprimirPases(const ImpresoraCategoria &entrada,
                                 const platform::PrintLines &cuerpo, const Pase *primero,
                                 QString *motivo)
{
    // Works on a copy, so the stored pass stays at the printer lista found and the area's next
    // ticket starts there again.
    Pase area = primero ? *primero : Pase(m_imp, entrada.IndiceImpresora, entrada, *m_mensajes);
    bool impreso = false;
    // Stops at the first copy no printer takes, but one printed copy is enough for true.
    for (int i = 0; i < copias() && area.enviar(cuerpo); ++i) {
        impreso = true;
    }
    *motivo = area.motivo();
    if (conCopiaRespaldo(entrada)) {
        // The backup copies have a chain of their own and are tried even if the area's pass
        // printed nothing. With 2 copies set, a full run gives 4 tickets.
        Pase respaldo(m_imp, entrada.IndiceRespaldo, entrada, *m_mensajes);
        for (int i = 0; i < copias() && respaldo.enviar(cuerpo); ++i) {
            impreso = true;
        }
    }
    return impreso;
}

// ---- Layouts ------------------------------------------------------------------------------------

QString TiquetesArea::lineaCuenta(const QString &mesa, bool conLocalizador)
{
    // The order of the tests matters: deliveries also lie above the counter base, so they are
    // tested first. A key that is no number falls through to the table line.
    const Configuracion &c = cfg();
    if (conLocalizador && c.cfgFacturacionLocalizador) {
        return QStringLiteral("LOCALIZADOR Nº: ") + mesa;
    }
    const auto n = ClaseCuenta::numero(mesa);
    // A turn counts from the first counter sale of the day: 1001 is turn 0.
    if (n && c.cfgImprimirTurno && ClaseCuenta::esNumeroMostrador(*n)) {
        // Account 1005 is turn 4: 1005 - (1000 + 1).
        return QStringLiteral("TURNO Nº: ") +
               DocumentoRollo::textoNumero(*n - (ClaseCuenta::kBaseMostrador + 1));
    }
    // Strictly above the base: 2004 is delivery 4, while 2000 itself goes on to the counter test
    // and prints as 1000.
    if (n && *n > ClaseCuenta::kBaseDomicilio) {
        return QStringLiteral("Domicilio Nº: ") +
               DocumentoRollo::textoNumero(*n - ClaseCuenta::kBaseDomicilio);
    }
    // A counter account, named as the order screen names it ("Mostrador 2"): the kitchen never
    // looks for a table 1002.
    if (n && *n >= ClaseCuenta::kBaseMostrador) {
        return QStringLiteral("MOSTRADOR Nº: ") +
               DocumentoRollo::textoNumero(*n - ClaseCuenta::kBaseMostrador);
    }
    return QStringLiteral("MESA Nº: ") + mesa;
}

platform::PrintLines TiquetesArea::tomarDocumento()
{
    // The lines are copied before the document is emptied; the other way round the ticket would be
    // blank.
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
    // Only 20 selects the large title without blank lines; with another value the title prints at
    // 16 points, whatever the number.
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
    // Starts at 1, so entry 0 of the list is not printed: a list of three entries gives at most
    // two products.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const LineaComanda &l = lineas.at(i);
        fuenteTiquete(m_imp.documento(), 12);
        if (l.NombreProducto.isEmpty()) {
            continue;
        }
        m_imp.Linea(kGuiones);
        m_imp.imprimeLineas(textoCantidad(l.cantidad) + QStringLiteral("   ") + l.NombreProducto,
                            kAnchoTiquete, 0, 0);
        // "\r\n" is the first choice in the pattern, so a Windows line break splits once. Blank
        // pieces are skipped: a detail "a", blank line, "b" prints "-> a" and "-> b".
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
    // The date is the configured working date and the hour comes from the clock, so a ticket after
    // midnight can carry the previous day's date.
    m_imp.Linea(FormatoReporte::fecha(cfg().FechaTrabajoTexto) + QLatin1Char(' ') + hora);
    for (int i = 0; i < 8; ++i) {
        m_imp.Linea(QStringLiteral(" "));
    }
}

platform::PrintLines TiquetesArea::componerComanda(const QList<LineaComanda> &lineas,
                                                   const QString &area, const QString &Mesa,
                                                   const QString &Mesero, qint32 numero)
{
    // encabezado comes first because it empties the document; anything written before it would be
    // lost.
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
        // The detail goes out in one call, without the "-> " mark and the split by line that
        // lineasPedido makes.
        m_imp.imprimeLineas(a.detalle, kAnchoTiquete, 0, 0);
    }
    QStringList pedidos;
    for (const qint32 n : numeros) {
        pedidos << QString::number(n);
    }
    // One ticket can cover several orders: numbers 12 and 13 print as "Pedido 12, 13".
    pie(QStringLiteral("Atiende: ") + Mesero,
        QStringLiteral("Pedido ") + pedidos.join(QStringLiteral(", ")), horaRegional());
    return tomarDocumento();
}

platform::PrintLines TiquetesArea::componerAnulacion(const QList<LineaComanda> &lineas,
                                                     const QString &area, const QString &Mesa)
{
    // With false the key is not labelled as a locator, even when that setting is on.
    encabezado(QStringLiteral("ANULADO !!!!"), 20, area, lineaCuenta(Mesa, false));
    lineasPedido(lineas);
    // Names the current user instead of the waiter, and the empty order text makes pie leave that
    // line out.
    pie(QStringLiteral("Responsable: ") + DAO_Correcciones::nombreUsuarioActual(), QString(),
        horaTiquete());
    return tomarDocumento();
}
