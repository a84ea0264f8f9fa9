#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;

// "Tiempos de Servicio": per product, the longest, shortest and average minutes from taking an
// order line to its dispatch from the kitchen, and how many lines were counted: for the open day
// ("Hoy", loaded at opening) and for a range of closed days ("Historico", loaded by
// "Consultar"). The date pickers start at the working date. It only reads.
class frmTiemposServicio : public QWidget {
    Q_OBJECT
public:
    explicit frmTiemposServicio(QWidget *parent = nullptr);

    void CargarTiemposHoy();
    void cmdConsultar_Click();

    [[nodiscard]] FlexGridReport *fgrServicioHoy() const { return m_hoy; }
    [[nodiscard]] FlexGridReport *frgServicioHistorico() const { return m_historico; }
    [[nodiscard]] QDateEdit *dtpFechaInicial() const { return m_inicial; }
    [[nodiscard]] QDateEdit *dtpFechaFinal() const { return m_final; }
    [[nodiscard]] QTabWidget *SSTab() const { return m_pestanas; }

private:
    QWidget *construirHistorico();

    QTabWidget *m_pestanas = nullptr;
    FlexGridReport *m_hoy = nullptr;
    FlexGridReport *m_historico = nullptr;
    QDateEdit *m_inicial = nullptr;
    QDateEdit *m_final = nullptr;
    BtnGeneral *cmdConsultar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
