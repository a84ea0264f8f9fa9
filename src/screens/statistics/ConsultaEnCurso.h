#pragma once

#include <QPointer>
#include <QWidget>

// The span of one read of a statistics screen: its controls are disabled from the start, so a
// press that reaches the screen meanwhile finds them disabled and does nothing (the screen never
// lets pending events run while it reads). They are enabled again once the events that queued
// up during the read have been handed out, and only when no other read has started since.
class ConsultaEnCurso {
public:
    explicit ConsultaEnCurso(QWidget *controles);
    ~ConsultaEnCurso();
    ConsultaEnCurso(const ConsultaEnCurso &) = delete;
    ConsultaEnCurso &operator=(const ConsultaEnCurso &) = delete;

    // True from the start of a read until its controls are enabled again.
    [[nodiscard]] static bool enCurso(const QWidget *controles);

private:
    QPointer<QWidget> m_controles;
};
