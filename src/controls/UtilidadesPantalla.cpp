/*
 * Gathers helpers that screens share: clearing text boxes, filling combos from the catalogue, the
 * tax and inventory lists and the printers, copying a grid to the clipboard as tab-separated text,
 * and styling charts and pictures. They keep no state of their own and work on the widget or model
 * passed in, and a null one is tolerated. Combos that need a choice end with no current entry and
 * a prompt, set through mostrarTexto.
 */
#include "UtilidadesPantalla.h"

#include "catalogue/DAO_Productos.h"

#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include "platform/Clipboard.h"
#include "platform/Printers.h"

#include <QAbstractBarSeries>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDate>
#include <QFontDatabase>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QValueAxis>

namespace Utilidades {

namespace {

// A plain container between the form and a text box: Qt's own widgets, but not those that own
// an edit field of their own.
bool esContenedorSimple(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)) {
        return false;
    }
    // The class name tells Qt's own widgets from the program's. The line edit inside a
    // TextValidador has a parent whose name does not start with Q, so LimpiarTextos leaves it
    // alone.
    return QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1Char('Q'));
}

bool esCajaSimple(QWidget *w, QWidget *form)
{
    // The exact class name is compared, since qobject_cast would also accept classes derived from
    // these three.
    const char *clase = w->metaObject()->className();
    if (qstrcmp(clase, "QLineEdit") != 0 && qstrcmp(clase, "QTextEdit") != 0 &&
        qstrcmp(clase, "QPlainTextEdit") != 0) {
        return false;
    }
    for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (!esContenedorSimple(p)) {
            return false;
        }
    }
    return true;
}

// An editable combo shows the text in its line; a closed list shows it until a choice is made.
void mostrarTexto(QComboBox *combo, const QString &texto)
{
    if (combo->isEditable()) {
        // Choosing no entry also empties the edit line, so the text has to be set after it.
        combo->setCurrentIndex(-1);
        combo->setEditText(texto);
    } else {
        combo->setPlaceholderText(texto);
        combo->setCurrentIndex(-1);
    }
}

void agregarCategorias(QComboBox *combo, bool conUnaVacia)
{
    combo->clear();
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    // The first entry decides. A list that starts with an empty entry is added, that entry
    // included, only when conUnaVacia is set and something follows it; a list with nothing but the
    // empty entry, or no entries, leaves the combo empty.
    if (!categorias.value(0).isEmpty() || (conUnaVacia && categorias.size() > 1)) {
        combo->addItems(categorias);
    }
}

} // namespace

void LimpiarTextos(QWidget *form)
{
    if (!form) {
        return;
    }
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!esCajaSimple(w, form)) {
            continue;
        }
        if (auto *le = qobject_cast<QLineEdit *>(w)) {
            le->clear();
        } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
            te->clear();
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
            pe->clear();
        }
    }
}

QStringList ListaMeses()
{
    // Thirteen entries, the last one empty, so code that fills a combo of months must stop at
    // twelve.
    return {QStringLiteral("Enero"),
            QStringLiteral("Febrero"),
            QStringLiteral("Marzo"),
            QStringLiteral("Abril"),
            QStringLiteral("Mayo"),
            QStringLiteral("Junio"),
            QStringLiteral("Julio"),
            QStringLiteral("Agosto"),
            QStringLiteral("Septiembre"),
            QStringLiteral("Octubre"),
            QStringLiteral("Noviembre"),
            QStringLiteral("Diciembre"),
            QString()};
}

void LlenarComboMeses(QComboBox *combo, const QDate &fechaTrabajo)
{
    if (!combo) {
        return;
    }
    const QStringList meses = ListaMeses();
    for (int i = 0; i < 12; ++i) {
        combo->addItem(meses.at(i));
    }
    // The entry index is the month less one, so March selects index 2. This holds for a combo that
    // comes in empty, as the months are added after whatever it already has. An invalid date
    // leaves the selection as it is.
    if (fechaTrabajo.isValid()) {
        combo->setCurrentIndex(fechaTrabajo.month() - 1);
    }
}

void LlenarComboImpresoras(QComboBox *combo)
{
    if (!combo) {
        return;
    }
    combo->addItem(QStringLiteral("Ninguna"));
    combo->addItems(platform::Printers::current().installed());
    mostrarTexto(combo, QStringLiteral("Seleccione Una Impresora"));
}

void LlenarComboImpuestos(QComboBox *combo)
{
    if (!combo) {
        return;
    }
    combo->clear();
    // Each entry carries its tax number, so that the row left out never shifts the others.
    Recordset impuestos = DAO_XX0100().lista_Tipos_Impuesto();
    for (; impuestos.ok() && !impuestos.eof(); impuestos.MoveNext()) {
        const QString descripcion = impuestos.texto(QStringLiteral("descripcion"));
        if (descripcion == QLatin1String("Ninguno")) {
            continue;
        }
        // The number is what follows the word "Impuesto" in the name: "Impuesto3" stores 3 as the
        // entry's data. Read the choice from that data and not from the index, since "Ninguno" is
        // skipped.
        const int numero = impuestos.texto(QStringLiteral("Nombre"))
                               .mid(QStringLiteral("Impuesto").size())
                               .toInt();
        combo->addItem(descripcion, numero);
    }
    if (combo->count() > 0) {
        combo->setCurrentIndex(0);
    }
}

void LlenarComboNegocios(QComboBox *combo)
{
    if (!combo) {
        return;
    }
    combo->clear();
    const QStringList areas = DAO_Productos().lista_negocio();
    // Starts at 1 because the first entry of the list is not offered; a list with one entry or
    // none leaves the combo empty.
    for (int i = 1; i < areas.size(); ++i) {
        combo->addItem(areas.at(i));
    }
}

