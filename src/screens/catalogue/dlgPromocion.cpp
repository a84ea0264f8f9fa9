/*
 * Edits one promotion, chosen by the caller through the static idPromocion before the dialog is
 * shown. The first show event loads the record or the blank values, and saving checks the fields
 * in screen order before handing them to DAO_Comandas. Both text boxes share one limiter, fed by
 * two signals: the document reports where text was added, then the box cuts the excess and updates
 * its counter. Closing by any route clears the id and the loaded mark, so the next showing starts
 * afresh.
 */
#include "dlgPromocion.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "orders/DAO_Comandas.h"

#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rules both the cut and the counter. The labels start with "0/200" written out, so a new limit
// has to be changed there too.
constexpr int kLimite = 200;
// Name of the dynamic property that carries the last change of a box from the document's signal to
// the box's own.
constexpr const char *kUltimoCambio = "ultimoCambio";

QLabel *titulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11);
    l->setFont(f);
    return l;
}

QTimeEdit *reloj(const QString &nombre, QWidget *padre)
{
    auto *t = new QTimeEdit(padre);
    t->setObjectName(nombre);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14);
    t->setFont(f);
    t->setMinimumHeight(48);
    // The spin box's own arrows are too small for a finger: the picker gets touch keys instead.
    t->setButtonSymbols(QAbstractSpinBox::NoButtons);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

// A picker between a "-" and a "+" key that step the part of the time being edited (the hour
// until another part is touched).
QHBoxLayout *conTeclas(QTimeEdit *reloj, QWidget *padre)
{
    auto *fila = new QHBoxLayout;
    fila->setSpacing(4);
    // The first pass adds the "-" key and then the picker, the second the "+" key, which gives the
    // order on screen. The keys are named after their picker, as in dtpHoraInicialMenos and
    // dtpHoraInicialMas.
    for (int paso : {-1, 1}) {
        auto *tecla = new QPushButton(paso < 0 ? QStringLiteral("-") : QStringLiteral("+"), padre);
        tecla->setObjectName(reloj->objectName() +
                             (paso < 0 ? QStringLiteral("Menos") : QStringLiteral("Mas")));
        tecla->setFixedSize(48, 48);
        // Holding a key down repeats its click, so a far hour does not need one tap per step.
        tecla->setAutoRepeat(true);
        // Without focus of its own, a key leaves the focus in the field where the operator was
        // working.
        tecla->setFocusPolicy(Qt::NoFocus);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(16);
        f.setBold(true);
        tecla->setFont(f);
        // The picker is the context object of the connection, so the lambda cannot run once the
        // picker is gone.
        QObject::connect(tecla, &QPushButton::clicked, reloj,
                         [reloj, paso] { reloj->stepBy(paso); });
        if (paso < 0) {
            fila->addWidget(tecla);
            fila->addWidget(reloj, 1);
        } else {
            fila->addWidget(tecla);
        }
    }
    return fila;
}

} // namespace

// One value for the whole class, not one per dialog: it must be set before the show event and
// still hold when the record is saved.
qint32 dlgPromocion::idPromocion = 0;

