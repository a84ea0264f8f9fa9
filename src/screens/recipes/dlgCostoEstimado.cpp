/*
 * Lists the raw materials with their costs and lets the operator key in estimated costs row after
 * row. Selecting a row opens the grid's editor on the estimated cost; Enter stores the value
 * through DAO_Inventar and moves the editor one row down. m_filaEditor and m_textoAnterior carry
 * the edited row and its former text from abrirEditor to the key handler, so the editor has to be
 * opened through abrirEditor.
 */
#include "dlgCostoEstimado.h"

#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"

#include "data/TextoNumerico.h"
#include "data/Utilidades.h"
#include "domain/clsInsumos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kColumnaEstimado = QStringLiteral("costo Estimado");

} // namespace

dlgCostoEstimado::dlgCostoEstimado(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("dlgCostoEstimado"));
    setWindowTitle(QStringLiteral("Lista Costo de venta"));

    fgrListaCostos = new FlexGridReport(this);
    fgrListaCostos->setObjectName(QStringLiteral("fgrListaCostos"));
    fgrListaCostos->Filtro(true);
    // Digits and the decimal comma ("." typed is taken as ","), no sign.
    fgrListaCostos->TipoTextPivote(3);
    fgrListaCostos->RowHeightMin(720);
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(btnCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(fgrListaCostos, 1);
    todo->addLayout(pie);
    resize(1000, 700);

    // The row is taken from the grid only on selection; after that the key handler advances
    // m_filaEditor itself.
    connect(fgrListaCostos, &FlexGridReport::SelectRow, this, [this] {
        m_filaEditor = fgrListaCostos->FilaEdicion();
        abrirEditor();
    });
    connect(fgrListaCostos, &FlexGridReport::TextPivoteKeyPress, this,
            &dlgCostoEstimado::fgrListaCostos_TextPivoteKeyPress);
    // The file name is set on the grid just before each export, and the signal's own argument is
    // left alone.
    connect(fgrListaCostos, &FlexGridReport::BeforeExport, this, [this](QString &) {
        fgrListaCostos->NombreArchivo = QStringLiteral("Lista de costos");
    });
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void dlgCostoEstimado::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again when the window is restored; loading again would rebuild the grid
    // under an open editor.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    CargarLista();
}

void dlgCostoEstimado::CargarLista()
{
    fgrListaCostos->Limpiar();
    fgrListaCostos->Cols(5);
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Nombre"),
                              QStringLiteral("Costo UEPS"), QStringLiteral("Costo Promedio"),
                              QStringLiteral("Costo estimado")};
    for (int c = 0; c < titulos.size(); ++c) {
        fgrListaCostos->TextMatrix(0, c, titulos.at(c));
    }
    for (const clsInsumos &c : DAO_Inventar().getListaCostos()) {
        // getListaCostos is filtered here by category, so supplies of other categories never reach
        // the grid.
        if (c.Categoria() != QLatin1String("Materia Prima")) {
            continue;
        }
        fgrListaCostos->AddItem(QStringList{
            c.Codigo(), c.Nombre(), Utilidades::FormatoMoneda(c.CostoUEPS()),
            Utilidades::FormatoMoneda(c.CostoP()), Utilidades::FormatoMoneda(c.CostoEstimado())}
                                    .join(QLatin1Char('\t')));
    }
    // The name is 4500 twips wide; the other columns share what is left of the grid.
    fgrListaCostos->colsWidth({{QStringLiteral("Nombre"), 4500}});
    fgrListaCostos->FormatoTabla();
}

void dlgCostoEstimado::abrirEditor()
{
    fgrListaCostos->row(m_filaEditor);
    // Must be read before the editor opens, because Enter overwrites the cell and the former text
    // would then be gone.
    m_textoAnterior = fgrListaCostos->TextMatrix(m_filaEditor, kColumnaEstimado);
    fgrListaCostos->UbicarTextBox(kColumnaEstimado);
}

void dlgCostoEstimado::fgrListaCostos_TextPivoteKeyPress(int &tecla)
{
    // Only Enter (13) confirms; other keys pass through unchanged.
    if (tecla != 13) {
        return;
    }
    // The grid has already written the editor's text into the cell and hidden the editor.
    const QString texto = fgrListaCostos->TextMatrix(m_filaEditor, kColumnaEstimado);
    const std::optional<double> costo = TextoNumerico::aNumero(texto);
    // A blank cell is refused explicitly, whatever aNumero makes of it, so clearing the text never
    // stores a cost.
    if (texto.trimmed().isEmpty() || !costo) {
        // No number, no cost: the cell keeps what it held and the editor stays on it.
        fgrListaCostos->TextMatrix(m_filaEditor, kColumnaEstimado, m_textoAnterior);
        // Runs after the cell is restored, because abrirEditor reads the cell again into
        // m_textoAnterior; the other way round it would remember the refused text. The refused
        // text then goes back into the editor for correction.
        abrirEditor();
        if (auto *editor =
                fgrListaCostos->findChild<TextValidador *>(QStringLiteral("txtPivote"))) {
            editor->Text(texto);
        }
        return;
    }
    // The supply is identified by the code in the same row, so nothing depends on the order of the
    // list.
    DAO_Inventar().setCostoEstimado(
        *costo, fgrListaCostos->TextMatrix(m_filaEditor, QStringLiteral("Codigo")));
    // On the last row the editor is not reopened: with rows() at 4, confirming row 3 stops there,
    // as 3 + 1 is not below 4.
    if (m_filaEditor + 1 < fgrListaCostos->rows()) {
        ++m_filaEditor;
        abrirEditor();
    }
}
