/*
 * Turns what one step left behind into a verdict: done, refused or failed. The step runs inside
 * interceptar, which fills the array of caught checks; de then reads that array beside what the
 * presenter recorded and logs the boxes and notices. Whether the step was refused is settled
 * before the findings are gathered, because a refusal excuses some of them.
 */
#include "Informe.h"

#include "Bitacora.h"

#include "support/ScriptedPresenter.h"

bool Informe::interceptar(const std::function<bool()> &accion, testing::TestPartResultArray &cajas)
{
    // Catches only while it lives and only on this thread, so it must still exist when accion
    // runs.
    testing::ScopedFakeTestPartResultReporter captura(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &cajas);
    return accion();
}

Informe Informe::de(bool ok, const testing::TestPartResultArray &cajas, ScriptedPresenter &dialogos,
                    Bitacora &bitacora, bool variasEstaciones)
{
    Informe r;
    QStringList mostradas;
    QStringList mensajes;
    for (const ScriptedPresenter::Shown &s : dialogos.shown()) {
        mostradas << ScriptedPresenter::nombreDeCaja(s.kind) + QStringLiteral(": ") + s.text;
        bitacora.anotar(
            QStringLiteral("    [%1] %2").arg(ScriptedPresenter::nombreDeCaja(s.kind), s.text));
        // A question tells no reason: a failed step that showed nothing else stays a failure, even
        // with several stations.
        if (s.kind != MessagePresenter::Kind::Question) {
            mensajes << s.text;
        }
    }
    for (const QString &aviso : dialogos.notices()) {
        bitacora.anotar(QStringLiteral("    [aviso] ") + aviso);
        mensajes << aviso;
    }
    // Refused and told: the boxes that told it are what the screen shows then, not boxes the
    // script missed.
    r.rechazada = variasEstaciones && !ok && !mensajes.isEmpty();
    r.avisos = mensajes;
    if (!ok && !r.rechazada) {
        r.fallas << QStringLiteral("no hizo lo esperado") +
                        (mostradas.isEmpty()
                             ? QString()
                             : QStringLiteral(": ") + mostradas.join(QStringLiteral(" | ")));
    }
    for (int i = 0; i < cajas.size(); ++i) {
        const QString texto = QString::fromUtf8(cajas.GetTestPartResult(i).message());
        bool dicha = false;
        for (const QString &m : mensajes) {
            dicha = dicha || texto.contains(m);
        }
        // A refusal excuses only the caught checks whose message contains a text that was shown;
        // any other is still a finding.
        if (!(r.rechazada && dicha)) {
            r.fallas << QStringLiteral("caja inesperada: ") + texto;
        }
    }
    // A refusal comes before the questions the script would have answered.
    if (dialogos.pending() > 0 && !r.rechazada) {
        r.fallas << QStringLiteral("%1 cajas esperadas no aparecieron").arg(dialogos.pending());
    }
    r.falla = !r.fallas.isEmpty() || (!ok && !r.rechazada);
    // Comes last, since the shown boxes, the notices and the pending answers are all read above.
    dialogos.clear();
    return r;
}
