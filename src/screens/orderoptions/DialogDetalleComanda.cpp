/*
 * Composes the note of an order from preference buttons, typed text and a replaceable keyboard
 * hook. exec calls Cargar, which reads the preferences for NombreProducto and NombreCategoria, so
 * both must be set before it. Each button appends its text to txtDetalle; cargarDetalle copies the
 * box into detalle and accepts, and closing in another way leaves detalle unchanged. Buttons are
 * reused between openings, and m_conectados records which indices already have a click handler.
 */
#include "DialogDetalleComanda.h"

#include "orderoptions/DAO_PreferenciasX.h"
#include "controls/ArregloBotones.h"
#include "controls/BtnGeneral.h"
#include "controls/ModuleComponentes.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kSeparacionTwips = 20;
const QString kSaltoLinea = QStringLiteral("\r\n");

QFont fuenteNegrita()
{
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    return f;
}

QString textoBoton(const QString &texto)
{
    // Qt takes a single & in a caption as a shortcut mark, so it is doubled: "Pan & Queso" is set
    // as "Pan && Queso". The note uses the text as read, without doubling.
    QString t = texto;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

DialogDetalleComanda::Teclado &DialogDetalleComanda::teclado()
{
    // The default until another function is assigned through the returned reference: it tells the
    // operator that the option is not available and returns no text.
    static Teclado instalado = [](QWidget *) -> std::optional<QString> {
        ModuleMsg::NoDisponible(QStringLiteral("Mas Detalles"));
        return std::nullopt;
    };
    return instalado;
}

DialogDetalleComanda::DialogDetalleComanda(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogDetalleComanda"));
    setWindowTitle(QStringLiteral("Detalles Pedido"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, fondo.color(QPalette::Highlight));
    setPalette(fondo);

    frmPreferencias = new QFrame(this);
    frmPreferencias->setObjectName(QStringLiteral("frmPreferencias"));
    frmPreferencias->setFrameShape(QFrame::NoFrame);
    frmPreferencias->installEventFilter(this);
    auto *primero = new QPushButton(frmPreferencias);
    primero->setFont(fuenteNegrita());
    primero->hide();
    CommandPreferencia =
        std::make_unique<ArregloBotones>(primero, QStringLiteral("CommandPreferencia"), 0);

    txtDetalle = new QPlainTextEdit(this);
    txtDetalle->setObjectName(QStringLiteral("txtDetalle"));
    txtDetalle->setFont(fuenteNegrita());

    cmdMasDetalles = new BtnGeneral(BtnGeneral::Modificar, QStringLiteral("Mas Detalles"), this);
    cmdMasDetalles->setObjectName(QStringLiteral("cmdMasDetalles"));
    cmdCargar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Cargar"), this);
    cmdCargar->setObjectName(QStringLiteral("cmdCargar"));

    auto *centro = new QHBoxLayout;
    centro->setSpacing(32);
    centro->addWidget(frmPreferencias, 3);
    centro->addWidget(txtDetalle, 2);
    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdMasDetalles);
    abajo->addSpacing(16);
    abajo->addWidget(cmdCargar);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(16, 16, 16, 16);
    l->addLayout(centro, 1);
    l->addLayout(abajo);

    connect(cmdMasDetalles, &BtnGeneral::Click, this, &DialogDetalleComanda::masDetalles);
    connect(cmdCargar, &BtnGeneral::Click, this, &DialogDetalleComanda::cargarDetalle);
}

DialogDetalleComanda::~DialogDetalleComanda() = default;

int DialogDetalleComanda::exec()
{
    Cargar();
    return QDialog::exec();
}

void DialogDetalleComanda::Cargar()
{
    // Takes 80% of the usable screen, centred: an area of 1920 x 1080 gives 1536 x 864, placed 192
    // and 108 from its corner. Adding area.x() and area.y() keeps it on the right screen when the
    // area does not start at 0.
    if (QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        resize(int(area.width() * 0.8), int(area.height() * 0.8));
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_preferencias.clear();
    Recordset rs = DAO_PreferenciasX().PreferenciasProducto(NombreProducto, NombreCategoria);
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        m_preferencias << rs.texto(QStringLiteral("Preferencia"));
    }
    // Removes the buttons left over from a longer list: going from 5 preferences to 2 drops
    // indices 2, 3 and 4. Index 0 is kept and only hidden when the list is empty. The index must
    // leave m_conectados too, or a button made for it later would get no click handler.
    for (int i : CommandPreferencia->indices()) {
        if (i >= m_preferencias.size() && i > 0) {
            CommandPreferencia->quitar(i);
            m_conectados.removeAll(i);
        }
    }
    CommandPreferencia->elemento(0)->setVisible(!m_preferencias.isEmpty());
    // Gives frmPreferencias its size now, before the dialog is shown, because the buttons are
    // spread over that frame next.
    layout()->activate();
    distribuir();
    txtDetalle->clear();
}

void DialogDetalleComanda::distribuir()
{
    const int n = int(m_preferencias.size());
    if (n <= 0) {
        return;
    }
    int filas = 0;
    ModuleComponentes::DistribuirBotones(*CommandPreferencia, frmPreferencias, n, kSeparacionTwips,
                                         filas, false, 0);
    for (int i = 0; i < n; ++i) {
        QPushButton *b = CommandPreferencia->elemento(i);
        b->setText(textoBoton(m_preferencias.at(i)));
        b->show();
        // This runs at each load and resize, so each index is connected once; a second connection
        // would add the text twice per click. The handler holds the index and not the text, so a
        // reused button gives the preference of the current list.
        if (!m_conectados.contains(i)) {
            m_conectados << i;
            connect(b, &QPushButton::clicked, this, [this, i] { agregarPreferencia(i); });
        }
    }
}

bool DialogDetalleComanda::eventFilter(QObject *watched, QEvent *event)
{
    // The buttons are placed by code and not by a layout, so they are spread again when the frame
    // changes size. Before the first load the list is empty and distribuir returns at once.
    if (watched == frmPreferencias && event->type() == QEvent::Resize) {
        distribuir();
    }
    return QDialog::eventFilter(watched, event);
}

void DialogDetalleComanda::agregarPreferencia(int indice)
{
    // An index outside the list gives an empty text. Each preference goes on its own line, with no
    // line break before the first.
    const QString texto = m_preferencias.value(indice);
    const QString nota = txtDetalle->toPlainText();
    txtDetalle->setPlainText(nota.isEmpty() ? texto : nota + QLatin1Char('\n') + texto);
}

void DialogDetalleComanda::masDetalles()
{
    // An unset hook counts as no text. What it returns is joined directly to the note, with no
    // line break, unlike a preference.
    const std::optional<QString> escrito = teclado() ? teclado()(this) : std::nullopt;
    if (escrito) {
        txtDetalle->setPlainText(txtDetalle->toPlainText() + *escrito);
    }
    txtDetalle->setFocus();
    // setPlainText leaves the cursor at the start; moving it lets typing go on after the note.
    txtDetalle->moveCursor(QTextCursor::End);
}

void DialogDetalleComanda::cargarDetalle()
{
    // The box keeps a line break as one character; the order lines keep CR LF.
    QString nota = txtDetalle->toPlainText();
    // Any CR LF is first reduced to LF, or the next replacement would make it CR CR LF.
    nota.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    nota.replace(QLatin1Char('\n'), kSaltoLinea);
    detalle = nota;
    accept();
}
