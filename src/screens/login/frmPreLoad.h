#pragma once

#include <QDialog>

class QTimer;

// The hidden start-up form: its one-shot timer runs the start-up pulse 300 ms after start-up,
// once the login screen is up, and then the form discards itself.
class frmPreLoad : public QDialog {
    Q_OBJECT
public:
    explicit frmPreLoad(QWidget *parent = nullptr);

    [[nodiscard]] QTimer *trmPulso() const { return m_trmPulso; }
    // The pulse, run by the timer (or at once by a test).
    void trmPulso_Timer();

    // The start-up pulse: the second settings group, the products on sale (not in operating
    // mode 4), the tablet intake form on a "MAESTRO" or "SOPORTE" station with "Comanda Tablet"
    // on, and the sibling programs. Runs its steps once even when one of them lets pending
    // events run.
    static void pulso();

private:
    QTimer *m_trmPulso;
};
