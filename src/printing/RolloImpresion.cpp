/*
 * Chooses printers, lays text out for a roll and sends the result as one job. Two pieces of state
 * tie the methods together: the selected position and the document being built. A printer is
 * selected first, then tested, then lines are added, and sending takes the document to whichever
 * printer is selected at that moment. The area table gives each preparation area a primary and a
 * backup, and the failover walks them, ending on the invoice printer. Methods that return false
 * leave their reason in the error text.
 */
#include "RolloImpresion.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/PrinterDevice.h"
#include "platform/Printers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The settings' word for no printer at all; it is compared exactly, so another spelling would be
// treated as a device name.
const QString kNinguna = QStringLiteral("Ninguna");

// Position of the device in the list, or -1.
int posicion(const QStringList &instaladas, const QString &nombre)
{
    return int(instaladas.indexOf(nombre));
}

} // namespace

const QString RolloImpresion::kSeparador = QStringLiteral("===================================");
const QString RolloImpresion::kFuenteFactura = QStringLiteral("Courier 14 CPI");
const QString RolloImpresion::kFuenteComanda = QStringLiteral("Courier 17 CPI");

// ---- Printer choice ---------------------------------------------------------------------------

qint16 RolloImpresion::BuscarImpresoraNombre(const QString &nombre)
{
    // A missing name and the first installed printer both give 0. Code that must tell them apart
    // calls posicion and tests for -1 instead.
    const int i = posicion(platform::Printers::current().installed(), nombre);
    return qint16(i < 0 ? 0 : i);
}

qint16 RolloImpresion::ImpresoraPredeterminada()
{
    const QString nombre = platform::Printers::current().defaultPrinter();
    return nombre.isEmpty() ? 0 : BuscarImpresoraNombre(nombre);
}

qint16 RolloImpresion::BuscarImpresora(const QString &valor)
{
    // Only the exact text "Comanda" picks the ticket setting; "Factura" and "Facturas", both used
    // below, fall to the invoice setting.
    const QString nombre = valor == QStringLiteral("Comanda") ? cfg().cfgImprimirComandaEn
                                                              : cfg().cfgImprimirFacturaEn;
    const int i = posicion(platform::Printers::current().installed(), nombre);
    return i < 0 ? ImpresoraPredeterminada() : qint16(i);
}

QList<ImpresoraCategoria>
RolloImpresion::ArmarTablaImpresoras(const QList<FilaImpresoraArea> &filas)
{
    QList<ImpresoraCategoria> tabla;
    if (filas.isEmpty()) {
        // One entry whose primary holds the invoice printer's position as text: the order
        // tickets test that the first entry names something before they walk the table.
        ImpresoraCategoria unica;
        unica.Impresora = QString::number(BuscarImpresora(QStringLiteral("Facturas")));
        tabla.append(unica);
        return tabla;
    }
    const QStringList instaladas = platform::Printers::current().installed();
    for (const FilaImpresoraArea &f : filas) {
        // Both names must say so. An area with no primary but a real backup stays in the table and
        // prints on the backup.
        if (f.DESCRIPCION == kNinguna && f.VR == kNinguna) {
            continue; // the area prints nowhere
        }
        ImpresoraCategoria e;
        e.Negocio = f.NOM;
        e.Impresora = f.DESCRIPCION;
        e.ImpresoraRespaldo = f.VR;
        const int principal = posicion(instaladas, f.DESCRIPCION);
        const int respaldo = posicion(instaladas, f.VR);
        // Order matters: the backup's position is settled first because the primary borrows it
        // when it is not installed. With Caja, Cocina and Bar installed, a missing primary and the
        // backup Bar give 2 for both; if neither is installed, both become 0.
        e.IndiceRespaldo = qint16(respaldo < 0 ? 0 : respaldo);
        e.IndiceImpresora = principal < 0 ? e.IndiceRespaldo : qint16(principal);
        tabla.append(e);
    }
    return tabla;
}

