/*
 * Takes prepaid deposits on one tab and shows the movements and total of a prepaid account on the
 * other. The constructor builds both pages, each wiring its own controls. On the deposit page
 * cmdGrabar_Click gathers the raw entry, has AbonosPrePago verify and then register it, and
 * empties the page through LimpiarAbono only on success. On the query page the button and Enter
 * both run ConsultarCuenta, which fills the grid and adds up its VAL column. The two pages keep
 * separate boxes for type and number, so a query does not disturb a deposit being typed.
 */
#include "frmRPrePago.h"

#include "EstiloCaja.h"

#include "payment/AbonosPrePago.h"

#include "parties/DAO_CxPg.h"

#include "controls/BtnGeneral.h"
#include "controls/DialogTeclado.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/Utilidades.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kSeleccione = QStringLiteral("Seleccione Uno");

QLabel *titulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(EstiloCaja::arial(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QComboBox *combo(const QString &nombre, const QStringList &entradas, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->addItems(entradas);
    c->setPlaceholderText(kSeleccione);
    // Adding entries to an empty combo selects the first one. Going back to -1 leaves nothing
    // chosen, which is also what makes the placeholder visible.
    c->setCurrentIndex(-1);
    c->setMinimumHeight(48);
    return c;
}

TextValidador *caja(const QString &nombre, int tipo, const QString &hint, QWidget *padre)
{
    auto *c = new TextValidador(padre);
    c->setObjectName(nombre);
    c->tipo(tipo);
    c->Caption(hint);
    c->setMinimumHeight(48);
    return c;
}

// Both type combos share this list, and what they pass on is the position, not the text: "01 -
// Manilla" goes as 0 and "02 - Tarjeta cliente fiel" as 1. Reordering the entries would change the
// type that is recorded and queried.
const QStringList &tipos()
{
    static const QStringList t{QStringLiteral("01 - Manilla"),
                               QStringLiteral("02 - Tarjeta cliente fiel")};
    return t;
}

} // namespace

frmRPrePago::frmRPrePago(QWidget *parent) : QWidget(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("frmRPrePago"),
                                QStringLiteral("Abono Prepago"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Has to exist before the two builders run, since they create their pages as its children.
    SSTab1 = EstiloCaja::pestanas(QStringLiteral("SSTab1"), this);
    SSTab1->addTab(construirAbono(), QStringLiteral("Registro Abono"));
    SSTab1->addTab(construirConsulta(), QStringLiteral("Consultar cuenta"));
    // Opens on the query tab, the second one added.
    SSTab1->setCurrentIndex(1);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(SSTab1, 1);
    l->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(560, 520);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

QWidget *frmRPrePago::construirAbono()
{
    auto *pagina = new QWidget(SSTab1);
    txtIdPrepago =
        caja(QStringLiteral("txtIdPrepago"), 0, QStringLiteral("Numero de Identificacion"), pagina);
    cmbTipoPrepago = combo(QStringLiteral("cmbTipoPrepago"), tipos(), pagina);
    cmbEspecie = combo(QStringLiteral("cmbEspecie"),
                       {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")}, pagina);
    txtValor = caja(QStringLiteral("txtValor"), 3, QStringLiteral("Abono"), pagina);
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), pagina);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    auto *g = new QGridLayout(pagina);
    g->addWidget(titulo(QStringLiteral("Id"), pagina), 0, 0);
    g->addWidget(txtIdPrepago, 0, 1);
    g->addWidget(titulo(QStringLiteral("Tipo Prepago"), pagina), 1, 0);
    g->addWidget(cmbTipoPrepago, 1, 1);
    g->addWidget(titulo(QStringLiteral("Especie"), pagina), 2, 0);
    g->addWidget(cmbEspecie, 2, 1);
    g->addWidget(titulo(QStringLiteral("Abono"), pagina), 3, 0);
    g->addWidget(txtValor, 3, 1);
    g->addWidget(cmdGrabar, 4, 1, Qt::AlignRight);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    // Enter moves on to the type instead of saving, so a number ended with Enter does not register
    // a deposit.
    connect(txtIdPrepago, &TextValidador::KeyPress, this, [this](int &tecla) {
        if (tecla == 13) {
            cmbTipoPrepago->setFocus();
        }
    });
    connect(cmdGrabar, &BtnGeneral::Click, this, &frmRPrePago::cmdGrabar_Click);
    // A finger on a box brings the touch keyboard; what it types goes through the box's keys.
    for (TextValidador *c : {txtIdPrepago, txtValor}) {
        DialogTeclado::alTocarTecleando(c->cajaTexto());
    }
    return pagina;
}

QWidget *frmRPrePago::construirConsulta()
{
    auto *pagina = new QWidget(SSTab1);
    cboTipoConsulta = combo(QStringLiteral("cboTipoConsulta"), tipos(), pagina);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), pagina);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    txtIdConsulta = caja(QStringLiteral("txtIdConsulta"), 0,
                         QStringLiteral("Numero de identificación"), pagina);
    fgrFacturasConsulta =
        EstiloCaja::grillaSinFiltro(QStringLiteral("fgrFacturasConsulta"), pagina);
    lblTotal = new QLabel(QStringLiteral("Total cuenta"), pagina);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(EstiloCaja::arial(11.25, true));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *g = new QGridLayout(pagina);
    g->addWidget(titulo(QStringLiteral("Tipo Prepago"), pagina), 0, 0);
    g->addWidget(cboTipoConsulta, 0, 1);
    g->addWidget(cmdConsultar, 0, 2);
    g->addWidget(titulo(QStringLiteral("Id"), pagina), 1, 0);
    g->addWidget(txtIdConsulta, 1, 1);
    g->addWidget(fgrFacturasConsulta, 2, 0, 1, 3);
    g->addWidget(lblTotal, 3, 0, 1, 3);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
    connect(cmdConsultar, &BtnGeneral::Click, this, &frmRPrePago::ConsultarCuenta);
    connect(txtIdConsulta, &TextValidador::KeyPress, this, [this](int &tecla) {
        if (tecla == 13) {
            ConsultarCuenta();
        }
    });
    DialogTeclado::alTocarTecleando(txtIdConsulta->cajaTexto());
    // Runs before an export and names it after the account: with 1234 in the box, "Cuenta codigo
    // 1234". The name goes both to the signal's own argument and to the grid. It is read from the
    // box at that moment, not from the last query.
    connect(fgrFacturasConsulta, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Cuenta codigo ") + txtIdConsulta->Text();
        fgrFacturasConsulta->NombreArchivo = nombre;
    });
    return pagina;
}

