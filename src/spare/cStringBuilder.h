#pragma once

#include <QString>

// A text buffer that grows in large fixed steps, so that a long text built piece by piece is
// copied once per step rather than once per piece. It keeps its own Length and Capacity, in
// characters: Capacity is 0 or a whole number of growth steps (ChunkSize, 8192 at first), and
// the buffer never shrinks on its own (HeapMinimize gives spare room back).
//
// Faults are answers, never exceptions: an Insert or Remove out of range, or a growth step that
// is not positive, is refused with false and changes nothing.
class cStringBuilder {
public:
    static constexpr int kChunkSize = 8192;

    [[nodiscard]] int Length() const { return m_length; }
    [[nodiscard]] int Capacity() const { return m_capacity; }
    [[nodiscard]] int ChunkSize() const { return m_chunkSize; }
    // Refused (false) when the step is 0 or less: such a step could never grow the buffer.
    bool setChunkSize(int iChunkSize);

    [[nodiscard]] QString toString() const { return m_buffer; }
    // Replaces the content; an empty text releases the buffer.
    void setTheString(const QString &sThis);
    // Releases the buffer: no content, Length and Capacity 0.
    void Clear();
    void Append(const QString &sThis);
    void AppendByVal(QString sThis) { Append(sThis); }
    void Append(QChar c);
    // The text, then CR LF.
    void AppendNL(const QString &sThis);
    // Puts the text before the character at index iIndex (from 0; Length appends). False when
    // the index is outside 0 to Length.
    bool Insert(int iIndex, const QString &sThis);
    bool InsertByVal(int iIndex, QString sThis) { return Insert(iIndex, sThis); }
    // Deletes lLen characters from iIndex (from 0). False when either is negative or the part
    // goes past the content.
    bool Remove(int iIndex, int lLen);
    // The place (from 1) of the first whole match in the content from lStartIndex (from 1; 0 or
    // less starts at the first character), 0 when there is none. compare 1 ignores letter case.
    [[nodiscard]] int Find(const QString &sToFind, int lStartIndex = 0, int compare = 0) const;
    // Gives back spare room beyond one growth step.
    void HeapMinimize();

private:
    // Grows Capacity by whole steps until it holds `necesario` characters.
    void crecer(qint64 necesario);

    // The content: exactly Length characters. The spare room is memory reserved behind it.
    QString m_buffer;
    int m_length = 0;
    int m_capacity = 0;
    int m_chunkSize = kChunkSize;
};
