/*
 * Looks an expense concept up by name, lets the operator pick an account from the chart and stores
 * the two together. BuscarConcepto tells a new concept from an existing one and, through
 * FijarModo, leaves the answer in m_modo. Choosing a type runs TipoElegido and CargarCuentasClase,
 * which fill the account list; CuentaElegida then puts the clicked code in m_codigoCuenta and
 * shows the save button. Grabar works from m_modo, m_codigoCuenta, the type box and the name
 * label, so those steps have to come first; after a save Reiniciar empties the form for the next
 * concept.
 */
#include "DialogEgresos.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Placeholder of the type box, not an entry: it shows while the current index is -1 and cannot be
// picked as a type.
const QString kSeleccione = QStringLiteral("Seleccione Uno");
// Background of the rows whose code has fewer than six characters, the ones CuentaElegida refuses.
const QColor kCuentaMayor(255, 0, 255);

// Gives the first digit of the accounts of a type by exact, case-sensitive comparison. The names
// must match the entries that Reiniciar puts in the type box; -1 makes TipoElegido take the class
// from the concept's account instead.
int claseDeTipo(const QString &tipo)
{
    if (tipo == QLatin1String("ACTIVOS")) {
        return 1;
    }
    if (tipo == QLatin1String("GASTOS")) {
        return 5;
    }
    if (tipo == QLatin1String("PATRIMONIO")) {
        return 3;
    }
    return -1;
}

} // namespace

