#pragma once

#include "controls/ControlPanelXP.h"
#include "domain/FichaTercero.h"

class FlexGridReport;
class QLineEdit;
class TextSearch;

// The accounting voucher preview of the accounting screen (panel "cxpFactura"): the number of a
// sale invoice, a supplier invoice (with its supplier picked), the payment voucher of a supplier
// invoice or the cash receipt of a sale on credit, and on "Buscar" the voucher's lines with their
// accounts. It writes nothing. Its caption button closes it.
class PanelComprobanteDocumento : public ControlPanelXP {
    Q_OBJECT
public:
    explicit PanelComprobanteDocumento(QWidget *parent);

    // Opened for a kind of document: number, supplier and lines emptied, the supplier box shown
    // for the two supplier kinds.
    void Mostrar(int tipo);
    // The suppliers the supplier box searches (suppliers first, employees painted apart).
    void CargarProveedores();
    // "Buscar": the voucher of the kind, the number typed and the supplier picked.
    void cmdBuscarFactura_Click();

private:
    void elegirProveedor(const QStringList &fila);

    QLineEdit *txtNumeroFactura = nullptr;
    TextSearch *txtProveedorCompra = nullptr;
    FlexGridReport *fgrConsultaFactura = nullptr;
    int m_tipoDocumentoConsulta = 0;
    // The supplier picked; idTercero 0 while none is.
    FichaTercero m_proveedorConsulta;
};
