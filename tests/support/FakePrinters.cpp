/*
 * Keeps one log per printer name, shared between the devices that open hands out and the questions
 * a test asks, so a log outlives its device. Failures are set on that same log. Positions count
 * from the first document ever recorded: a log's forgotten count plus the index in the list it
 * still keeps.
 */
#include "support/FakePrinters.h"

#include <algorithm>

FakePrinters::FakePrinters(QString folder, QStringList names, QString defaultName)
    : m_folder(std::move(folder)), m_names(std::move(names)), m_default(std::move(defaultName))
{
}

// The log is made on first use, so a printer can be set offline or asked for its documents before
// anything opens it. This is why m_logs is mutable.
std::shared_ptr<RecordingPrinter::Log> FakePrinters::log(const QString &name) const
{
    std::shared_ptr<RecordingPrinter::Log> &entry = m_logs[name];
    if (!entry) {
        entry = std::make_shared<RecordingPrinter::Log>();
    }
    return entry;
}

// A name that is not installed gives null, but its log stays in m_logs: a printer removed and
// installed again goes on with the same documents and settings.
std::unique_ptr<platform::PrinterDevice> FakePrinters::open(const QString &name) const
{
    if (!m_names.contains(name)) {
        return nullptr;
    }
    return std::make_unique<RecordingPrinter>(name, log(name));
}

QStringList FakePrinters::documents(const QString &name) const
{
    return documentsSince(name, 0);
}

qsizetype FakePrinters::documentCount(const QString &name) const
{
    const auto l = log(name);
    return l->forgotten + l->documents.size();
}

QStringList FakePrinters::documentsSince(const QString &name, qsizetype first) const
{
    const auto l = log(name);
    const QList<platform::PrintLines> &documents = l->documents;
    QStringList texts;
    // Turns a position into an index: with 5 forgotten, first = 7 starts at index 2, while first =
    // 3 would give -2 and is raised to 0, the oldest document kept.
    for (qsizetype d = std::max<qsizetype>(0, first - l->forgotten); d < documents.size(); ++d) {
        QString text;
        for (const platform::PrintLine &line : documents.at(d)) {
            text += line.text + QLatin1Char('\n');
        }
        texts << text;
    }
    return texts;
}

void FakePrinters::forgetBefore(const QString &name, qsizetype position)
{
    const auto l = log(name);
    // With 5 forgotten, position 8 drops 3 documents. A position already forgotten gives zero or
    // less and changes nothing; one past the end drops only what is there.
    const qsizetype n = std::min(position - l->forgotten, l->documents.size());
    if (n > 0) {
        // A copy of the rest, so that the dropped documents' room is given back as well.
        l->documents = l->documents.mid(n);
        // Must grow by exactly what was dropped, or documentCount and the places readers keep
        // would shift.
        l->forgotten += n;
    }
}

QList<platform::PrintLines> FakePrinters::printed(const QString &name) const
{
    return log(name)->documents;
}

int FakePrinters::probes(const QString &name) const
{
    return log(name)->probes;
}

platform::PrinterProfile FakePrinters::profile(const QString &name) const
{
    return log(name)->profile;
}

void FakePrinters::setOffline(const QString &name, bool offline)
{
    log(name)->offline = offline;
}

void FakePrinters::setRefusing(const QString &name, bool refusing)
{
    log(name)->refusing = refusing;
}

void FakePrinters::setOfflineFor(const QString &name, int probes)
{
    log(name)->probesToFail = probes;
}

void FakePrinters::setRefusingFor(const QString &name, int jobs)
{
    log(name)->jobsToRefuse = jobs;
}

void FakePrinters::setInstalled(const QString &name, bool installed)
{
    if (installed && !m_names.contains(name)) {
        m_names.append(name);
    }
    if (!installed) {
        m_names.removeAll(name);
    }
}

void FakePrinters::registrar(const QString &name, const QString &document)
{
    platform::PrintLines lines;
    QStringList texts = document.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty piece; keeping that piece would add a blank line
    // to what documents returns.
    if (!texts.isEmpty() && texts.last().isEmpty()) {
        texts.removeLast();
    }
    for (const QString &text : texts) {
        lines << platform::PrintLine{text, {}};
    }
    log(name)->documents << lines;
}
