#include "Recordset.h"

#include "FuenteCeldas.h"
#include "clsConnAdmin.h"

#include <array>

struct Recordset::Data {
    bool open = false;
    bool ok = true;
    QString errorNumber;
    QString errorText;
    QStringList columns;
    QHash<QString, int> index; // lower-cased name -> column
    // Each spelling of a name already looked up -> column (or -1): the data classes read the
    // same few names row after row, and this spares lower-casing them at every read.
    QHash<QString, int> spellings;
    // The last spellings looked up, compared as they are: a long listing reads the same few
    // names at every row, and comparing a short name costs less than hashing it.
    struct Recent {
        QString spelling;
        int column = -1;
    };
    std::array<Recent, 8> recent;
    unsigned nextRecent = 0;
    // Every row's cells one after another, `columns.size()` cells a row: one block for the whole
    // result instead of one allocation per row.
    QVariantList cells;
    // Or, until the rows are changed, the result they are read from.
    std::shared_ptr<const FuenteCeldas> source;
    int count = 0;
    int pos = -1;

    [[nodiscard]] int width() const { return int(columns.size()); }
    [[nodiscard]] QVariant cell(int row, int column) const
    {
        if (row < 0 || row >= count || column < 0 || column >= width()) {
            return {};
        }
        return at(row, column);
    }
    // A cell inside the result.
    [[nodiscard]] QVariant at(int row, int column) const
    {
        return source ? source->celda(row, column) : cells.at(qsizetype(row) * width() + column);
    }
    [[nodiscard]] QVariantList row(int r) const
    {
        if (!source) {
            return cells.mid(qsizetype(r) * width(), width());
        }
        QVariantList fila;
        fila.reserve(width());
        for (int c = 0; c < width(); ++c) {
            fila.append(source->celda(r, c));
        }
        return fila;
    }
    // The rows as values of their own, before they change.
    void materialize()
    {
        if (!source) {
            return;
        }
        cells.clear();
        cells.reserve(qsizetype(count) * width());
        for (int r = 0; r < count; ++r) {
            cells.append(row(r));
        }
        source.reset();
    }
    // A row of exactly the width: missing cells are Null, extra ones are not kept.
    void append(const QVariantList &row)
    {
        materialize();
        for (int c = 0; c < width(); ++c) {
            cells.append(row.value(c));
        }
        ++count;
    }
    void replace(int r, const QVariantList &row)
    {
        materialize();
        for (int c = 0; c < width(); ++c) {
            cells[qsizetype(r) * width() + c] = row.value(c);
        }
    }
    void remove(int r)
    {
        materialize();
        cells.remove(qsizetype(r) * width(), width());
        --count;
    }

    // Writing state.
    clsConnAdmin *conn = nullptr;
    QString table;
    QStringList keyColumns;
    QString autonumberColumn;
    bool adding = false;
    QVariantList pending;
    QList<bool> changed;
    QVariantList original;
};

Recordset::Recordset() : d(std::make_shared<Data>()) {}

Recordset Recordset::fromRows(const QStringList &columns, QList<QVariantList> rows)
{
    Recordset rs;
    rs.d->open = true;
    rs.d->columns = columns;
    for (int i = 0; i < columns.size(); ++i) {
        const QString key = columns.at(i).toLower();
        if (!rs.d->index.contains(key)) {
            rs.d->index.insert(key, i);
        }
    }
    rs.d->cells.reserve(qsizetype(rows.size()) * columns.size());
    for (const QVariantList &row : rows) {
        rs.d->append(row);
    }
    rs.d->pos = rs.d->count == 0 ? -1 : 0;
    return rs;
}

Recordset Recordset::fromCells(const QStringList &columns, QVariantList cells)
{
    Recordset rs = fromRows(columns, {});
    const int width = int(columns.size());
    rs.d->count = width > 0 ? int(cells.size() / width) : 0;
    cells.resize(qsizetype(rs.d->count) * width);
    rs.d->cells = std::move(cells);
    rs.d->pos = rs.d->count == 0 ? -1 : 0;
    return rs;
}

Recordset Recordset::fromSource(const QStringList &columns, int count,
                                std::shared_ptr<const FuenteCeldas> source)
{
    Recordset rs = fromRows(columns, {});
    rs.d->count = columns.isEmpty() ? 0 : qMax(0, count);
    rs.d->source = std::move(source);
    rs.d->pos = rs.d->count == 0 ? -1 : 0;
    return rs;
}

Recordset Recordset::failed(const QString &number, const QString &text)
{
    Recordset rs;
    rs.d->open = true;
    rs.d->ok = false;
    rs.d->errorNumber = number;
    rs.d->errorText = text;
    return rs;
}

void Recordset::makeUpdatable(clsConnAdmin *conn, const QString &table,
                              const QStringList &keyColumns, const QString &autonumberColumn)
{
    d->conn = conn;
    d->table = table;
    d->keyColumns = keyColumns;
    d->autonumberColumn = autonumberColumn;
}

void Recordset::appendRow(const QVariantList &row)
{
    d->append(row);
}

bool Recordset::isOpen() const
{
    return d->open;
}
bool Recordset::ok() const
{
    return d->ok;
}
QString Recordset::errorText() const
{
    return d->errorText;
}
QString Recordset::errorNumber() const
{
    return d->errorNumber;
}
int Recordset::RecordCount() const
{
    return d->count;
}
bool Recordset::eof() const
{
    return d->count == 0 || d->pos >= d->count;
}
bool Recordset::bof() const
{
    return d->count == 0 || d->pos < 0;
}
int Recordset::position() const
{
    return d->pos;
}

