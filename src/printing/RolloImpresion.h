#pragma once

#include "DocumentoRollo.h"

#include "data/Dinero.h"
#include "data/ImpresoraCategoria.h"

#include <QList>
#include <QString>
#include <QStringList>

// The roll engine, the lowest part of printing: the choice of a document's printer (by document
// kind, by device name, the default printer, the area printer table with primary and backup
// printers), the test that it answers, the failover of a ticket, the roll layout every document
// shares and the sending of a laid out document. It knows no document and writes nothing to the
// day's journal: the documents (DocumentosCuenta, DocumentosVenta, TiquetesArea...) stand above it
// and lay themselves out through it, and whoever records that a document was printed does so
// around the print, not in here. Positions count from 0 in the station's list of installed printers
// (platform::Printers); device names compare exactly, case included.
//
// A document is laid out whole in documento() and then goes to the current printer as one job
// (FinDocumento): a printer that does not answer gets nothing, and a document is never half
// printed. The current printer belongs to this object and starts as the default printer; every
// document selects its own printer before it tests it, so a readiness test always probes the
// printer the document will print on.
//
// Roll conventions: 40 columns, amounts ending in column 39, the separator of 35 "=", the fonts
// "Courier 14 CPI" (documents on the invoice printer) and "Courier 17 CPI" (preparation tickets).
class RolloImpresion {
public:
    // How a document ended.
    enum class EstadoDocumento {
        Impreso,      // the printer took the whole job
        SinContenido, // nothing to print: an account without value, an invoice that does not exist
        Pendiente,    // it prints once the caller's transaction ends; a failure then is shown
        NoImpreso,    // nothing printed and nothing recorded: error() says why
    };

    static constexpr int kAncho = 40;
    static const QString kSeparador;
    static const QString kFuenteFactura; // "Courier 14 CPI"
    static const QString kFuenteComanda; // "Courier 17 CPI"

    // ---- Printer choice ----
    // The printer of a document kind: "Comanda" uses "Imprimir Comanda En", every other kind
    // "Imprimir Factura En"; a name that is not installed gives the default printer.
    qint16 BuscarImpresora(const QString &valor);
    // The position of that device, 0 when no installed printer has the name.
    qint16 BuscarImpresoraNombre(const QString &nombre);
    // The position of the default printer, 0 when there is none.
    qint16 ImpresoraPredeterminada();
    // The area printer table from the "IMPRIME" rows of the settings table.
    QList<ImpresoraCategoria> CargarTablaImpresoras();
    // The area printer table from rows already read, in the order of their primary printer.
    QList<ImpresoraCategoria> ArmarTablaImpresoras(const QList<FilaImpresoraArea> &filas);

    // ---- The current printer ----
    // Makes the printer at that position the one the document goes to.
    void SeleccionarImpresora(qint16 posicion);
    // Until a document selects one, the default printer.
    [[nodiscard]] qint16 ImpresoraActual() const;
    // The device name of the current printer; empty when no installed printer is at its
    // position any longer (one removed after the area table was built).
    [[nodiscard]] QString NombreImpresoraActual() const;
    // Whether the current printer takes a document now (the device opens, the queue accepts
    // jobs, the folder is writable). Nothing is printed. A position no printer holds is not
    // ready. On false the reason is in error().
    bool ImpresoraLista();
    // The failover of a preparation ticket, whose area printer the caller made current: the
    // current printer when it answers, with an empty first line; else the area's backup (when
    // it is installed and is not "Ninguna"), with an empty line and "Error en Impresora " and the
    // backup's name, and a notice banner for the operator; else the invoice printer with the line
    // "Error en Impresora " and its name, and the message "Error al imprimir, La impresora no
    // esta disponible". The ticket then follows on the printer current at the end. Always 0.
    qint16 VerificarImpresora(const ImpresoraCategoria &entrada);
    // One printer of that failover, in the order the printers are tried.
    struct EtapaRespaldo {
        enum class Tipo {
            Area,     // the printer the ticket was sent to
            Respaldo, // the area's backup, when that printer failed
            Factura,  // the invoice printer, the last resort
        };
        Tipo tipo = Tipo::Area;
        qint16 posicion = 0;
    };
    // The printers a preparation ticket sent to the printer at inicio tries: that printer, the
    // area's backup (installed and not "Ninguna"), the invoice printer.
    QList<EtapaRespaldo> CadenaRespaldo(qint16 inicio, const ImpresoraCategoria &entrada);
    // The lines that open a ticket printed at that stage: an empty line on the printer it was
    // sent to; an empty line and "Error en Impresora " with its name on the backup; that line
    // alone on the invoice printer.
    QStringList EncabezadoRespaldo(const EtapaRespaldo &etapa) const;
    // The start of a document on the invoice printer: makes it current, tests it and, when it
    // answers, starts an empty document in "Courier 14 CPI" at 10 points. False (nothing laid
    // out, the reason in error()) when the printer does not answer.
    bool PrepararImpresoraFactura();

