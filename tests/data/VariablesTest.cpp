/*
 * Checks two helpers of Variables: the minute of the working day, read from a clock fixed for each
 * case, and a pause measured in passes of the Qt event loop, which an object that keeps posting
 * events to itself counts.
 */
#include "data/Variables.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

TEST(MinutoActualJornada, EsElMinutoDeJornadaDelReloj)
{
    // The working day starts at 5:00, and earlier hours continue the day before by adding 1440:
    // 4:59 is 299 + 1440 = 1739. Seconds are dropped.
    const std::pair<QTime, qint16> casos[] = {{QTime(5, 0, 0), 300},
                                              {QTime(4, 59, 59), 1739},
                                              {QTime(0, 0, 0), 1440},
                                              {QTime(23, 59, 59), 1439},
                                              {QTime(12, 30, 45), 750}};
    for (const auto &[hora, esperado] : casos) {
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), hora));
        EXPECT_EQ(Variables::MinutoActualJornada(), esperado) << hora.toString().toStdString();
    }
}

// Counts the passes of the event loop: each delivery posts the next event, which the loop
// delivers on its following pass.
class ContadorDePasadas : public QObject {
public:
    int pasadas = 0;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        ++pasadas;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
};

TEST(Pausa, ProcesaLosEventosUnaVezPorCadaValorEnteroDelContador)
{
    // The counter runs from 0 up to the value, both included: 2 gives passes for 0, 1 and 2, and
    // 2.5 gives the same three. Below zero there is none.
    const std::pair<double, int> casos[] = {{0, 1}, {2, 3}, {2.5, 3}, {-1, 0}, {-0.5, 0}};
    for (const auto &[veces, esperado] : casos) {
        ContadorDePasadas contador;
        QCoreApplication::postEvent(&contador, new QEvent(QEvent::User));

        Variables::Pausa(veces);

        EXPECT_EQ(contador.pasadas, esperado) << veces;
        QCoreApplication::removePostedEvents(&contador);
    }
}

} // namespace
