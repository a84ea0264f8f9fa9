/*
 * Fills and reads the table that remission screens use for their document lines, and turns the
 * state of such a screen into a save. A table is first laid out for typed lines or for announced
 * ones, and Lineas must later read it under the same mode, because columns 4 and 5 mean different
 * things in each. Row numbers passed to modTabla count the heading as row 0, so the first line is
 * row 1. Nothing is remembered between calls: the table and the confirmed IDs passed in by the
 * caller are the whole state.
 */
#include "GrillaRemision.h"

#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "domain/FichaSucursal.h"
#include "domain/FichaTercero.h"
#include "data/TextoNumerico.h"
#include "stock/FichaMovimiento.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// The state of an announced line lives in its cell as one of these texts, and AlternarEstado
// compares against them, so the cell must be written with the same constants.
const QString kConfirmado = QStringLiteral("Confirmado");
const QString kNoConfirmado = QStringLiteral("No Confirmado");

// Lays the table out from scratch with one empty line. Titles and widths go in pairs, so both
// lists need the same length. A width of 0 hides its column, as with CostoBase, whose cells can
// still be written and read. clear() comes first because it removes the headings too.
void columnas(QTableWidget *grilla, const QStringList &titulos, const QList<int> &anchos)
{
    grilla->clear();
    grilla->setColumnCount(int(titulos.size()));
    grilla->setHorizontalHeaderLabels(titulos);
    grilla->setRowCount(1);
    for (int c = 0; c < titulos.size(); ++c) {
        grilla->setColumnWidth(c, modTabla::aPixeles(anchos.at(c)));
        grilla->setColumnHidden(c, anchos.at(c) == 0);
    }
}

} // namespace

void GrillaRemision::Creacion(QTableWidget *grilla, int altoFila)
{
    columnas(grilla,
             {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
              QStringLiteral("Medida"), QStringLiteral("Costo"), QStringLiteral("Eliminar"),
              QStringLiteral("CostoBase")},
             {1200, 3500, 1500, 1500, 1000, 1000, 0});
    modTabla::FormatoEncabezadoGrilla(grilla, 8);
    // frmRemision passes the height of its search box here, so the box fits over a row.
    grilla->verticalHeader()->setMinimumSectionSize(altoFila);
    grilla->verticalHeader()->setDefaultSectionSize(altoFila);
}

void GrillaRemision::Modificacion(QTableWidget *grilla, int altoFila)
{
    columnas(grilla,
             {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
              QStringLiteral("Medida"), QStringLiteral("Costo"), QStringLiteral("Confirmado")},
             {2000, 3500, 1500, 1500, 1300, 1300});
    grilla->verticalHeader()->setMinimumSectionSize(altoFila);
    modTabla::FormatoEncabezadoGrilla(grilla, 8);
    // The taller of the two wins: a caller whose editor is higher than 550 twips still gets rows
    // of the editor's height.
    const int alto = std::max(altoFila, modTabla::aPixeles(550));
    grilla->verticalHeader()->setMinimumSectionSize(alto);
    grilla->verticalHeader()->setDefaultSectionSize(alto);
}

void GrillaRemision::LlenarRecibo(QTableWidget *grilla, const QList<FichaMovimiento> &lineas)
{
    // Dropping all rows first also drops the cells and colours of the document shown before.
    grilla->setRowCount(0);
    int fila = 1;
    for (const FichaMovimiento &m : lineas) {
        // An entry with neither name nor ID is skipped without using up a row, since fila grows
        // only after a line is written: of three entries with a blank one in the middle, the first
        // goes to row 1 and the third to row 2.
        if (m.Nombre.isEmpty() && m.ID == 0) {
            continue;
        }
        grilla->setRowCount(fila);
        // The order follows the columns of Modificacion, so the state lands in kEstado and the ID
        // in kId, where AlternarEstado and Lineas look for them.
        const QStringList celdas = {QString::number(m.Codigo),
                                    m.Nombre,
                                    TextoNumerico::textoPorDefecto(m.Cantidad),
                                    m.Unidad,
                                    m.Confirmado ? kConfirmado : kNoConfirmado,
                                    QString::number(m.ID)};
        for (int c = 0; c < celdas.size(); ++c) {
            modTabla::PonerTexto(grilla, fila, c, celdas.at(c));
        }
        if (m.Confirmado) {
            modTabla::ColorearFila(grilla, QApplication::palette().color(QPalette::Button), fila);
        }
        ++fila;
    }
}

