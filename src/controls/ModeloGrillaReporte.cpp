/*
 * Holds the header texts and cell rows of a report grid and answers Qt's data roles from them.
 * Text writes pass through setTexto, which obtains the cell from celdaEditable and announces it
 * through avisarCambio; code that edits a cell through celdaEditable directly must call
 * avisarCambio itself. Adding, removing or replacing rows or columns happens between Qt's begin
 * and end calls, so attached views and proxies keep step. New rows take their number from
 * m_siguienteId, which reemplazar works out again from the rows it receives.
 */
#include "ModeloGrillaReporte.h"

#include "data/TextoNumerico.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace {

// Code / 3 picks left, centre or right and code % 3 picks top, middle or bottom: 7 gives 2 and 1,
// so right and vertically centred.
Qt::Alignment alineacionQt(int codigo)
{
    switch (codigo) {
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignLeft | Qt::AlignBottom;
    case 3:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 4:
        return Qt::AlignCenter;
    case 5:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case 6:
        return Qt::AlignRight | Qt::AlignTop;
    case 7:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 8:
        return Qt::AlignRight | Qt::AlignBottom;
    default:
        return {};
    }
}

// The number lives only as the text of cell 0; with no columns it has nowhere to go and is
// dropped.
ModeloGrillaReporte::Fila filaVacia(int columnas, qint64 id)
{
    ModeloGrillaReporte::Fila f;
    f.celdas.resize(columnas);
    if (columnas > 0) {
        f.celdas[0].texto = QString::number(id);
    }
    return f;
}

} // namespace

ModeloGrillaReporte::ModeloGrillaReporte(QObject *parent) : QAbstractTableModel(parent)
{
    // setEncabezado checks its index against m_columnas and not against this list, so the list
    // must always be exactly m_columnas long.
    m_encabezados = QStringList(m_columnas, QString());
}

int ModeloGrillaReporte::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : int(m_filas.size());
}

int ModeloGrillaReporte::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnas;
}

// The match is exact, case included: "(V)" or "(v) " is ordinary text.
bool ModeloGrillaReporte::esMarcador(const QString &texto)
{
    return texto == QLatin1String("(v)") || texto == QLatin1String("(x)") ||
           texto == QLatin1String("(a)");
}

QString ModeloGrillaReporte::textoVisible(const QString &texto)
{
    // The marker falls below the visible line, where code and exports still read it.
    return esMarcador(texto) ? QStringLiteral("\r\n\r\n") + texto : texto;
}

// Null outside the grid, and also for a row that holds fewer cells than m_columnas. The pointer is
// good only until the rows or their cells are next restructured.
const ModeloGrillaReporte::Celda *ModeloGrillaReporte::celda(int fila, int columna) const
{
    if (fila < 0 || fila >= m_filas.size() || columna < 0 || columna >= m_columnas) {
        return nullptr;
    }
    const Fila &f = m_filas.at(fila);
    return columna < f.celdas.size() ? &f.celdas.at(columna) : nullptr;
}

ModeloGrillaReporte::Celda *ModeloGrillaReporte::celdaEditable(int fila, int columna)
{
    if (fila < 0 || fila >= m_filas.size() || columna < 0 || columna >= m_columnas) {
        return nullptr;
    }
    Fila &f = m_filas[fila];
    // Rows may be shorter than the grid after setColumnas widens it or reemplazar brings short
    // ones; the missing cells are created on the first write.
    if (f.celdas.size() < m_columnas) {
        f.celdas.resize(m_columnas);
    }
    return &f.celdas[columna];
}

