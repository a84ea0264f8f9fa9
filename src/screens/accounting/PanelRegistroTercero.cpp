/*
 * Builds a counterparty entry form of thirteen numbered text boxes, role and tax marks, four
 * buttons and a side list of matches, and moves its contents to and from the register. Focus and
 * key events pass through one event filter, while each text change goes to alCambiar; both note
 * the box in use in m_campo, which later decides what a click on the list means. Picking a listed
 * counterparty loads its record, locks name and document and sets m_idTercero. That number makes
 * GuardarTercero update the stored record instead of adding one, until LimpiarTercero puts it back
 * to 0.
 */
#include "PanelRegistroTercero.h"

#include "accounting/RegistroTercero.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/RegimenTributario.h"
#include "parties/DAO_Terceros.h"
#include "controls/modTabla.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Most rows asked of either search, counterparties or municipalities.
constexpr int kLimiteLista = 25;
// The date boxes must stay consecutive: esFecha tests the range 9 to 11, and GuardarTercero stores
// box i in slot i - 9 of an array of three.
constexpr int kFechaDesde = 9;
constexpr int kFechaHasta = 11;
constexpr int kCiudad = 4;
const QString kFoco = QStringLiteral("background-color: rgb(192, 255, 192);");

// Indexed by box number, so the order must match Txt1. The empty last entry gives box 12 no label.
// The texts hold accents and are read as UTF-8; the date entries also name the failing box in the
// message of GuardarTercero.
const char *const kEtiquetas[] = {"Nombre Completo",
                                  "Documento Numero",
                                  "Representante Legal",
                                  "Dirección",
                                  "Ciudad",
                                  "Telefono",
                                  "Telefono",
                                  "Mail",
                                  "Tipo de Sangre",
                                  "Fecha de Nacimiento",
                                  "Fecha de Ingreso",
                                  "Fecha de Retiro",
                                  ""};

bool esFecha(int indice)
{
    return indice >= kFechaDesde && indice <= kFechaHasta;
}

} // namespace

PanelRegistroTercero::PanelRegistroTercero(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("FrmTercero"));
    setTitle(QStringLiteral("Registro Unico de Tercero"));
    setAutoFillBackground(true);
    // Everything must be built before the clearing that follows: LimpiarTercero writes into the
    // boxes, and each write reaches alCambiar, which empties FlexTercero.
    construir();
    LimpiarTercero();
    adjustSize();
    hide();
}

// Makes an exclusive pair of radio buttons with ids 0 and 1. Those ids are what elegirOpcion takes
// and what checkedId gives back when saving, so the order of the two captions carries meaning.
QButtonGroup *PanelRegistroTercero::grupoOpciones(const QString &nombre, const QString &item0,
                                                  const QString &item1)
{
    auto *grupo = new QButtonGroup(this);
    grupo->setObjectName(nombre);
    int i = 0;
    for (const QString &texto : {item0, item1}) {
        auto *b = new QRadioButton(texto, this);
        b->setObjectName(nombre + QStringLiteral("_") + QString::number(i));
        b->setMinimumHeight(32);
        grupo->addButton(b, i++);
    }
    return grupo;
}