QList<ImpresoraCategoria> RolloImpresion::CargarTablaImpresoras()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE "
                                          "LIKE 'IMPRIME%' ORDER BY DESCRIPCION"));
    QList<FilaImpresoraArea> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // "IMPRIME" has seven letters and mid(8) also drops the character after it, so "IMPRIME
        // COCINA" leaves "COCINA".
        filas.append({rs.texto(QStringLiteral("NOMBRE")).mid(8),
                      rs.texto(QStringLiteral("DESCRIPCION")), rs.texto(QStringLiteral("VR"))});
    }
    return ArmarTablaImpresoras(filas);
}

// ---- The current printer ----------------------------------------------------------------------

bool RolloImpresion::fallo(const QString &motivo)
{
    // Returns false so that a caller can record the reason and leave in a single statement.
    m_error = motivo;
    return false;
}

void RolloImpresion::SeleccionarImpresora(qint16 posicion)
{
    // The position is not checked here; one that no printer holds shows up later as an empty
    // device name.
    m_actual = posicion;
}

qint16 RolloImpresion::ImpresoraActual() const
{
    // Until a selection is made the default is looked up on every call, so it follows a change of
    // the system default. The lookup is not a const method, which is why a temporary object makes
    // it.
    return m_actual >= 0 ? m_actual : RolloImpresion().ImpresoraPredeterminada();
}

QString RolloImpresion::NombreImpresoraActual() const
{
    // value() gives an empty string for a position outside the list, where at() would be an
    // invalid access. Callers rely on that to notice a printer that is gone.
    return platform::Printers::current().installed().value(ImpresoraActual());
}

bool RolloImpresion::ImpresoraLista()
{
    // Cleared first so that a reason left by an earlier attempt is not read as belonging to this
    // one.
    m_error.clear();
    const QString nombre = NombreImpresoraActual();
    if (nombre.isEmpty()) {
        return fallo(QStringLiteral("La impresora elegida ya no está instalada"));
    }
    const std::unique_ptr<platform::PrinterDevice> dispositivo =
        platform::Printers::current().open(nombre);
    if (!dispositivo) {
        return fallo(QStringLiteral("La impresora %1 no está instalada").arg(nombre));
    }
    if (!dispositivo->probe()) {
        return fallo(dispositivo->errorString());
    }
    return true;
}

QList<RolloImpresion::EtapaRespaldo>
RolloImpresion::CadenaRespaldo(qint16 inicio, const ImpresoraCategoria &entrada)
{
    // The result has two or three stages: the area printer is always first and the invoice printer
    // always last. Repeated positions are not merged, so one printer can appear in more than one
    // stage.
    QList<EtapaRespaldo> cadena{{EtapaRespaldo::Tipo::Area, inicio}};
    // A backup of "Ninguna", or one that is not installed, is no backup: the first installed
    // printer (position 0) is never taken for it.
    const int respaldo =
        entrada.ImpresoraRespaldo == kNinguna
            ? -1
            : posicion(platform::Printers::current().installed(), entrada.ImpresoraRespaldo);
    if (respaldo >= 0) {
        cadena.append({EtapaRespaldo::Tipo::Respaldo, qint16(respaldo)});
    }
    cadena.append({EtapaRespaldo::Tipo::Factura, BuscarImpresora(QStringLiteral("Factura"))});
    return cadena;
}

QStringList RolloImpresion::EncabezadoRespaldo(const EtapaRespaldo &etapa) const
{
    const QString error = QStringLiteral("Error en Impresora ") +
                          platform::Printers::current().installed().value(etapa.posicion);
    switch (etapa.tipo) {
    case EtapaRespaldo::Tipo::Area:
        return {QString()};
    case EtapaRespaldo::Tipo::Respaldo:
        return {QString(), error};
    case EtapaRespaldo::Tipo::Factura:
        break;
    }
    return {error};
}

