// A list that logic composed, laid out on the grid: the one place where a column's kind becomes
// the text shown, its part of the width becomes twips and a row's meaning becomes a colour.
#include "FlexGridReport.h"

#include "FlexGridReportComun.h"
#include "ModeloGrillaReporte.h"
#include "modTabla.h"

#include "domain/ListadoReporte.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <QColor>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Clase = ListadoReporte::Clase;
using Resalte = ListadoReporte::Resalte;

QString textoCelda(Clase clase, const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull()) {
        return {};
    }
    switch (clase) {
    case Clase::Dinero:
        return Utilidades::FormatoMoneda(valor);
    case Clase::Cantidad:
        // Six significant digits, as the stock lists have always shown a quantity.
        return QString::number(Utilidades::RedondearCantidad(valor.toDouble()));
    case Clase::Fecha:
        return FormatoReporte::fecha(valor);
    case Clase::Miles:
        return FormatoReporte::miles(valor.toDouble());
    case Clase::Pesos:
        return FormatoReporte::pesos(valor.toDouble());
    case Clase::Estandar:
        return FormatoReporte::estandar(valor.toDouble());
    case Clase::Moneda:
        return FormatoReporte::moneda(valor.toDouble());
    case Clase::Entero:
        return FormatoReporte::entero(valor.toDouble());
    case Clase::Porcentaje:
        return FormatoReporte::porcentaje(valor.toDouble());
    case Clase::Texto:
        break;
    }
    return TextoNumerico::textoDeValor(valor);
}

std::optional<QColor> colorDe(Resalte resalte)
{
    switch (resalte) {
    case Resalte::Total:
    case Resalte::Tarjeta:
    case Resalte::Descuento:
        return QColor(0, 255, 255);
    case Resalte::Seleccion:
        return QColor(255, 255, 0);
    case Resalte::Movimiento:
        return QColor(192, 255, 192);
    case Resalte::Conteo:
    case Resalte::LineaCompra:
        return QColor(255, 255, 255);
    case Resalte::Diferencia:
    case Resalte::PagoProveedorMes:
        return QColor(255, 128, 128);
    case Resalte::Compra:
        return QColor(0, 255, 0);
    case Resalte::Traslado:
        return QColor(255, 0, 255);
    case Resalte::PagoProveedor:
    case Resalte::TrasladoMes:
        return QColor(255, 255, 0);
    case Resalte::PagoTercero:
        return QColor(255, 0, 0);
    case Resalte::Ninguno:
        break;
    }
    return std::nullopt;
}

// The column that takes the width the others leave: the widest-parted text column in view, a
// column that asks no part counted at its even share of what the parts leave. −1 when no text
// column is in view or two ask the most alike: a code beside a name in even shares is no name.
int columnaResto(const ListadoReporte &listado)
{
    double partes = 0;
    int sinParte = 0;
    for (const ListadoReporte::Columna &c : listado.columnas) {
        if (!c.oculta) {
            partes += c.parte;
            sinParte += c.parte > 0 ? 0 : 1;
        }
    }
    const double reparto = sinParte > 0 ? std::max(0.0, 1 - partes) / sinParte : 0;
    int resto = -1;
    double mayor = -1;
    bool empate = false;
    for (int c = 0; c < listado.columnas.size(); ++c) {
        const ListadoReporte::Columna &columna = listado.columnas.at(c);
        if (columna.oculta || columna.clase != Clase::Texto) {
            continue;
        }
        const double parte = columna.parte > 0 ? columna.parte : reparto;
        empate = parte == mayor || (empate && parte < mayor);
        if (parte > mayor) {
            mayor = parte;
            resto = c;
        }
    }
    return empate ? -1 : resto;
}

} // namespace