void PanelRegistroTercero::construir()
{
    QFont letra = font();
    letra.setPointSizeF(10);
    setFont(letra);

    // Stacks the label, if there is one, over its box. It reads Txt1 when called, so it may be
    // defined here but used only after the loop below has filled the list.
    const auto campo = [this](int i) {
        auto *caja = new QVBoxLayout;
        caja->setSpacing(0);
        if (*kEtiquetas[i]) {
            caja->addWidget(new QLabel(QString::fromUtf8(kEtiquetas[i]), this));
        }
        caja->addWidget(Txt1.at(i));
        return caja;
    };
    for (int i = 0; i <= 12; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Txt1_%1").arg(i));
        t->setMinimumHeight(i == 12 ? 56 : 40);
        t->installEventFilter(this);
        // The box number is captured by value, so each connection keeps its own i after the loop
        // ends.
        connect(t, &QLineEdit::textChanged, this, [this, i] { alCambiar(i); });
        Txt1 << t;
    }

    auto *roles = new QGroupBox(QStringLiteral("Tipo de Tercero"), this);
    auto *lr = new QGridLayout(roles);
    const char *const nombresRoles[] = {"Proveedor", "Cliente", "Empleado", "Socio", "Otro"};
    for (int i = 0; i < 5; ++i) {
        auto *c = new QCheckBox(QString::fromLatin1(nombresRoles[i]), roles);
        c->setObjectName(QStringLiteral("Chk%1").arg(i + 1));
        c->setMinimumHeight(32);
        // Fills column by column, three to a column: "Empleado" (2) lands in row 2, column 0, and
        // "Socio" (3) in row 0, column 1.
        lr->addWidget(c, i % 3, i / 3);
        Chk << c;
    }

    Option1 =
        grupoOpciones(QStringLiteral("Option1"), QStringLiteral("Cedula"), QStringLiteral("Nit"));
    Option2 = grupoOpciones(QStringLiteral("Option2"), QStringLiteral("Persona Natural"),
                            QStringLiteral("Persona Juridica"));
    Option3 = grupoOpciones(QStringLiteral("Option3"), QStringLiteral("Regimen Común"),
                            QStringLiteral("Regimen Simplificado"));
    Check4 = new QCheckBox(QStringLiteral("Gran Contribuyente"), this);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check5 = new QCheckBox(QStringLiteral("Autorretenedor"), this);
    Check5->setObjectName(QStringLiteral("Check5"));
    Check6 = new QCheckBox(QStringLiteral("Si"), this);
    Check6->setObjectName(QStringLiteral("Check6"));
    // Moves the buttons given into a titled frame. Changing the parent does not take a radio
    // button out of its QButtonGroup, so each pair stays exclusive inside its frame.
    const auto marco = [this](const QString &titulo, const QList<QAbstractButton *> &botones) {
        auto *m = new QGroupBox(titulo, this);
        auto *l = new QVBoxLayout(m);
        l->setContentsMargins(6, 2, 6, 2);
        for (QAbstractButton *b : botones) {
            b->setParent(m);
            // The smaller font goes in first because the minimum width set below is measured from
            // the size hint, which depends on it.
            QFont f = b->font();
            f.setPointSizeF(9);
            b->setFont(f);
            // Whole captions: the frames share the row by what their captions need.
            b->setMinimumWidth(b->sizeHint().width());
            l->addWidget(b);
        }
        return m;
    };
    auto *marcos = new QHBoxLayout;
    marcos->setSpacing(4);
    marcos->addWidget(marco(QStringLiteral("Documento"), Option1->buttons()), 0);
    marcos->addWidget(marco(QStringLiteral("Persona"), Option2->buttons()), 1);
    marcos->addWidget(marco(QStringLiteral("Impuestos"), {Check4, Check5}), 1);
    marcos->addWidget(marco(QStringLiteral("Regimen"), Option3->buttons()), 1);
    marcos->addWidget(marco(QStringLiteral("Sucursales y Agencias"), {Check6}), 0);

    const char *const nombresCmd[] = {"Grabar y Seguir", "Grabar y Salir", "Borrar y Salir",
                                      "Borrar y Seguir"};
    auto *botones = new QHBoxLayout;
    // The position in nombresCmd is the number pulsarCmd switches on; a change of order here needs
    // the same change there.
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(nombresCmd[i]), this);
        b->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        b->setMinimumHeight(48);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { pulsarCmd(i); });
        botones->addWidget(b);
        Cmd << b;
    }

    // Columns are name, document and counterparty id. The id stays hidden and is read back by
    // ElegirFila; for a municipality only the first column is filled.
    FlexTercero = new QTableWidget(0, 3, this);
    FlexTercero->setObjectName(QStringLiteral("FlexTercero"));
    FlexTercero->horizontalHeader()->hide();
    FlexTercero->verticalHeader()->hide();
    FlexTercero->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexTercero->setSelectionBehavior(QAbstractItemView::SelectRows);
    FlexTercero->verticalHeader()->setDefaultSectionSize(36);
    FlexTercero->setColumnHidden(2, true);
    FlexTercero->setFixedWidth(200);
    FlexTercero->hide();
    connect(FlexTercero, &QTableWidget::cellClicked, this,
            [this](int fila, int) { ElegirFila(fila); });
    AnchosLista();

    auto *izquierda = new QGridLayout;
    izquierda->setVerticalSpacing(4);
    izquierda->addLayout(campo(0), 0, 0, 1, 4);
    izquierda->addLayout(campo(1), 1, 0, 1, 4);
    izquierda->addWidget(roles, 0, 4, 2, 2);
    izquierda->addLayout(marcos, 2, 0, 1, 6);
    izquierda->addLayout(campo(2), 3, 0, 1, 6);
    izquierda->addLayout(campo(3), 4, 0, 1, 4);
    izquierda->addLayout(campo(4), 4, 4, 1, 2);
    izquierda->addLayout(campo(5), 5, 0, 1, 2);
    izquierda->addLayout(campo(6), 5, 2, 1, 2);
    izquierda->addLayout(campo(7), 5, 4, 1, 2);
    izquierda->addLayout(campo(8), 6, 0, 1, 2);
    izquierda->addLayout(campo(9), 6, 2, 1, 2);
    izquierda->addLayout(campo(10), 6, 4, 1, 2);
    // Box 12 sits to the left of box 11 on this row, though Enter still goes from 11 to 12 because
    // it follows the numbers, not the layout.
    izquierda->addLayout(campo(12), 7, 0, 1, 4);
    izquierda->addLayout(campo(11), 7, 4, 1, 2);
    izquierda->addLayout(botones, 8, 0, 1, 6);

    auto *l = new QHBoxLayout(this);
    l->addLayout(izquierda, 1);
    l->addWidget(FlexTercero);
    setFixedWidth(14535 / modTabla::kTwipsPorPixel);
}

