/*
 * Checks that the notice deletes itself, both when its timer runs out and when its button is
 * pressed.
 */
#include "screens/spare/dlgCaption.h"

#include "support/TextoLegible.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <gmock/gmock.h>

namespace {

// Deferred deletions normally wait for the event loop; sending them here carries them out at once,
// and the QPointer turns null if the notice is gone.
bool cerrado(const QPointer<dlgCaption> &aviso)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return aviso.isNull();
}

TEST(dlgCaptionTest, TheNoticeClosesItselfOneAndAHalfSecondsAfterItIsShown)
{
    QPointer<dlgCaption> aviso = new dlgCaption;
    aviso->setTexto(QStringLiteral("Guardado"));
    aviso->show();
    auto *trmClose = aviso->findChild<QTimer *>(QStringLiteral("trmClose"));
    ASSERT_NE(trmClose, nullptr);
    EXPECT_TRUE(trmClose->isActive());
    EXPECT_EQ(trmClose->interval(), 1500);
    EXPECT_EQ(aviso->findChild<QLabel *>(QStringLiteral("lblText"))->text(),
              QStringLiteral("Guardado"));

    // Delivers the timeout by hand and spares the wait. QTimer reacts only to its own id, so the
    // timer must be active.
    QTimerEvent vencido(trmClose->timerId());
    QCoreApplication::sendEvent(trmClose, &vencido);

    EXPECT_TRUE(cerrado(aviso));
}

TEST(dlgCaptionTest, TheButtonClosesItAtOnce)
{
    QPointer<dlgCaption> aviso = new dlgCaption;
    aviso->show();

    aviso->findChild<QPushButton *>(QStringLiteral("cmdCerrar"))->click();

    EXPECT_TRUE(cerrado(aviso));
}

} // namespace