void Recordset::MoveFirst()
{
    d->pos = d->count == 0 ? -1 : 0;
}

void Recordset::MoveNext()
{
    if (d->pos < d->count) {
        ++d->pos;
    }
}

void Recordset::MovePrevious()
{
    if (d->pos >= 0) {
        --d->pos;
    }
}

void Recordset::MoveLast()
{
    d->pos = d->count - 1;
}

void Recordset::Move(int absoluteRow)
{
    d->pos = qBound(-1, absoluteRow, d->count);
}

int Recordset::FieldCount() const
{
    return int(d->columns.size());
}

QString Recordset::FieldName(int index) const
{
    return d->columns.value(index);
}

int Recordset::fieldIndex(const QString &name) const
{
    for (const Data::Recent &r : d->recent) {
        if (!r.spelling.isNull() && r.spelling == name) {
            return r.column;
        }
    }
    int column;
    if (const auto it = d->spellings.constFind(name); it != d->spellings.constEnd()) {
        column = *it;
    } else {
        column = d->index.value(name.toLower(), -1);
        d->spellings.insert(name, column);
    }
    d->recent[d->nextRecent++ % d->recent.size()] = {name, column};
    return column;
}

bool Recordset::hasField(const QString &name) const
{
    return fieldIndex(name) >= 0;
}

QVariant Recordset::Fields(int index) const
{
    if (index < 0 || index >= d->columns.size()) {
        return {};
    }
    if (d->adding) {
        return d->pending.value(index);
    }
    if (d->pos < 0 || d->pos >= d->count) {
        return {};
    }
    if (!d->pending.isEmpty()) {
        return d->pending.value(index);
    }
    return d->at(d->pos, index);
}

QVariant Recordset::Fields(const QString &name) const
{
    return Fields(fieldIndex(name));
}

QVariant Recordset::value(int row, int column) const
{
    return d->cell(row, column);
}

QString Recordset::texto(const QString &name) const
{
    const QVariant v = Fields(name);
    return v.isNull() ? QString() : v.toString();
}

double Recordset::numero(const QString &name) const
{
    bool ok = false;
    const double v = Fields(name).toDouble(&ok);
    return ok ? v : 0.0;
}

qint64 Recordset::entero(const QString &name) const
{
    bool ok = false;
    const qint64 v = Fields(name).toLongLong(&ok);
    if (ok) {
        return v;
    }
    return qint64(numero(name));
}

bool Recordset::isUpdatable() const
{
    return d->conn != nullptr;
}

void Recordset::AddNew()
{
    d->adding = true;
    d->pending = QVariantList(d->columns.size());
    d->changed = QList<bool>(d->columns.size(), false);
}

bool Recordset::setField(const QString &name, const QVariant &value)
{
    const int i = fieldIndex(name);
    if (i < 0) {
        return false;
    }
    if (!d->adding && d->pending.isEmpty()) {
        if (d->pos < 0 || d->pos >= d->count) {
            return false;
        }
        d->pending = d->row(d->pos);
        d->original = d->pending;
        d->changed = QList<bool>(d->columns.size(), false);
    }
    d->pending[i] = value;
    d->changed[i] = true;
    return true;
}

void Recordset::CancelUpdate()
{
    d->adding = false;
    d->pending.clear();
    d->changed.clear();
    d->original.clear();
}

bool Recordset::Update()
{
    if (!d->conn) {
        d->errorText = QStringLiteral("El resultado no se puede modificar");
        return false;
    }
    if (d->pending.isEmpty()) {
        return true;
    }

    QStringList names;
    QVariantList values;
    for (int i = 0; i < d->columns.size(); ++i) {
        if (d->changed.value(i)) {
            names << d->columns.at(i);
            values << d->pending.at(i);
        }
    }

    if (d->adding) {
        QVariant key;
        const bool ok =
            d->conn->insertRow(d->table, names, values, d->autonumberColumn, &key, &d->errorText);
        if (!ok) {
            return false;
        }
        if (!d->autonumberColumn.isEmpty() && key.isValid()) {
            const int k = fieldIndex(d->autonumberColumn);
            if (k >= 0) {
                d->pending[k] = key;
            }
        }
        d->append(d->pending);
        d->pos = d->count - 1;
    } else {
        QStringList whereNames;
        QVariantList whereValues;
        const QStringList keys = d->keyColumns.isEmpty() ? d->columns : d->keyColumns;
        for (const QString &k : keys) {
            whereNames << k;
            whereValues << d->original.value(fieldIndex(k));
        }
        if (!names.isEmpty() &&
            !d->conn->updateRow(d->table, names, values, whereNames, whereValues, &d->errorText)) {
            return false;
        }
        d->replace(d->pos, d->pending);
    }
    CancelUpdate();
    return true;
}

bool Recordset::Delete()
{
    if (!d->conn || d->pos < 0 || d->pos >= d->count) {
        return false;
    }
    const QVariantList row = d->row(d->pos);
    QStringList whereNames;
    QVariantList whereValues;
    const QStringList keys = d->keyColumns.isEmpty() ? d->columns : d->keyColumns;
    for (const QString &k : keys) {
        whereNames << k;
        whereValues << row.value(fieldIndex(k));
    }
    if (!d->conn->deleteRow(d->table, whereNames, whereValues, &d->errorText)) {
        return false;
    }
    d->remove(d->pos);
    return true;
}

void Recordset::Close()
{
    d->open = false;
    d->cells.clear();
    d->source.reset();
    d->count = 0;
    d->pos = -1;
    CancelUpdate();
}
