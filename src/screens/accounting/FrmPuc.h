#pragma once

#include <QWidget>

class QFrame;

// "Puc": a form that no road of the program opens. On activation it shows its frame with eight
// buttons laid out in a row, none of which does anything.
class FrmPuc : public QWidget {
    Q_OBJECT
public:
    explicit FrmPuc(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    QFrame *m_marco = nullptr;
};
