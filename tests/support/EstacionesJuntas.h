#pragma once

#include <QList>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// Other stations a test starts as programs of their own on its database: each prints "LISTO"
// once it is ready and starts its work when a line arrives on its input, so that they all work
// at the same time.
namespace EstacionesJuntas {

// Waits until every station is ready, lets them all start at once and waits for them to end
// well; what each one printed after "LISTO", in the order given (the test has failed when a
// station did not get ready, failed or did not end).
inline QStringList correr(const QList<QProcess *> &estaciones)
{
    for (QProcess *p : estaciones) {
        while (!p->canReadLine()) {
            if (!p->waitForReadyRead(30000)) {
                ADD_FAILURE() << p->readAllStandardError().toStdString();
                return {};
            }
        }
        EXPECT_EQ(p->readLine().trimmed(), "LISTO");
    }
    // QProcess only hands written bytes to the pipe in its event loop or a wait of its own:
    // without the wait each station would get its line only while the test waited for it to
    // end, one station after the other.
    for (QProcess *p : estaciones) {
        p->write("\n");
        EXPECT_TRUE(p->waitForBytesWritten(30000));
    }
    QStringList salidas;
    for (QProcess *p : estaciones) {
        EXPECT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        salidas << QString::fromUtf8(p->readAllStandardOutput());
    }
    return salidas;
}

} // namespace EstacionesJuntas
