/*
 * Walks the chart of accounts level by level as sets of buttons, and takes in new accounts. The
 * levels are 1, 2, 4, 6 and 9, which are also the lengths of their codes, so a parent's code is a
 * prefix of its child's. CargarNivelPuc lists the children of m_codigoActual; ElegirBoton records
 * the choice in the path table and loads the next level, regresar goes up one, and sinHijos
 * handles a code with nothing below it. m_codigos runs parallel to the buttons of the list on
 * show. ProponerCodigoCuenta fills the entry box, and Enter there leads to GuardarCuentaNueva.
 */
#include "PanelPlanCuentas.h"

#include "accounting/DAO_Konta.h"
#include "accounting/PlanCuentas.h"
#include "controls/ArregloBotones.h"
#include "controls/ModuleComponentes.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "controls/modTabla.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

namespace {

const QString kRegresar = QStringLiteral("Regresar");
const QString kPlanUnico = QStringLiteral("Plan Unico de Cuentas");

int px(int twips)
{
    return twips / modTabla::kTwipsPorPixel;
}

// The level a level's list was chosen from (the parent's level); 0 above the classes.
int nivelAnterior(int nivel)
{
    // As levels are code lengths, the result also serves to cut a code to its parent: for level 9
    // it is 6, and the first 6 characters of the code are the sub-account.
    switch (nivel) {
    case 2:
        return 1;
    case 4:
        return 2;
    case 6:
        return 4;
    case 9:
        return 6;
    default:
        return 0;
    }
}

// The path row of a level: 0 the class, 1 the group, 2 the account, 3 the sub-account, 4 the
// auxiliary.
int filaRuta(int nivel)
{
    switch (nivel) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 6:
        return 3;
    default:
        return 4;
    }
}

// Enter in the name box saves; every other key only types.
class FiltroEnter : public QObject {
public:
    FiltroEnter(QObject *padre, std::function<void()> alPulsar)
        : QObject(padre), m_alPulsar(std::move(alPulsar))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            // Return is the key of the main keyboard and Enter that of the number pad. Returning
            // true consumes the key, so the box itself does not see it.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                m_alPulsar();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_alPulsar;
};

} // namespace

PanelPlanCuentas::PanelPlanCuentas(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1B"));
    setAutoFillBackground(true);
    construir();
    hide();
}

// Defined here, where ArregloBotones is a complete type, because destroying the unique_ptr
// elements of m_arreglos needs it.
PanelPlanCuentas::~PanelPlanCuentas() = default;

