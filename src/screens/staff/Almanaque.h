#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QuendaButton;

// One month as six rows of seven day buttons under the weekday headers (Sunday first), with
// month and year steps within 1899 to 2101, a list of those years and the chosen date. The host
// sets the date (Value), hands the dates to mark light green (ListSelect: texts that read as
// dates, the first one empty to mark nothing) and hears of a day pressed (ChangeValue), a month
// step (ChangeMonth) or a year step (ChangeYear). Day and step buttons are a finger wide; the
// year list scrolls under a finger.
class Almanaque : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPrimerAnio = 1899;
    static constexpr int kUltimoAnio = 2101;

    explicit Almanaque(QWidget *parent = nullptr);

    [[nodiscard]] QDate Value() const { return m_value; }
    // Shows the month of that date with the date chosen; raises no event.
    void setValue(const QDate &fecha);
    // One month forward, as the month-forward button.
    void MonthUp_Click();
    // Keeps the dates to mark and redraws the month.
    void ListSelect(const QStringList &fechas);

    // ---- What a test or a host reads ----
    [[nodiscard]] QuendaButton *dateLabel(int i) const { return m_dias.at(i); }
    [[nodiscard]] int mesMostrado() const;
    [[nodiscard]] int anioMostrado() const;
    // The day buttons pressed by the operator, as the screen does.
    void dateLabel_Click(int i);
    void MonthDn_Click();
    void YearDn_Click();
    void YearUp_Click();
    // Chooses a year of the list, as a touch on it does.
    void lstYear_Click(int anio);

signals:
    void ChangeValue(const QDate &fecha);
    void ChangeMonth();
    void ChangeYear();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    void ColocarDias();
    void MarcarHoy();
    void MarcarValor();
    void MarcarDia(const QString &texto);
    void PintarMarcas();
    void DibujarMes();
    void MostrarMes();
    void llenarAnios();
    void seleccionarAnio(int anio);
    void mostrarListaAnios(bool visible);
    void escribirMesAnio();
    [[nodiscard]] int anioElegido() const;

    QDate m_value;
    QDate m_mostrado; // the first day of the month shown
    QString m_textoElegido;
    int m_primerDia = 1; // weekday of the first day shown, Sunday 1
    bool m_guarda = false;
    QStringList m_marcas{QString()};

    QFrame *PicCalendario = nullptr;
    QPushButton *MonthDn = nullptr;
    QPushButton *MonthUp = nullptr;
    QPushButton *YearDn = nullptr;
    QPushButton *YearUp = nullptr;
    QLabel *lblMes = nullptr;
    QFrame *PicContenedor = nullptr;
    QLabel *lblYear = nullptr;
    QPushButton *PicBoton = nullptr;
    QListWidget *lstYear = nullptr;
    QLabel *MonthYearLabel = nullptr;
    QFrame *PicDias = nullptr;
    QList<QLabel *> m_encabezados;
    QList<QuendaButton *> m_dias;
    QLabel *lblFechaSeleccionada = nullptr;
};