void LlenarComboCategorias(QComboBox *combo)
{
    if (!combo) {
        return;
    }
    agregarCategorias(combo, false);
}

void LlenarComboCategoriasSel(QComboBox *combo)
{
    if (!combo) {
        return;
    }
    agregarCategorias(combo, true);
    mostrarTexto(combo, QStringLiteral("Seleccione Uno"));
}

void LlenarComboTiposInventario(QComboBox *combo)
{
    if (!combo) {
        return;
    }
    combo->clear();
    // Each list under its own number, which is what a supply stores: the numbers may have gaps.
    const QMap<qint64, QString> listas = DAO_XX0100().getListasInventarioPorNumero();
    for (auto i = listas.cbegin(); i != listas.cend(); ++i) {
        if (i.value().isEmpty()) {
            continue;
        }
        // "NINGUNO", with number 0, goes in just before the first named list, so a combo with no
        // lists stays empty and gets the other prompt below. Lists 1 "A", 2 unnamed and 4 "B" give
        // NINGUNO 0, A 1 and B 4.
        if (combo->count() == 0) {
            combo->addItem(QStringLiteral("NINGUNO"), 0);
        }
        combo->addItem(i.value(), int(i.key()));
    }
    mostrarTexto(combo, combo->count() == 0 ? QStringLiteral("no hay tipo")
                                            : QStringLiteral("Seleccione Uno"));
}

// Writes a heading line and then one line per row, each cell followed by a tab, the last one too,
// and each line closed by CR LF. It reads the model and not the view, so columns hidden on screen
// are copied as well.
QString TextoPortapapeles(const QAbstractItemModel *grilla, int primeraColumna)
{
    QString texto;
    if (!grilla) {
        return texto;
    }
    const int columnas = grilla->columnCount();
    for (int c = primeraColumna; c < columnas; ++c) {
        texto += CeldaPortapapeles(grilla->headerData(c, Qt::Horizontal).toString());
    }
    texto += QStringLiteral("\r\n");
    for (int r = 0; r < grilla->rowCount(); ++r) {
        for (int c = primeraColumna; c < columnas; ++c) {
            texto += CeldaPortapapeles(grilla->index(r, c).data().toString());
        }
        texto += QStringLiteral("\r\n");
    }
    return texto;
}

QString CeldaPortapapeles(QString celda)
{
    if (const auto n = TextoNumerico::aNumero(celda)) {
        celda = TextoNumerico::textoPorDefecto(*n);
    }
    // Line breaks inside a cell would split the row when pasted, so they become blanks. The CR LF
    // pair goes first so that it gives one blank and leaves no stray CR behind.
    celda.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    celda.replace(u'\n', u' ');
    return celda + u'\t';
}

void EntregarAlPortapapeles(const QString &texto)
{
    platform::Clipboard::clear();
    platform::Clipboard::setText(texto);
    ModuleMsg::MensajeInformacion(
        QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "));
}

void CopiarGrillaPortapapeles(const QAbstractItemModel *grilla)
{
    if (!grilla || grilla->rowCount() == 0) {
        ModuleMsg::MensajeError(QStringLiteral(" No hay datos en el FlexGrid para copiar"));
        return;
    }
    EntregarAlPortapapeles(TextoPortapapeles(grilla));
}

// Styles the axes and series the chart has at the time of the call, so both must be added before
// it. The value labels and bar borders apply to the first series alone, and only if it is a bar
// series.
void FormatoGrafica(QChart *grafica)
{
    if (!grafica) {
        return;
    }
    QFont fuente = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    fuente.setPointSize(8);
    const QColor gris(192, 192, 192);
    grafica->legend()->hide();
    // Numbers of labels and axes in the Colombian notation, so the thousands group with ".".
    grafica->setLocale(TextoNumerico::regional());
    grafica->setLocalizeNumbers(true);
    for (QAbstractAxis *eje : grafica->axes()) {
        eje->setLinePenColor(gris);
        eje->setGridLineColor(gris);
        eje->setLabelsFont(fuente);
        if (auto *valores = qobject_cast<QValueAxis *>(eje)) {
            // Whole numbers grouped by the locale ("1.500.000"): the axis writes "%.0f" through
            // the chart's locale, which groups thousands, where an empty format left "400,0".
            valores->setLabelFormat(QStringLiteral("%.0f"));
        }
    }
    const QList<QAbstractSeries *> series = grafica->series();
    if (series.isEmpty()) {
        return;
    }
    auto *barras = qobject_cast<QAbstractBarSeries *>(series.first());
    if (!barras) {
        return;
    }
    barras->setLabelsVisible(true);
    barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    barras->setLabelsFormat(QStringLiteral("@value"));
    // Enough digits that no amount turns into an exponent.
    barras->setLabelsPrecision(15);
    for (QBarSet *conjunto : barras->barSets()) {
        conjunto->setLabelFont(fuente);
        conjunto->setLabelColor(Qt::black);
        // A factor of 130 gives a shade darker than the fill, so each bar keeps a visible edge in
        // its own colour.
        conjunto->setBorderColor(conjunto->color().darker(130));
    }
}

// Stretches the picture to the inside of the label without keeping its proportions. It starts from
// the pixmap the label holds now, so set the picture and let the label take its size first; with
// no picture or no room inside, nothing changes.
void AjustarImagen(QLabel *caja)
{
    if (!caja) {
        return;
    }
    const QPixmap imagen = caja->pixmap();
    const QSize interior = caja->contentsRect().size();
    if (imagen.isNull() || interior.isEmpty()) {
        return;
    }
    caja->setPixmap(imagen.scaled(interior, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace Utilidades
