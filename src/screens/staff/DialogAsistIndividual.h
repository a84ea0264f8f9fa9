#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QLabel;
class QTableWidget;

// "Asistencia Individual": the logged-in user's own attendance. A month calendar (Monday first,
// the Sunday column grey, today's day green, the user's days in dark green text) with "<" and ">"
// to change month; the list of the user's rows of the shown month with entry, exit and time
// worked; and, for a day touched, who is scheduled that day. It only reads.
class DialogAsistIndividual : public QWidget {
    Q_OBJECT
public:
    explicit DialogAsistIndividual(QWidget *parent = nullptr);

    // The month shown (its month and year count).
    [[nodiscard]] QDate fechaMostrada() const { return m_fecha; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construir();
    void DibujarMes();
    void MarcarYListar(const QDate &dia);
    void ListarMes();
    void Label1_Click();
    void Label3_Click();
    void MatCal_Click(int dia);

    QGroupBox *Frame1;
    QLabel *Label2;
    QList<QLabel *> MatCal;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label4;
    QTableWidget *MSFlexGrid1;
    QLabel *lblNombre;
    QTableWidget *MSFlexGrid3;
    QGridLayout *m_diasLayout = nullptr;
    QDate m_fecha;
};
