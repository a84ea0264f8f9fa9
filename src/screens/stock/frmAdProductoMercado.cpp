/*
 * Lets the operator fill in one product and hands it to DAO_Productos. Showing or activating the
 * window runs LimpiarRegistro, which empties the fields and rebuilds the group buttons from what
 * DAO_PUCAB returns. A click on a button turns its index into a category code in m_codigo, and
 * cmdGrabar_Click checks name, code and price in that order before it builds the record. The
 * groups, their buttons and the chosen code depend on each other, so LimpiarRegistro resets them
 * together.
 */
#include "frmAdProductoMercado.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/FichaProducto.h"
#include "stock/DAO_PUCAB.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// Builds the widgets and connects the two lower buttons only. The grid in frmCodigo stays empty,
// and the type of the price box is not set, until showEvent runs.
frmAdProductoMercado::frmAdProductoMercado(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAdProductoMercado"));
    setWindowTitle(QStringLiteral("REGISTRO DE PRODUCTO"));

    auto *titulo = new QLabel(QStringLiteral("Productos coincidentes"), this);
    titulo->setObjectName(QStringLiteral("LabelCProductos"));
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(9.75);
    negrita.setBold(true);
    titulo->setFont(negrita);
    txtNombreProducto = new QLineEdit(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setMinimumHeight(48);
    frmCodigo = new QFrame(this);
    frmCodigo->setObjectName(QStringLiteral("frmCodigo"));
    frmCodigo->setFrameShape(QFrame::StyledPanel);
    // Passing frmCodigo as parent makes this grid its layout. It is kept in a member because the
    // buttons are added later, at each reset.
    m_botones = new QGridLayout(frmCodigo);

    auto *frmRegistro = new QGroupBox(QStringLiteral("Datos de Registro"), this);
    frmRegistro->setObjectName(QStringLiteral("frmRegistro"));
    frmRegistro->setFont(negrita);
    txtPrecio = new TextValidador(frmRegistro);
    txtPrecio->setObjectName(QStringLiteral("txtPrecio"));
    txtPrecio->Caption(QStringLiteral("Valor producto"));
    txtPrecio->setMinimumHeight(48);
    txtCodigoBarras = new TextValidador(frmRegistro);
    txtCodigoBarras->setObjectName(QStringLiteral("txtCodigoBarras"));
    txtCodigoBarras->tipo(0);
    txtCodigoBarras->Caption(QStringLiteral("Codigo de barras (opcional)"));
    txtCodigoBarras->setMinimumHeight(48);
    auto *registro = new QGridLayout(frmRegistro);
    auto *precio = new QLabel(QStringLiteral("Precio:  "), frmRegistro);
    precio->setObjectName(QStringLiteral("Label1"));
    precio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *barras = new QLabel(QStringLiteral("Codigo Barras"), frmRegistro);
    barras->setObjectName(QStringLiteral("Label5_1"));
    barras->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    registro->addWidget(precio, 0, 0);
    registro->addWidget(txtPrecio, 0, 1);
    registro->addWidget(barras, 1, 0);
    registro->addWidget(txtCodigoBarras, 1, 1);
    registro->setColumnStretch(1, 1);

    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdCerrar);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addWidget(txtNombreProducto);
    // The stretch of 1 gives the spare height to the group buttons when the window grows.
    todo->addWidget(frmCodigo, 1);
    todo->addWidget(frmRegistro);
    todo->addLayout(botones);
    resize(459, 365);

    connect(cmdGrabar, &BtnGeneral::Click, this, &frmAdProductoMercado::cmdGrabar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

// The type of the price box is set before LimpiarRegistro writes its "0", so the text goes in
// under the type now in force.
void frmAdProductoMercado::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Decimals in the price only when invoices carry them.
    txtPrecio->tipo(Dinero::tipoCajaMoneda());
    setWindowIcon(QApplication::windowIcon());
    LimpiarRegistro();
}

void frmAdProductoMercado::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives when the window gains the activation and when it loses it;
    // isActiveWindow keeps only the gain. Each return to the visible window therefore starts from
    // an empty form and a fresh list of groups.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        LimpiarRegistro();
    }
}

