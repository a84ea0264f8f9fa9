/*
 * Shows the registered users in a grid and opens the editor for one of them or for a new one.
 * Showing the window, activating it again and returning from the editor all lead to
 * CargarUsuarios, which rebuilds the whole grid. The double click and the add button both go
 * through editar, which passes the chosen id to the editor in the static dlgAcceso::idTercero,
 * with 0 for a new user.
 */
#include "FrmAcceso.h"

#include "dlgAcceso.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "login/Dao_Pw.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A standard button wide enough for a long caption (the standard one holds about ten letters).
void ensanchar(BtnGeneral *boton, int ancho)
{
    // Only the width changes; the height stays that of the standard button. The inner push button
    // gets the same fixed size, so that it fills the widened control.
    const QSize tamano(ancho, BtnGeneral::kTamano.height());
    boton->setFixedSize(tamano);
    if (auto *interior = boton->findChild<QPushButton *>(QStringLiteral("cmdGeneral"))) {
        interior->setFixedSize(tamano);
    }
}
} // namespace

// Empty unless something is installed in it; editar then opens dlgAcceso itself. The reference
// lets a caller assign the replacement directly.
std::function<void()> &FrmAcceso::abrirEditor()
{
    static std::function<void()> abrir;
    return abrir;
}

FrmAcceso::FrmAcceso(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmAcceso"));
    setWindowTitle(QStringLiteral("Administrador de Terceros"));

    lblCaption_0 = new QLabel(QStringLiteral("Lista de usuarios "), this);
    lblCaption_0->setObjectName(QStringLiteral("lblCaption_0"));
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    lblCaption_0->setFont(titulo);
    lblCaption_1 = new QLabel(QStringLiteral("Haga doble clic sobre el usuario para modificarlo o "
                                             "clic en nuevo para registrar un usuario"),
                              this);
    lblCaption_1->setObjectName(QStringLiteral("lblCaption_1"));
    QFont ayuda(QStringLiteral("Arial"));
    ayuda.setPointSizeF(10);
    lblCaption_1->setFont(ayuda);
    lblCaption_1->setWordWrap(true);

    TablaUsuarios = new FlexGridReport(this);
    TablaUsuarios->setObjectName(QStringLiteral("TablaUsuarios"));
    TablaUsuarios->Filtro(true);
    TablaUsuarios->FontSize(10);
    TablaUsuarios->RowHeightMin(44 * 15); // rows a finger can double-tap

    btnAdicionar = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Agregar nuevo"), this);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    // Hidden until showEvent has asked whether the current operator may register users.
    btnAdicionar->setVisible(false);
    ensanchar(btnAdicionar, 150);
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnAdicionar);
    botones->addWidget(ButtonCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(12, 10, 12, 10);
    todo->addWidget(lblCaption_0);
    todo->addWidget(lblCaption_1);
    todo->addWidget(TablaUsuarios, 1);
    todo->addLayout(botones);
    resize(1000, 640);

    connect(TablaUsuarios, &FlexGridReport::DblClk, this, &FrmAcceso::TablaUsuarios_DblClk);
    // The grid passes the export name by reference, so assigning to it is what changes the name.
    connect(TablaUsuarios, &FlexGridReport::BeforeExport, this,
            [](QString &nombre) { nombre = QStringLiteral("Lista de personal registrado"); });
    connect(btnAdicionar, &BtnGeneral::Click, this, &FrmAcceso::btnAdicionar_Click);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void FrmAcceso::showEvent(QShowEvent *event)
{
    // The permission and the first load are handled once, at the first showing, not in the
    // constructor. The flag also keeps changeEvent from loading the list before that.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        btnAdicionar->setVisible(
            UsuarioActual().FuncionActiva(QStringLiteral("Registrar Accesos")));
        CargarUsuarios();
    }
    QWidget::showEvent(event);
}

void FrmAcceso::changeEvent(QEvent *event)
{
    // Back from the editor or from another window: the list shows the register as it is now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_cargado) {
        CargarUsuarios();
    }
    QWidget::changeEvent(event);
}

void FrmAcceso::CargarUsuarios()
{
    // The names pair with the values appended below by position, so a column added, removed or
    // moved here needs the same change in the row.
    const QStringList columnas{QStringLiteral("idTercero"), QStringLiteral("Codigo"),
                               QStringLiteral("Nombre"),    QStringLiteral("Acceso"),
                               QStringLiteral("Labor"),     QStringLiteral("Documento"),
                               QStringLiteral("Direccion"), QStringLiteral("Telefono")};
    QList<QVariantList> filas;
    // Empty texts, not null ones: a null text would match no name at all.
    const QString todos(QLatin1String(""));
    for (const FichaUsuario &f : Dao_Pw().ListaUsuarios(todos, todos)) {
        if (f.Nombre.isEmpty() && f.idTercero == 0) {
            continue; // the list's "nobody" record
        }
        filas.append({f.idTercero, f.IdEmpleado, f.Nombre, f.acceso, f.labor, f.Documento,
                      f.Direccion, f.Telefono});
    }
    Recordset rs = Recordset::fromRows(columnas, std::move(filas));
    // Width 0 keeps idTercero out of sight while its text stays in the grid, where
    // TablaUsuarios_DblClk reads it to know whom to edit.
    TablaUsuarios->colsWidth({{QStringLiteral("idTercero"), 0},
                              {QStringLiteral("Nombre"), 3900},
                              {QStringLiteral("Acceso"), 1200},
                              {QStringLiteral("Labor"), 1200},
                              {QStringLiteral("Documento"), 1200},
                              {QStringLiteral("Direccion"), 2000},
                              {QStringLiteral("Telefono"), 1200}});
    TablaUsuarios->CargarTabla(rs);
}

void FrmAcceso::editar(int idTercero)
{
    // The id must be set before the editor opens, since neither way of opening it takes an
    // argument. It goes back to 0 afterwards, so a later opening does not inherit this user. The
    // reload below needs the editor to be modal: it has to run after the editor has closed.
    dlgAcceso::idTercero = idTercero;
    if (abrirEditor()) {
        abrirEditor()();
    } else {
        dlgAcceso editor(this);
        editor.exec();
    }
    dlgAcceso::idTercero = 0;
    CargarUsuarios();
}

void FrmAcceso::btnAdicionar_Click()
{
    editar(0);
}

void FrmAcceso::TablaUsuarios_DblClk()
{
    const int fila = TablaUsuarios->row();
    // User rows count from 1; a double click with a lower current row opens nothing.
    if (fila < 1) {
        return;
    }
    const auto id =
        TextoNumerico::aNumero(TablaUsuarios->TextMatrix(fila, QStringLiteral("idTercero")));
    // A cell that is not a number must stop here: turning it into 0 would open the editor for a
    // new user.
    if (!id) {
        return;
    }
    editar(int(*id));
}
