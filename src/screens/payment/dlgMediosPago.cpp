/*
 * Offers the configured means of payment as picture buttons and hands back the caption of the one
 * pressed. Cargar reads how many there are, drops surplus buttons and lets distribuir place, fill
 * and connect the rest. With m_n means, indexes 0 to m_n - 1 are the means and index m_n is the
 * highlight over the first. A resize of the frame lays everything out again, so distribuir has to
 * bear being repeated.
 */
#include "dlgMediosPago.h"

#include "EstiloCaja.h"
#include "MediosPagoPantalla.h"

#include "controls/ArregloBotones.h"
#include "controls/ModuleComponentes.h"
#include "controls/clasBackGround.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kResalte(128, 255, 128);

} // namespace

dlgMediosPago::dlgMediosPago(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("dlgMediosPago"),
                                QStringLiteral("Medios de Pago"), true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    frmMediosPago = new QFrame(this);
    frmMediosPago->setObjectName(QStringLiteral("frmMediosPago"));
    frmMediosPago->installEventFilter(this);
    auto *primero = new QPushButton(frmMediosPago);
    primero->setFont(EstiloCaja::arial(12, true));
    // This button is element 0 of the array, and it stays hidden until there are means to lay out.
    primero->hide();
    BtnMedioPago = std::make_unique<ArregloBotones>(primero, QStringLiteral("BtnMedioPago"), 0);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(frmMediosPago);
    setFixedSize(620, 395);
}

dlgMediosPago::~dlgMediosPago() = default;

int dlgMediosPago::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgMediosPago::Cargar()
{
    NombreMedioPago.clear();
    m_n = MediosPagoPantalla::numero();
    for (int i : BtnMedioPago->indices()) {
        // When five means become three, indexes 4 and 5 go and 3 stays for the highlight. Their
        // entries in m_conectados go too, or a button created later under the same index would
        // never be connected.
        if (i > m_n) {
            BtnMedioPago->quitar(i);
            m_conectados.removeAll(i);
        }
    }
    // Gives the frame its size before the buttons are spread over it, since the dialog may not
    // have been shown yet.
    layout()->activate();
    distribuir();
}

void dlgMediosPago::distribuir()
{
    if (m_n <= 0) {
        return;
    }
    int filas = 0;
    ModuleComponentes::DistribuirBotones(*BtnMedioPago, frmMediosPago, m_n, 0, filas, false, 0);
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    for (int i = 0; i <= m_n; ++i) {
        QPushButton *b = i == m_n ? BtnMedioPago->crear(m_n) : BtnMedioPago->elemento(i);
        // The extra last pass gives the highlight the picture and caption of means 0.
        const MedioPago &m = medios.at(i == m_n ? 0 : i);
        QPixmap imagen;
        imagen.loadFromData(m.Imagen);
        // The picture fills half the button's height above or beside its caption.
        const QSize area(qMax(1, BtnMedioPago->elemento(0)->width() / 2),
                         qMax(1, BtnMedioPago->elemento(0)->height() / 2));
        b->setIcon(imagen.isNull() ? QIcon()
                                   : QIcon(clasBackGround::Dibujar(imagen, area, QColor(), true)));
        b->setIconSize(area);
        b->setText(m.descripcion);
        b->setEnabled(true);
        b->setMinimumHeight(48);
        // distribuir runs again on each resize, and a second connection would make one press call
        // the handler twice.
        if (!m_conectados.contains(i)) {
            m_conectados << i;
            connect(b, &QPushButton::clicked, this, [this, i] { BtnMedioPago_Click(i); });
        }
    }
    QPushButton *resalte = BtnMedioPago->elemento(m_n);
    // The highlight copies the place of button 0, so this must follow the distribution, and
    // raise() puts it on top to receive the press.
    resalte->setGeometry(BtnMedioPago->elemento(0)->geometry());
    resalte->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; }").arg(kResalte.name()));
    resalte->raise();
    resalte->show();
}

void dlgMediosPago::BtnMedioPago_Click(int indice)
{
    if (indice < 0 || indice > m_n) {
        return;
    }
    // The answer is the caption itself, so the highlight answers with the first means' name.
    NombreMedioPago = BtnMedioPago->elemento(indice)->text();
    accept();
}

bool dlgMediosPago::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes that arrive before Cargar has found any means are passed over.
    if (watched == frmMediosPago && event->type() == QEvent::Resize && m_n > 0) {
        distribuir();
    }
    return QDialog::eventFilter(watched, event);
}
