#pragma once

#include "ordertaking/EstacionTablet.h"

#include <QPixmap>
#include <QWidget>

class QTimer;
class clsSystray;

// "CONTROL DE PDA": the tablet intake station of a "MAESTRO" or "SOPORTE" station with
// "Comanda Tablet" on. A window that is never shown: it stores the tablets' orders and prints
// their tickets, the delivery pre-bills, the reprints asked for and the remote deletions through
// its beat (EstacionTablet), and shows a sign of life in the notification area, its two faces
// alternating every second ("Conectando" at first, "Conectado" from then on). A notice of the
// beat (a row parked, a step that failed) shows as a balloon over the icon, or as the program's
// notice banner where the desktop has no notification area. Closing it ends the program.
class FrmPDA : public QWidget {
    Q_OBJECT
public:
    static const QString kTooltip; // "Control Tablet Zafiro"

    explicit FrmPDA(EstacionTablet::Vigilancia vigilancia = EstacionTablet::Vigilancia::Hilo,
                    QWidget *parent = nullptr);
    ~FrmPDA() override;

    // The picture of a face (0 or 1).
    [[nodiscard]] QPixmap pctEstado(int indice) const;
    // The face shown last.
    [[nodiscard]] int iconoActual() const { return m_icono; }
    [[nodiscard]] clsSystray *SysTray() const { return m_bandeja; }
    [[nodiscard]] QTimer *TmrIcono() const { return m_tmrIcono; }
    [[nodiscard]] EstacionTablet *Estacion() const { return m_estacion; }

    void TmrIcono_Timer();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void Form_Load();
    void mostrarAviso(const QString &texto);

    clsSystray *m_bandeja = nullptr;
    QTimer *m_tmrIcono = nullptr;
    EstacionTablet *m_estacion = nullptr;
    QPixmap m_caras[2];
    int m_icono = 0;
};
