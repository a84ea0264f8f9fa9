/*
 * Keeps a copy of the text in memory and mirrors it to the system clipboard when a GUI application
 * exists. Reading prefers the system clipboard, so text copied by other programs is seen there;
 * the memory copy answers only without a GUI.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {
QString &memoryClipboard()
{
    static QString text;
    return text;
}

QClipboard *systemClipboard()
{
    // The cast also yields null when no application object has been created yet.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return QGuiApplication::clipboard();
    }
    return nullptr;
}
} // namespace

void Clipboard::setText(const QString &text)
{
    memoryClipboard() = text;
    if (QClipboard *cb = systemClipboard()) {
        cb->setText(text);
    }
}

QString Clipboard::text()
{
    if (QClipboard *cb = systemClipboard()) {
        return cb->text();
    }
    return memoryClipboard();
}

void Clipboard::clear()
{
    memoryClipboard().clear();
    if (QClipboard *cb = systemClipboard()) {
        cb->clear();
    }
}

} // namespace platform
