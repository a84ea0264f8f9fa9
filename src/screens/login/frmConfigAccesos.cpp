/*
 * Edits which functions an access profile may use, with the grid itself as the working copy.
 * CargarFunciones fills it from DAO_Accesos, clicks change the text and colour of its rows, and
 * guardar reads the rows back to store the ones marked "Si"; until then nothing is written.
 * m_acceso names the profile that a save writes to, and is set by loading a listed profile or by
 * naming a new one. After a save attempt, good or bad, volverAlInicio clears it and reloads the
 * screen, so the marks in the grid are dropped.
 */
#include "frmConfigAccesos.h"

#include "controls/BtnGeneral.h"
#include "login/DAO_Accesos.h"

#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A standard button wide enough for a long caption (the standard one holds about ten letters).
void ensanchar(BtnGeneral *boton, int ancho)
{
    // Both the outer widget and its inner button get the size, since a fixed size on the parent
    // does not set that of the child.
    const QSize tamano(ancho, BtnGeneral::kTamano.height());
    boton->setFixedSize(tamano);
    if (auto *interior = boton->findChild<QPushButton *>(QStringLiteral("cmdGeneral"))) {
        interior->setFixedSize(tamano);
    }
}

const QColor kVerde(128, 255, 128);
const QColor kRojo(255, 128, 128);
// These two texts are the state of a row and not just its display: CambiarHabilitado compares the
// cell with kNo and guardar with kSi, so the grid must be filled from these constants.
const QString kSi = QStringLiteral("Si");
const QString kNo = QStringLiteral("No");
const QString kSeleccione = QStringLiteral("-- Seleccione Uno --");

QFont fuente(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QLabel *muestra(const QString &nombre, const QColor &color, QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFixedSize(28, 28);
    // Without this the label would not paint the Window colour set below, and the sample would
    // show no colour.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, color);
    l->setPalette(p);
    l->setFrameShape(QFrame::Box);
    return l;
}

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(fuente(10, true));
    return l;
}

