#include "UtilidadesPantalla.h"

#include "platform/Printers.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Utilidades {

namespace {

// A plain container between the form and a text box: Qt's own widgets, but not those that own
// an edit field of their own.
bool esContenedorSimple(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return false;
    return QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1Char('Q'));
}

bool esCajaSimple(QWidget *w, QWidget *form)
{
    const char *clase = w->metaObject()->className();
    if (qstrcmp(clase, "QLineEdit") != 0 && qstrcmp(clase, "QTextEdit") != 0 &&
        qstrcmp(clase, "QPlainTextEdit") != 0)
        return false;
    for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (!esContenedorSimple(p))
            return false;
    return true;
}

} // namespace

void LimpiarTextos(QWidget *form)
{
    if (!form)
        return;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!esCajaSimple(w, form))
            continue;
        if (auto *le = qobject_cast<QLineEdit *>(w))
            le->clear();
        else if (auto *te = qobject_cast<QTextEdit *>(w))
            te->clear();
        else if (auto *pe = qobject_cast<QPlainTextEdit *>(w))
            pe->clear();
    }
}

QStringList ListaMeses()
{
    return {QStringLiteral("Enero"),
            QStringLiteral("Febrero"),
            QStringLiteral("Marzo"),
            QStringLiteral("Abril"),
            QStringLiteral("Mayo"),
            QStringLiteral("Junio"),
            QStringLiteral("Julio"),
            QStringLiteral("Agosto"),
            QStringLiteral("Septiembre"),
            QStringLiteral("Octubre"),
            QStringLiteral("Noviembre"),
            QStringLiteral("Diciembre"),
            QString()};
}

void LlenarComboMeses(QComboBox *combo, const QDate &fechaTrabajo)
{
    if (!combo)
        return;
    const QStringList meses = ListaMeses();
    for (int i = 0; i < 12; ++i)
        combo->addItem(meses.at(i));
    if (fechaTrabajo.isValid())
        combo->setCurrentIndex(fechaTrabajo.month() - 1);
}

void LlenarComboImpresoras(QComboBox *combo)
{
    if (!combo)
        return;
    combo->addItem(QStringLiteral("Ninguna"));
    combo->addItems(platform::Printers::current().installed());
    const QString aviso = QStringLiteral("Seleccione Una Impresora");
    if (combo->isEditable()) {
        combo->setEditText(aviso);
    } else {
        // A closed list shows the invitation until a printer is chosen.
        combo->setPlaceholderText(aviso);
        combo->setCurrentIndex(-1);
    }
}

void AjustarImagen(QLabel *caja)
{
    if (!caja)
        return;
    const QPixmap imagen = caja->pixmap();
    const QSize interior = caja->contentsRect().size();
    if (imagen.isNull() || interior.isEmpty())
        return;
    caja->setPixmap(imagen.scaled(interior, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace Utilidades