void PanelPlanCuentas::construir()
{
    lblTituloCuentas = new QLabel(QStringLiteral("Creacion Una Nueva Cuenta Auxiliar"), this);
    lblTituloCuentas->setObjectName(QStringLiteral("lblTituloCuentas"));
    QFont titulo = lblTituloCuentas->font();
    titulo.setPointSizeF(14);
    titulo.setBold(true);
    lblTituloCuentas->setFont(titulo);
    LblCuenta = new QLabel(kPlanUnico, this);
    LblCuenta->setObjectName(QStringLiteral("LblCuenta"));
    titulo.setPointSizeF(12);
    LblCuenta->setFont(titulo);

    lblCerrarFrmCuentas = new QPushButton(QStringLiteral("X"), this);
    lblCerrarFrmCuentas->setObjectName(QStringLiteral("lblCerrarFrmCuentas"));
    lblCerrarFrmCuentas->setFlat(true);
    lblCerrarFrmCuentas->setFixedSize(48, 48);
    QFont cerrar = lblCerrarFrmCuentas->font();
    cerrar.setPointSizeF(16);
    cerrar.setBold(true);
    lblCerrarFrmCuentas->setFont(cerrar);
    connect(lblCerrarFrmCuentas, &QPushButton::clicked, this, &PanelPlanCuentas::Cerrar);

    Frame1A = new QFrame(this);
    Frame1A->setObjectName(QStringLiteral("Frame1A"));
    Frame1A->hide();
    const struct {
        int nivel;
        const char *nombre;
    } arreglos[] = {{1, "Boton"}, {2, "BotonA"}, {4, "BotonB"}, {6, "BotonC"}, {9, "BotonD"}};
    // One array per level, keyed by the level number. Each starts from a single hidden button,
    // which ocultarArreglo hides but does not remove.
    for (const auto &a : arreglos) {
        auto *primero = new QPushButton(Frame1A);
        QFont f = primero->font();
        f.setPointSizeF(10);
        primero->setFont(f);
        primero->hide();
        m_arreglos[a.nivel] =
            std::make_unique<ArregloBotones>(primero, QString::fromLatin1(a.nombre));
    }

    // Five rows, one per level in the order of filaRuta; they stay even when empty.
    FlexAuxiliar = new QTableWidget(5, 2, this);
    FlexAuxiliar->setObjectName(QStringLiteral("FlexAuxiliar"));
    FlexAuxiliar->horizontalHeader()->hide();
    FlexAuxiliar->verticalHeader()->hide();
    FlexAuxiliar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexAuxiliar->hide();

    BotoNvo = new QPushButton(this);
    BotoNvo->setObjectName(QStringLiteral("BotoNvo"));
    BotoNvo->setMinimumSize(160, 48);
    BotoNvo->hide();
    connect(BotoNvo, &QPushButton::clicked, this, &PanelPlanCuentas::BotoNvo_Click);

    FrmNvoCod = new QFrame(this);
    FrmNvoCod->setObjectName(QStringLiteral("FrmNvoCod"));
    FrmNvoCod->setFrameShape(QFrame::StyledPanel);
    Lbl20 = new QLabel(FrmNvoCod);
    Lbl20->setObjectName(QStringLiteral("Lbl20"));
    TxtCodNvo = new QLineEdit(FrmNvoCod);
    TxtCodNvo->setObjectName(QStringLiteral("TxtCodNvo"));
    // The code cannot be typed: it comes from ProponerCodigoCuenta, and GuardarCuentaNueva saves
    // what is shown here.
    TxtCodNvo->setEnabled(false);
    TxtNvoNomb = new QLineEdit(FrmNvoCod);
    TxtNvoNomb->setObjectName(QStringLiteral("TxtNvoNomb"));
    TxtNvoNomb->setPlaceholderText(QStringLiteral("Nombre de la cuenta"));
    TxtNvoNomb->installEventFilter(new FiltroEnter(this, [this] { GuardarCuentaNueva(); }));
    Lbl20->setGeometry(8, 8, 150, 24);
    TxtCodNvo->setGeometry(8, 36, 150, 48);
    TxtNvoNomb->setGeometry(166, 36, 300, 48);
    FrmNvoCod->resize(474, 92);
    FrmNvoCod->hide();
}

ArregloBotones &PanelPlanCuentas::arreglo(int nivel)
{
    // at() throws for a level without an array, where [] would add an empty pointer and then
    // dereference it.
    return *m_arreglos.at(nivel);
}

