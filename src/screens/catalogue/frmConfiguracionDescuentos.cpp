/*
 * Puts the three discount pages built by PanelDescuentos into a tab window and carries their
 * values to and from ConfiguracionDescuentos. The first time the window is shown, the stored
 * settings and the product categories go into the panel. Saving takes the panel's data back, tries
 * to store it and, if it is refused, has the panel focus the control to correct. The window checks
 * no value itself.
 */
#include "frmConfiguracionDescuentos.h"

#include "PanelDescuentos.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "catalogue/DAO_Productos.h"
#include "controls/BtnGeneral.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

frmConfiguracionDescuentos::frmConfiguracionDescuentos(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmConfiguracionDescuentos"));
    setWindowTitle(QStringLiteral("Configuración Descuentos"));

    // Created before the tabs because they take their pages from it. The window owns the panel,
    // while addTab moves each page under the tab widget.
    m_panel = new PanelDescuentos(this);
    sstabDescuentos = new QTabWidget(this);
    sstabDescuentos->setObjectName(QStringLiteral("sstabDescuentos"));
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSize(11);
    sstabDescuentos->setFont(fuente);
    sstabDescuentos->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-height: 48px; padding: 0 18px; }"));
    sstabDescuentos->addTab(m_panel->paginaPermanente(), QStringLiteral("Descuento Permanente"));
    sstabDescuentos->addTab(m_panel->paginaHoraFeliz(), QStringLiteral("Hora Fefiz"));
    sstabDescuentos->addTab(m_panel->paginaConvenios(), QStringLiteral("Convenios"));
    // Tab indexes start at 0, so 1 opens the window on the happy hour page.
    sstabDescuentos->setCurrentIndex(1);

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 10, 10, 8);
    todo->addWidget(sstabDescuentos, 1);
    todo->addLayout(botones);
    resize(1000, 700);

    // The panel's number is used directly as a tab index, so the order of the addTab calls above
    // must agree with the page numbers the panel emits.
    connect(m_panel, &PanelDescuentos::mostrarPagina, sstabDescuentos,
            &QTabWidget::setCurrentIndex);
    connect(ButtonAplicar, &BtnGeneral::Click, this, &frmConfiguracionDescuentos::Grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmConfiguracionDescuentos::showEvent(QShowEvent *event)
{
    // Loads once per window: hiding and showing it again keeps whatever is in the panel, edits not
    // yet saved included.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarConfiguracion();
    }
    QWidget::showEvent(event);
}

void frmConfiguracionDescuentos::CargarConfiguracion()
{
    QStringList categorias;
    for (const QString &c : DAO_Productos().getCategorias(QString())) {
        if (!c.isEmpty()) {
            categorias << c;
        }
    }
    m_panel->cargar(ConfiguracionDescuentos().cargar(), categorias);
}

void frmConfiguracionDescuentos::Grabar()
{
    const DatosDescuentos d = m_panel->datos();
    if (ConfiguracionDescuentos().grabar(d)) {
        return;
    }
    // The refused value comes into view; a cap that is no number is told first.
    QString control;
    // The order of the two tests matters. With a cap that is not numeric, revisar is not even
    // called and the cap's control is chosen. If revisar finds nothing to object to although
    // grabar refused, the same control serves as fallback; otherwise the name revisar left in
    // control is used.
    if (!ConfiguracionDescuentos::numero(d.valorDescuento) ||
        ConfiguracionDescuentos::revisar(d, &control).isEmpty()) {
        control = QStringLiteral("TextValorDescuento");
    }
    m_panel->enfocar(control);
}
