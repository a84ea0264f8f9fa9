#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A workbook opened by LibreOffice headless (the Debian package libreoffice-calc-nogui) and
// saved as CSV of its first sheet: its lines, the cells separated by commas, each as shown
// (formatted by its number format) or, when comoSeMuestran is false, its value (numbers in the
// plain point notation). Nothing when LibreOffice is not installed; a line "(error ...)" when it
// failed.
inline std::optional<QStringList> csvDeLibreOffice(const QString &libro, bool comoSeMuestran = true)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty()) {
        return std::nullopt;
    }
    const QFileInfo info(libro);
    QTemporaryDir perfil;
    QProcess lo;
    lo.setWorkingDirectory(info.absolutePath());
    lo.start(soffice,
             {"-env:UserInstallation=file://" + perfil.path(), "--headless", "--convert-to",
              // Comma, double quotes, UTF-8.
              // The ninth token: save the cells as shown.
              QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,") +
                  (comoSeMuestran ? QStringLiteral("true") : QStringLiteral("false")),
              "--outdir", info.absolutePath(), libro});
    if (!lo.waitForFinished(120000) || lo.exitCode() != 0) {
        return QStringList{QStringLiteral("(error ") +
                           QString::fromUtf8(lo.readAllStandardError()) + QLatin1Char(')')};
    }
    QFile csv(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
              QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly)) {
        return QStringList{QStringLiteral("(error no CSV: ") +
                           QString::fromUtf8(lo.readAllStandardOutput()) + QLatin1Char(')')};
    }
    QStringList lineas = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    for (QString &l : lineas) {
        l = l.trimmed();
    }
    return lineas;
}