// Sizes the panel from its parent, in twips turned to pixels. With no parent it takes 15240 x
// 9135, giving a panel of 14040 x 6335 twips. It runs when the class list is loaded, so a change
// in the parent's size is taken up only then.
void PanelPlanCuentas::disponer()
{
    QWidget *pantalla = parentWidget();
    const int ancho = pantalla ? pantalla->width() * modTabla::kTwipsPorPixel : 15240;
    const int alto = pantalla ? pantalla->height() * modTabla::kTwipsPorPixel : 9135;
    setGeometry(px(100), px(300), px(ancho - 1200), px(alto - 300 - 2500));
    const int anchoPanel = width() * modTabla::kTwipsPorPixel;
    const int altoPanel = height() * modTabla::kTwipsPorPixel;
    lblTituloCuentas->setGeometry(px(100), px(300), px(anchoPanel - 200), 32);
    LblCuenta->setGeometry(px(100), px(300) + 36, px(anchoPanel - 200), 32);
    Frame1A->setGeometry(px(120), px(1320), px(anchoPanel - 200), px(altoPanel / 2 - 500));
    // The path table hangs from the bottom of Frame1A, so the frame must be placed first. Only the
    // height is set here, for five rows; escribirRuta sets the width.
    FlexAuxiliar->move(px(120), Frame1A->geometry().bottom() + 1 + px(200));
    FlexAuxiliar->resize(FlexAuxiliar->width(),
                         5 * FlexAuxiliar->verticalHeader()->defaultSectionSize() + 4);
    lblCerrarFrmCuentas->move(width() - lblCerrarFrmCuentas->width(), 0);
    FrmNvoCod->move(width() - FrmNvoCod->width() - px(100),
                    height() - FrmNvoCod->height() - px(100));
    // Placed from the position of FrmNvoCod, which therefore has to be moved before it.
    BotoNvo->move(FrmNvoCod->x(), FrmNvoCod->y() - BotoNvo->height() - 8);
}

void PanelPlanCuentas::mostrarBotones(int nivel, int cantidad)
{
    show();
    raise();
    Frame1A->show();
    ArregloBotones &a = arreglo(nivel);
    int filas = 3;
    ModuleComponentes::DistribuirBotones(a, Frame1A, cantidad, 0, filas, false, 0);
    for (int i = 0; i < cantidad; ++i) {
        QPushButton *b = a.elemento(i);
        b->show();
        b->setEnabled(true);
        // Buttons can outlive a list, the first of each level at least. The mark keeps a reused
        // one from being connected again, which would run ElegirBoton twice for one press.
        if (!b->property("conectado").toBool()) {
            b->setProperty("conectado", true);
            // Queued: a choice removes the buttons of its level, the pressed one among them.
            connect(
                b, &QPushButton::clicked, this, [this, nivel, i] { ElegirBoton(nivel, i); },
                Qt::QueuedConnection);
        }
    }
}

void PanelPlanCuentas::ocultarArreglo(int nivel)
{
    ArregloBotones &a = arreglo(nivel);
    for (int i : a.indices()) {
        if (i != 0) {
            a.quitar(i);
        }
    }
    a.elemento(0)->hide();
}

void PanelPlanCuentas::AbrirPlanCuentas()
{
    // The caption this panel shows while it is open.
    setTitle(QStringLiteral("Generacion Comprobante Diario"));
    CargarNivelPuc(1);
}

