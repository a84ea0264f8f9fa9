#include "Recordset.h"

#include "clsConnAdmin.h"

struct Recordset::Data {
    bool open = false;
    bool ok = true;
    QString errorNumber;
    QString errorText;
    QStringList columns;
    QHash<QString, int> index; // lower-cased name -> column
    QList<QVariantList> rows;
    int pos = -1;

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
        if (!rs.d->index.contains(key))
            rs.d->index.insert(key, i);
    }
    rs.d->rows = std::move(rows);
    rs.d->pos = rs.d->rows.isEmpty() ? -1 : 0;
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

void Recordset::appendRow(const QVariantList &row) { d->rows.append(row); }

bool Recordset::isOpen() const { return d->open; }
bool Recordset::ok() const { return d->ok; }
QString Recordset::errorText() const { return d->errorText; }
QString Recordset::errorNumber() const { return d->errorNumber; }
int Recordset::RecordCount() const { return int(d->rows.size()); }
bool Recordset::eof() const { return d->rows.isEmpty() || d->pos >= d->rows.size(); }
bool Recordset::bof() const { return d->rows.isEmpty() || d->pos < 0; }
int Recordset::position() const { return d->pos; }

void Recordset::MoveFirst() { d->pos = d->rows.isEmpty() ? -1 : 0; }

void Recordset::MoveNext()
{
    if (d->pos < d->rows.size())
        ++d->pos;
}

void Recordset::MovePrevious()
{
    if (d->pos >= 0)
        --d->pos;
}

void Recordset::MoveLast() { d->pos = int(d->rows.size()) - 1; }

void Recordset::Move(int absoluteRow)
{
    d->pos = qBound(-1, absoluteRow, int(d->rows.size()));
}

int Recordset::FieldCount() const { return int(d->columns.size()); }

QString Recordset::FieldName(int index) const { return d->columns.value(index); }

int Recordset::fieldIndex(const QString &name) const
{
    return d->index.value(name.toLower(), -1);
}

bool Recordset::hasField(const QString &name) const { return fieldIndex(name) >= 0; }

QVariant Recordset::Fields(int index) const
{
    if (index < 0 || index >= d->columns.size())
        return {};
    if (d->adding)
        return d->pending.value(index);
    if (d->pos < 0 || d->pos >= d->rows.size())
        return {};
    if (!d->pending.isEmpty())
        return d->pending.value(index);
    return d->rows.at(d->pos).value(index);
}

QVariant Recordset::Fields(const QString &name) const { return Fields(fieldIndex(name)); }

QVariant Recordset::value(int row, int column) const
{
    if (row < 0 || row >= d->rows.size())
        return {};
    return d->rows.at(row).value(column);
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
    if (ok)
        return v;
    return qint64(numero(name));
}

bool Recordset::isUpdatable() const { return d->conn != nullptr; }

void Recordset::AddNew()
{
    d->adding = true;
    d->pending = QVariantList(d->columns.size());
    d->changed = QList<bool>(d->columns.size(), false);
}

bool Recordset::setField(const QString &name, const QVariant &value)
{
    const int i = fieldIndex(name);
    if (i < 0)
        return false;
    if (!d->adding && d->pending.isEmpty()) {
        if (d->pos < 0 || d->pos >= d->rows.size())
            return false;
        d->pending = d->rows.at(d->pos);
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
    if (d->pending.isEmpty())
        return true;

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
        const bool ok = d->conn->insertRow(d->table, names, values, d->autonumberColumn, &key,
                                           &d->errorText);
        if (!ok)
            return false;
        if (!d->autonumberColumn.isEmpty() && key.isValid()) {
            const int k = fieldIndex(d->autonumberColumn);
            if (k >= 0)
                d->pending[k] = key;
        }
        d->rows.append(d->pending);
        d->pos = int(d->rows.size()) - 1;
    } else {
        QStringList whereNames;
        QVariantList whereValues;
        const QStringList keys = d->keyColumns.isEmpty() ? d->columns : d->keyColumns;
        for (const QString &k : keys) {
            whereNames << k;
            whereValues << d->original.value(fieldIndex(k));
        }
        if (!names.isEmpty()
            && !d->conn->updateRow(d->table, names, values, whereNames, whereValues,
                                   &d->errorText))
            return false;
        d->rows[d->pos] = d->pending;
    }
    CancelUpdate();
    return true;
}

bool Recordset::Delete()
{
    if (!d->conn || d->pos < 0 || d->pos >= d->rows.size())
        return false;
    const QVariantList row = d->rows.at(d->pos);
    QStringList whereNames;
    QVariantList whereValues;
    const QStringList keys = d->keyColumns.isEmpty() ? d->columns : d->keyColumns;
    for (const QString &k : keys) {
        whereNames << k;
        whereValues << row.value(fieldIndex(k));
    }
    if (!d->conn->deleteRow(d->table, whereNames, whereValues, &d->errorText))
        return false;
    d->rows.removeAt(d->pos);
    return true;
}

void Recordset::Close()
{
    d->open = false;
    d->rows.clear();
    d->pos = -1;
    CancelUpdate();
}