void PanelRegistroTercero::AnchosLista()
{
    FlexTercero->setColumnWidth(0, 2000 / modTabla::kTwipsPorPixel);
    FlexTercero->setColumnWidth(1, 1500 / modTabla::kTwipsPorPixel);
    FlexTercero->horizontalHeader()->setStretchLastSection(false);
}

QString PanelRegistroTercero::texto(int indice) const
{
    return Txt1.at(indice)->text();
}

// Writes only a text that differs. alCambiar rewrites a box from inside its own change signal:
// "ana" becomes "ANA", the signal comes again, and this time the text is equal and nothing more is
// written.
void PanelRegistroTercero::ponerTexto(int indice, const QString &texto)
{
    if (Txt1.at(indice)->text() != texto) {
        Txt1.at(indice)->setText(texto);
    }
}

// Checks the button with that id, or leaves both unchecked for a negative item. An exclusive group
// does not let its checked button be unchecked directly, hence the detour below.
void PanelRegistroTercero::elegirOpcion(QButtonGroup *grupo, int item)
{
    if (item >= 0) {
        grupo->button(item)->setChecked(true);
        return;
    }
    // Neither: the group lets go of its choice for a moment.
    grupo->setExclusive(false);
    for (QAbstractButton *b : grupo->buttons()) {
        b->setChecked(false);
    }
    // Must be restored, or both buttons of the pair could be checked at once.
    grupo->setExclusive(true);
}

