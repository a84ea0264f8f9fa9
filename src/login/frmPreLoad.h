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

private:

    QTimer *m_trmPulso;
};
