/*
 * Carries one attendance record between the code that fills it and the code that shows it, through
 * plain getters and setters that check nothing. No field is derived from another, so changing
 * Fecha leaves Dia and DiaSemana as they were and the caller must set them too. A new object holds
 * zeros, empty texts and a null date.
 */
#pragma once

#include <QDate>
#include <QString>

// One attendance row as a screen reads it. Dia is the weekday name of Fecha ("Domingo" …
// "Sabado"), not the row's open or closed state.
class clsAsistencia {
public:
    [[nodiscard]] qint32 Accesos() const { return m_accesos; }
    void setAccesos(qint32 v) { m_accesos = v; }
    [[nodiscard]] QString Nombre() const { return m_nombre; }
    void setNombre(const QString &v) { m_nombre = v; }
    [[nodiscard]] QDate Fecha() const { return m_fecha; }
    void setFecha(const QDate &v) { m_fecha = v; }
    [[nodiscard]] QString Funcion() const { return m_funcion; }
    void setFuncion(const QString &v) { m_funcion = v; }
    [[nodiscard]] QString Entrada() const { return m_entrada; }
    void setEntrada(const QString &v) { m_entrada = v; }
    [[nodiscard]] QString Salida() const { return m_salida; }
    void setSalida(const QString &v) { m_salida = v; }
    [[nodiscard]] QString detalle() const { return m_detalle; }
    void setdetalle(const QString &v) { m_detalle = v; }
    [[nodiscard]] QString Dia() const { return m_dia; }
    void setDia(const QString &v) { m_dia = v; }
    [[nodiscard]] double Comision() const { return m_comision; }
    void setComision(double v) { m_comision = v; }
    [[nodiscard]] qint32 Acumula() const { return m_acumula; }
    void setAcumula(qint32 v) { m_acumula = v; }
    [[nodiscard]] QString DiaSemana() const { return m_diaSemana; }
    void setDiaSemana(const QString &v) { m_diaSemana = v; }

private:
    // The numbers need their initial values here, as they would otherwise start undefined; QString
    // and QDate start null by themselves.
    qint32 m_accesos = 0;
    QString m_nombre;
    QDate m_fecha;
    QString m_funcion;
    QString m_entrada;
    QString m_salida;
    QString m_detalle;
    QString m_dia;
    double m_comision = 0;
    qint32 m_acumula = 0;
    QString m_diaSemana;
};