QVariant ModeloGrillaReporte::data(const QModelIndex &index, int role) const
{
    const Celda *c = celda(index.row(), index.column());
    if (!c) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // A marker is shown as a picture, so its text is withheld from display while the edit and
        // text roles still return it.
        return esMarcador(c->texto) ? QString() : c->texto;
    case Qt::EditRole:
    case RolTexto:
        return c->texto;
    case RolTextoVisible:
        return textoVisible(c->texto);
    case RolMarcador:
        return esMarcador(c->texto) ? QVariant(c->texto) : QVariant();
    case Qt::BackgroundRole:
        // The flag decides, not the value: a stored 0 would be black, a colour a cell may really
        // have.
        return c->tieneFondo ? QVariant(QColor::fromRgb(c->fondo)) : QVariant();
    case Qt::ForegroundRole:
        return c->tieneFrente ? QVariant(QColor::fromRgb(c->frente)) : QVariant();
    case Qt::TextAlignmentRole: {
        // Any code outside 0..8, such as -1 or 9, falls through to an alignment chosen from the
        // content.
        if (c->alineacion >= 0 && c->alineacion <= 8) {
            return QVariant::fromValue(alineacionQt(c->alineacion));
        }
        if (esMarcador(c->texto)) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        // The grid's general alignment: numbers to the right, texts to the left.
        return QVariant::fromValue(TextoNumerico::esNumerico(c->texto)
                                       ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                       : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    case Qt::FontRole: {
        // A negative negrita and a zero tamano mean "inherit". With both, no font is returned and
        // the view uses its own; with negrita 1 and tamano 0 the result is m_fuente in bold at its
        // own size.
        if (c->negrita < 0 && c->tamano == 0) {
            return {};
        }
        QFont f = m_fuente;
        if (c->negrita >= 0) {
            f.setBold(c->negrita > 0);
        }
        if (c->tamano > 0) {
            f.setPointSize(c->tamano);
        }
        return f;
    }
    default:
        return {};
    }
}

bool ModeloGrillaReporte::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole && role != RolTexto) {
        return false;
    }
    if (!celda(index.row(), index.column())) {
        return false;
    }
    // setTexto emits dataChanged, which Qt expects of a setData that returns true.
    setTexto(index.row(), index.column(), value.toString());
    return true;
}

QVariant ModeloGrillaReporte::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_encabezados.size()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == RolTexto ||
        role == RolTextoVisible) {
        return m_encabezados.at(section);
    }
    return {};
}

Qt::ItemFlags ModeloGrillaReporte::flags(const QModelIndex &index) const
{
    // Without ItemIsEditable the views open no editor; setData still works when called from code.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModeloGrillaReporte::reemplazar(QStringList encabezados, QList<Fila> filas)
{
    beginResetModel();
    // The size has to be read before the list is moved from in the next statement.
    m_columnas = int(encabezados.size());
    m_encabezados = std::move(encabezados);
    m_filas = std::move(filas);
    m_siguienteId = 1;
    for (const Fila &f : std::as_const(m_filas)) {
        if (!f.celdas.isEmpty()) {
            // Numbering goes on one above the highest number found, so appended rows do not repeat
            // one: "3", "7" and "x" lead to 8, as text that is not a number counts as 0.
            m_siguienteId = std::max(m_siguienteId, f.celdas.at(0).texto.toLongLong() + 1);
        }
    }
    endResetModel();
}

void ModeloGrillaReporte::limpiar()
{
    beginResetModel();
    m_filas.clear();
    m_encabezados = QStringList(m_columnas, QString());
    m_siguienteId = 1;
    endResetModel();
}

void ModeloGrillaReporte::setColumnas(int columnas)
{
    columnas = std::max(0, columnas);
    if (columnas == m_columnas) {
        return;
    }
    if (columnas > m_columnas) {
        // Both ends of the range are inclusive: going from 2 to 5 columns announces 2..4. Existing
        // rows are not widened here; celda returns null for the missing cells until celdaEditable
        // adds them.
        beginInsertColumns({}, m_columnas, columnas - 1);
        m_columnas = columnas;
        m_encabezados.resize(columnas);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, columnas, m_columnas - 1);
        m_columnas = columnas;
        m_encabezados.resize(columnas);
        // Cells beyond the new width are cut off, otherwise a later widening would bring their old
        // contents back.
        for (Fila &f : m_filas) {
            if (f.celdas.size() > columnas) {
                f.celdas.resize(columnas);
            }
        }
        endRemoveColumns();
    }
}

void ModeloGrillaReporte::setFilas(int filas)
{
    filas = std::max(0, filas);
    const int actuales = int(m_filas.size());
    if (filas > actuales) {
        beginInsertRows({}, actuales, filas - 1);
        for (int i = actuales; i < filas; ++i) {
            m_filas.append(filaVacia(m_columnas, m_siguienteId++));
        }
        endInsertRows();
    } else if (filas < actuales) {
        beginRemoveRows({}, filas, actuales - 1);
        // Rows go from the end, and m_siguienteId is not lowered, so their numbers are not handed
        // out again.
        m_filas.resize(filas);
        endRemoveRows();
    }
}

int ModeloGrillaReporte::agregarFila(const QStringList &textos)
{
    const int fila = int(m_filas.size());
    Fila f = filaVacia(m_columnas, m_siguienteId++);
    // Texts start at column 1, after the row's number. With 4 columns and 5 texts the first three
    // are used and the rest ignored; with fewer texts the remaining cells stay empty.
    for (int i = 0; i < textos.size() && i + 1 < m_columnas; ++i) {
        f.celdas[i + 1].texto = textos.at(i);
    }
    beginInsertRows({}, fila, fila);
    m_filas.append(std::move(f));
    endInsertRows();
    return fila;
}