qint16 RolloImpresion::VerificarImpresora(const ImpresoraCategoria &entrada)
{
    // Kept before the loop, since each stage changes the current printer and the notice has to
    // name the one that failed.
    const QString principal = NombreImpresoraActual();
    // The chain is built once, from the printer current at entry; the selections made inside the
    // loop do not alter it.
    for (const EtapaRespaldo &etapa : CadenaRespaldo(ImpresoraActual(), entrada)) {
        // Must precede the test, which probes the current printer. It also leaves the ticket
        // pointed at the stage that was accepted.
        SeleccionarImpresora(etapa.posicion);
        // The invoice printer is the last resort: the ticket goes there whether it answers or not.
        if (etapa.tipo != EtapaRespaldo::Tipo::Factura && !ImpresoraLista()) {
            continue;
        }
        // These lines go into the document being laid out, so the ticket's own text has to be
        // added after this method returns.
        for (const QString &linea : EncabezadoRespaldo(etapa)) {
            Linea(linea);
        }
        if (etapa.tipo == EtapaRespaldo::Tipo::Respaldo) {
            // An area printer whose position is no longer held has no device name; the name stored
            // in the table is shown instead.
            ModuleMsg::Aviso(QStringLiteral("Error en Impresora %1: se imprime en %2")
                                 .arg(principal.isEmpty() ? entrada.Impresora : principal,
                                      NombreImpresoraActual()));
        }
        if (etapa.tipo == EtapaRespaldo::Tipo::Factura) {
            ModuleMsg::MensajeError(
                QStringLiteral("Error al imprimir, La impresora no esta disponible"));
        }
        break;
    }
    return 0;
}

bool RolloImpresion::PrepararImpresoraFactura()
{
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    // Emptied before the test, so a printer that fails leaves no text from an earlier document
    // behind. The fonts are set only after it passes.
    m_documento.limpiar();
    if (!ImpresoraLista()) {
        return false;
    }
    m_documento.setNombreFuente(kFuenteFactura);
    m_documento.setTamanoFuente(10);
    m_documento.setNegrita(false);
    m_documento.setSubrayado(false);
    return true;
}

bool RolloImpresion::FinDocumento()
{
    // The lines are taken out before the document is emptied. It is emptied even if sending then
    // fails, so another attempt needs the document laid out again or its lines kept for
    // EnviarLineas.
    const platform::PrintLines lineas = m_documento.lineas();
    m_documento.limpiar();
    return EnviarLineas(lineas);
}

bool RolloImpresion::EnviarLineas(const platform::PrintLines &lineas)
{
    m_error.clear();
    const QString nombre = NombreImpresoraActual();
    // An empty name is never opened; it ends in the same error as a device that cannot be opened.
    const std::unique_ptr<platform::PrinterDevice> dispositivo =
        nombre.isEmpty() ? nullptr : platform::Printers::current().open(nombre);
    if (!dispositivo) {
        return fallo(QStringLiteral("La impresora elegida ya no está instalada"));
    }
    // The profile belongs to the device object just opened, so it is set on every send and before
    // the job.
    dispositivo->setProfile(cfg().perfilImpresora(nombre));
    if (!dispositivo->printDocument(lineas)) {
        return fallo(dispositivo->errorString());
    }
    return true;
}

// ---- Roll layout ------------------------------------------------------------------------------

void RolloImpresion::imprimeLineas(const QString &texto, qint16 ancho, qint32 Alineacion,
                                   qint16 espacio)
{
    // The pair "\r\n" is listed first so that it matches as one break rather than two.
    static const QRegularExpression finDeLinea(QStringLiteral("\r\n|\n|\r"));
    const QString mayusculas = texto.toUpper();
    for (QString linea : mayusculas.split(finDeLinea)) {
        // Every pass roughly halves a run of blanks: 5 become 3, then 2, then 1. Six passes bring
        // runs of up to 64 down to a single blank, so the split below yields no empty words inside
        // the line.
        for (int i = 0; i < 6; ++i) {
            linea.replace(QStringLiteral("  "), QStringLiteral(" "));
        }
        if (linea.trimmed().isEmpty()) {
            continue;
        }
        const QStringList palabras = linea.split(QLatin1Char(' '));
        qsizetype siguiente = 0;
        // Each round prints one output line and takes at least one word, because a word shorter
        // than the width always fits while suma is 0. That is what ends the loop.
        while (siguiente < palabras.size()) {
            QStringList tomadas;
            int suma = 0;
            while (siguiente < palabras.size()) {
                const QString &palabra = palabras.at(siguiente);
                const int largo = int(palabra.size());
                if (largo >= ancho) {
                    // A word as wide as the line never ends it and takes no room.
                    tomadas << palabra;
                } else if (suma + largo <= ancho) {
                    tomadas << palabra;
                    // The extra 1 is the blank after the word. At width 10, "UNO DOS TRES" goes to
                    // 4, then 8; TRES would need 12 and starts the next line.
                    suma += largo + 1;
                } else {
                    break;
                }
                ++siguiente;
            }
            const QString salida = tomadas.join(QLatin1Char(' ')).trimmed();
            if (Alineacion == 2) {
                // In the default rounding mode halves go to the even number: at width 40 a text of
                // 35 gives 2.5 and starts at 2, one of 37 gives 1.5 and also starts at 2.
                m_documento.tab(int(std::nearbyint((ancho - salida.size()) / 2.0)));
            } else if (espacio > 0) {
                m_documento.tab(espacio);
            }
            m_documento.texto(salida);
            m_documento.finLinea();
        }
    }
}