    // ---- The document ----
    [[nodiscard]] DocumentoRollo &documento() { return m_documento; }
    [[nodiscard]] const DocumentoRollo &documento() const { return m_documento; }
    // Sends the document laid out so far to the current printer as one job, in the printer's
    // profile, and starts an empty one. False, with the reason in error(), when the printer did
    // not take the job.
    bool FinDocumento();
    // Sends lines already laid out to the current printer as one job, in its profile; the
    // document being laid out is left as it is. False, with the reason in error(), when the
    // printer did not take the job.
    bool EnviarLineas(const platform::PrintLines &lineas);
    [[nodiscard]] QString error() const { return m_error; }

    // ---- Roll layout ----
    // Prints a text in upper case (the caller's text is left as it is), line by line (a line
    // ends at a line break), each line's words wrapped at the width: a word shorter than the
    // width fits while the line's running length stays within it; a longer word never ends a
    // line and counts nothing. Alineacion 2 centres each line (halves to the even column);
    // otherwise a tab column above 0 indents it. A line with no words prints nothing.
    void imprimeLineas(const QString &texto, qint16 ancho, qint32 Alineacion, qint16 espacio);
    // The characters of the leading whole words (each with its blank) that stay below the width.
    static qint16 PalabrasQueCaben(const QString &texto, qint16 ancho);
    // The tab column at which the text, blanks around it left out, ends in the column before the
    // width.
    static qint16 ColumnaDerecha(const QString &texto, qint16 ancho);
    // The tab column at which an amount printed with thousands separators ends in column 36; 0
    // for 9 or less and above 9 999 999.
    static qint16 ColumnaPorDigitos(double valor);
    // The business lines of the settings whose visibility flag is on, in their order: name,
    // activity, activity code, identification, legal representative, address, telephone.
    static QStringList lineasNegocio();
    // The separator and the business lines whose visibility flag is on, centred; with conFecha
    // the line "Fecha " + working date + " Hora " + the time.
    void EncabezadoNegocio(bool conFecha);
    // The separator, the regime and invoice resolution lines whose flags are on, the separator.
    void PieResolucion();
    // The closing block of the documents that carry it.
    void InfoZafiro();

    // ---- Helpers of the documents ----
    // An amount as the documents print it ("Facturacion Decimales": 2 decimals or none).
    static QString Monto(double valor);
    static QString Monto(Dinero valor);
    // A label from column 1 and an amount ending in column 39, then the end of the line.
    void LineaMonto(const QString &etiqueta, double valor);
    void LineaMonto(const QString &etiqueta, Dinero valor);
    // A label from column 1 and a text ending in column 39, then the end of the line.
    void LineaDerecha(const QString &etiqueta, const QString &texto);
    // One line of a list: the text from the current column and an amount ending in column 39;
    // the text is cut only where it would reach the blank before the amount.
    void LineaLista(const QString &texto, const QString &monto);
    // One line of text from column 1.
    void Linea(const QString &texto);

protected:
    bool fallo(const QString &motivo);
    void olvidarError() { m_error.clear(); }

private:
    qint16 m_actual = -1; // -1: none selected yet
    DocumentoRollo m_documento;
    QString m_error;
};