void frmAdProductoMercado::LimpiarRegistro()
{
    txtNombreProducto->clear();
    // The "0" reads as a number, but cmdGrabar_Click refuses a price of zero, so the operator has
    // to type one.
    txtPrecio->Text(QStringLiteral("0"));
    txtCodigoBarras->Text(QString());
    cmdGrabar->show();
    m_codigo.clear();
    // Deleting a button also takes it out of frmCodigo and its layout, so the grid is empty before
    // the new ones go in. The list is cleared next because its pointers no longer lead to live
    // buttons. Do not call this from a group button's own click: it would delete the sender.
    qDeleteAll(chkCodigoAB);
    chkCodigoAB.clear();
    m_grupos = DAO_PUCAB().ListaCodigosNivel(2);
    // A near-square grid of the groups, one button each.
    const int columnas = std::max(1, int(std::ceil(std::sqrt(double(m_grupos.size())))));
    // Filled row by row: 7 groups give ceil(2.65) = 3 columns, so index 5 lands in row 1, column
    // 2. With no groups the loop does not run, and nothing can be saved because no code can be
    // chosen.
    for (int i = 0; i < m_grupos.size(); ++i) {
        auto *b = new QPushButton(m_grupos.at(i).Nombre, frmCodigo);
        b->setObjectName(QStringLiteral("chkCodigoAB_%1").arg(i));
        b->setCheckable(true);
        // Buttons of one parent with this flag behave as a radio group, so the grid shows at most
        // one chosen group, matching the single code in m_codigo.
        b->setAutoExclusive(true);
        b->setMinimumSize(73, 57);
        m_botones->addWidget(b, i / columnas, i % columnas);
        // The lambda keeps the index and not the record, which holds because m_grupos and the
        // buttons are only replaced together.
        connect(b, &QPushButton::clicked, this, [this, i] { chkCodigoAB_Click(i); });
        chkCodigoAB << b;
    }
}

void frmAdProductoMercado::chkCodigoAB_Click(int indice)
{
    // The group's first category: the group 01 gives 0111, a code of the default prefix length.
    m_codigo = m_grupos.value(indice).Codigo + QStringLiteral("11");
    txtPrecio->setFocus();
}

void frmAdProductoMercado::cmdGrabar_Click()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    const QString nombre = txtNombreProducto->text().trimmed();
    const std::optional<double> precio = TextoNumerico::aNumero(txtPrecio->Text());
    if (nombre.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un nombre de producto"), titulo);
        return;
    }
    // A bare "11" is what chkCodigoAB_Click yields from a group whose code is empty, so it counts
    // as no choice.
    if (m_codigo.isEmpty() || m_codigo == QLatin1String("11")) {
        ModuleMsg::MensajeError(QStringLiteral("Debe seleccionar un codigo de producto"), titulo);
        return;
    }
    // An empty optional means the text did not read as a number; it is tested first because only a
    // filled one may be dereferenced.
    if (!precio || *precio == 0) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un precio de producto"), titulo);
        return;
    }
    FichaProducto ficha;
    ficha.NombreProducto = nombre.toUpper();
    ficha.Negocio = QStringLiteral("NN");
    ficha.Categoria = QStringLiteral("NN");
    ficha.PrecioUnidad = *precio;
    ficha.CodigoAB = m_codigo;
    // The text form keeps its leading zero and the number loses it: "0111" is stored as 111.
    ficha.CodigoClase = m_codigo.toInt();
    ficha.CodigoBarras = txtCodigoBarras->Text();
    ficha.ImpX = cfg().esRegimenComun() ? 1 : 0;
    ficha.ImpVr = 0;
    CodigoProducto = DAO_Productos().registrarProducto(ficha);
    // Only a positive code counts as registered; otherwise the window stays open after the
    // message.
    if (CodigoProducto <= 0) {
        ModuleMsg::MensajeError(QStringLiteral("Error en el registro"), titulo);
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("El Registro se Hizo Correctamente"), titulo);
    close();
}