bool FlexGridReport::CargarListado(const ListadoReporte &listado)
{
    QStringList titulos;
    QHash<QString, int> anchos;
    for (const ListadoReporte::Columna &c : listado.columnas) {
        titulos << c.titulo;
        if (c.oculta) {
            anchos.insert(c.titulo, 0);
        } else if (c.parte > 0) {
            anchos.insert(c.titulo, int(std::floor(Width() * c.parte + 1e-9)));
        }
    }
    QList<QVariantList> filas;
    filas.reserve(listado.filas.size());
    for (int f = 0; f < listado.filas.size(); ++f) {
        QVariantList textos;
        for (int c = 0; c < listado.columnas.size(); ++c) {
            textos << textoCelda(listado.clase(f, c), listado.filas.at(f).valores.value(c));
        }
        filas << textos;
    }
    Recordset rs = Recordset::fromRows(titulos, std::move(filas));

    // Computed first, loaded once: the grid is not redrawn row by row, nor between the rows and
    // their colours.
    const bool dibujaba = m_tabla->updatesEnabled();
    Redraw(false);
    colsWidth(anchos);
    const int resto = columnaResto(listado);
    if (!cargarTabla(rs, true, resto < 0 ? -1 : resto + 1)) {
        Redraw(dibujaba);
        return false;
    }
    // The widths given hold every header and text too, so that the exports and a later format
    // of the grid keep them whole: what the parts fall short of, the rest column gives up as far
    // as it has room. The others keep at least the widths they ask for here (a column that asks
    // more than its texts means it); on screen the grid's fit narrows them where it must.
    QList<int> pedidos(m_anchos.size(), 0);
    QList<int> necesarios(m_anchos.size(), 0);
    int total = 0;
    for (int c = 1; c < m_anchos.size() && c <= listado.columnas.size(); ++c) {
        if (modTabla::aPixeles(m_anchos.at(c)) > 0) {
            pedidos[c] = m_anchos.at(c);
            necesarios[c] = modTabla::aTwips(anchoTextos(c));
            if (c != m_columnaResto) {
                necesarios[c] = std::max(necesarios.at(c), pedidos.at(c));
            }
            total += pedidos.at(c);
        }
    }
    const QList<int> dados =
        FlexGridReportComun::repartirAnchos(pedidos, necesarios, m_columnaResto, total);
    for (int c = 1; c < dados.size(); ++c) {
        if (pedidos.at(c) > 0) {
            m_anchos[c] = dados.at(c);
            m_colsWidth.insert(titulos.at(c - 1), dados.at(c));
        }
    }
    aplicarAnchos();
    const std::optional<QColor> fondo = colorDe(listado.fondo);
    if (fondo) {
        BackColor(*fondo);
    }
    // Each row carries its colour too: a grid drawn by its style sheet keeps its own background.
    // A cell marked apart from its row takes the colour of its own meaning.
    const auto colorCelda = [&fondo](Resalte r) {
        return r == Resalte::Ninguno ? fondo : colorDe(r);
    };
    const int columnas = m_modelo->columnCount();
    for (int f = 0; f < listado.filas.size(); ++f) {
        const ListadoReporte::Fila &fila = listado.filas.at(f);
        const int m = filaModelo(f + 1);
        if (m < 0) {
            continue;
        }
        m_modelo->setResalte(m, quint8(fila.resalte));
        const std::optional<QColor> deFila = colorCelda(fila.resalte);
        if (!deFila && fila.resaltes.isEmpty()) {
            continue;
        }
        // Grid column 0 is the link column, which follows the row.
        for (int c = 0; c < columnas; ++c) {
            const std::optional<QColor> color = c == 0 || !fila.resaltes.contains(c - 1)
                                                    ? deFila
                                                    : colorCelda(fila.resaltes.value(c - 1));
            if (ModeloGrillaReporte::Celda *celda = m_modelo->celdaEditable(m, c); color && celda) {
                celda->fondo = color->rgb();
                celda->tieneFondo = true;
            }
        }
        m_modelo->avisarCambio(m, 0, columnas - 1);
    }
    Redraw(dibujaba);
    return true;
}

ListadoReporte::Resalte FlexGridReport::ResalteFila(int fila) const
{
    const int m = filaModelo(fila);
    return m < 0 ? Resalte::Ninguno : Resalte(m_modelo->resalte(m));
}

QColor FlexGridReport::ColorResalte(Resalte resalte)
{
    return colorDe(resalte).value_or(QColor());
}