void ModeloGrillaReporte::eliminarFila(int fila)
{
    if (fila < 0 || fila >= m_filas.size()) {
        return;
    }
    beginRemoveRows({}, fila, fila);
    m_filas.removeAt(fila);
    endRemoveRows();
}

void ModeloGrillaReporte::setEncabezado(int columna, const QString &texto)
{
    if (columna < 0 || columna >= m_columnas) {
        return;
    }
    m_encabezados[columna] = texto;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

QString ModeloGrillaReporte::texto(int fila, int columna) const
{
    const Celda *c = celda(fila, columna);
    return c ? c->texto : QString();
}

void ModeloGrillaReporte::setTexto(int fila, int columna, const QString &texto)
{
    Celda *c = celdaEditable(fila, columna);
    if (!c) {
        return;
    }
    c->texto = texto;
    avisarCambio(fila, columna, columna);
}

void ModeloGrillaReporte::avisarCambio(int fila, int columnaDesde, int columnaHasta)
{
    // No role list is given, which in Qt means every role may have changed. That is needed because
    // a new text can also alter the marker and the automatic alignment.
    emit dataChanged(index(fila, columnaDesde), index(fila, columnaHasta));
}

void ModeloGrillaReporte::setMostradas(const QList<bool> &marcas)
{
    // Marks go by row position in this model, not in the visible grid. Rows beyond the end of the
    // list keep the mark they had, and the signal goes out once, after all marks are in place.
    for (int i = 0; i < m_filas.size() && i < marcas.size(); ++i) {
        m_filas[i].mostrada = marcas.at(i);
    }
    emit marcasCambiadas();
}

void ModeloGrillaReporte::ordenar(int columna, bool ascendente)
{
    if (columna < 0 || columna >= m_columnas || m_filas.size() < 2) {
        return;
    }
    struct Clave {
        bool numero;
        double valor;
        QString texto;
    };
    // Each text is parsed once here, so the comparisons made while sorting do not parse it again.
    QList<Clave> claves;
    claves.reserve(m_filas.size());
    for (int i = 0; i < m_filas.size(); ++i) {
        const QString t = texto(i, columna);
        // A percentage sorts by its figure: "9,50%" before "60,00%".
        const auto n = TextoNumerico::aNumero(t.endsWith(u'%') ? t.chopped(1) : t);
        claves.append({n.has_value(), n.value_or(0), t});
    }
    QList<int> orden(m_filas.size());
    std::iota(orden.begin(), orden.end(), 0);
    // Numbers before texts, numbers by value, texts by the regional collation without regard to
    // case, as the database orders them.
    QCollator colacion(TextoNumerico::regional());
    colacion.setCaseSensitivity(Qt::CaseInsensitive);
    auto menor = [&claves, &colacion](int a, int b) {
        const Clave &x = claves.at(a);
        const Clave &y = claves.at(b);
        if (x.numero != y.numero) {
            return x.numero;
        }
        if (x.numero) {
            return x.valor < y.valor;
        }
        return colacion.compare(x.texto, y.texto) < 0;
    };
    if (ascendente) {
        std::stable_sort(orden.begin(), orden.end(), menor);
    } else {
        // Swapping the arguments, unlike negating the result, keeps a valid strict ordering and
        // leaves equal rows in their previous order. Texts then come before numbers.
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return menor(b, a); });
    }

    // This goes out before persistentIndexList is read and before any row moves, since listeners
    // may create persistent indexes in response.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> nuevaPosicion(m_filas.size());
    QList<Fila> ordenadas;
    ordenadas.reserve(m_filas.size());
    for (int i = 0; i < orden.size(); ++i) {
        // orden maps new position to old row and nuevaPosicion is its inverse: orden {2, 0, 1}
        // gives nuevaPosicion {1, 2, 0}, so old row 0 lands at 1.
        nuevaPosicion[orden.at(i)] = i;
        ordenadas.append(std::move(m_filas[orden.at(i)]));
    }
    m_filas = std::move(ordenadas);
    const QModelIndexList viejos = persistentIndexList();
    QModelIndexList nuevos;
    nuevos.reserve(viejos.size());
    for (const QModelIndex &i : viejos) {
        nuevos.append(index(nuevaPosicion.at(i.row()), i.column()));
    }
    // Selections and proxies hold persistent indexes; without this remapping they would point at
    // whatever row now stands in the old place.
    changePersistentIndexList(viejos, nuevos);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