void frmRPrePago::cmdGrabar_Click()
{
    // Nothing is converted here: the texts go as typed and a combo without a choice goes as -1,
    // which leaves the judging to Verificar.
    const AbonosPrePago::Abono abono{txtIdPrepago->Text(), cmbTipoPrepago->currentIndex(),
                                     cmbEspecie->currentIndex(), txtValor->Text()};
    const AbonosPrePago::Verificacion v = AbonosPrePago::Verificar(abono);
    const QString establecimiento = cfg().cfgNombreEstablecimiento;
    if (v.campo != AbonosPrePago::Campo::Ninguno) {
        ModuleMsg::MensajeError(v.mensaje, establecimiento);
        // Puts the focus on the field that Verificar named, so the user can correct it and press
        // "Grabar" again with the rest intact.
        switch (v.campo) {
        case AbonosPrePago::Campo::Numero:
            txtIdPrepago->cajaTexto()->setFocus();
            break;
        case AbonosPrePago::Campo::Especie:
            cmbEspecie->setFocus();
            break;
        case AbonosPrePago::Campo::Tipo:
            cmbTipoPrepago->setFocus();
            break;
        // The amount takes whatever field has no case of its own.
        default:
            txtValor->cajaTexto()->setFocus();
        }
        return;
    }
    // A deposit that was not registered leaves the page as it is, for another try; the
    // confirmation and the clearing below belong to success alone.
    if (!AbonosPrePago::Registrar(abono)) {
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro Completo"), establecimiento);
    LimpiarAbono();
}

// Returns both combos to no choice, so the type and means of one deposit do not carry over to the
// next, and leaves the focus ready for another number.
void frmRPrePago::LimpiarAbono()
{
    txtIdPrepago->Text(QString());
    txtValor->Text(QString());
    cmbTipoPrepago->setCurrentIndex(-1);
    cmbEspecie->setCurrentIndex(-1);
    txtIdPrepago->cajaTexto()->setFocus();
}

// Turns the chosen position into the type code and asks for that account; the query must supply a
// column named VAL, which the loop reads by that name.
void frmRPrePago::ConsultarCuenta()
{
    const QString tipo = AbonosPrePago::CodigoTipo(cboTipoConsulta->currentIndex());
    Recordset rs = DAO_CxPg().getCuentaPrePago(tipo, txtIdConsulta->Text());
    fgrFacturasConsulta->CargarTabla(rs);
    // Added up as Dinero and turned back into a double only for display. With no rows the loop
    // does not run and the total keeps its starting value.
    Dinero total;
    for (int f = 1; f < fgrFacturasConsulta->rows(); ++f) {
        // Read before the cell is rewritten below, so the number comes from the loaded text and
        // not from its money format. Rows of 10,000 and 5,000 give 15,000; a cell that is not a
        // number adds 0.
        const double valor =
            TextoNumerico::aNumero(fgrFacturasConsulta->TextMatrix(f, QStringLiteral("VAL")))
                .value_or(0);
        total += Dinero::desde(valor);
        fgrFacturasConsulta->TextMatrix(f, QStringLiteral("VAL"), Utilidades::FormatoMoneda(valor));
    }
    lblTotal->setText(QStringLiteral("Saldo Total ") + Utilidades::FormatoMoneda(total.aDouble()));
}