qint16 RolloImpresion::PalabrasQueCaben(const QString &texto, qint16 ancho)
{
    int cuenta = 0;
    for (const QString &palabra : texto.split(QLatin1Char(' '))) {
        // A word that would exactly fill the width is refused, unlike in imprimeLineas. "UNO DOS
        // TRES" at 10 returns 8, counting the blank after DOS; "UNO DOS" at 7 returns 4.
        if (cuenta + palabra.size() >= ancho) {
            break;
        }
        cuenta += int(palabra.size()) + 1;
    }
    return qint16(cuenta);
}

qint16 RolloImpresion::ColumnaDerecha(const QString &texto, qint16 ancho)
{
    // For "12,500" and a width of 40 the tab is 34, and its six characters take columns 34 to 39.
    return qint16(ancho - texto.trimmed().size());
}

qint16 RolloImpresion::ColumnaPorDigitos(double valor)
{
    // The range stands for the printed length: 12500 prints as "12,500", six characters from
    // column 31 to 36. The column drops by two rather than one at 1000 and at a million, where a
    // separator is added.
    if (valor > 9 && valor <= 99) {
        return 35;
    }
    if (valor > 99 && valor <= 999) {
        return 34;
    }
    if (valor > 999 && valor <= 9999) {
        return 32;
    }
    if (valor > 9999 && valor <= 99999) {
        return 31;
    }
    if (valor > 99999 && valor <= 999999) {
        return 30;
    }
    if (valor > 999999 && valor <= 9999999) {
        return 28;
    }
    return 0;
}

QStringList RolloImpresion::lineasNegocio()
{
    const Configuracion &c = cfg();
    const QString representante =
        QStringList{c.cfgNombreRepresentanteLegal, c.cfgApellido1RepresentanteLegal,
                    c.cfgApellido2RepresentanteLegal}
            .join(QLatin1Char(' '));
    // Each line: its flag, its datum, the text printed. A line whose datum is still empty prints
    // nothing: a new database shows its lines before the owner has typed them, and a lone "TEL"
    // or "NIT" says nothing.
    const struct {
        bool visible;
        QString dato;
        QString texto;
    } lineas[] = {
        {c.cfgVisibleNombreEstablecimiento, c.cfgNombreEstablecimiento, c.cfgNombreEstablecimiento},
        {c.cfgVisibleActividadEconomica, c.cfgActividadEconomica, c.cfgActividadEconomica},
        {c.cfgVisibleCodigoActividadEconomica, c.cfgCodigoActividadEconomica,
         QStringLiteral("Codigo Actividad Economica ") + c.cfgCodigoActividadEconomica},
        {c.cfgVisibleNumeroIdentificacion, c.cfgNumeroIdentificacion,
         c.cfgNit + QLatin1Char(' ') + c.cfgNumeroIdentificacion},
        {c.cfgVisibleNombreRepresentanteLegal, representante, representante},
        {c.cfgVisibleDireccion, c.cfgDireccion, c.cfgDireccion},
        {c.cfgVisibleTelefono1, c.cfgTelefono1, QStringLiteral("Tel ") + c.cfgTelefono1},
    };
    QStringList visibles;
    for (const auto &l : lineas) {
        // Trimming matters for the representative: three empty names joined by blanks are not an
        // empty string, yet there is nothing to print.
        if (l.visible && !l.dato.trimmed().isEmpty()) {
            visibles << l.texto;
        }
    }
    return visibles;
}

