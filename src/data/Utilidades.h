#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Dinero;

// The small operations nearly every part of the program calls: files and folders, the report
// page, the shell, processes, the date text of statements, the numeric key filter, money rounding
// and number formats, the decoding of tablet notes, spreadsheet column letters, the cash-drawer
// kick, the time text and the kinds and labels of account numbers. None keeps state.
namespace Utilidades {

// ---- Files, folders and the shell --------------------------------------------------------------

// True when a file or folder of that name exists. A trailing separator is ignored (except on a
// root such as "/" or "C:\"); a name with the wildcards * or ? is true when anything matches.
bool ExisteArchivo(const QString &ruta);
// The program's folder, without a trailing separator; it also becomes the current folder.
QString RutaAplicacion();
// The lines of a text file in order, followed by one empty text (an empty file gives one empty
// text). Lines end at CR LF, a lone CR or a lone LF. The file is read as UTF-8, or as Latin-1 when
// it is not valid UTF-8 (files written on the old Windows stations). A file that cannot be read
// gives exactly three empty texts.
QStringList LeerLineasArchivo(const QString &ruta);
// A folder where the program may create files, without a trailing separator: the system's
// temporary folder ($TMPDIR, else /tmp).
QString CarpetaTemporal();
// Creates a new, empty report file in the temporary folder and returns its path: the name, a
// blank, today's date and the time as "yyyy-MM-dd HHmmss", "-" and a counter, "." and the
// extension ("ReportZafiroPOS 2024-03-05 123045-1.html"). The counter is the first from 1 whose
// name nothing in the folder holds; the file is created in the same step as its name is taken,
// so no report, of this program or another, ever takes a name another report has. Every report
// file the program writes is named here. The empty text, with the reason in *error, when the
// folder takes no file.
QString ArchivoInforme(const QString &nombre, const QString &extension, QString *error = nullptr);
// The same in the folder given (created when missing), the name first made fit for a file name:
// a character no file system takes ("/", ":", "*", ...) becomes "-".
QString ArchivoEnCarpeta(const QString &carpeta, const QString &nombre, const QString &extension,
                         QString *error = nullptr);
// Writes the page (UTF-8 with a byte-order mark, so every browser reads the accents) to a new
// report file named "ReportZafiroPOS" by ArchivoInforme and opens it. Returns the file's path,
// or the empty text when it could not be written.
QString MostrarHtml(const QString &html);
// Opens a file or an address with the desktop's handler; false when the desktop refused.
bool AbrirArchivo(const QString &ruta);
// Prints the file on the default printer; false, with the reason in *error, when it could not be
// sent. Nothing else is ever printed in its place.
bool ImprimirArchivo(const QString &ruta, QString *error = nullptr);
// Asks every running process of that executable name (case ignored, ".exe" ignored) to end.
// True when at least one was found.
bool TerminarProceso(const QString &ejecutable);

// ---- Dates, numbers and texts ------------------------------------------------------------------

// Reads a value as a date and time: QDateTime, QDate (at 00:00), QTime (on the zero date
// 1899-12-30), or a text "yyyy-mm-dd" or "yyyy/mm/dd" (each with an optional time
// "HH:mm[:ss]"), ISO "yyyy-mm-ddTHH:mm:ss", the regional "d/m/yyyy", or a time alone. A date
// before the year 1 reads as none.
std::optional<QDateTime> LeerFechaHora(const QVariant &valor);
// The date of a value as LeerFechaHora reads it; an invalid date when it reads as none.
QDate LeerFecha(const QVariant &valor);
// A date as statements bind it and the database stores it: "yyyy-mm-dd".
QString FechaIso(const QDate &fecha);
// A flag as the settings table stores it: "1" on, "0" off.
QString UnoCero(bool valor);
// The date as "yyyy/mm/dd" (plain year, two-digit month and day); the empty text when the value
// reads as no date. It is the display and legacy form only: statements bind dates as parameters
// and the database stores them as ISO text.
QString FechaSql(const QVariant &valor);
// Filters a key press of a numeric text box: true when the key stays. Digits and Backspace (8)
// stay. Without negatives "." becomes "," (the decimal comma) and stays; with negatives "-" stays
// and neither "." nor "," does. Any other key is cancelled: its code becomes 0.
bool ValidarTeclaNumero(int &KeyAscii, bool permitirNegativos);
// Whether a text is a number as an operator or a stored text writes it (an optional sign, digits,
// and a decimal point or comma), and its value.
bool LeerNumero(const QString &texto, double *valor);
// True for a number, or for a text of exactly two numbers joined by one "-" (a range "10-20").
bool EsNumeroORango(const QVariant &valor);
// Money rounding. With "Redondear Valores" off: to a whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4). With it on: down to the hundred (toward zero), plus 50 when what is left
// reaches 50 (20 with umbralInferior); so 1249.99 -> 1200, 1299 -> 1250, -1275 -> -1200.
double RedondearValor(double valor, bool umbralInferior = false);
// A computed stock quantity (content x quantity, recipe x sold, sums, differences) taken to 6
// decimals, halves away from zero, before it is stored or compared: 0.1 + 0.2 is 0.3 and a
// balance that a count matches leaves a difference of exactly 0.
double RedondearCantidad(double cantidad);
// The quantity of an order line taken to the 4 decimals the lines keep, halves away from zero and
// by the rule amounts are read with (Dinero::desde), binary noise ignored: 0.33335 + 0.33335 of a
// dish grouped on the bill is 0.6667, as each line would show it.
double RedondearCantidadLinea(double cantidad);
// An amount in the Colombian notation (es_CO: "." groups thousands, "," separates decimals),
// with 2 decimals when "Facturacion Decimales" is on, else none: 45678.678 -> "45.679" or
// "45.678,68". The empty text for a value that is no number.
QString FormatoMoneda(const QVariant &valor);
QString FormatoMoneda(Dinero valor);
// An amount in the same notation with that many decimals, whatever the setting.
QString FormatoNumero(double valor, int decimales);
// A quantity in the same notation: 4 decimals strictly between -1 and 1, else 2 when it has a
// fraction, else none. The empty text for a value that is no number.
QString FormatoCantidad(const QVariant &valor);
// Decodes a percent-encoded text from a tablet: every %XY of two hexadecimal digits is a byte,
// bytes in a row are read as UTF-8 (as Latin-1 when they are not valid UTF-8); "+" stays "+".
// An escape that is not "%" and two hexadecimal digits (such as "%ZZ", or "%" at the end of a
// note cut to length) stays as it is. Control characters, written or encoded, are dropped (the
// database refuses them); tab and line breaks stay.
QString DecodificarUrl(const QString &texto);
// The spreadsheet letters of a 0-based column: 0 "A", 25 "Z", 26 "AA", 701 "ZZ", 702 "AAA".
// The empty text for a negative index.
QString LetraColumna(int indice);

// ---- Cash drawer -------------------------------------------------------------------------------

// Opens the cash drawer hanging on the invoice printer (the printer named by "Imprimir Factura
// En", or the default printer when no printer has exactly that name) by sending it the ESC/POS
// pulse ESC p 0 25 250. A folder printer writes a drawer-kick document instead.
//
// "Marca Impresora" chose between the control fonts of two Windows drivers (Bixolon's and
// Epson's); both ended in this same pulse, which is now sent directly, so the brand no longer
// changes anything here. False, with the reason in *error, when the pulse could not be sent.
bool AbrirCajon(QString *error = nullptr);

// ---- Time text and account numbers -------------------------------------------------------------

// The current time as "HH:mm:ss".
QString Ahora();
// The kind code of an account number (ClaseCuenta::de): numeric below 1000 -> 1 (table), 1000
// to 1999 -> 0 (counter), 2000 and above -> 2 (delivery); a text beginning with "ESPERA" (exact
// case) -> 3 (waiting), any other text -> 1. A numeric account is rounded to a whole number,
// halves to even. Numbers beyond the old 16-bit range are judged by the same ranges instead of
// failing: 40000 -> 2.
int TipoCuenta(const QString &cuenta);
// The label of an account: " Mesa " and the text; " Domicilio " and the number minus 2000 above
// 2000; "Mostrador " and the number minus 1000 from 1000 to 2000 (so 2000 -> "Mostrador 1000").
// Beyond the old 16-bit range the same rules hold: 40000 -> " Domicilio 38000".
QString EtiquetaNombreMesa(const QString &cuenta);

} // namespace Utilidades
