/*
 * Carries the means of payment between the settings table and an editable list. cargar pairs each
 * stored record with its discount as text, revisar checks those texts, and escribir turns them
 * back into numbers and stores the records. revisar has to pass before escribir, which would store
 * 0 for a text that is not a number. The row with code 0 is exempt from the check and skipped when
 * writing.
 */
#include "MediosPagoConfiguracion.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "login/Dao_Pw.h"

#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/TablaXX0100.h"

QList<MedioPagoEditado> MediosPagoConfiguracion::cargar(const TablaXX0100 &tabla)
{
    QList<MedioPagoEditado> r;
    for (const MedioPago &m : tabla.getMediosPago(false)) {
        // The store answers one empty record when there is no means.
        if (m.Nombre.isEmpty()) {
            continue;
        }
        r.append({m, ConfiguracionDescuentos::mostrarNumero(m.Vr2), false});
    }
    return r;
}

QStringList MediosPagoConfiguracion::titulares()
{
    QStringList r{kCliente};
    // The users' placeholder row has an empty labour, which sorts first: it is no holder and
    // must not hide the others.
    for (const QString &labor : Dao_Pw().getLabores()) {
        if (!labor.isEmpty()) {
            r << labor;
        }
    }
    return r;
}

bool MediosPagoConfiguracion::esPermanente(const MedioPago &medio)
{
    // A code that does not read as a number gives no value, so its row is treated as an ordinary
    // means and not as cash.
    const auto codigo = FormatoFijo::leerNumero(medio.Vr);
    return codigo && *codigo == 0;
}

QString MediosPagoConfiguracion::estado(const MedioPago &medio)
{
    if (esPermanente(medio)) {
        return kPermanente;
    }
    return medio.visible ? kActivo : kInactivo;
}

QString MediosPagoConfiguracion::formaUsuarios(const QStringList &elegidos)
{
    QString r;
    for (const QString &e : elegidos) {
        r = e + QStringLiteral(", ") + r;
    }
    return r;
}

QStringList MediosPagoConfiguracion::usuarios(const QString &guardado)
{
    // The trailing ", " leaves an empty last piece, which is dropped. Names come back latest
    // choice first: "MESERO, CLIENTE, " gives MESERO, then CLIENTE.
    return guardado.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

bool MediosPagoConfiguracion::descuentoValido(const QString &texto)
{
    const auto v = ConfiguracionDescuentos::numero(texto);
    // 0 and 99.5 pass; 100, -1 and a text without a number do not.
    return v && *v >= 0 && *v < 100;
}

std::optional<ErrorConfiguracion>
MediosPagoConfiguracion::revisar(const QList<MedioPagoEditado> &medios)
{
    for (const MedioPagoEditado &m : medios) {
        if (esPermanente(m.medio) || descuentoValido(m.descuento)) {
            continue;
        }
        return ErrorConfiguracion{
            kPestana, QStringLiteral("FlexMediosDP"),
            QStringLiteral("El \"% Descuento\" de \"%1\" debe ser un número de 0 a menos de "
                           "100.")
                .arg(m.medio.descripcion)};
    }
    return std::nullopt;
}

void MediosPagoConfiguracion::escribir(const QList<MedioPagoEditado> &medios)
{
    DAO_XX0100 ajustes;
    for (const MedioPagoEditado &m : medios) {
        if (esPermanente(m.medio)) {
            continue;
        }
        // The copy still holds the discount as loaded, so Vr2 has to be replaced from the edited
        // text before the record is stored.
        MedioPago medio = m.medio;
        medio.Vr2 = ConfiguracionDescuentos::numero(m.descuento).value_or(0);
        ajustes.setMedioPago(medio, m.imagenNueva);
    }
}