DialogEgresos::DialogEgresos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogEgresos"));
    setWindowTitle(QStringLiteral("Registro de Egresos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto *Label3 = new QLabel(QStringLiteral("Nombre del Egreso a Ingresar o Modificar"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont negrita = Label3->font();
    negrita.setBold(true);
    Label3->setFont(negrita);
    txtNombre = new TextSearch(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    ButtonAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    ButtonAceptar->setObjectName(QStringLiteral("ButtonAceptar"));
    LabelCinsumoSelec = new QLabel(this);
    LabelCinsumoSelec->setObjectName(QStringLiteral("LabelCinsumoSelec"));
    QFont grande = negrita;
    grande.setPointSize(12);
    LabelCinsumoSelec->setFont(grande);

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    auto *LabelCTipo = new QLabel(QStringLiteral("Impuacion Contable"), Frame);
    LabelCTipo->setObjectName(QStringLiteral("LabelCTipo1"));
    LabelCTipo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelCTipo->setFont(negrita);
    ComboTipoGasto = new QComboBox(Frame);
    ComboTipoGasto->setObjectName(QStringLiteral("ComboTipoGasto"));
    ComboTipoGasto->setToolTip(QStringLiteral("El tipo de inventario clasifica los insumos en "
                                              "grupos para facilitar la recoleccion de datos"));
    ComboTipoGasto->setMinimumHeight(44);
    ComboTipoGasto->setMinimumWidth(180);
    listaCodigoContable = new QTableWidget(Frame);
    listaCodigoContable->setObjectName(QStringLiteral("listaCodigoContable"));
    listaCodigoContable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaCodigoContable->setSelectionBehavior(QAbstractItemView::SelectRows);
    listaCodigoContable->setSelectionMode(QAbstractItemView::SingleSelection);
    listaCodigoContable->verticalHeader()->setDefaultSectionSize(36);
    listaCodigoContable->verticalHeader()->hide();
    listaCodigoContable->horizontalHeader()->setStretchLastSection(true);
    LabelTip2 = new QLabel(QStringLiteral("Concepto"), Frame);
    LabelTip2->setObjectName(QStringLiteral("LabelTip2"));
    LabelTip2->setFont(negrita);
    LabelTip2->setWordWrap(true);
    LabelTip2->setMinimumHeight(40);

    auto *tipo = new QHBoxLayout;
    tipo->addWidget(LabelCTipo);
    tipo->addWidget(ComboTipoGasto);
    tipo->addStretch(1);
    auto *lf = new QVBoxLayout(Frame);
    lf->addLayout(tipo);
    lf->addWidget(listaCodigoContable, 1);
    lf->addWidget(LabelTip2);

    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *nombre = new QGridLayout;
    nombre->addWidget(Label3, 0, 0);
    nombre->addWidget(txtNombre, 1, 0);
    nombre->addWidget(ButtonAceptar, 0, 1, 2, 1);
    nombre->setColumnStretch(0, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonGrabar);
    botones->addWidget(ButtonSalir);
    auto *l = new QVBoxLayout(this);
    l->addLayout(nombre);
    l->addWidget(LabelCinsumoSelec);
    l->addWidget(Frame, 100);
    l->addStretch(1); // keeps the name at the top while the account part is hidden
    l->addLayout(botones);
    resize(7455 / 15 + 40, 8460 / 15);

    // Picking a suggestion puts its first value in the box, and an empty list leaves what was
    // typed; the search then runs on the box's text in both cases.
    connect(txtNombre, &TextSearch::SelectOption, this, [this](QStringList &valores) {
        if (!valores.isEmpty()) {
            txtNombre->Text(valores.first());
        }
        BuscarConcepto();
    });
    connect(ButtonAceptar, &BtnGeneral::Click, this, [this] {
        if (txtNombre->Text().trimmed().isEmpty()) {
            return; // nothing to look up: the name box stays for the name
        }
        // The box stays hidden while the concept is edited, and Grabar shows it again after a
        // save. BuscarConcepto can still read its text.
        txtNombre->hide();
        BuscarConcepto();
    });
    // The activated signal comes from the operator's choice, not from setCurrentIndex, so
    // FijarModo has to call TipoElegido itself after setting the type.
    connect(ComboTipoGasto, &QComboBox::activated, this, [this](int) { TipoElegido(); });
    connect(listaCodigoContable, &QTableWidget::cellClicked, this,
            [this](int fila, int) { CuentaElegida(fila); });
    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogEgresos::Grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::reject);

    // Reiniciar touches widgets from every part of the form, so it has to come after all of them
    // exist.
    Reiniciar();
}

void DialogEgresos::Reiniciar()
{
    Frame->hide();
    ButtonGrabar->hide();
    // Emptied first because addItems appends: otherwise each save would add the three types once
    // more.
    ComboTipoGasto->clear();
    // Read again at each reset, so that a concept just saved is among the suggestions.
    txtNombre->CargarArray(m_inventar.ListaNombresGastos(QString()));
    ComboTipoGasto->addItems(
        {QStringLiteral("ACTIVOS"), QStringLiteral("GASTOS"), QStringLiteral("PATRIMONIO")});
    ComboTipoGasto->setPlaceholderText(kSeleccione);
    // Filling an empty box can select its first entry; -1 makes the operator choose a type.
    ComboTipoGasto->setCurrentIndex(-1);
    listaCodigoContable->clear();
    listaCodigoContable->setRowCount(0);
    listaCodigoContable->setColumnCount(0);
    listaCodigoContable->hide();
    LabelTip2->setText(QStringLiteral("Concepto"));
    txtNombre->Text(QString());
    LabelCinsumoSelec->clear();
}

// Searches in capitals, the form in which Grabar stores new names: "papeleria" looks for
// "PAPELERIA". An idrg of 0 means that no record was found and the concept is new.
void DialogEgresos::BuscarConcepto()
{
    const QString nombre = txtNombre->Text().trimmed();
    if (nombre.isEmpty()) {
        return;
    }
    const FichaItemInventar item = m_inventar.getItemInventar(nombre.toUpper());
    if (item.idrg != 0) {
        FijarModo(2, nombre.toUpper());
        Frame->show();
        return;
    }
    LabelCinsumoSelec->setText(nombre.toUpper());
    Frame->show();
    FijarModo(1, nombre);
}

// Takes 1 for a new concept and 2 for an existing one, but looks the name up itself: a record
// found turns 1 into 2, so that a stored name is edited and not registered again.
void DialogEgresos::FijarModo(int modo, const QString &nombre)
{
    const FichaItemInventar item = m_inventar.getItemInventar(nombre);
    if (item.idrg != 0) {
        modo = 2;
    }
    if (modo == 1) {
        m_modo = QStringLiteral("Inventario");
        LabelCinsumoSelec->setText(nombre.toUpper());
        return;
    }
    m_modo = QStringLiteral("Modificando");
    // The label must hold the stored name before TipoElegido runs, since that method and later
    // Grabar find the record by the label's text.
    LabelCinsumoSelec->setText(item.Nombre);
    // A type that is not in the box gives -1, which leaves the current text empty and sends
    // TipoElegido to the concept's account.
    const int i = ComboTipoGasto->findText(item.Tipo);
    ComboTipoGasto->setCurrentIndex(i);
    TipoElegido();
    LabelTip2->setText(item.DescripcionCuenta.trimmed());
}

void DialogEgresos::TipoElegido()
{
    int clase = claseDeTipo(ComboTipoGasto->currentText());
    if (clase < 0) {
        // A stored type outside the three: the class of the concept's own account.
        const FichaItemInventar item = m_inventar.getItemInventar(LabelCinsumoSelec->text());
        // The first digit of the account is its class: 613505001 gives "6", then 6. An account of
        // 0 gives 0, which CargarCuentasClase turns into 9.
        clase = QString::number(item.Codigo).left(1).toInt();
    }
    // A new choice of class asks for a new account.
    ButtonGrabar->hide();
    CargarCuentasClase(clase);
}

void DialogEgresos::CargarCuentasClase(int clase)
{
    if (clase == 0) {
        clase = 9;
    }
    // Replaces any account chosen before with the bare digit, such as "5". TipoElegido has hidden
    // the save button by then, so the digit alone cannot be saved.
    m_codigoCuenta = QString::number(clase);
    listaCodigoContable->show();
    Recordset rs = m_konta.CuentasArbolPuc(m_codigoCuenta);
    // Drops the cells and the headings, which is why the headings are set again for each class.
    listaCodigoContable->clear();
    listaCodigoContable->setColumnCount(2);
    listaCodigoContable->setHorizontalHeaderLabels(
        {QStringLiteral("codigo"), QStringLiteral("nombre")});
    listaCodigoContable->setColumnWidth(0, 110);
    // The rows must exist before the loop, because setItem does not add them. A failed query
    // leaves the headings with no rows.
    listaCodigoContable->setRowCount(rs.ok() ? rs.RecordCount() : 0);
    for (int f = 0; rs.ok() && !rs.eof(); rs.MoveNext(), ++f) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        auto *c = new QTableWidgetItem(codigo);
        auto *n = new QTableWidgetItem(rs.texto(QStringLiteral("nombre")));
        // "5195" has four characters and is coloured as a heading of the chart; "519505" has six,
        // stays white and can be chosen.
        const QColor fondo = codigo.size() < 6 ? kCuentaMayor : QColor(Qt::white);
        c->setBackground(fondo);
        n->setBackground(fondo);
        listaCodigoContable->setItem(f, 0, c);
        listaCodigoContable->setItem(f, 1, n);
    }
}