void GrillaRemision::AlternarEstado(QTableWidget *grilla, int fila)
{
    if (modTabla::Texto(grilla, fila, kEstado) == kNoConfirmado) {
        modTabla::PonerTexto(grilla, fila, kEstado, kConfirmado);
        modTabla::ColorearFila(grilla, QApplication::palette().color(QPalette::Button), fila);
    } else {
        modTabla::PonerTexto(grilla, fila, kEstado, kNoConfirmado);
        modTabla::ColorearFila(grilla, QColor(255, 255, 255), fila);
    }
}

QList<DocumentoRemision::Linea> GrillaRemision::Lineas(const QTableWidget *grilla, bool creacion,
                                                       const QSet<qint32> &confirmadas)
{
    QList<DocumentoRemision::Linea> r;
    for (int f = 1; f < modTabla::Filas(grilla); ++f) {
        DocumentoRemision::Linea l;
        l.codigo = modTabla::Texto(grilla, f, 0);
        l.nombre = modTabla::Texto(grilla, f, 1);
        l.cantidad = modTabla::Texto(grilla, f, 2);
        l.unidad = modTabla::Texto(grilla, f, 3);
        if (creacion) {
            l.costo = modTabla::Texto(grilla, f, 4);
        } else {
            l.estado = modTabla::Texto(grilla, f, kEstado);
            // A cell that holds no number gives ID 0.
            l.idMovimiento = qint32(modTabla::Texto(grilla, f, kId).toLongLong());
            l.confirmada = confirmadas.contains(l.idMovimiento);
        }
        // The empty line waiting at the end for the next product has no code and is left out here.
        if (!l.codigo.isEmpty()) {
            r.append(l);
        }
    }
    return r;
}

QString GrillaRemision::TextoCliente(const FichaTercero &tercero)
{
    return tercero.Nombre + QLatin1Char('\n') + tercero.IdDocumento;
}

QString GrillaRemision::TextoAgencia(const FichaSucursal &s)
{
    return QStringLiteral("Agencia\n") + s.Nombre + QLatin1Char('\n') + s.NombreMunicipio +
           QStringLiteral("  ") + s.NombreDpto + QLatin1Char('\n') + s.IdSyA;
}

void GrillaRemision::DesmarcarOpciones(QRadioButton *remision, QRadioButton *recibo)
{
    // An exclusive group keeps one option checked: it lets go of both only while it is not.
    QButtonGroup *grupo = remision->group();
    if (grupo) {
        grupo->setExclusive(false);
    }
    for (QRadioButton *o : {remision, recibo}) {
        // Without a button group it is the radio button's own auto-exclusiveness that refuses the
        // uncheck, so that is lifted as well and restored at once.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    if (grupo) {
        grupo->setExclusive(true);
    }
}

std::optional<DocumentoRemision::Grabacion>
GrillaRemision::Grabar(const Pantalla &p, const FichaTercero &tercero, bool creacion,
                       const QSet<qint32> &confirmadas, const std::function<void()> &elegirTercero)
{
    DocumentoRemision::Solicitud s;
    s.remision = p.remision->isChecked();
    s.recibo = p.recibo->isChecked();
    s.numeroCaja = p.numero->cajaTexto()->text();
    s.tercero = tercero;
    s.creacion = creacion;
    s.lineas = Lineas(p.grilla, creacion, confirmadas);
    const DocumentoRemision::Grabacion g = DocumentoRemision::Grabar(s);
    using R = DocumentoRemision::Resultado;
    switch (g.resultado) {
    case R::FaltaNumero:
    case R::NumeroInconsistente:
        p.numero->setFocus();
        return std::nullopt;
    // The chooser opens here, but the save is not tried again afterwards: the operator has to
    // press the button once more.
    case R::FaltaTercero:
        elegirTercero();
        return std::nullopt;
    case R::FaltaConcepto:
    case R::NoGuardado:
        return std::nullopt;
    // A cancelled save and one with nothing pending also go back as values, so the caller resets
    // the screen for them too and tells them apart by g.resultado.
    case R::Guardado:
    case R::Confirmado:
    case R::SinPendientes:
    case R::Cancelado:
        break;
    }
    return g;
}