void RolloImpresion::EncabezadoNegocio(bool conFecha)
{
    Linea(kSeparador);
    for (const QString &texto : lineasNegocio()) {
        imprimeLineas(texto, kAncho, 2, 0);
    }
    if (conFecha) {
        // The date is the working date of the settings and the time is the clock's, so after
        // midnight they can belong to different days. This line keeps its case, while the business
        // lines above are put in upper case.
        Linea(QStringLiteral("Fecha ") + FormatoReporte::fecha(cfg().FechaTrabajoTexto) +
              QStringLiteral(" Hora ") +
              platform::Clock::now().toString(QStringLiteral("HH:mm:ss")));
    }
}

void RolloImpresion::PieResolucion()
{
    const Configuracion &c = cfg();
    Linea(kSeparador);
    // Only the flag decides whether a line prints. The blank before "Del" does not reach the
    // paper, since imprimeLineas trims what it prints.
    const std::pair<bool, QString> lineas[] = {
        {c.cfgVisibleRegimen, QStringLiteral("Regimen ") + c.cfgRegimen},
        {c.cfgVisibleResolucionDianFacturacion,
         QStringLiteral("Resolucion DIAN ") + c.cfgResolucionDianFacturacion},
        {c.cfgVisibleResolucionDianFecha, QStringLiteral(" Del ") + c.cfgResolucionDianFecha},
        {c.cfgVisibleFacturaInicial, QStringLiteral("Desde ") + c.cfgFacturaInicial +
                                         QStringLiteral(" Hasta ") + c.cfgFacturaFinal},
    };
    for (const auto &[visible, texto] : lineas) {
        if (visible) {
            imprimeLineas(texto, kAncho, 2, 0);
        }
    }
    Linea(kSeparador);
}

void RolloImpresion::InfoZafiro()
{
    Linea(kSeparador);
    Linea(QStringLiteral("Impreso con Zafiro POS"));
    Linea(QStringLiteral("Restaurantes, bares y comercios"));
    Linea(kSeparador);
}

// ---- Helpers of the documents -----------------------------------------------------------------

QString RolloImpresion::Monto(double valor)
{
    return Utilidades::FormatoMoneda(valor);
}

QString RolloImpresion::Monto(Dinero valor)
{
    return Utilidades::FormatoMoneda(valor);
}

void RolloImpresion::LineaDerecha(const QString &etiqueta, const QString &texto)
{
    m_documento.texto(etiqueta);
    m_documento.tab(ColumnaDerecha(texto, kAncho));
    m_documento.texto(texto);
    m_documento.finLinea();
}

void RolloImpresion::LineaMonto(const QString &etiqueta, double valor)
{
    LineaDerecha(etiqueta, Monto(valor));
}

void RolloImpresion::LineaMonto(const QString &etiqueta, Dinero valor)
{
    LineaDerecha(etiqueta, Monto(valor));
}

void RolloImpresion::LineaLista(const QString &texto, const QString &monto)
{
    const int columna = ColumnaDerecha(monto, kAncho);
    // The text may use the columns up to the amount less one blank: from column 4 with the amount
    // at 34, that is 29 characters. The floor of 0 is needed because QString::left returns the
    // whole string for a negative length.
    const int cabe = std::max(0, columna - m_documento.columna() - 1);
    m_documento.texto(texto.left(cabe));
    m_documento.tab(columna);
    m_documento.texto(monto.trimmed());
    m_documento.finLinea();
}

void RolloImpresion::Linea(const QString &texto)
{
    // Neither wrapped, centred nor put in upper case, unlike imprimeLineas; the caller has to keep
    // the text within the roll.
    m_documento.texto(texto);
    m_documento.finLinea();
}