// The grid column whose header is that text, in any letter case.
int columna(const QTableWidget *tabla, const QString &encabezado)
{
    // The result is -1 for an unknown heading; the table then gives no item, so celda returns an
    // empty text. Ignoring case is what lets guardar ask for "id" and "habilitado" while the
    // headings read "Id" and "Habilitado".
    for (int c = 0; c < tabla->columnCount(); ++c) {
        const QTableWidgetItem *h = tabla->horizontalHeaderItem(c);
        if (h && h->text().trimmed().compare(encabezado, Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    return -1;
}

QString celda(const QTableWidget *tabla, int fila, const QString &encabezado)
{
    // A row past the end also gives an empty text, so callers may ask for fila + 1 without
    // checking the row count.
    const QTableWidgetItem *i = tabla->item(fila, columna(tabla, encabezado));
    return i ? i->text() : QString();
}

QTableWidgetItem *item(const QString &texto)
{
    auto *i = new QTableWidgetItem(texto);
    // Enabled without the selectable and editable flags: a cell can be touched, but neither
    // selected nor typed in.
    i->setFlags(Qt::ItemIsEnabled);
    return i;
}

void colorear(QTableWidget *tabla, int fila, const QColor &color)
{
    for (int c = 0; c < tabla->columnCount(); ++c) {
        if (QTableWidgetItem *i = tabla->item(fila, c)) {
            i->setBackground(color);
        }
    }
}

} // namespace

frmConfigAccesos::frmConfigAccesos(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmConfigAccesos"));
    setWindowTitle(QStringLiteral("Configuracion de Accesos"));

    lblGeneral_0 = etiqueta(QStringLiteral("lblGeneral_0"), QStringLiteral("Acceso"), this);
    cmbAccesos = new QComboBox(this);
    cmbAccesos->setObjectName(QStringLiteral("cmbAccesos"));
    // Editable so that setEditText can show the prompt, which is not an entry of the list.
    cmbAccesos->setEditable(true);
    cmbAccesos->setFont(fuente(12));
    cmbAccesos->setMinimumSize(260, 48);
    cmdCargar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Cargar Acceso"), this);
    cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
    ensanchar(cmdCargar, 150);
    shpHabilitado_0 = muestra(QStringLiteral("shpHabilitado_0"), kVerde, this);
    lblGeneral_1 = etiqueta(QStringLiteral("lblGeneral_1"), QStringLiteral("Habilitado"), this);
    shpHabilitado_1 = muestra(QStringLiteral("shpHabilitado_1"), kRojo, this);
    lblGeneral_2 = etiqueta(QStringLiteral("lblGeneral_2"), QStringLiteral("No Habilitado"), this);

    msgFunciones = new QTableWidget(this);
    msgFunciones->setObjectName(QStringLiteral("msgFunciones"));
    msgFunciones->setFont(fuente(11));
    msgFunciones->verticalHeader()->setVisible(false);
    msgFunciones->verticalHeader()->setDefaultSectionSize(40);
    msgFunciones->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    msgFunciones->horizontalHeader()->setFont(fuente(10, true));
    msgFunciones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgFunciones->setSelectionMode(QAbstractItemView::NoSelection);
    msgFunciones->setStyleSheet(
        QStringLiteral("QTableWidget { gridline-color: rgb(190, 190, 190); }"));

    cmdModificar = new BtnGeneral(BtnGeneral::Modificar, QStringLiteral("Modificar"), this);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdGuardar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Crear Nuevo"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    ensanchar(cmdGuardar, 140);
    cmdEliminar = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    // Deleting a profile is not offered; the button stays, inert, where operators expect it.
    cmdEliminar->setEnabled(false);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *arriba = new QHBoxLayout;
    arriba->setSpacing(10);
    arriba->addWidget(lblGeneral_0);
    arriba->addWidget(cmbAccesos);
    arriba->addWidget(cmdCargar);
    arriba->addSpacing(20);
    arriba->addWidget(shpHabilitado_0);
    arriba->addWidget(lblGeneral_1);
    arriba->addSpacing(10);
    arriba->addWidget(shpHabilitado_1);
    arriba->addWidget(lblGeneral_2);
    arriba->addStretch(1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdModificar);
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(12, 10, 12, 10);
    todo->addLayout(arriba);
    todo->addWidget(msgFunciones, 1);
    todo->addLayout(botones);
    resize(860, 700);

    connect(cmdCargar, &BtnGeneral::Click, this, &frmConfigAccesos::cmdCargar_Click);
    // The column of the click is ignored, so a touch anywhere on the row counts.
    connect(msgFunciones, &QTableWidget::cellClicked, this,
            [this](int fila) { msgFunciones_Click(fila); });
    // Mind the names: cmdModificar saves the loaded profile through GuardarAccesos, while
    // cmdGuardar creates a new one.
    connect(cmdModificar, &BtnGeneral::Click, this, &frmConfigAccesos::GuardarAccesos);
    connect(cmdGuardar, &BtnGeneral::Click, this, &frmConfigAccesos::cmdGuardar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void frmConfigAccesos::showEvent(QShowEvent *event)
{
    // The catalogue and the profiles are read at the first showing, not in the constructor;
    // showing the window again keeps the grid and its marks.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarFunciones(QString());
        CargarAccesos();
    }
    QWidget::showEvent(event);
}

// Rebuilds the grid, with a heading row each time the entity changes. A heading has id 0, an empty
// "Entidad" cell and its title in the "Funcion" column; the click handler and guardar tell it from
// a function by that id. The functions must arrive grouped by entity: an order A, B, A would give
// A two headings, and a touch on one would switch just the rows below it.
void frmConfigAccesos::CargarFunciones(const QString &acceso)
{
    const QList<clsFuncion> funciones = DAO_Accesos().getListaFunciones(acceso);
    // clear() removes the headings as well, and columna finds columns by their text, so the labels
    // must be set again below.
    msgFunciones->clear();
    msgFunciones->setRowCount(0);
    msgFunciones->setColumnCount(4);
    msgFunciones->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Entidad"),
                                             QStringLiteral("Funcion"),
                                             QStringLiteral("Habilitado")});
    QString entidad;
    // Gives the first function its heading even if its entity is empty and so equal to the initial
    // value of entidad.
    bool primera = true;
    for (const clsFuncion &f : funciones) {
        if (primera || f.entidad != entidad) {
            primera = false;
            entidad = f.entidad;
            const int fila = msgFunciones->rowCount();
            msgFunciones->insertRow(fila);
            msgFunciones->setItem(fila, 0, item(QStringLiteral("0")));
            msgFunciones->setItem(fila, 1, item(QString()));
            QTableWidgetItem *titulo = item(entidad);
            titulo->setFont(fuente(12, true));
            msgFunciones->setItem(fila, 2, titulo);
            msgFunciones->setItem(fila, 3, item(QString()));
        }
        const int fila = msgFunciones->rowCount();
        msgFunciones->insertRow(fila);
        msgFunciones->setItem(fila, 0, item(QString::number(f.id)));
        msgFunciones->setItem(fila, 1, item(f.entidad));
        msgFunciones->setItem(fila, 2, item(f.Funcion));
        msgFunciones->setItem(fila, 3, item(f.Habilitado ? kSi : kNo));
        // Comes after the four cells are set, because colorear skips cells that have no item.
        colorear(msgFunciones, fila, f.Habilitado ? kVerde : kRojo);
    }
    // Hidden but still needed: celda reads the id and the entity of a row from these two columns.
    msgFunciones->setColumnHidden(0, true);
    msgFunciones->setColumnHidden(1, true);
    msgFunciones->setColumnWidth(2, 520);
    msgFunciones->horizontalHeader()->setStretchLastSection(true);
}

void frmConfigAccesos::CargarAccesos()
{
    cmbAccesos->clear();
    cmbAccesos->addItems(DAO_Accesos().getAccesos());
    // Filling an empty combo selects its first entry. The index goes back to -1 so that no profile
    // counts as chosen, which cmdCargar_Click tests, and the prompt is written last because a
    // change of index rewrites the edit text.
    cmbAccesos->setCurrentIndex(-1);
    cmbAccesos->setEditText(kSeleccione);
}

void frmConfigAccesos::cmdCargar_Click()
{
    // Only a profile chosen from the list: a typed name that matches none loads nothing.
    const int i = cmbAccesos->findText(cmbAccesos->currentText(), Qt::MatchFixedString);
    if (cmbAccesos->currentIndex() < 0 || i < 0) {
        return;
    }
    // The search ignores letter case, so the name is taken from the list entry and not as it was
    // typed.
    m_acceso = cmbAccesos->itemText(i);
    CargarFunciones(m_acceso);
}

// Switches one row, text and colour together: "No" becomes "Si" and any other text becomes "No". A
// fila of -1 means the last row; in an empty grid it stays -1, no item is found and nothing
// happens. Pass the row of a function, as the empty cell of a heading would turn into "No".
void frmConfigAccesos::CambiarHabilitado(int fila)
{
    if (fila == -1) {
        fila = msgFunciones->rowCount() - 1;
    }
    const int c = columna(msgFunciones, QStringLiteral("Habilitado"));
    QTableWidgetItem *i = msgFunciones->item(fila, c);
    if (!i) {
        return;
    }
    const bool encender = i->text() == kNo;
    i->setText(encender ? kSi : kNo);
    colorear(msgFunciones, fila, encender ? kVerde : kRojo);
}

void frmConfigAccesos::msgFunciones_Click(int fila)
{
    if (fila < 0) {
        return;
    }
    // Headings carry id 0, so any other id is a single function.
    if (celda(msgFunciones, fila, QStringLiteral("Id")).toInt() != 0) {
        CambiarHabilitado(fila);
        return;
    }
    // An entity heading: each of its functions is switched.
    const QString entidad = celda(msgFunciones, fila + 1, QStringLiteral("Entidad"));
    // Each function is switched on its own, so a group marked Si, No, Si becomes No, Si, No and is
    // not made uniform. For an entity with a name the loop stops at the next heading, whose
    // "Entidad" cell is empty, or at the end of the grid.
    for (int f = fila + 1; f < msgFunciones->rowCount() &&
                           celda(msgFunciones, f, QStringLiteral("Entidad")) == entidad;
         ++f) {
        CambiarHabilitado(f);
    }
}

// Sends registrar the functions marked "Si"; headings and rows marked "No" are left out. With ids
// 3 Si, 4 No and 7 Si the list holds 3 and 7. The profile name is also passed apart from the list,
// as the list may be empty. m_acceso must be set first, which both callers ensure.
bool frmConfigAccesos::guardar()
{
    QList<clsFuncion> lista;
    for (int fila = 0; fila < msgFunciones->rowCount(); ++fila) {
        const int id = celda(msgFunciones, fila, QStringLiteral("id")).toInt();
        if (id > 0 && celda(msgFunciones, fila, QStringLiteral("habilitado")) == kSi) {
            clsFuncion f;
            f.acceso = m_acceso;
            f.id = id;
            lista.append(f);
        }
    }
    return DAO_Accesos().registrar(lista, m_acceso);
}

void frmConfigAccesos::volverAlInicio()
{
    // With the name cleared, "Modificar" stores nothing until a profile is loaded again.
    m_acceso.clear();
    CargarFunciones(QString());
    CargarAccesos();
}

void frmConfigAccesos::GuardarAccesos()
{
    // With no profile loaded nothing is stored and no message appears, but the reset below still
    // discards the marks.
    if (!m_acceso.isEmpty()) {
        if (guardar()) {
            ModuleMsg::MensajeInformacion(QStringLiteral("Registro Correcto"));
        } else {
            ModuleMsg::MensajeError(QStringLiteral("Error en el Registro"));
        }
    }
    volverAlInicio();
}

void frmConfigAccesos::cmdGuardar_Click()
{
    const auto nombre = ModuleMsg::PedirTexto(QStringLiteral("Nombre del nuevo acceso"));
    // Without a name the method stops before any change, so the marks stay in the grid for another
    // try.
    if (!nombre || nombre->isEmpty()) {
        return;
    }
    m_acceso = *nombre;
    // The profile and its rights are one write: a name already taken leaves every profile as it
    // was instead of overwriting the rights of the existing one.
    bool guardado = false;
    {
        // The inner block ends t before the message boxes, so the transaction is not held while
        // the operator reads one.
        Transaccion t(ConexionBD());
        DAO_Accesos().crearAcceso(m_acceso);
        // The commit is reached only if the rights were stored.
        guardado = guardar() && t.commit();
    }
    if (guardado) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Registro Correcto"));
    } else {
        ModuleMsg::MensajeError(QStringLiteral("Error en el Registro"));
    }
    volverAlInicio();
}