bool PanelRegistroTercero::eventFilter(QObject *objeto, QEvent *evento)
{
    // Compared as objects: a watched widget is not yet (or no longer) its own class while it is
    // built or destroyed, and casting it down to look it up would read a type it does not have.
    const auto indice = [objeto](const auto &lista) {
        const auto it = std::find(lista.cbegin(), lista.cend(), objeto);
        return it == lista.cend() ? -1 : int(it - lista.cbegin());
    };
    // A widget that is not yet in its list gives -1 and gets the default handling, which covers
    // events arriving while construir is still at work.
    const int caja = indice(Txt1);
    const int boton = indice(Cmd);
    if (caja < 0 && boton < 0) {
        return QGroupBox::eventFilter(objeto, evento);
    }
    const auto tipo = evento->type();
    if (boton >= 0) {
        // The focused button shows it; a key on it only tells which one is current.
        if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut || tipo == QEvent::KeyPress) {
            // Boxes and buttons write the same m_campo, so values 0 to 3 can stand for either.
            m_campo = boton;
            if (tipo != QEvent::KeyPress) {
                Cmd.at(boton)->setStyleSheet(tipo == QEvent::FocusIn ? kFoco : QString());
            }
        }
        return QGroupBox::eventFilter(objeto, evento);
    }
    switch (tipo) {
    case QEvent::FocusIn:
        alEntrar(caja);
        break;
    case QEvent::FocusOut:
        alSalir(caja);
        break;
    case QEvent::KeyPress: {
        m_campo = caja;
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Enter works as "next field": from box 3 to box 4, and from box 12 to the "Grabar y
        // Seguir" button. Returning true consumes the key, so the line edit does not process it as
        // well.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (caja == 12) {
                Cmd.at(0)->setFocus();
            } else {
                Txt1.at(caja + 1)->setFocus();
            }
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        alSoltarTecla(caja, static_cast<QKeyEvent *>(evento));
        break;
    default:
        break;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

void PanelRegistroTercero::alEntrar(int indice)
{
    m_campo = indice;
    QLineEdit *t = Txt1.at(indice);
    // Takes off the marker alSalir leaves in an empty box, so typing starts without it. Only the
    // tail is cut; text in front of the marker stays.
    if (t->text().endsWith(RegistroTercero::kNoDefinido)) {
        ponerTexto(indice, t->text().trimmed().chopped(RegistroTercero::kNoDefinido.size()));
    }
    if (indice == 0) {
        // The name box needs name and document side by side; the city box lists municipalities,
        // which have a single column.
        mostrarLista(2);
    } else if (indice == kCiudad) {
        mostrarLista(1);
    }
    t->setStyleSheet(kFoco);
    // Placed after the marker is removed, because that write goes through alCambiar, which sends
    // the cursor of a date box to the end.
    if (esFecha(indice)) {
        t->setCursorPosition(0);
    }
}

void PanelRegistroTercero::mostrarLista(int columnas)
{
    FlexTercero->setColumnHidden(1, columnas < 2);
}

// Recording the box being left keeps m_campo on it when focus moves away, so a click on the list
// still knows which box the rows belong to. A box with only spaces counts as empty.
void PanelRegistroTercero::alSalir(int indice)
{
    m_campo = indice;
    Txt1.at(indice)->setStyleSheet(QString());
    if (texto(indice).trimmed().isEmpty()) {
        ponerTexto(indice, RegistroTercero::kNoDefinido);
    }
}

void PanelRegistroTercero::alCambiar(int indice)
{
    // Any change of text makes the rows out of date, including changes written by the panel
    // itself. Code that reads a row must therefore copy it before writing to a box.
    FlexTercero->setRowCount(0);
    m_campo = indice;
    QLineEdit *t = Txt1.at(indice);
    if (indice == 0 || indice == 1) {
        // The cursor goes to the end on every change here, since setText would move it there
        // anyway when letters are turned to upper case.
        ponerTexto(indice, t->text().toUpper());
        t->setCursorPosition(int(t->text().size()));
    } else if (indice == kCiudad) {
        // The marker written on leaving an empty box is not a city, so it starts no search.
        if (t->text() != RegistroTercero::kNoDefinido) {
            BuscarMunicipio();
        }
    } else if (esFecha(indice)) {
        // The write raises this same signal again, so AyudaFecha has to settle on a text it
        // returns unchanged; otherwise the calls would not end.
        ponerTexto(indice, RegistroTercero::AyudaFecha(t->text()));
        t->setCursorPosition(int(t->text().size()));
    }
}

void PanelRegistroTercero::alSoltarTecla(int indice, QKeyEvent *evento)
{
    // Only the slash of the numeric keypad is handled here; the one on the main keyboard passes
    // with no extra step.
    if (esFecha(indice) && evento->key() == Qt::Key_Slash &&
        evento->modifiers().testFlag(Qt::KeypadModifier)) {
        ponerTexto(indice, RegistroTercero::BarraTeclado(texto(indice)));
        Txt1.at(indice)->setCursorPosition(int(texto(indice).size()));
    }
    // Searching on key release, not on text change, means that loading a record or clearing the
    // panel does not start a counterparty search.
    if (m_campo == 0 || m_campo == 1) {
        buscarTercero(m_campo);
    }
}

void PanelRegistroTercero::buscarTercero(int indice)
{
    const QString buscado = texto(indice);
    if (buscado.isEmpty()) {
        return;
    }
    // The list shows each match once, however many keys were released on the same text.
    FlexTercero->setRowCount(0);
    const QList<RegistroTercero::Coincidencia> hallados = RegistroTercero::Buscar(
        buscado, indice == 0 ? RegistroTercero::Campo::Nombre : RegistroTercero::Campo::Documento,
        kLimiteLista);
    for (const RegistroTercero::Coincidencia &c : hallados) {
        const int fila = FlexTercero->rowCount();
        FlexTercero->insertRow(fila);
        FlexTercero->setItem(fila, 0, new QTableWidgetItem(c.Nombre));
        FlexTercero->setItem(fila, 1, new QTableWidgetItem(c.IdDocumento));
        // The id travels as text in the hidden column; ElegirFila turns it back into a number.
        FlexTercero->setItem(fila, 2, new QTableWidgetItem(QString::number(c.idTercero)));
    }
    // Without matches the list is left without rows, and as visible or hidden as it was.
    if (!hallados.isEmpty()) {
        FlexTercero->show();
    }
}

// Unlike buscarTercero, this runs on every change of the city text, and shows the list even when
// nothing matches. Columns 1 and 2 get no items, so they must not be read for these rows.
void PanelRegistroTercero::BuscarMunicipio()
{
    FlexTercero->setRowCount(0);
    const QString ciudad = texto(kCiudad);
    if (ciudad.isEmpty()) {
        return;
    }
    // "x" shows the list without rows.
    if (ciudad != QLatin1String("x")) {
        for (const QString &m : RegistroTercero::Municipios(ciudad, kLimiteLista)) {
            const int fila = FlexTercero->rowCount();
            FlexTercero->insertRow(fila);
            FlexTercero->setItem(fila, 0, new QTableWidgetItem(m));
        }
    }
    FlexTercero->show();
}

// What a click does depends on m_campo: with the city box it copies the municipality, with 0 it
// loads the counterparty, and with any other value it does nothing.
void PanelRegistroTercero::ElegirFila(int fila)
{
    if (fila < 0 || fila >= FlexTercero->rowCount()) {
        return;
    }
    if (m_campo == kCiudad) {
        ponerTexto(kCiudad, FlexTercero->item(fila, 0)->text());
        return;
    }
    if (m_campo != 0) {
        return;
    }
    // All three values are copied first: writing the name below can empty the list through
    // alCambiar, and the items would be gone.
    const QString nombre = FlexTercero->item(fila, 0)->text();
    const QString documento = FlexTercero->item(fila, 1)->text();
    const int id = FlexTercero->item(fila, 2)->text().toInt();
    ponerTexto(0, nombre);
    ponerTexto(1, documento);
    const FichaTercero f = DAO_Terceros().getTercero(id);
    // An id of 0 in the result means no record was found; the remaining fields are then left as
    // they are.
    if (f.idTercero != 0) {
        // Same order as the role boxes in Chk. A false mark leaves its box untouched, so the
        // loading counts on a panel already cleared.
        const bool marcas[] = {f.proveedor, f.cliente, f.empleado, f.SOCIO, f.OTRO};
        for (int i = 0; i < 5; ++i) {
            if (marcas[i]) {
                Chk.at(i)->setChecked(true);
            }
        }
        if (f.GranContribuyente) {
            Check4->setChecked(true);
        }
        if (f.SyA) {
            Check6->setChecked(true);
        }
        if (f.Autorretenedor) {
            Check5->setChecked(true);
        }
        // Turns a stored word into a button id: "Natural" gives 0, "Juridica" 1, and anything else
        // -1, which leaves the pair unchecked. The comparison is exact, letter case included.
        const auto item = [](const QString &valor, const char *item0, const char *item1) {
            if (valor == QLatin1String(item0)) {
                return 0;
            }
            return valor == QLatin1String(item1) ? 1 : -1;
        };
        elegirOpcion(Option2, item(f.Persona, "Natural", "Juridica"));
        elegirOpcion(Option1, item(f.TipoDocumento, "Cedula", "Nit"));
        // The regime as every rule reads a counterparty's, in any letter case.
        elegirOpcion(Option3, f.esRegimenComun()                                    ? 0
                              : RegimenTributario::esSimplificadoTercero(f.regimen) ? 1
                                                                                    : -1);
        // Listed in the order of boxes 2 to 8. A blood value of 0 shows as an empty box, and
        // saving turns an empty box back into 0.
        const QString textos[] = {f.representante,
                                  f.Direccion,
                                  f.Ciudad,
                                  f.Telefono1,
                                  f.Telefono2,
                                  f.Mail,
                                  f.Sangre == 0 ? QString() : FormatoFijo::numero(f.Sangre)};
        for (int i = 0; i < 7; ++i) {
            ponerTexto(2 + i, textos[i]);
        }
        ponerTexto(9, RegistroTercero::TextoFecha(f.FNacimiento));
        ponerTexto(10, RegistroTercero::TextoFecha(f.FIngreso));
        ponerTexto(11, RegistroTercero::TextoFecha(f.FRetiro));
        ponerTexto(12, f.Comentarios);
    }
    // Name and document identify a stored counterparty and are not changed by an edit, so both
    // boxes stay locked until LimpiarTercero.
    Txt1.at(0)->setEnabled(false);
    Txt1.at(1)->setEnabled(false);
    m_idTercero = id;
}

void PanelRegistroTercero::LimpiarTercero()
{
    for (int i = 0; i <= 12; ++i) {
        ponerTexto(i, esFecha(i) ? RegistroTercero::kSinFecha : QString());
    }
    // The second choice replaces the first in an exclusive group, so a cleared panel rests on
    // "Nit", "Persona Juridica" and "Regimen Simplificado".
    for (QButtonGroup *g : {Option1, Option2, Option3}) {
        elegirOpcion(g, 0);
        elegirOpcion(g, 1);
    }
    for (QCheckBox *c : Chk) {
        c->setChecked(false);
    }
    for (QCheckBox *c : {Check4, Check5, Check6}) {
        c->setChecked(false);
    }
    Txt1.at(0)->setEnabled(true);
    Txt1.at(1)->setEnabled(true);
    m_idTercero = 0;
}

// Checks the city, then name and document, then the dates, before building the record. Each
// failure shows a message and returns with the typed text in place; only a successful save clears
// the panel.
void PanelRegistroTercero::GuardarTercero()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (Check6->isChecked() && RegistroTercero::Valor(texto(kCiudad)).trimmed().isEmpty()) {
        // What was typed stays for the operator to add the city.
        ModuleMsg::MensajeSimple(
            QStringLiteral("Si el tercero Tiene Sucursales y Agencias se requiere la Ciudad "),
            titulo);
        return;
    }
    const QString nombre = RegistroTercero::Valor(texto(0)).trimmed();
    const QString documento = RegistroTercero::Valor(texto(1)).trimmed();
    if (nombre.isEmpty() || documento.isEmpty()) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("Los Campos de Nombre y Documento son indispensables "), titulo);
        return;
    }
    QDate fechas[3];
    // Stops at the first date that cannot be read and puts the focus there. Box 10, for instance,
    // gives "La Fecha de Ingreso no es una fecha dd/mm/aa"; a good one goes to fechas[1].
    for (int i = kFechaDesde; i <= kFechaHasta; ++i) {
        const std::optional<QDate> f = RegistroTercero::LeerFecha(texto(i));
        if (!f) {
            ModuleMsg::MensajeSimple(QStringLiteral("La %1 no es una fecha dd/mm/aa")
                                         .arg(QString::fromUtf8(kEtiquetas[i])),
                                     titulo);
            Txt1.at(i)->setFocus();
            return;
        }
        fechas[i - kFechaDesde] = *f;
    }

    // An edit starts from the stored counterparty, so that what this panel does not show stays.
    FichaTercero f;
    if (m_idTercero != 0) {
        f = DAO_Terceros().getTercero(m_idTercero);
        // The record may have been removed since it was picked from the list, so it is looked up
        // again before saving.
        if (f.idTercero == 0) {
            ModuleMsg::MensajeError(QStringLiteral("El tercero ya no esta en el registro"), titulo);
            return;
        }
        // The register keeps the stored name and document.
        f.Nombre.clear();
        f.IdDocumento.clear();
    } else {
        f.Nombre = nombre;
        f.IdDocumento = documento;
    }
    const auto valor = [this](int i) { return RegistroTercero::Valor(texto(i)).trimmed(); };
    f.representante = valor(2);
    f.TipoDocumento = Option1->checkedId() == 0 ? QStringLiteral("Cedula") : QStringLiteral("Nit");
    f.Persona = Option2->checkedId() == 0 ? QStringLiteral("Natural") : QStringLiteral("Juridica");
    f.proveedor = Chk.at(0)->isChecked();
    f.cliente = Chk.at(1)->isChecked();
    f.empleado = Chk.at(2)->isChecked();
    f.SOCIO = Chk.at(3)->isChecked();
    f.OTRO = Chk.at(4)->isChecked();
    f.GranContribuyente = Check4->isChecked();
    f.Autorretenedor = Check5->isChecked();
    f.SyA = Check6->isChecked();
    f.regimen =
        Option3->checkedId() == 0 ? RegimenTributario::kComun : RegimenTributario::kSimplificado;
    f.Direccion = valor(3);
    f.Ciudad = valor(4);
    f.Telefono1 = valor(5);
    f.Telefono2 = valor(6);
    f.Mail = valor(7);
    // The register keeps a number in this column; a box without one stores none.
    f.Sangre = FormatoFijo::leerNumero(valor(8)).value_or(0);
    f.FNacimiento = fechas[0];
    f.FIngreso = fechas[1];
    f.FRetiro = fechas[2];
    f.Comentarios = valor(12);

    QString error;
    if (!RegistroTercero::Guardar(f, &error)) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo guardar el tercero\n") + error, titulo);
        return;
    }
    // Also sets m_idTercero back to 0, so the next save adds a new counterparty instead of writing
    // over this one.
    LimpiarTercero();
}

void PanelRegistroTercero::pulsarCmd(int indice)
{
    m_campo = indice;
    switch (indice) {
    case 0:
        GuardarTercero();
        break;
    case 1:
        GuardarTercero();
        emit Salir();
        break;
    case 2:
        // "Borrar" empties the panel only; the stored counterparty is not deleted. Button 3 does
        // the same below but keeps the panel open by not emitting Salir.
        LimpiarTercero();
        emit Salir();
        break;
    default:
        LimpiarTercero();
        break;
    }
}
