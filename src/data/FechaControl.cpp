/*
 * Reads the working date from the control row and keeps the configuration's copy of it current.
 * leer takes a snapshot that tells a failed statement, an absent row and a present row apart;
 * motivo words that snapshot for the operator, and refrescar copies its text into memory.
 * paraVender goes to the database only when the text in memory is no date.
 */
#include "FechaControl.h"

#include "CargaConfiguracion.h"
#include "Configuracion.h"
#include "Recordset.h"
#include "clsConnAdmin.h"

FechaControl FechaControl::leer()
{
    FechaControl f;
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"));
    if (!rs.ok()) {
        f.m_error = rs.errorText();
        return f;
    }
    f.m_leida = true;
    f.m_fila = !rs.eof();
    if (f.m_fila) {
        f.m_texto = rs.texto(QStringLiteral("Fecha"));
        f.m_fecha = CargaConfiguracion::fechaDeTexto(f.m_texto);
    }
    return f;
}

QString FechaControl::motivo() const
{
    // Tested first because a failed read also leaves m_fila false and would otherwise be reported
    // as a missing row.
    if (!m_leida) {
        return QStringLiteral("No se pudo leer la fecha de trabajo del registro de control: %1")
            .arg(m_error);
    }
    if (!m_fila) {
        return QStringLiteral("El diario del día no tiene su registro de control, que lleva la "
                              "fecha de trabajo");
    }
    if (m_fecha.isValid()) {
        return {};
    }
    const QString valor = m_texto.trimmed().isEmpty() ? QStringLiteral("vacía")
                                                      : QStringLiteral("\"%1\"").arg(m_texto);
    return QStringLiteral("La fecha de trabajo del registro de control (%1) no es una fecha")
        .arg(valor);
}

QString FechaControl::refrescar(Configuracion &destino)
{
    const FechaControl f = leer();
    if (f.hayFila()) {
        CargaConfiguracion::ponerFechaTrabajo(destino, f.texto());
    }
    // Judges the text in memory, not the snapshot: after a failed read or without a row, an
    // earlier valid date still gives an empty result.
    if (CargaConfiguracion::fechaDeTexto(destino.FechaTrabajoTexto).isValid()) {
        return {};
    }
    return f.motivo() +
           QStringLiteral(": no se registran ventas hasta que se corrija en la base de "
                          "datos.");
}

bool FechaControl::paraVender(QString *motivo)
{
    // What a sale writes is the text: a date in it is a date to sell with.
    if (CargaConfiguracion::fechaDeTexto(cfg().FechaTrabajoTexto).isValid()) {
        return true;
    }
    const QString por = refrescar(cfg());
    if (por.isEmpty()) {
        return true;
    }
    *motivo = por;
    return false;
}
