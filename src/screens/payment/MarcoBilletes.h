#pragma once

#include <QFrame>
#include <QList>

// The pictures of the banknotes and coins a cashier touches to enter cash received, from 50000
// down to 50, one button each ("Image1_0" to "Image1_9"): the banknotes in one row, the coins
// in the row below.
class MarcoBilletes : public QFrame {
    Q_OBJECT
public:
    explicit MarcoBilletes(QWidget *parent = nullptr);

    static const QList<qint32> &Valores();

protected:
    // The pictures follow the frame's width, so all ten show whole on a narrow screen.
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The banknote of that value was touched.
    void Billete(qint32 valor);
};
