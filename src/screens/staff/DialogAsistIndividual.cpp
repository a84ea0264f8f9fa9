/*
 * Shows a month as a grid of day labels and, beside it, two tables fed by DAO_Program. The methods
 * share m_fecha: the arrows replace it and call DibujarMes, which lays out the days and calls
 * MarcarYListar, which marks the days with attendance, lists one day's schedule and ends in
 * ListarMes. A touched day goes straight to MarcarYListar and leaves m_fecha alone, so the month
 * stays put. The labels have no click signal, so eventFilter turns mouse releases into these
 * calls.
 */
#include "DialogAsistIndividual.h"

#include "staff/DAO_Program.h"

#include "controls/modTabla.h"

#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kCelda = 48; // a finger's touch
const QColor kVerde(0, 255, 0);
const QColor kGris(128, 128, 128);
const QColor kVerdeOscuro(0, 192, 0);
const QString kLeyenda = QStringLiteral("Los dias en verde son los  programados para :");

// mes must be 1 to 12, as the index isn't checked: 7 reads meses[6], "Julio".
QString nombreMes(int mes)
{
    static const char *const meses[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                        "Mayo",       "Junio",   "Julio",     "Agosto",
                                        "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return QLatin1String(meses[mes - 1]);
}

QTableWidget *grilla(const QString &nombre, QWidget *padre)
{
    auto *g = new QTableWidget(padre);
    g->setObjectName(nombre);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(32);
    return g;
}

// Changes two colours in a copy of the label's palette. The background shows because the day
// labels have autoFillBackground on.
void pintar(QLabel *celda, const QColor &fondo, const QColor &texto)
{
    QPalette p = celda->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    celda->setPalette(p);
}

} // namespace

DialogAsistIndividual::DialogAsistIndividual(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DialogAsistIndividual"));
    setWindowTitle(QStringLiteral("Asistencia Individual"));
    setWindowIcon(QApplication::windowIcon());
    // The order matters: DibujarMes needs the widgets from construir, a valid m_fecha, and the
    // final size, from which it works out the centred position.
    construir();
    m_fecha = platform::Clock::now().date();
    resize(900, 620);
    DibujarMes();
}