// Lists the accounts of a level under m_codigoActual, which the caller must set first; level 1 has
// no parent and ignores it. Levels other than 1, 2, 4, 6 and 9 are ignored.
void PanelPlanCuentas::CargarNivelPuc(int nivel)
{
    const int padre = nivelAnterior(nivel);
    if (nivel != 1 && padre == 0) {
        return;
    }
    // The buttons of the level above go away here from level 4 on; for level 2, ElegirBoton has
    // already hidden the class buttons.
    if (nivel >= 4) {
        ocultarArreglo(padre);
    }
    Recordset rs = DAO_Konta().CuentasNivelPuc(nivel, nivel == 1 ? QString() : m_codigoActual);
    QStringList codigos;
    QStringList nombres;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        codigos << rs.texto(QStringLiteral("Codigo"));
        nombres << rs.texto(QStringLiteral("Nombre"));
    }

    if (nivel == 1) {
        disponer();
        // The nine class buttons are always there; a chart with fewer classes leaves the rest
        // blank and off.
        mostrarBotones(1, 9);
        m_codigos.clear();
        for (int i = 0; i < 9; ++i) {
            QPushButton *b = arreglo(1).elemento(i);
            b->setText(i < nombres.size() ? nombres.at(i) : QString());
            b->setEnabled(i < nombres.size());
            // Padded to nine so that each index still matches its button.
            m_codigos << (i < codigos.size() ? codigos.at(i) : QString());
        }
        BotoNvo->hide();
        emit exploradorAbierto();
        return;
    }
    if (codigos.isEmpty()) {
        sinHijos(nivel);
        return;
    }
    // One button more than there are codes: the last is "Regresar", and ElegirBoton knows it by
    // its place. Four codes make five buttons, with index 4 the way back.
    mostrarBotones(nivel, int(codigos.size()) + 1);
    ArregloBotones &a = arreglo(nivel);
    for (int i = 0; i < codigos.size(); ++i) {
        // From level 4 on the code follows the name on the button, and ElegirBoton cuts it off
        // again by its length.
        a.elemento(i)->setText(nivel == 2 ? nombres.at(i)
                                          : nombres.at(i) + QStringLiteral("\r\n") + codigos.at(i));
    }
    a.elemento(int(codigos.size()))->setText(kRegresar);
    m_codigos = codigos;
    m_indiceBoton = int(codigos.size()) - 1;
    // The last code listed becomes the current one, though nobody chose it. For a new account any
    // sibling would do, since BotoNvo_Click keeps only the shared prefix; a caller that needs a
    // given code must set it after the load.
    m_codigoActual = codigos.last();
    // Sent for each list shown, not only on opening, so a receiver has to accept it repeatedly.
    emit exploradorAbierto();
    ponerBotoNvo(nivel);
}

void PanelPlanCuentas::ponerBotoNvo(int nivel)
{
    if (nivel == 4 || nivel == 6) {
        // BotoNvo_Click tells the two cases apart by these captions, so the texts must be the same
        // in both places.
        BotoNvo->setText(nivel == 4 ? QStringLiteral("Nueva Cuenta")
                                    : QStringLiteral("Nueva Sub Cuenta"));
        BotoNvo->show();
        BotoNvo->raise();
    } else {
        BotoNvo->hide();
    }
}

void PanelPlanCuentas::sinHijos(int nivel)
{
    // The node without children is the current code; its own list comes back, with it chosen.
    const QString nodo = m_codigoActual;
    const int nivelNodo = nivelAnterior(nivel);
    // A class without groups just brings back the class list, with no code proposed.
    if (nivelNodo == 1) {
        LblCuenta->setText(kPlanUnico);
        CargarNivelPuc(1);
        return;
    }
    const int nivelLista = nivelNodo;
    // If 110505 has no auxiliaries, nivel is 9 and nivelLista 6: the code is cut to 1105 and its
    // sub-accounts are listed again, 110505 among them.
    m_codigoActual = nodo.left(nivelAnterior(nivelLista));
    CargarNivelPuc(nivelLista);
    // Loading left the last sibling as current, so the node is put back afterwards; a node not in
    // the list falls to index 0.
    m_indiceBoton = std::max(0, int(m_codigos.indexOf(nodo)));
    m_codigoActual = nodo;
    LblCuenta->setText(nombreRuta(filaRuta(nivelAnterior(nivelLista))));
    ProponerCodigoCuenta();
    FrmNvoCod->show();
    // Uses the level found empty, not the one listed: for account 1105 without children the button
    // offers "Nueva Sub Cuenta", although accounts are on show.
    ponerBotoNvo(nivel);
}

