/*
 * Draws a month on 42 day buttons and moves through months and years by steps or by a list.
 * DibujarMes draws from m_value, for the host's calls and each showing; MostrarMes draws from the
 * month label and the selected row of the year list, for the steps. The labels are therefore state
 * and not just display: a step writes them first, then MostrarMes reads them and moves m_value to
 * the first of that month. In both, ColocarDias must run before the marking methods, which find
 * buttons by m_primerDia or by caption.
 */
#include "Almanaque.h"

#include "controls/OleColor.h"
#include "controls/QuendaButton.h"

#include "platform/Clock.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScroller>
#include <QVBoxLayout>

namespace {

constexpr int kDedo = 48; // the least a finger presses surely
constexpr quint32 kBlanco = OleColor::rgb(255, 255, 255);
constexpr quint32 kVerdeClaro = OleColor::rgb(128, 255, 128);
constexpr quint32 kRojo = OleColor::rgb(255, 0, 0);
constexpr quint32 kVerdeOscuro = OleColor::rgb(0, 128, 0);
constexpr quint32 kResaltado = OleColor::system(OleColor::Highlight);

QDate hoy()
{
    return platform::Clock::now().date();
}

QPushButton *botonPaso(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setMinimumSize(kDedo, kDedo);
    // The year list hides when it loses the focus. If PicBoton took the focus on a press, it would
    // find the list already hidden and open it again instead of closing it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The day number of a caption, 0 when it reads as none.
int diaDe(const QString &caption)
{
    bool ok = false;
    const int d = caption.trimmed().toInt(&ok);
    return ok ? d : 0;
}

} // namespace

Almanaque::Almanaque(QWidget *parent) : QWidget(parent), m_value(hoy())
{
    setObjectName(QStringLiteral("Almanaque"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PicCalendario = new QFrame(this);
    PicCalendario->setObjectName(QStringLiteral("PicCalendario"));
    PicCalendario->setFrameShape(QFrame::StyledPanel);
    PicCalendario->installEventFilter(this);
    raiz->addWidget(PicCalendario);
    auto *cuerpo = new QVBoxLayout(PicCalendario);
    cuerpo->setContentsMargins(6, 6, 6, 6);
    cuerpo->setSpacing(4);

    auto *meses = new QHBoxLayout;
    MonthDn = botonPaso(QStringLiteral("MonthDn"), QStringLiteral("◀"), PicCalendario);
    MonthUp = botonPaso(QStringLiteral("MonthUp"), QStringLiteral("▶"), PicCalendario);
    MonthYearLabel = new QLabel(QStringLiteral("Meses"), PicCalendario);
    MonthYearLabel->setObjectName(QStringLiteral("MonthYearLabel"));
    MonthYearLabel->setAlignment(Qt::AlignCenter);
    QFont grande = MonthYearLabel->font();
    grande.setPointSize(grande.pointSize() + 3);
    grande.setBold(true);
    MonthYearLabel->setFont(grande);
    meses->addWidget(MonthDn);
    meses->addWidget(MonthYearLabel, 1);
    meses->addWidget(MonthUp);
    cuerpo->addLayout(meses);

    auto *cabecera = new QHBoxLayout;
    auto *etiquetaMes = new QLabel(QStringLiteral("Mes"), PicCalendario);
    etiquetaMes->setObjectName(QStringLiteral("Label1_0"));
    lblMes = new QLabel(PicCalendario);
    lblMes->setObjectName(QStringLiteral("lblMes"));
    lblMes->setMinimumWidth(28);
    auto *etiquetaAnio = new QLabel(QStringLiteral("Año"), PicCalendario);
    etiquetaAnio->setObjectName(QStringLiteral("Label1_1"));
    PicContenedor = new QFrame(PicCalendario);
    PicContenedor->setObjectName(QStringLiteral("PicContenedor"));
    PicContenedor->setFrameShape(QFrame::Box);
    PicContenedor->setMinimumSize(110, kDedo);
    auto *caja = new QHBoxLayout(PicContenedor);
    caja->setContentsMargins(6, 0, 0, 0);
    lblYear = new QLabel(PicContenedor);
    lblYear->setObjectName(QStringLiteral("lblYear"));
    PicBoton = botonPaso(QStringLiteral("PicBoton"), QStringLiteral("▼"), PicContenedor);
    caja->addWidget(lblYear, 1);
    caja->addWidget(PicBoton);
    YearDn = botonPaso(QStringLiteral("YearDn"), QStringLiteral("◀◀"), PicCalendario);
    YearUp = botonPaso(QStringLiteral("YearUp"), QStringLiteral("▶▶"), PicCalendario);
    cabecera->addWidget(etiquetaMes);
    cabecera->addWidget(lblMes);
    cabecera->addStretch(1);
    cabecera->addWidget(YearDn);
    cabecera->addWidget(etiquetaAnio);
    cabecera->addWidget(PicContenedor);
    cabecera->addWidget(YearUp);
    cuerpo->addLayout(cabecera);

    PicDias = new QFrame(PicCalendario);
    PicDias->setObjectName(QStringLiteral("PicDias"));
    PicDias->setAutoFillBackground(true);
    auto *grilla = new QGridLayout(PicDias);
    grilla->setContentsMargins(2, 2, 2, 2);
    grilla->setSpacing(2);
    const QStringList nombres{QStringLiteral("Dom"), QStringLiteral("Lun"), QStringLiteral("Mar"),
                              QStringLiteral("Mie"), QStringLiteral("Jue"), QStringLiteral("Vie"),
                              QStringLiteral("Sab")};
    for (int c = 0; c < 7; ++c) {
        auto *l = new QLabel(nombres.at(c), PicDias);
        l->setObjectName(QStringLiteral("lblDias_%1").arg(c));
        l->setAlignment(Qt::AlignCenter);
        grilla->addWidget(l, 0, c);
        m_encabezados << l;
    }
    for (int i = 0; i < 42; ++i) {
        auto *b = new QuendaButton(PicDias);
        b->setObjectName(QStringLiteral("dateLabel_%1").arg(i));
        b->setMinimumSize(kDedo, kDedo);
        b->setSoundOver(QString());
        b->setSoundClick(QString());
        // Row 0 holds the weekday names. Button 19, for example, lands in row 3, column 5, under
        // "Vie".
        grilla->addWidget(b, 1 + i / 7, i % 7);
        connect(b, &QuendaButton::Click, this, [this, i] { dateLabel_Click(i); });
        m_dias << b;
    }
    cuerpo->addWidget(PicDias, 1);

    auto *pie = new QHBoxLayout;
    auto *etiqueta = new QLabel(QStringLiteral("Fecha Seleccionada : "), PicCalendario);
    etiqueta->setObjectName(QStringLiteral("Label8"));
    lblFechaSeleccionada = new QLabel(PicCalendario);
    lblFechaSeleccionada->setObjectName(QStringLiteral("lblFechaSeleccionada"));
    pie->addWidget(etiqueta);
    pie->addWidget(lblFechaSeleccionada, 1);
    cuerpo->addLayout(pie);

    // A child of the whole control and in no layout, so it can drop over the days without being
    // clipped by the year box.
    lstYear = new QListWidget(this);
    lstYear->setObjectName(QStringLiteral("lstYear"));
    lstYear->hide();
    lstYear->installEventFilter(this);
    QScroller::grabGesture(lstYear->viewport(), QScroller::LeftMouseButtonGesture);
    connect(lstYear, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { lstYear_Click(item->data(Qt::UserRole).toInt()); });

    connect(MonthDn, &QPushButton::clicked, this, &Almanaque::MonthDn_Click);
    connect(MonthUp, &QPushButton::clicked, this, &Almanaque::MonthUp_Click);
    connect(YearDn, &QPushButton::clicked, this, &Almanaque::YearDn_Click);
    connect(YearUp, &QPushButton::clicked, this, &Almanaque::YearUp_Click);
    connect(PicBoton, &QPushButton::clicked, this,
            [this] { mostrarListaAnios(!lstYear->isVisible()); });
    // Comes last because it writes to the labels, the list and the buttons made above.
    DibujarMes();
}

// The label's text is where the month is kept between steps; a text that is no number gives 0.
int Almanaque::mesMostrado() const
{
    return lblMes->text().toInt();
}

int Almanaque::anioMostrado() const
{
    return lblYear->text().toInt();
}

void Almanaque::setValue(const QDate &fecha)
{
    if (!fecha.isValid()) {
        return;
    }
    m_value = fecha;
    DibujarMes();
    MarcarValor();
}

void Almanaque::ListSelect(const QStringList &fechas)
{
    // An empty list becomes one blank entry, which PintarMarcas takes as nothing to mark.
    m_marcas = fechas.isEmpty() ? QStringList{QString()} : fechas;
    DibujarMes();
}

void Almanaque::ColocarDias()
{
    const int n = m_mostrado.daysInMonth();
    // Qt counts Monday as 1 and Sunday as 7; the remainder makes Sunday 1 and Saturday 7. March
    // 2024 begins on a Friday: 5 % 7 + 1 is 6, so buttons 0 to 4 are hidden and button 5 shows day
    // 1.
    m_primerDia = m_mostrado.dayOfWeek() % 7 + 1;
    for (int i = 0; i < m_primerDia - 1; ++i) {
        m_dias.at(i)->hide();
    }
    int k = 1;
    // The longest reach is a month of 31 days that starts on a Saturday: it fills buttons 6 to 36,
    // so 42 are enough.
    for (int i = m_primerDia - 1; i < 42; ++i, ++k) {
        QuendaButton *b = m_dias.at(i);
        if (k <= n) {
            // Days of one digit carry two leading spaces. MarcarDia compares captions as they
            // stand, so it needs this exact text; the other methods trim it.
            b->setCaption(k < 10 ? QStringLiteral("  %1").arg(k) : QString::number(k));
            b->show();
        } else {
            b->hide(); // keeps its caption
        }
    }
}

void Almanaque::MarcarHoy()
{
    const QDate h = hoy();
    if (h.month() == m_mostrado.month() && h.year() == m_mostrado.year()) {
        // Day 1 sits on button m_primerDia - 1, hence the 2. For 15 March 2024, 6 + 15 - 2 gives
        // button 19.
        const int i = m_primerDia + h.day() - 2;
        if (i >= 0 && i < 42) {
            m_dias.at(i)->setForeColor(kVerdeOscuro);
        }
    }
}

// Compares the day number alone, so it holds only while the month shown is that of m_value, as it
// is after DibujarMes.
void Almanaque::MarcarValor()
{
    const QString dia = QString::number(m_value.day());
    for (QuendaButton *b : std::as_const(m_dias)) {
        if (b->Caption().trimmed() == dia) {
            b->setForeColor(m_value == hoy() ? kVerdeOscuro : kRojo);
        }
    }
}

void Almanaque::MarcarDia(const QString &texto)
{
    for (QuendaButton *b : std::as_const(m_dias)) {
        // isVisibleTo asks whether the button would show within the grid, so this also works while
        // the calendar itself is not on screen.
        if (b->isVisibleTo(PicDias)) {
            b->setForeColor(b->Caption() == texto ? kRojo : kResaltado);
        }
    }
    // Runs after the loop so that today stays green even when it is the day pressed.
    MarcarHoy();
}

// Picks the dates by the month of m_value, so m_value must already be in the month being drawn.
void Almanaque::PintarMarcas()
{
    if (m_marcas.isEmpty() || m_marcas.first().isEmpty()) {
        return;
    }
    // The marked days of the month shown, read once rather than once per button.
    QList<int> marcados;
    for (const QString &texto : std::as_const(m_marcas)) {
        const QDate f = QDate::fromString(texto, QStringLiteral("yyyy/MM/dd"));
        // "2024/03/15" is tried first, then "2024-03-15"; a text that reads as neither is skipped.
        const QDate g = f.isValid() ? f : QDate::fromString(texto, Qt::ISODate);
        if (g.isValid() && g.month() == m_value.month() && g.year() == m_value.year()) {
            marcados << g.day();
        }
    }
    for (QuendaButton *b : std::as_const(m_dias)) {
        const int d = diaDe(b->Caption());
        if (d == 0) {
            continue;
        }
        b->setBackColor(marcados.contains(d) ? kVerdeClaro : kBlanco);
    }
}

void Almanaque::llenarAnios()
{
    if (lstYear->count() == kUltimoAnio - kPrimerAnio + 1) {
        return; // the same 203 years
    }
    lstYear->clear();
    for (int a = kPrimerAnio; a <= kUltimoAnio; ++a) {
        auto *item = new QListWidgetItem(QString::number(a), lstYear);
        item->setData(Qt::UserRole, a);
        item->setSizeHint(QSize(0, kDedo));
    }
}

// Selecting a row in code raises no itemClicked, so the click handler is called by hand. Rows
// follow the years from 1899: 2024 is row 125, and a year outside the list changes nothing.
void Almanaque::seleccionarAnio(int anio)
{
    const int fila = anio - kPrimerAnio;
    if (fila < 0 || fila >= lstYear->count()) {
        return;
    }
    lstYear->setCurrentRow(fila);
    lstYear_Click(anio);
}

// Falls back on the month shown while no row of the list is current.
int Almanaque::anioElegido() const
{
    const QListWidgetItem *item = lstYear->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : m_mostrado.year();
}

// Serves both a touch on the list and seleccionarAnio. It raises no signal; ChangeYear comes from
// the year step buttons.
void Almanaque::lstYear_Click(int anio)
{
    if (anio < kPrimerAnio || anio > kUltimoAnio) {
        return;
    }
    if (lstYear->currentRow() != anio - kPrimerAnio) {
        lstYear->setCurrentRow(anio - kPrimerAnio);
    }
    mostrarListaAnios(false);
    // MostrarMes takes the year from the list and dateLabel_Click takes it from this label, so
    // both have to be set.
    lblYear->setText(QString::number(anio));
    MostrarMes();
}

void Almanaque::mostrarListaAnios(bool visible)
{
    if (!visible) {
        lstYear->hide();
        return;
    }
    const QPoint bajo = PicContenedor->mapTo(this, QPoint(0, PicContenedor->height() + 2));
    // Five rows high at most, 240 pixels, and cut short at the lower edge of the control.
    lstYear->setGeometry(bajo.x(), bajo.y(), PicContenedor->width(),
                         qMin(5 * kDedo, height() - bajo.y()));
    lstYear->show();
    lstYear->raise();
    // With the focus here, eventFilter can close the list as soon as the focus goes elsewhere.
    lstYear->setFocus();
    lstYear->scrollToItem(lstYear->currentItem(), QAbstractItemView::PositionAtCenter);
}

void Almanaque::escribirMesAnio()
{
    // The locale is fixed, so the month name is Spanish whatever the language of the system.
    MonthYearLabel->setText(
        QLocale(QLocale::Spanish, QLocale::Colombia).monthName(m_mostrado.month()) +
        QLatin1Char(' ') + QString::number(m_mostrado.year()));
}

void Almanaque::DibujarMes()
{
    // seleccionarAnio ends in MostrarMes, which would move m_value to the first of the month and
    // lose the chosen day. The guard makes it return at once.
    m_guarda = true;
    llenarAnios();
    m_mostrado = QDate(m_value.year(), m_value.month(), 1);
    lblMes->setText(QString::number(m_value.month()));
    seleccionarAnio(m_value.year());
    m_guarda = false;
    escribirMesAnio();
    ColocarDias();
    QPalette fondo = PicDias->palette();
    fondo.setColor(QPalette::Window, Qt::white);
    PicDias->setPalette(fondo);
    // Every button goes back to the plain colours before marks are laid on. The value is marked
    // after today, and MarcarValor itself keeps green when the two are the same day.
    for (QuendaButton *b : std::as_const(m_dias)) {
        b->setBackColor(kBlanco);
        b->setXPDefaultColors(true);
        b->setForeColor(kResaltado);
    }
    for (QLabel *l : std::as_const(m_encabezados)) {
        l->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64);"));
    }
    MarcarHoy();
    MarcarValor();
    PintarMarcas();
}

void Almanaque::MostrarMes()
{
    if (m_guarda) {
        return;
    }
    m_mostrado = QDate(anioElegido(), mesMostrado(), 1);
    // A step gives up the chosen day: from 15 March to April the value becomes 1 April, and no
    // ChangeValue is raised.
    m_value = m_mostrado;
    escribirMesAnio();
    ColocarDias();
    // Red follows the caption last pressed, not m_value: after a press on 5 March, a step to April
    // shows the 5 in red.
    MarcarDia(m_textoElegido);
    PintarMarcas();
}

void Almanaque::dateLabel_Click(int i)
{
    QuendaButton *b = m_dias.at(i);
    m_textoElegido = b->Caption();
    MarcarDia(m_textoElegido);
    MarcarHoy();
    const QDate fecha(anioMostrado(), mesMostrado(), diaDe(m_textoElegido));
    // A hidden button called by its index may hold a day the month lacks, such as a 31 kept in
    // April. The value then stays and no signal goes out.
    if (!fecha.isValid()) {
        return;
    }
    m_value = fecha;
    lblFechaSeleccionada->setText(fecha.toString(QStringLiteral("dd/MM/yyyy")));
    // Emitted last, so a slot that reads Value() gets the new date.
    emit ChangeValue(m_value);
}

void Almanaque::MonthDn_Click()
{
    const int mes = mesMostrado();
    if (mes > 1) {
        lblMes->setText(QString::number(mes - 1));
    } else if (anioElegido() != kPrimerAnio) {
        // The month is written before the year because seleccionarAnio already draws through
        // MostrarMes, which reads this label.
        lblMes->setText(QStringLiteral("12"));
        seleccionarAnio(anioElegido() - 1);
    }
    // In January 1899 neither branch applies: the same month is drawn again and ChangeMonth is
    // still raised.
    MostrarMes();
    MarcarHoy();
    emit ChangeMonth();
}

void Almanaque::MonthUp_Click()
{
    const int mes = mesMostrado();
    // December 2101 fits neither branch, so the month stays. In any other December the label is
    // set to 1 before the year moves on.
    if (mes >= 12 && anioElegido() != kUltimoAnio) {
        lblMes->setText(QStringLiteral("1"));
        seleccionarAnio(anioElegido() + 1);
    } else if (mes < 12) {
        lblMes->setText(QString::number(mes + 1));
    }
    MostrarMes();
    emit ChangeMonth();
}

void Almanaque::YearDn_Click()
{
    // seleccionarAnio redraws the same month in the new year. At the first year nothing moves, yet
    // ChangeYear is raised all the same.
    if (anioElegido() != kPrimerAnio) {
        seleccionarAnio(anioElegido() - 1);
    }
    PintarMarcas();
    emit ChangeYear();
}

void Almanaque::YearUp_Click()
{
    if (anioElegido() != kUltimoAnio) {
        seleccionarAnio(anioElegido() + 1);
    }
    PintarMarcas();
    emit ChangeYear();
}

void Almanaque::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    DibujarMes();
    // The marks handed over before the showing have just been painted; once dropped, PintarMarcas
    // does nothing until ListSelect brings new ones.
    m_marcas = QStringList{QString()};
}

bool Almanaque::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto == lstYear && event->type() == QEvent::FocusOut) {
        lstYear->hide();
    } else if (objeto == PicCalendario && event->type() == QEvent::MouseButtonPress) {
        lstYear->hide();
    }
    // The filter only watches: the base call returns false, so the event still reaches its widget.
    return QWidget::eventFilter(objeto, event);
}
