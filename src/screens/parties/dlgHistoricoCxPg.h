#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class TextSearch;

// "Historico cuentas cerradas": the settled movements of one counterparty's account dated in a
// range, the party found by name or document among users (pink) and others (white), customers
// in light blue.
class dlgHistoricoCxPg : public QWidget {
    Q_OBJECT
public:
    explicit dlgHistoricoCxPg(QWidget *parent = nullptr);

    // The party chosen in the search box; 0 until one is.
    [[nodiscard]] qint32 idTercero() const { return m_idTercero; }

    void txtNombreTercero_SelectOption(const QStringList &fila);
    void cmdConsultar_Click();

private:
    TextSearch *txtNombreTercero = nullptr;
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *cmdConsultar = nullptr;
    FlexGridReport *fgrHistorico = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
    qint32 m_idTercero = 0;
};