void DialogAsistIndividual::construir()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("<"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(QStringLiteral(">"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    for (QLabel *flecha : {Label1, Label3}) {
        flecha->setAlignment(Qt::AlignCenter);
        flecha->setFixedSize(kCelda, kCelda);
        QFont f = flecha->font();
        f.setPointSize(18);
        f.setBold(true);
        flecha->setFont(f);
        flecha->installEventFilter(this);
    }
    Label2 = new QLabel(QStringLiteral("      L   M    M    J    V     S    D   "), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));

    auto *dias = new QGridLayout;
    dias->setSpacing(2);
    const QStringList iniciales{"L", "M", "M", "J", "V", "S", "D"};
    for (int c = 0; c < 7; ++c) {
        auto *cabeza = new QLabel(iniciales.at(c), Frame1);
        cabeza->setAlignment(Qt::AlignCenter);
        dias->addWidget(cabeza, 0, c);
    }
    // 32 labels for 31 days: number 0 is never shown, so a label's index in MatCal is its day
    // number. They are made once and reused for every month.
    for (int i = 0; i <= 31; ++i) {
        auto *celda = new QLabel(Frame1);
        celda->setObjectName(QStringLiteral("MatCal_%1").arg(i));
        celda->setAlignment(Qt::AlignCenter);
        celda->setFixedSize(kCelda, kCelda);
        celda->setAutoFillBackground(true);
        celda->installEventFilter(this);
        celda->hide();
        MatCal << celda;
    }
    // The design's heading with uneven blanks stays for its name; the grid's own heading shows.
    Label2->hide();

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(Label1);
    cabecera->addStretch(1);
    cabecera->addWidget(Label3);
    auto *calendario = new QVBoxLayout(Frame1);
    calendario->addLayout(cabecera);
    calendario->addWidget(Label2);
    calendario->addLayout(dias);
    calendario->addStretch(1);
    m_diasLayout = dias;

    Label4 = new QLabel(kLeyenda, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    MSFlexGrid1 = grilla(QStringLiteral("MSFlexGrid1"), this);
    lblNombre = new QLabel(this);
    lblNombre->setObjectName(QStringLiteral("lblNombre"));
    QFont negrita = lblNombre->font();
    negrita.setBold(true);
    lblNombre->setFont(negrita);
    MSFlexGrid3 = grilla(QStringLiteral("MSFlexGrid3"), this);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1);
    izquierda->addWidget(Label4);
    izquierda->addWidget(MSFlexGrid1, 1);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(lblNombre);
    derecha->addWidget(MSFlexGrid3, 1);
    auto *todo = new QHBoxLayout(this);
    todo->addLayout(izquierda);
    todo->addLayout(derecha, 1);
}

void DialogAsistIndividual::DibujarMes()
{
    // Takes all labels off the grid first, so that days of a longer month don't stay in view.
    // removeWidget doesn't delete them; Frame1 remains their parent.
    for (QLabel *celda : MatCal) {
        celda->hide();
        celda->setPalette(QApplication::palette(celda));
        m_diasLayout->removeWidget(celda);
    }
    const QDate primero(m_fecha.year(), m_fecha.month(), 1);
    const int dias = primero.daysInMonth();
    Frame1->setTitle(nombreMes(m_fecha.month()) + QStringLiteral("   ") +
                     QString::number(m_fecha.year()));
    const int hoy = platform::Clock::now().date().day();
    // dayOfWeek() runs from 1 to 7, so columna runs from 0 to 6; row 0 holds the initials. A month
    // of 31 days starting on a Saturday puts day 1 at row 1, column 5, day 3 at row 2, column 0,
    // and day 31 in row 6.
    int columna = primero.dayOfWeek() - 1; // Monday the first column
    int semana = 1;
    for (int i = 1; i <= dias; ++i) {
        QLabel *celda = MatCal.at(i);
        celda->setText(QString::number(i));
        const QPalette base = QApplication::palette(celda);
        QColor fondo = base.color(QPalette::Button);
        if (i == hoy) {
            fondo = kVerde;
        }
        if (columna == 6) {
            fondo = kGris; // Sunday wins over today
        }
        pintar(celda, fondo, base.color(QPalette::ButtonText));
        m_diasLayout->addWidget(celda, semana, columna);
        celda->show();
        if (++columna == 7) {
            columna = 0;
            ++semana;
        }
    }
    // Runs after the painting, as it reads back each label's background to keep it.
    MarcarYListar(m_fecha);
    // The window goes back to the centre of the screen's available area at each redraw, also on a
    // change of month.
    if (QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void DialogAsistIndividual::MarcarYListar(const QDate &dia)
{
    const QString nombre = UsuarioActual().Nombre();
    // Puts the text colour of all days back to normal before marking, keeping the background, so
    // marks don't pile up from one call to the next.
    for (int i = 1; i < MatCal.size(); ++i) {
        pintar(MatCal.at(i), MatCal.at(i)->palette().color(QPalette::Window),
               QApplication::palette(MatCal.at(i)).color(QPalette::ButtonText));
    }
    DAO_Program dao;
    for (const clsAsistencia &a : dao.getAsistenciaIndividual(nombre, dia)) {
        // The label is found by day number alone, so a row from another month would mark the wrong
        // day; this test drops it.
        if (a.Fecha().month() == m_fecha.month() && a.Fecha().year() == m_fecha.year()) {
            QLabel *celda = MatCal.at(a.Fecha().day());
            pintar(celda, celda->palette().color(QPalette::Window), kVerdeOscuro);
        }
    }

    // Who is scheduled on the day; a day with nobody leaves the list empty.
    Recordset programados = dao.ListaProgramados(dia);
    // clear() also removes the headings but keeps the table's dimensions, so the rows are dropped
    // separately. The column count is set before the labels, because labels beyond it are ignored.
    MSFlexGrid1->clear();
    MSFlexGrid1->setColumnCount(2);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("nombre"), QStringLiteral("funcion")});
    MSFlexGrid1->setRowCount(0);
    // ok() is asked before eof(), so a Recordset that isn't ok gives an empty list.
    for (; programados.ok() && !programados.eof(); programados.MoveNext()) {
        const int fila = MSFlexGrid1->rowCount();
        MSFlexGrid1->insertRow(fila);
        MSFlexGrid1->setItem(fila, 0,
                             new QTableWidgetItem(programados.texto(QStringLiteral("Nombre"))));
        MSFlexGrid1->setItem(fila, 1,
                             new QTableWidgetItem(programados.texto(QStringLiteral("Funcion"))));
    }
    MSFlexGrid1->setColumnWidth(0, 2000 / modTabla::kTwipsPorPixel);
    MSFlexGrid1->setColumnWidth(1, 1500 / modTabla::kTwipsPorPixel);

    Label4->setText(kLeyenda + QStringLiteral("  ") + nombre);
    ListarMes();
}

// Lists by m_fecha and not by the day touched, so touching a day reloads the rows for the same
// date as before.
void DialogAsistIndividual::ListarMes()
{
    const QString nombre = UsuarioActual().Nombre();
    MSFlexGrid3->clear();
    MSFlexGrid3->setColumnCount(4);
    MSFlexGrid3->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Entrada"),
                                            QStringLiteral("Salida"), QStringLiteral("Tiempo")});
    MSFlexGrid3->setRowCount(0);
    const QList<int> anchos{1000, 800, 800, 800};
    for (int c = 0; c < 4; ++c) {
        MSFlexGrid3->setColumnWidth(c, anchos.at(c) / modTabla::kTwipsPorPixel + 16);
    }
    lblNombre->setText(QStringLiteral("Asistencia ") + nombre + QLatin1Char('\n') +
                       nombreMes(m_fecha.month()));
    for (const clsAsistencia &a : DAO_Program().getAsistenciaIndividual(nombre, m_fecha)) {
        const int fila = MSFlexGrid3->rowCount();
        MSFlexGrid3->insertRow(fila);
        const QStringList celdas{a.Fecha().toString(QStringLiteral("dd/MM/yyyy")), a.Entrada(),
                                 a.Salida(), DAO_Program::TiempoTrabajado(a.Entrada(), a.Salida())};
        for (int c = 0; c < celdas.size(); ++c) {
            MSFlexGrid3->setItem(fila, c, new QTableWidgetItem(celdas.at(c)));
        }
    }
}

void DialogAsistIndividual::Label1_Click()
{
    // The day before the 1st is the last of the month before, whatever its length: 10 January 2024
    // gives 31 December 2023. MarcarYListar then lists that day's schedule.
    m_fecha = QDate(m_fecha.year(), m_fecha.month(), 1).addDays(-1);
    DibujarMes();
}

void DialogAsistIndividual::Label3_Click()
{
    // Starting from the 1st avoids a day the next month lacks, such as 31 January plus a month.
    // The 1st is then the day whose schedule is listed.
    m_fecha = QDate(m_fecha.year(), m_fecha.month(), 1).addMonths(1);
    DibujarMes();
}

void DialogAsistIndividual::MatCal_Click(int dia)
{
    MarcarYListar(QDate(m_fecha.year(), m_fecha.month(), dia));
}

bool DialogAsistIndividual::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1) {
            Label1_Click();
            return true;
        }
        if (watched == Label3) {
            Label3_Click();
            return true;
        }
        // indexOf only compares pointers, so the cast object is never used as a label; anything
        // that isn't a day label gives -1. Label 0 is left out as no day.
        const int dia = int(MatCal.indexOf(static_cast<QLabel *>(watched)));
        if (dia >= 1) {
            MatCal_Click(dia);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
