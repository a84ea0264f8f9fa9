#pragma once

#include "data/Dinero.h"

#include <QDate>
#include <QString>

// One reservation as the register hands it to its screens and prints: 17 values, no behaviour.
// Each property is read by its name and written by the same name with one argument; a new record
// holds empty texts, zeros and the null date. The deposits are money; the three by means are
// filled only when one reservation is read whole (DAO_Reservas::getReserva).
class clsReserva {
public:
    [[nodiscard]] qint32 idCodigo() const { return m_idCodigo; }
    void idCodigo(qint32 valor) { m_idCodigo = valor; }
    [[nodiscard]] QDate Fecha() const { return m_Fecha; }
    void Fecha(const QDate &valor) { m_Fecha = valor; }
    [[nodiscard]] QString Nombre() const { return m_Nombre; }
    void Nombre(const QString &valor) { m_Nombre = valor; }
    [[nodiscard]] QString Telefono() const { return m_Telefono; }
    void Telefono(const QString &valor) { m_Telefono = valor; }
    [[nodiscard]] QDate FechaReserva() const { return m_FechaReserva; }
    void FechaReserva(const QDate &valor) { m_FechaReserva = valor; }
    [[nodiscard]] QString Hora() const { return m_Hora; }
    void Hora(const QString &valor) { m_Hora = valor; }
    [[nodiscard]] qint16 Personas() const { return m_Personas; }
    void Personas(qint16 valor) { m_Personas = valor; }
    [[nodiscard]] Dinero Abono() const { return m_Abono; }
    void Abono(Dinero valor) { m_Abono = valor; }
    [[nodiscard]] QString Detalles() const { return m_Detalles; }
    void Detalles(const QString &valor) { m_Detalles = valor; }
    [[nodiscard]] QString Mesa() const { return m_Mesa; }
    void Mesa(const QString &valor) { m_Mesa = valor; }
    [[nodiscard]] QString estado() const { return m_estado; }
    void estado(const QString &valor) { m_estado = valor; }
    [[nodiscard]] QString especie() const { return m_especie; }
    void especie(const QString &valor) { m_especie = valor; }
    // Carried for the callers that keep them; nothing fills or reads them.
    [[nodiscard]] QString HoraReg() const { return m_HoraReg; }
    void HoraReg(const QString &valor) { m_HoraReg = valor; }
    [[nodiscard]] QDate FechaReg() const { return m_FechaReg; }
    void FechaReg(const QDate &valor) { m_FechaReg = valor; }
    [[nodiscard]] Dinero AbonoEfectivo() const { return m_AbonoEfectivo; }
    void AbonoEfectivo(Dinero valor) { m_AbonoEfectivo = valor; }
    [[nodiscard]] Dinero AbonoTarjeta() const { return m_AbonoTarjeta; }
    void AbonoTarjeta(Dinero valor) { m_AbonoTarjeta = valor; }
    [[nodiscard]] Dinero AbonoConsignacion() const { return m_AbonoConsignacion; }
    void AbonoConsignacion(Dinero valor) { m_AbonoConsignacion = valor; }

private:
    qint32 m_idCodigo = 0;
    QDate m_Fecha;
    QString m_Nombre;
    QString m_Telefono;
    QDate m_FechaReserva;
    QString m_Hora;
    qint16 m_Personas = 0;
    Dinero m_Abono;
    QString m_Detalles;
    QString m_Mesa;
    QString m_estado;
    QString m_especie;
    QString m_HoraReg;
    QDate m_FechaReg;
    Dinero m_AbonoEfectivo;
    Dinero m_AbonoTarjeta;
    Dinero m_AbonoConsignacion;
};