void PanelPlanCuentas::ElegirBoton(int nivel, int indice)
{
    ArregloBotones &a = arreglo(nivel);
    QPushButton *boton = a.elemento(indice);
    // The press arrives queued, and its button may have been removed by an earlier choice in the
    // meantime.
    if (!boton) {
        return;
    }
    m_indiceBoton = indice;
    const QString caption = boton->text();
    // An auxiliary leaves the heading on its sub-account. On the other levels "Regresar" is
    // written here as well, and regresar then replaces it.
    if (nivel != 9) {
        LblCuenta->setText(caption);
    }
    // Level 1 has no way back, so its last button is an ordinary class.
    if (nivel != 1 && indice == a.ultimo()) {
        regresar(nivel);
        return;
    }
    m_codigoActual = m_codigos.value(indice);

    // The name without the code that follows it on the buttons of accounts and below.
    QString nombre = caption;
    if (nivel >= 4) {
        // The code is as long as the level: "Caja\r\n1105" at level 4 loses four characters, and
        // trimmed() removes the line break left behind.
        nombre.chop(nivel);
    }
    nombre = nombre.trimmed();
    const int fila = filaRuta(nivel);
    // A class starts a new path: all five rows are emptied and the name width begins again, while
    // the levels below only widen it.
    if (nivel == 1) {
        vaciarRuta(0, 4);
        FlexAuxiliar->show();
        m_anchoNombreRuta = int(nombre.size());
        ocultarArreglo(1);
    } else {
        m_anchoNombreRuta = std::max(m_anchoNombreRuta, int(nombre.size()));
    }
    const QTableWidgetItem *grupo = FlexAuxiliar->item(1, 0);
    // Widths from level 4 on are based on the group code in row 1. With its two characters, level
    // 4 gives 800 twips, level 6 gives 1200 and level 9 gives 1800. Level 2 uses the current code
    // instead, because its row is not written yet.
    const int largoGrupo = grupo ? int(grupo->text().size()) : 0;
    int anchoCodigo = 0;
    switch (nivel) {
    case 1:
        anchoCodigo = 300 * int(m_codigoActual.size()) + 200;
        break;
    case 2:
        anchoCodigo = 300 * int(m_codigoActual.size());
        break;
    case 4:
        anchoCodigo = 300 * largoGrupo + 200;
        break;
    case 6:
        anchoCodigo = 300 * largoGrupo + 600;
        break;
    default:
        anchoCodigo = 300 * largoGrupo + 1200;
        break;
    }
    escribirRuta(fila, m_codigoActual, nombre, anchoCodigo);
    // Nothing lies below an auxiliary, so instead of loading a list it goes straight to the
    // proposal.
    if (nivel == 9) {
        ProponerCodigoCuenta();
    } else {
        CargarNivelPuc(PlanCuentas::NivelSiguiente(nivel));
    }
}

