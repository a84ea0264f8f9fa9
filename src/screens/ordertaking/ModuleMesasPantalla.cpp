#include "ModuleMesasPantalla.h"

#include "ordertaking/ModuleMesas.h"

#include "controls/ArregloBotones.h"
#include "controls/EstiloTactil.h"
#include "controls/ModuleComponentes.h"
#include "controls/UtilidadesPantalla.h"

#include "data/Configuracion.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace ModuleMesasPantalla {

namespace {

// The zone picture on the map area and the area it was stretched over, as MostrarMesasZona
// last set it.
constexpr char kImagenPuesta[] = "imagenZonaPuesta";

// A table's button on a map area: the design scaled to the area, both edges rounded so that
// tables drawn side by side in the designer stay flush. The design area is wider than a station's
// map, so a table drawn small in the designer would shrink below what a finger hits: it keeps
// its corner and grows to a finger's square, moved back inside the area where that would take it
// past the edge. The record of "no table" has no size and gets none.
QRect enElMapa(const QRectF &r, const QSize &area)
{
    const int x = int(std::lround(r.left()));
    const int y = int(std::lround(r.top()));
    QRect b(x, y, int(std::lround(r.right())) - x, int(std::lround(r.bottom())) - y);
    if (b.width() <= 0 || b.height() <= 0) {
        return b;
    }
    b.setSize(b.size().expandedTo(QSize(EstiloTactil::kMinimo, EstiloTactil::kMinimo)));
    b.moveLeft(std::max(0, std::min(b.left(), area.width() - b.width())));
    b.moveTop(std::max(0, std::min(b.top(), area.height() - b.height())));
    return b;
}

void distribuirVariable(QLabel *pctZona, ArregloBotones &cmdMesa, QWidget *frmZonas,
                        ArregloBotones &cmdZona, bool reconstruir)
{
    const QList<FichaMesa> &mesas = ListaMesas();
    if (reconstruir) {
        for (int i : cmdMesa.indices()) {
            if (i != cmdMesa.primerIndice()) {
                cmdMesa.quitar(i);
            }
        }
    }
    for (int i : cmdZona.indices()) {
        if (i != cmdZona.primerIndice() && cmdZona.elemento(i)) {
            cmdZona.elemento(i)->hide();
        }
    }
    int filas = 1;
    ModuleComponentes::DistribuirBotones(cmdZona, frmZonas, 1, 0, filas, true, 0);
    if (QPushButton *agregar = cmdZona.elemento(0)) {
        agregar->setText(QStringLiteral("Agregar Mesa"));
        agregar->show();
    }
    filas = 0;
    ModuleComponentes::DistribuirBotones(cmdMesa, pctZona, int(mesas.size()), 0, filas, true, 0);
    for (int i = 0; i < mesas.size(); ++i) {
        if (QPushButton *b = cmdMesa.elemento(i)) {
            b->setText(mesas.at(i).idmesa);
            b->show();
        }
    }
}

void distribuirFijo(QLabel *pctZona, ArregloBotones &cmdMesa, QWidget *frmZonas,
                    ArregloBotones &cmdZona)
{
    const QList<FichaZona> &zonas = ListaZonas();
    if (zonas.first().Nombre.isEmpty()) {
        return;
    }
    int filas = 1;
    ModuleComponentes::DistribuirBotones(cmdZona, frmZonas, int(zonas.size()), 0, filas, true, 0);
    for (int i = 0; i < zonas.size(); ++i) {
        if (QPushButton *b = cmdZona.elemento(i)) {
            b->setText(zonas.at(i).Nombre);
            b->show();
        }
    }
    for (int i : cmdZona.indices()) {
        if (i >= zonas.size() && cmdZona.elemento(i)) {
            cmdZona.elemento(i)->hide();
        }
    }

    const QList<FichaMesa> &mesas = ListaMesas();
    const QSizeF area(pctZona->width(), pctZona->height());
    for (int i = 0; i < mesas.size(); ++i) {
        QPushButton *b = cmdMesa.crear(i);
        b->setGeometry(enElMapa(ModuleMesas::RectanguloMesa(mesas.at(i), area), pctZona->size()));
        b->setText(mesas.at(i).idmesa);
        b->show();
    }
    // Tables the designer removed since an earlier build must not linger on the map.
    for (int i : cmdMesa.indices()) {
        if (i >= mesas.size() && cmdMesa.elemento(i)) {
            cmdMesa.elemento(i)->hide();
        }
    }
}

} // namespace

void CargarMapaMesas(QLabel *pctZona, ArregloBotones &cmdMesa, QWidget *frmZonas,
                     ArregloBotones &cmdZona)
{
    ModuleMesas::CargarListas();
    DistribuirMapa(pctZona, cmdMesa, frmZonas, cmdZona, true);
}

void DistribuirMapa(QLabel *pctZona, ArregloBotones &cmdMesa, QWidget *frmZonas,
                    ArregloBotones &cmdZona, bool reconstruir)
{
    if (cfg().cfgComandaMesaVariable) {
        distribuirVariable(pctZona, cmdMesa, frmZonas, cmdZona, reconstruir);
    } else {
        distribuirFijo(pctZona, cmdMesa, frmZonas, cmdZona);
    }
}

void MostrarMesasZona(const QString &zona, ArregloBotones &cmdMesa, QLabel *pctZona)
{
    bool ok = false;
    const int indice = zona.toInt(&ok);
    const QList<FichaZona> &zonas = ListaZonas();
    const bool conImagen =
        ok && indice >= 0 && indice < zonas.size() && !zonas.at(indice).imagen.isNull();
    // A picture set again lays the map's page out again, and the map is painted a second time
    // once that reaches its tabs: only another picture, or another area to stretch it over,
    // sets it.
    const QString puesta = conImagen ? QStringLiteral("%1 %2x%3")
                                           .arg(zonas.at(indice).imagen.cacheKey())
                                           .arg(pctZona->contentsRect().width())
                                           .arg(pctZona->contentsRect().height())
                                     : QStringLiteral("-");
    if (pctZona->property(kImagenPuesta).toString() != puesta) {
        pctZona->setProperty(kImagenPuesta, puesta);
        if (conImagen) {
            pctZona->setPixmap(QPixmap::fromImage(zonas.at(indice).imagen));
            Utilidades::AjustarImagen(pctZona);
        } else {
            pctZona->setPixmap(QPixmap());
        }
    }
    const QList<FichaMesa> &mesas = ListaMesas();
    for (int i = 0; i < mesas.size(); ++i) {
        if (QPushButton *b = cmdMesa.elemento(i)) {
            // The readers' record of "no table" has no name: the button the map copies, made
            // before any table, stays out of sight rather than show at the size it was made.
            b->setVisible(!mesas.at(i).idmesa.isEmpty() &&
                          ModuleMesas::MesaEnZona(mesas.at(i), zona));
        }
    }
}

} // namespace ModuleMesasPantalla
