/*
 * Looks up the accounting voucher of one document and lists its lines in a grid. Mostrar sets the
 * kind of document and forgets the previous number, supplier and lines; elegirProveedor keeps the
 * supplier picked; cmdBuscarFactura_Click hands kind, number and supplier to
 * ComprobanteDocumento::Construir and shows what comes back. Kind and supplier stay in members
 * between those calls, so Mostrar has to run before a search of another kind. Mostrar does not
 * load the suppliers: CargarProveedores is a separate call.
 */
#include "PanelComprobanteDocumento.h"

#include "accounting/ComprobanteDocumento.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "parties/DAO_Terceros.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PanelComprobanteDocumento::PanelComprobanteDocumento(QWidget *parent) : ControlPanelXP(parent)
{
    setObjectName(QStringLiteral("cxpFactura"));
    auto *lblGeneral = new QLabel(QStringLiteral("Numero de Factura"), this);
    lblGeneral->setObjectName(QStringLiteral("lblGeneral"));
    txtNumeroFactura = new QLineEdit(this);
    txtNumeroFactura->setObjectName(QStringLiteral("txtNumeroFactura"));
    txtNumeroFactura->setMinimumHeight(44);
    txtProveedorCompra = new TextSearch(this);
    txtProveedorCompra->setObjectName(QStringLiteral("txtProveedorCompra"));
    txtProveedorCompra->Caption(QStringLiteral("Nombre del proveedor"));
    auto *buscar = new QPushButton(QStringLiteral("Buscar"), this);
    buscar->setObjectName(QStringLiteral("cmdBuscarFactura"));
    buscar->setMinimumHeight(48);
    fgrConsultaFactura = new FlexGridReport(this);
    fgrConsultaFactura->setObjectName(QStringLiteral("fgrConsultaFactura"));
    auto *g = new QGridLayout(this);
    g->addWidget(lblGeneral, 0, 0);
    g->addWidget(txtNumeroFactura, 0, 1);
    g->addWidget(txtProveedorCompra, 0, 2);
    g->addWidget(buscar, 1, 0);
    g->addWidget(fgrConsultaFactura, 2, 0, 1, 3);
    g->setColumnStretch(2, 1);
    // The height goes undivided to setSizeHeight, while resize works in pixels at 15 twips each:
    // 9375 x 7575 gives 625 x 505. A change of height has to be made in both lines.
    setSizeHeight(7575);
    resize(9375 / 15, 7575 / 15);
    hide();

    connect(buscar, &QPushButton::clicked, this,
            &PanelComprobanteDocumento::cmdBuscarFactura_Click);
    // The caption button closes the panel; the next entry of the menu opens it whole.
    connect(this, &ControlPanelXP::Expand, this, [this](bool &) {
        hide();
        setPanelOpen(true);
    });
    connect(txtProveedorCompra, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { elegirProveedor(fila); });
}

void PanelComprobanteDocumento::Mostrar(int tipo)
{
    // Indexed by the kind of document, so the order must follow its values 0 to 3; another value
    // leaves the caption as it was.
    static const char *titulos[] = {"Facturas de Venta", "Facturas de Compra",
                                    "Comprobande de Egreso", "Recibo de Caja"};
    show();
    raise();
    txtNumeroFactura->setFocus();
    // The search uses this record, not the text of the supplier box, so emptying the box alone
    // would leave the earlier supplier in force.
    m_proveedorConsulta = FichaTercero{};
    txtNumeroFactura->clear();
    txtProveedorCompra->Text(QString());
    fgrConsultaFactura->Limpiar();

    m_tipoDocumentoConsulta = tipo;
    const bool proveedor = tipo == ComprobanteDocumento::FacturaCompra ||
                           tipo == ComprobanteDocumento::ComprobanteEgreso;
    txtProveedorCompra->setVisible(proveedor);
    if (tipo >= 0 && tipo <= 3) {
        setCaption(QString::fromLatin1(titulos[tipo]));
    }
}

void PanelComprobanteDocumento::CargarProveedores()
{
    Recordset proveedores = DAO_Terceros().ListaProveedores();
    txtProveedorCompra->CargarRecordSet(proveedores);
    txtProveedorCompra->ColumnaFiltro(1);
    txtProveedorCompra->ColumnaFiltro(2);
    txtProveedorCompra->NumeroResultados(10);
    // Columns 0 and 3 get no width but are still needed: elegirProveedor reads the key from 0, and
    // the colours below are chosen by the word in 3.
    const int anchos[] = {0, 1200, 3500, 0};
    for (int c = 0; c < 4; ++c) {
        txtProveedorCompra->ColWidth(c, anchos[c]);
    }
    // Employees stand out from the suppliers.
    txtProveedorCompra->ResaltarIgualQue(3, QStringLiteral("EMPLEADO"), QColor(255, 128, 128));
    txtProveedorCompra->ResaltarIgualQue(3, QStringLiteral("PROVEEDOR"), QColor(255, 255, 255));
}

void PanelComprobanteDocumento::elegirProveedor(const QStringList &fila)
{
    if (fila.isEmpty()) {
        return;
    }
    // Only the key in the first column is used; the record is fetched by it and its name replaces
    // what was typed.
    m_proveedorConsulta = DAO_Terceros().getTercero(fila.at(0).toInt());
    txtProveedorCompra->Text(m_proveedorConsulta.Nombre);
}

void PanelComprobanteDocumento::cmdBuscarFactura_Click()
{
    FlexGridReport *g = fgrConsultaFactura;
    g->Limpiar();
    g->rows(0);
    const QStringList &encabezados = ComprobanteDocumento::Encabezados();
    g->Cols(int(encabezados.size()));
    for (int c = 0; c < encabezados.size(); ++c) {
        g->TextMatrix(0, c, encabezados.at(c));
    }

    // Title, message and lines are handled independently: a message does not keep the lines from
    // being listed, and an empty title leaves the grid's file name unchanged.
    const ComprobanteDocumento::Resultado r = ComprobanteDocumento::Construir(
        m_tipoDocumentoConsulta, txtNumeroFactura->text(), m_proveedorConsulta);
    if (!r.titulo.isEmpty()) {
        g->NombreArchivo = r.titulo;
    }
    if (!r.mensaje.isEmpty()) {
        ModuleMsg::MensajeSimple(r.mensaje, cfg().cfgNombreEstablecimiento);
    }
    for (const ComprobanteDocumento::Linea &l : r.lineas) {
        g->AddItem(l.fila());
    }

    g->FormatoTabla();
    for (const QString &columna : encabezados) {
        g->ColWidth(columna, columna == QLatin1String("Detalle") ? 3000 : 1500);
    }
}