// Reads the code from column 0, whichever cell of the row was clicked. A missing cell counts as an
// empty code and is refused like any code of five characters or fewer.
void DialogEgresos::CuentaElegida(int fila)
{
    const QTableWidgetItem *celda = listaCodigoContable->item(fila, 0);
    const QString codigo = celda ? celda->text() : QString();
    if (codigo.size() <= 5) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar una sub-cuenta"),
                                 QStringLiteral("Error en los datos"));
        return;
    }
    m_codigoCuenta = codigo;
    LabelTip2->setText(QStringLiteral("Codigo ") + codigo);
    ButtonGrabar->show();
}

void DialogEgresos::Grabar()
{
    // A sub-account is stored as its first auxiliary, an auxiliary as it is.
    const QString codigo =
        m_codigoCuenta.size() < 7 ? m_codigoCuenta + QStringLiteral("001") : m_codigoCuenta;
    const QString tipo = ComboTipoGasto->currentText();
    if (m_modo == QLatin1String("Inventario")) {
        FichaItemInventar item;
        // The account is kept as a number: a chosen "110505" has become "110505001" above and is
        // stored as 110505001, while "110505002" goes in unchanged.
        item.Codigo = codigo.toInt();
        item.Nombre = LabelCinsumoSelec->text().toUpper();
        item.Tipo = tipo;
        if (!m_inventar.RegistrarEgreso(item)) {
            return; // the operator has been told why; the choice stays for another try
        }
        ModuleMsg::MensajeSimple(QStringLiteral("Regsitro de Inventario Correcto"),
                                 QStringLiteral("Confirmacion de Registro"));
    } else if (m_modo == QLatin1String("Modificando")) {
        // The record is read again and changed in two fields, so its other values go back as they
        // were stored.
        FichaItemInventar item = m_inventar.getItemInventar(LabelCinsumoSelec->text());
        if (item.idrg == 0) {
            ModuleMsg::MensajeSimple(QStringLiteral("faltan  datos no hay registro"),
                                     cfg().cfgNombreEstablecimiento);
            return;
        }
        item.Codigo = codigo.toInt();
        item.Tipo = tipo;
        if (!m_inventar.modificarItemInventar(item)) {
            return;
        }
    } else {
        ModuleMsg::MensajeSimple(QStringLiteral("faltan  datos no hay registro"),
                                 cfg().cfgNombreEstablecimiento);
    }
    // "o" matches neither mode, so a save needs a new search first.
    m_modo = QStringLiteral("o");
    Reiniciar();
    txtNombre->show();
    txtNombre->setFocus();
}
