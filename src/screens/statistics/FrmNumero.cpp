/*
 * Lists the invoices of a chosen month in a grid, or reports why they could not be read. The
 * constructor lays the window out once through construir; from then on the "Facturacion" button
 * drives CargarRelacionFacturas, which checks the year, reads the month and fills the grid. The
 * grid and the "Espere!" label take turns: the label shows while reading, and the grid appears
 * only after a successful listing.
 */
#include "FrmNumero.h"

#include "ConsultaEnCurso.h"
#include "EstiloEstadistica.h"

#include "statistics/AnoConsulta.h"
#include "statistics/RelacionFacturasMes.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using EstiloEstadistica::etiqueta;
using EstiloEstadistica::kToque;

// Qt::Window makes this a top-level window even when it has a parent; the parent still owns and
// deletes it.
FrmNumero::FrmNumero(QWidget *parent) : QWidget(parent, Qt::Window)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("FrmNumero"), QStringLiteral("Auxiliar"),
                                true);
    // Changing a flag hides a window that is already on screen, so this belongs here, before the
    // first show.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    construir();
    resize(900, 660);
}

void FrmNumero::construir()
{
    m_controles = new QWidget(this);
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(m_controles);

    msgFacturas = new FlexGridReport(m_controles);
    msgFacturas->setObjectName(QStringLiteral("msgFacturas"));
    msgFacturas->Filtro(false);
    msgFacturas->hide();
    // The handler writes into the grid's own string, so the name is put together at the moment of
    // exporting. With "Marzo" and "2024" in the boxes it becomes "Relacion de facturas Marzo de
    // 2024".
    connect(msgFacturas, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Relacion de facturas ") + cboMes->currentText() +
                 QStringLiteral(" de ") + txtAno->Text();
    });

    lblGeneral_0 = etiqueta(QStringLiteral("lblGeneral_0"), QStringLiteral("Mes"), m_controles);
    cboMes = EstiloEstadistica::meses(QStringLiteral("cboMes"), m_controles);
    lblGeneral_1 = etiqueta(QStringLiteral("lblGeneral_1"), QStringLiteral("Año"), m_controles);
    // A free text box, as the year was always typed here; the listing checks it.
    txtAno = new TextValidador(m_controles);
    txtAno->setObjectName(QStringLiteral("txtAno"));
    txtAno->Caption(QStringLiteral("Año de consulta"));
    txtAno->setMinimumHeight(kToque);
    // Starts on the year of the configured working date, which need not be that of the system
    // clock.
    txtAno->Text(QString::number(cfg().FechaTrabajo.year()));
    cmdFacturacion = new QPushButton(QStringLiteral("Facturacion"), m_controles);
    cmdFacturacion->setObjectName(QStringLiteral("cmdFacturacion"));
    cmdFacturacion->setMinimumHeight(kToque + 8);
    cmdFacturacion->setFont(EstiloCaja::arial(10, true));
    connect(cmdFacturacion, &QPushButton::clicked, this, &FrmNumero::CargarRelacionFacturas);
    Label1 =
        etiqueta(QStringLiteral("Label1"), QStringLiteral("Espere!"), m_controles, 9.75, false);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();

    auto *derecha = new QVBoxLayout;
    derecha->addWidget(lblGeneral_0);
    derecha->addWidget(cboMes);
    derecha->addSpacing(8);
    derecha->addWidget(lblGeneral_1);
    derecha->addWidget(txtAno);
    derecha->addSpacing(16);
    derecha->addWidget(cmdFacturacion);
    derecha->addWidget(Label1);
    derecha->addStretch(1);
    // The title bar's close box is too small for a finger.
    derecha->addWidget(BtnGeneral::salir(this), 0, Qt::AlignRight);

    auto *todo = new QHBoxLayout(m_controles);
    todo->setContentsMargins(8, 8, 8, 8);
    // Stretch 1 gives the grid all the spare width; the column on the right takes only what its
    // boxes need.
    todo->addWidget(msgFacturas, 1);
    todo->addLayout(derecha);
    // The grid keeps its place while it is hidden, so the boxes stay where they are.
    QSizePolicy reservado = msgFacturas->sizePolicy();
    reservado.setRetainSizeWhenHidden(true);
    msgFacturas->setSizePolicy(reservado);
    for (QWidget *w : {static_cast<QWidget *>(cboMes), static_cast<QWidget *>(txtAno),
                       static_cast<QWidget *>(cmdFacturacion)}) {
        w->setFixedWidth(170);
    }
}

void FrmNumero::CargarRelacionFacturas()
{
    // Must come before lectura is built on the same widget: a press that arrives during a reading
    // is dropped instead of starting a second one.
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    // Without a usable year it leaves before touching anything, so the previous listing and its
    // caption stay as they were.
    const std::optional<int> ano = AnoConsulta::leer(txtAno->Text());
    if (!ano) {
        return;
    }
    // The caption names the month and year listed, once: a second listing does not add them
    // again.
    setWindowTitle(QStringLiteral("Auxiliar   %1 de %2").arg(cboMes->currentText()).arg(*ano));

    // Lives until the method returns, so it covers the reading and ends on the failure path as
    // well as on success.
    ConsultaEnCurso lectura(m_controles);
    msgFacturas->hide();
    Label1->show();
    // Cargar runs in this same thread, so a queued update would wait until it had finished.
    // repaint draws at once and lets "Espere!" be seen during the reading.
    if (isVisible()) {
        repaint();
    }
    // The box counts from 0 and the query from 1: the third entry, index 2, asks for month 3.
    const RelacionFacturasMes::Listado listado =
        RelacionFacturasMes::Cargar(cboMes->currentIndex() + 1, *ano);
    Label1->hide();
    // On failure the grid stays hidden, so rows of an earlier month are not left under the new
    // caption.
    if (!listado.ok) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer la relación de facturas: ") +
                                listado.error);
        return;
    }
    msgFacturas->CargarListado(listado.lista);
    msgFacturas->FormatoTabla();
    msgFacturas->show();
}
