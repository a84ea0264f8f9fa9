#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class clsConnAdmin;
class FuenteCeldas;

// The client-side result of a query: every row fetched at once, moved through in both directions,
// fields found by name without regard to case. Copies share one result, as object references do,
// so a recordset handed to a helper is the same recordset the caller keeps moving through.
//
// A recordset from QueryUpdate is also writable: AddNew or a changed current row is written back
// by Update with bound values; rows are identified by the table's key, or by all their original
// values when the table has none.
class Recordset {
public:
    Recordset();

    [[nodiscard]] bool isOpen() const;
    // False when the query that should have filled it failed; errorText() says why.
    [[nodiscard]] bool ok() const;
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] QString errorNumber() const;

    [[nodiscard]] int RecordCount() const;
    [[nodiscard]] bool eof() const;
    [[nodiscard]] bool bof() const;
    // 0-based position of the current row, -1 before the first, RecordCount() after the last.
    [[nodiscard]] int position() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void Move(int absoluteRow);

    [[nodiscard]] int FieldCount() const;
    [[nodiscard]] QString FieldName(int index) const;
    [[nodiscard]] int fieldIndex(const QString &name) const;
    [[nodiscard]] bool hasField(const QString &name) const;
    // Value of a field of the current row; a null QVariant when there is no current row.
    [[nodiscard]] QVariant Fields(const QString &name) const;
    [[nodiscard]] QVariant Fields(int index) const;
    [[nodiscard]] QVariant value(int row, int column) const;
    // Conveniences for the common readings: Null reads as the empty text / 0.
    [[nodiscard]] QString texto(const QString &name) const;
    [[nodiscard]] double numero(const QString &name) const;
    [[nodiscard]] qint64 entero(const QString &name) const;

    // Writing (recordsets from QueryUpdate only).
    [[nodiscard]] bool isUpdatable() const;
    void AddNew();
    bool setField(const QString &name, const QVariant &value);
    // Writes the new or changed current row; false (and errorText()) when the statement failed.
    bool Update();
    void CancelUpdate();
    // Deletes the current row from the table and from the recordset.
    bool Delete();

    void Close();

    // Building (used by the connection).
    static Recordset fromRows(const QStringList &columns, QList<QVariantList> rows);
    // The rows' cells one after another, columns.size() a row.
    static Recordset fromCells(const QStringList &columns, QVariantList cells);
    // `count` rows read from `source` as they are asked for; the first change to the rows turns
    // them all into values.
    static Recordset fromSource(const QStringList &columns, int count,
                                std::shared_ptr<const FuenteCeldas> source);
    static Recordset failed(const QString &number, const QString &text);
    void makeUpdatable(clsConnAdmin *conn, const QString &table, const QStringList &keyColumns,
                       const QString &autonumberColumn);
    void appendRow(const QVariantList &row);

private:
    struct Data;
    std::shared_ptr<Data> d;
};