void PanelPlanCuentas::escribirRuta(int fila, const QString &codigo, const QString &nombre,
                                    int anchoCodigo)
{
    // setItem takes ownership and deletes the item it replaces, so a row can be written again
    // without emptying it.
    FlexAuxiliar->setItem(fila, 0, new QTableWidgetItem(codigo));
    FlexAuxiliar->setItem(fila, 1, new QTableWidgetItem(nombre));
    for (int c = 0; c < 2; ++c) {
        FlexAuxiliar->item(fila, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    FlexAuxiliar->setColumnWidth(0, px(anchoCodigo));
    // The name column takes the longest name of the path, so m_anchoNombreRuta must be updated
    // before this call.
    FlexAuxiliar->setColumnWidth(1, px(m_anchoNombreRuta * 300));
    FlexAuxiliar->resize(FlexAuxiliar->columnWidth(0) + FlexAuxiliar->columnWidth(1) + 4,
                         FlexAuxiliar->height());
}

void PanelPlanCuentas::vaciarRuta(int desde, int hasta)
{
    for (int f = desde; f <= hasta; ++f) {
        for (int c = 0; c < 2; ++c) {
            // takeItem hands the item over to the caller, who must delete it; for an empty cell it
            // is null, which delete accepts.
            delete FlexAuxiliar->takeItem(f, c);
        }
    }
}

QString PanelPlanCuentas::nombreRuta(int fila) const
{
    const QTableWidgetItem *i = FlexAuxiliar->item(fila, 1);
    return i ? i->text() : QString();
}

void PanelPlanCuentas::vaciarEntrada(bool ocultar)
{
    TxtCodNvo->clear();
    TxtNvoNomb->clear();
    if (ocultar) {
        FrmNvoCod->hide();
    }
}

void PanelPlanCuentas::regresar(int nivel)
{
    ocultarArreglo(nivel);
    // Read before the load below replaces m_codigos. Any code of the list would serve, as only its
    // prefix is used.
    const QString primero = m_codigos.value(0);
    m_indiceBoton = 0;
    switch (nivel) {
    case 2:
        LblCuenta->setText(kPlanUnico);
        CargarNivelPuc(1);
        vaciarRuta(0, 1);
        vaciarEntrada(true);
        break;
    case 4:
        m_codigoActual = primero.left(1);
        LblCuenta->setText(nombreRuta(0));
        CargarNivelPuc(2);
        vaciarRuta(2, 2);
        vaciarEntrada(true);
        break;
    case 6:
        // With 110505 first in the list, the code becomes 11 and the accounts of that group are
        // listed again, under the group name kept in path row 1.
        m_codigoActual = primero.left(2);
        LblCuenta->setText(nombreRuta(1));
        CargarNivelPuc(4);
        vaciarRuta(3, 4);
        vaciarEntrada(true);
        break;
    default:
        m_codigoActual = primero.left(4);
        LblCuenta->setText(nombreRuta(2));
        CargarNivelPuc(6);
        vaciarRuta(4, 4);
        break;
    }
}

void PanelPlanCuentas::ProponerCodigoCuenta()
{
    const QString p = m_codigoActual.trimmed();
    const std::optional<PlanCuentas::Propuesta> propuesta = PlanCuentas::Proponer(p);
    if (!propuesta) {
        return;
    }
    // For codes of other lengths the entry box opens even if no code is left to propose; for an
    // auxiliary it opens only with a code.
    if (p.size() != 9) {
        Lbl20->setText(propuesta->tipo);
        FrmNvoCod->show();
    }
    // A full range proposes nothing: the box keeps what it held.
    if (propuesta->codigo.isEmpty()) {
        return;
    }
    Lbl20->setText(propuesta->tipo);
    TxtCodNvo->setText(propuesta->codigo);
    FrmNvoCod->show();
    FrmNvoCod->raise();
}

void PanelPlanCuentas::BotoNvo_Click()
{
    // The current code is usually the last one listed, so it is cut to the parent before asking
    // for a proposal: 1110 becomes 11 for a new account, and 110510 becomes 1105 for a new
    // sub-account.
    if (BotoNvo->text() == QLatin1String("Nueva Cuenta")) {
        m_codigoActual = m_codigoActual.left(2);
    } else if (BotoNvo->text() == QLatin1String("Nueva Sub Cuenta")) {
        m_codigoActual = m_codigoActual.left(4);
    }
    ProponerCodigoCuenta();
    BotoNvo->hide();
}

// A refusal or an error leaves code and name in the box, so the user can correct and try again.
// After saving, the box is emptied and hidden, but the buttons on show are not reloaded.
void PanelPlanCuentas::GuardarCuentaNueva()
{
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro de Ingresar este nuevo Codigo?"),
                             cfg().cfgNombreEstablecimiento)) {
        return;
    }
    QString error;
    if (!DAO_Konta().RegistrarCuentaPuc(TxtCodNvo->text(), TxtNvoNomb->text(), &error)) {
        ModuleMsg::MensajeError(error, cfg().cfgNombreEstablecimiento);
        return;
    }
    vaciarEntrada(true);
}

// Clears what is on show but keeps m_codigoActual and m_codigos; opening again loads level 1,
// which ignores the former and rebuilds the latter.
void PanelPlanCuentas::Cerrar()
{
    for (auto &[nivel, a] : m_arreglos) {
        ocultarArreglo(nivel);
    }
    vaciarRuta(0, 4);
    vaciarEntrada(true);
    BotoNvo->hide();
    hide();
    emit exploradorCerrado();
}
