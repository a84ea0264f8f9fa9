/*
 * Collects text in one QString whose capacity is counted here in growth steps. The methods that
 * add text call crecer before they touch the buffer and then update m_length, which must stay
 * equal to the buffer's size because range checks and growth rely on it.
 */
#include "cStringBuilder.h"

bool cStringBuilder::setChunkSize(int iChunkSize)
{
    if (iChunkSize <= 0) {
        return false;
    }
    m_chunkSize = iChunkSize;
    return true;
}

void cStringBuilder::crecer(qint64 necesario)
{
    if (necesario <= m_capacity) {
        return;
    }
    // Rounds the shortfall up to whole steps: from 0, a need of 20000 with steps of 8192 takes 3
    // and gives 24576.
    const qint64 pasos = (necesario - m_capacity + m_chunkSize - 1) / m_chunkSize;
    m_capacity = int(m_capacity + pasos * m_chunkSize);
    m_buffer.reserve(m_capacity);
}

void cStringBuilder::setTheString(const QString &sThis)
{
    if (sThis.isEmpty()) {
        Clear();
        return;
    }
    crecer(sThis.size());
    // Empties the content but keeps the memory just reserved.
    m_buffer.resize(0);
    m_buffer.append(sThis);
    m_length = int(sThis.size());
}

void cStringBuilder::Clear()
{
    m_buffer = QString();
    m_length = 0;
    m_capacity = 0;
}

void cStringBuilder::Append(const QString &sThis)
{
    if (sThis.isEmpty()) {
        return;
    }
    crecer(qint64(m_length) + sThis.size());
    m_buffer.append(sThis);
    m_length += int(sThis.size());
}

void cStringBuilder::Append(QChar c)
{
    crecer(qint64(m_length) + 1);
    m_buffer.append(c);
    ++m_length;
}

void cStringBuilder::AppendNL(const QString &sThis)
{
    Append(sThis);
    Append(QStringLiteral("\r\n"));
}

bool cStringBuilder::Insert(int iIndex, const QString &sThis)
{
    if (iIndex < 0 || iIndex > m_length) {
        return false;
    }
    crecer(qint64(m_length) + sThis.size());
    m_buffer.insert(iIndex, sThis);
    m_length += int(sThis.size());
    return true;
}

bool cStringBuilder::Remove(int iIndex, int lLen)
{
    // The sum is made in 64 bits, so a very large lLen cannot wrap around and pass the test.
    if (iIndex < 0 || lLen < 0 || qint64(iIndex) + lLen > m_length) {
        return false;
    }
    m_buffer.remove(iIndex, lLen);
    m_length -= lLen;
    return true;
}

int cStringBuilder::Find(const QString &sToFind, int lStartIndex, int compare) const
{
    // Places count from 1 outside and from 0 in QString: searching "abcabc" for "abc" from 2
    // starts at index 1, matches at 3 and returns 4.
    const qsizetype desde = lStartIndex > 0 ? lStartIndex - 1 : 0;
    const qsizetype en =
        m_buffer.indexOf(sToFind, desde, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return en < 0 ? 0 : int(en + 1);
}

void cStringBuilder::HeapMinimize()
{
    while (m_capacity - m_length > m_chunkSize) {
        m_capacity -= m_chunkSize;
    }
    QString recortado;
    recortado.reserve(m_capacity);
    recortado.append(m_buffer);
    m_buffer = recortado;
}