dlgPromocion::dlgPromocion(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgPromocion"));
    setWindowTitle(QStringLiteral("Registro de Promocion"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    txtPromocion = new QPlainTextEdit(this);
    txtPromocion->setObjectName(QStringLiteral("txtPromocion"));
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(11.25);
    negrita.setBold(true);
    txtPromocion->setFont(negrita);
    txtPromocion->setMinimumHeight(96);
    lblLimitePromocion = new QLabel(QStringLiteral("0/200"), this);
    lblLimitePromocion->setObjectName(QStringLiteral("lblLimitePromocion"));
    lblLimitePromocion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    txtCondicion = new QPlainTextEdit(this);
    txtCondicion->setObjectName(QStringLiteral("txtCondicion"));
    QFont normal(QStringLiteral("Arial"));
    normal.setPointSizeF(11.25);
    txtCondicion->setFont(normal);
    txtCondicion->setMinimumHeight(96);
    lblLimiteCondicion = new QLabel(QStringLiteral("0/200"), this);
    lblLimiteCondicion->setObjectName(QStringLiteral("lblLimiteCondicion"));
    lblLimiteCondicion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    dtpHoraInicial = reloj(QStringLiteral("dtpHoraInicial"), this);
    dtpHoraFinal = reloj(QStringLiteral("dtpHoraFinal"), this);

    txtValor = new TextValidador(this);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->tipo(1);
    txtValor->Caption(QStringLiteral("Valor Limite"));
    txtValor->setMinimumHeight(48);
    QFont valor(QStringLiteral("Arial"));
    valor.setPointSizeF(14);
    txtValor->setFont(valor);

    cmdGuardar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *filaPromocion = new QHBoxLayout;
    filaPromocion->addWidget(titulo(QStringLiteral("Promocion"), this));
    filaPromocion->addStretch(1);
    filaPromocion->addWidget(lblLimitePromocion);
    auto *filaCondicion = new QHBoxLayout;
    filaCondicion->addWidget(titulo(QStringLiteral("Condición"), this));
    filaCondicion->addStretch(1);
    filaCondicion->addWidget(lblLimiteCondicion);

    auto *horas = new QGridLayout;
    horas->setHorizontalSpacing(12);
    horas->addWidget(titulo(QStringLiteral("Hora inicial"), this), 0, 0);
    horas->addWidget(titulo(QStringLiteral("Hora Final"), this), 0, 1);
    horas->addLayout(conTeclas(dtpHoraInicial, this), 1, 0);
    horas->addLayout(conTeclas(dtpHoraFinal, this), 1, 1);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdCerrar);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(16, 12, 16, 12);
    todo->setSpacing(6);
    todo->addLayout(filaPromocion);
    todo->addWidget(txtPromocion);
    todo->addLayout(filaCondicion);
    todo->addWidget(txtCondicion);
    todo->addSpacing(6);
    todo->addLayout(horas);
    todo->addSpacing(6);
    todo->addWidget(txtValor);
    todo->addSpacing(6);
    todo->addLayout(botones);
    resize(460, sizeHint().height());

    for (auto [caja, etiqueta] : {std::pair{txtPromocion, lblLimitePromocion},
                                  std::pair{txtCondicion, lblLimiteCondicion}}) {
        // The change is noted as it happens and taken back once the text has settled.
        connect(caja->document(), &QTextDocument::contentsChange, this,
                [caja](int posicion, int, int agregados) {
                    // Two numbers packed in a QPoint: x is where the change began and y how many
                    // characters were added. The document sends this signal before the box sends
                    // textChanged, so the lambda below finds the change it belongs to.
                    caja->setProperty(kUltimoCambio, QPoint(posicion, agregados));
                });
        connect(caja, &QPlainTextEdit::textChanged, this, [caja, etiqueta] {
            const QPoint cambio = caja->property(kUltimoCambio).toPoint();
            // The cut comes before the counter is written, so the label shows the length that
            // remains.
            limitar(caja, cambio.x(), cambio.y());
            etiqueta->setText(contador(caja));
        });
    }
    connect(cmdGuardar, &BtnGeneral::Click, this, &dlgPromocion::cmdGuardar_Click);
    // Leaves without saving or asking, and still reaches done(), which clears the shared id.
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgPromocion::limitar(QPlainTextEdit *caja, int posicion, int agregados)
{
    // The voucher keeps 200 characters: what goes past them is taken back from what was just
    // typed or pasted, so typing stops there and the rest of the text stays as it was.
    const int sobran = int(caja->toPlainText().size()) - kLimite;
    // A deletion adds nothing, so it passes even if the text is still too long.
    if (sobran <= 0 || agregados <= 0) {
        return;
    }
    // The reported count can include the document's closing paragraph mark, which toPlainText()
    // leaves out, so the end is held within the text.
    const int fin = std::min(posicion + agregados, int(caja->toPlainText().size()));
    // Takes no more than was just added. With 198 characters and 5 pasted at position 10, the text
    // has 203: sobran is 3, fin is 15, and positions 12 to 15 go, leaving the first two pasted
    // characters.
    const int quitar = std::min(sobran, fin - posicion);
    if (quitar <= 0) {
        return;
    }
    // Keeps the removal from sending textChanged and entering this method again. The document is
    // not blocked, so it still notes the removal in the property, which does no harm because
    // posicion and agregados are copies. The calling lambda updates the counter afterwards.
    const QSignalBlocker bloqueo(caja);
    QTextCursor cursor(caja->document());
    cursor.setPosition(fin - quitar);
    // Moving with KeepAnchor selects the characters between the two positions, which are then
    // removed together.
    cursor.setPosition(fin, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ModuleMsg::Aviso(
        QStringLiteral("El texto de la promoción guarda hasta %1 caracteres").arg(kLimite));
}

QString dlgPromocion::contador(const QPlainTextEdit *caja)
{
    // Counts UTF-16 units, as the limiter does, so a line break is one and most emoji are two.
    return QStringLiteral("%1/%2").arg(caja->toPlainText().size()).arg(kLimite);
}

void dlgPromocion::showEvent(QShowEvent *event)
{
    // A window can receive further show events while it is open, and loading again would overwrite
    // what the operator has typed.
    if (!m_cargado) {
        m_cargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void dlgPromocion::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    if (idPromocion != 0) {
        const FichaPromocion p = DAO_Comandas().getPromocion(idPromocion);
        // An empty headline is taken as no record found, and the fields stay as they are. Saving
        // refuses an empty headline, so this dialog does not store one.
        if (p.Promocion.isEmpty()) {
            return;
        }
        // Loading raises the same signals as typing, so the counters follow the loaded texts and
        // the limit applies to them as well.
        txtPromocion->setPlainText(p.Promocion);
        txtCondicion->setPlainText(p.Condicion);
        // The times arrive as text. One that does not match the format gives an invalid QTime,
        // which the picker ignores, keeping the time it had.
        dtpHoraInicial->setTime(QTime::fromString(p.HoraInicial, QStringLiteral("HH:mm:ss")));
        dtpHoraFinal->setTime(QTime::fromString(p.HoraFinal, QStringLiteral("HH:mm:ss")));
        txtValor->Text(TextoNumerico::textoPorDefecto(p.Valor));
        return;
    }
    txtPromocion->clear();
    txtCondicion->clear();
    dtpHoraInicial->setTime(QTime(0, 0));
    dtpHoraFinal->setTime(QTime(0, 0));
    txtValor->Text(QStringLiteral("0"));
}

// Each failed check shows its message, puts the focus on the field concerned and returns, so
// nothing is stored until all of them pass.
void dlgPromocion::cmdGuardar_Click()
{
    if (txtPromocion->toPlainText().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir una promición valida"));
        txtPromocion->setFocus();
        return;
    }
    if (txtCondicion->toPlainText().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir una condición valida"));
        txtCondicion->setFocus();
        return;
    }
    // The window has to lie within one day: 22:00 to 02:00 is refused, while equal times are
    // accepted.
    if (dtpHoraInicial->time() > dtpHoraFinal->time()) {
        ModuleMsg::MensajeError(QStringLiteral("Error el en registro de las horas"));
        dtpHoraInicial->setFocus();
        return;
    }
    const auto valor = TextoNumerico::aNumero(txtValor->Text());
    // Tests whether the text gave a number, not whether that number is zero, so 0 is accepted. It
    // must come before *valor is read below.
    if (!valor) {
        ModuleMsg::MensajeError(QStringLiteral("Debe ingresar un valor valido"));
        txtValor->setFocus();
        return;
    }
    const bool guardado = DAO_Comandas().setPromocion(
        idPromocion, txtPromocion->toPlainText(), txtCondicion->toPlainText(),
        dtpHoraInicial->time(), dtpHoraFinal->time(), *valor);
    // On failure the dialog stays open with its fields and idPromocion unchanged, so the operator
    // can try again.
    if (!guardado) {
        ModuleMsg::MensajeError(QStringLiteral("Error en el registro"));
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro correcto"));
    // Ends the dialog as accepted, and only after a successful save, so the caller can tell it
    // from a cancelled one.
    accept();
}

void dlgPromocion::done(int resultado)
{
    // Cleared on saving and cancelling alike, so an old id cannot turn the next new promotion into
    // an edit. A caller that needs the id after the dialog closes must keep its own copy.
    idPromocion = 0;
    // Lets the same dialog object load again the next time it is shown.
    m_cargado = false;
    QDialog::done(resultado);
}
