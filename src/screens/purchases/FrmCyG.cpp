/*
 * Registers an expense in steps: the operator picks a concept, then a supplier, then types a
 * detail and a value and presses the button of a payment method, which saves. Each choice makes
 * the next frame visible: frmDatos waits for a concept, and frmValor, with the save buttons, waits
 * for a supplier. m_concepto and m_proveedor carry the two choices to Grabar, which hands them to
 * RegistroGasto. A completed save or the restart button clears the texts and hides both frames
 * again.
 */
#include "FrmCyG.h"

#include "FuenteArial.h"

#include "purchases/RegistroGasto.h"

#include "screens/login/ImagenesMenu.h"
#include "parties/DAO_Terceros.h"
#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/ModuleMsg.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The picture of a concept's button: the menu picture of its number; one of expenses when it
// names none.
QPixmap dibujo(int control)
{
    const QPixmap p = ImagenesMenu::imagen(control);
    return p.isNull() ? ImagenesMenu::imagen(18) : p;
}

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setFont(arialNegrita(10));
    return l;
}

} // namespace

FrmCyG::FrmCyG(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmCyG"));
    setWindowTitle(QStringLiteral("Registro de Gastos"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    Label1 = etiqueta(QStringLiteral("Label1"), QStringLiteral("Seleccione un Concepto"), this);
    mtzGastos = new MatrizBotones(this);
    mtzGastos->setObjectName(QStringLiteral("mtzGastos"));

    frmDatos = new QFrame(this);
    frmDatos->setObjectName(QStringLiteral("frmDatos"));
    lblConcepto = new QLabel(QStringLiteral("Concepto seleccionado"), frmDatos);
    lblConcepto->setObjectName(QStringLiteral("lblConcepto"));
    lblConcepto->setFont(arialNegrita(12));
    lblConcepto->setAlignment(Qt::AlignCenter);
    lblProveedor = etiqueta(QStringLiteral("lblProveedor"),
                            QStringLiteral("Nit o nombre del proveedor"), frmDatos);
    txtProveedor = new TextSearch(frmDatos);
    txtProveedor->setObjectName(QStringLiteral("txtProveedor"));

    // As a child of frmDatos it disappears with it, but once hidden on its own it stays hidden
    // when frmDatos is shown again. The supplier step relies on this.
    frmValor = new QFrame(frmDatos);
    frmValor->setObjectName(QStringLiteral("frmValor"));
    lblDetalle = etiqueta(QStringLiteral("lblDetalle"), QStringLiteral("Detalle"), frmValor);
    TxtDetalle = new QLineEdit(frmValor);
    TxtDetalle->setObjectName(QStringLiteral("TxtDetalle"));
    TxtDetalle->setMinimumHeight(44);
    LblValor = etiqueta(QStringLiteral("LblValor"), QStringLiteral("Valor"), frmValor);
    TxtValor = new TextValidador(frmValor);
    TxtValor->setObjectName(QStringLiteral("TxtValor"));
    TxtValor->tipo(1);
    TxtValor->setMinimumHeight(44);
    const QString captions[] = {QStringLiteral("Pago en Efectivo"),
                                QStringLiteral("Pago en Tarjeta")};
    // Runs parallel to captions: the cash button gets picture 2 and the card button picture 7.
    const int dibujos[] = {2, 7};
    auto *medios = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdEspecie[i] = new QPushButton(captions[i], frmValor);
        cmdEspecie[i]->setObjectName(QStringLiteral("cmdEspecie_%1").arg(i));
        cmdEspecie[i]->setIcon(ImagenesMenu::imagen(dibujos[i]));
        cmdEspecie[i]->setIconSize(QSize(32, 32));
        cmdEspecie[i]->setMinimumHeight(64);
        medios->addWidget(cmdEspecie[i]);
        connect(cmdEspecie[i], &QPushButton::clicked, this, [this, i] {
            // The caption itself tells RegistroGasto the payment method, so changing a button's
            // text changes what is passed on. The local copy is there because Grabar takes a
            // reference it may write to; the button keeps its text.
            QString caption = cmdEspecie[i]->text();
            Grabar(caption);
        });
    }
    auto *valor = new QVBoxLayout(frmValor);
    valor->setContentsMargins(0, 0, 0, 0);
    valor->addWidget(lblDetalle);
    valor->addWidget(TxtDetalle);
    valor->addWidget(LblValor);
    valor->addWidget(TxtValor);
    valor->addLayout(medios);

    auto *datos = new QVBoxLayout(frmDatos);
    datos->addWidget(lblConcepto);
    datos->addWidget(lblProveedor);
    datos->addWidget(txtProveedor);
    datos->addWidget(frmValor);
    datos->addStretch(1);

    cmdReinicio = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Reiniciar"), this);
    cmdReinicio->setObjectName(QStringLiteral("cmdReinicio"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdReinicio);
    botones->addWidget(cmdSalir);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(Label1);
    izquierda->addWidget(mtzGastos, 1);
    auto *centro = new QHBoxLayout;
    centro->addLayout(izquierda, 3);
    centro->addWidget(frmDatos, 2);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(centro, 1);
    todo->addLayout(botones);
    setFixedSize(960, 600);

    connect(mtzGastos, &MatrizBotones::ClickRight, this, &FrmCyG::mtzGastos_ClickRight);
    connect(txtProveedor, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtProveedor_SelectOption(fila); });
    // Starting over is what the operator expects of "Reiniciar".
    connect(cmdReinicio, &BtnGeneral::Click, this, &FrmCyG::LimpiarFormulario);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void FrmCyG::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Concepts and suppliers are read at the first showing only; later showings keep the lists and
    // whatever was typed.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    CargarConceptos();
}

void FrmCyG::CargarConceptos()
{
    m_conceptos = DAO_Inventar().getListaGastos();
    // Without a concept the list holds one empty record: no button stands for it.
    if (m_conceptos.size() == 1 && m_conceptos.first().Nombre.isEmpty()) {
        m_conceptos.clear();
    }
    // Counted after the empty record is dropped, so without concepts n is 0 and the loop below
    // does nothing.
    const int n = int(m_conceptos.size());
    mtzGastos->setLimiteColumnas(3);
    mtzGastos->setLimiteFilas(4);
    mtzGastos->setSeparador(0);
    mtzGastos->setNumeroElementos(n);
    mtzGastos->Distribuir(1, 7);
    for (int i = 0; i < n; ++i) {
        // Button i stands for m_conceptos.at(i); the click handler uses the button's index to find
        // the concept, so both must keep the same order.
        mtzGastos->setCaption(i, m_conceptos.at(i).Nombre);
        mtzGastos->setPicture(i, dibujo(m_conceptos.at(i).Control));
    }
    if (n > 0) {
        mtzGastos->setPicture(n, dibujo(m_conceptos.first().Control));
    }

    txtProveedor->CargarConsulta(DAO_Terceros().ListaProveedoresSql(10));
    // Columns 0 and 3 get no width. Column 0 still matters, as the id is read from it on
    // selection; columns 1 and 2 are the ones shown and searched, and column 2 fills the text box.
    const int anchos[] = {0, 1200, 3500, 0};
    for (int i = 0; i < 4; ++i) {
        txtProveedor->ColWidth(i, anchos[i]);
    }
    txtProveedor->ColumnaFiltro(1);
    txtProveedor->ColumnaFiltro(2);
    txtProveedor->NumeroResultados(10);
    txtProveedor->Enabled(true);
    frmDatos->setVisible(false);
    LimpiarFormulario();
}

// m_concepto and m_proveedor keep their old values, but the save buttons stay out of reach until a
// new concept and a new supplier have replaced them.
void FrmCyG::LimpiarFormulario()
{
    txtProveedor->Text(QString());
    TxtValor->Text(QString());
    TxtDetalle->clear();
    frmDatos->setVisible(false);
    frmValor->setVisible(false);
}

// Choosing another concept midway replaces only the concept: a supplier already chosen, the detail
// and the value stay as they are, and frmValor remains visible if it was.
void FrmCyG::mtzGastos_ClickRight(int indice)
{
    if (indice < 0 || indice >= m_conceptos.size()) {
        return;
    }
    m_concepto = m_conceptos.at(indice);
    lblConcepto->setText(m_concepto.Nombre);
    frmDatos->setVisible(true);
    txtProveedor->setFocus();
}

void FrmCyG::txtProveedor_SelectOption(const QStringList &fila)
{
    // A row whose first field is missing or is not a number asks for id 0.
    const FichaTercero t = DAO_Terceros().getTercero(fila.value(0).toInt());
    if (t.Nombre.isEmpty()) {
        // An empty name counts as not found: the earlier supplier is kept and the value frame is
        // not opened.
        return;
    }
    // Stored before frmValor appears, so the save buttons cannot be reached without a supplier.
    m_proveedor = t;
    txtProveedor->Text(fila.value(2));
    frmValor->setVisible(true);
    TxtDetalle->setFocus();
}

// Returns 0 on each path, so the outcome is seen in the form and not in the result.
qint16 FrmCyG::Grabar(QString &boton)
{
    QString detalle = TxtDetalle->text();
    const RegistroGasto::Resultado r =
        RegistroGasto().Grabar(m_proveedor, m_concepto, detalle, TxtValor->Text(), boton);
    // The detail goes to RegistroGasto as a variable and is written back here, so the box shows
    // the text as the call left it.
    TxtDetalle->setText(detalle);
    if (r == RegistroGasto::Resultado::ValorNoValido) {
        // The form keeps its contents, so only the value has to be typed again.
        TxtValor->setFocus();
        return 0;
    }
    if (r == RegistroGasto::Resultado::Grabado) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Registro Completo"));
        // Only a completed save clears the form; with any other result the typed data stays for
        // another attempt.
        LimpiarFormulario();
    }
    return 0;
}
