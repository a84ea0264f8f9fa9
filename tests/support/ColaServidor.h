#pragma once

#include "data/DAO_Comunicaciones.h"

#include <QString>
#include <QStringList>

// The outbox as the tests compare it, and an outbox that refuses the notices of one table.

// How colaServidor writes each outbox row: the heading columns joined by separador, then
// antesDeCampos and Campo1 .. Campo<campos> joined by '|'. With soloDatos a request (Servicio 1)
// shows its heading only.
struct FormatoCola {
    QStringList columnas;
    QString separador;
    int campos = 0;
    QString antesDeCampos = QStringLiteral(" ");
    bool soloDatos = false;

    // "Servicio/Tabla/Funcion/Destino Campo1|...|Campo<campos>"
    static FormatoCola conServicio(int campos);
    // "Tabla/Funcion/Destino Campo1|...|Campo<campos>"
    static FormatoCola sinServicio(int campos);
    // "Servicio Tabla Funcion Destino Campo1|...|Campo<campos>", the fields on data rows only.
    static FormatoCola porEspacios(int campos);
};

// Every outbox row, by Id, as formato writes it; a failed read fails the test.
QStringList colaServidor(const FormatoCola &formato);

// From now on the outbox refuses every notice of that table code (DAO_Comunicaciones), on either
// engine, as a full disk would; the other tables' notices still go in. PruebaConBase's
// reparaLasTablas lifts it.
void rechazarAvisos(DAO_Comunicaciones::CodigoTabla tabla);

// The trigger behind PruebaConBase::fallaLaTabla, on the shared connection's engine: every such
// statement on the table fails, or only those on rows that meet the condition. reparaLasTablas
// lifts it.
void plantarFalla(const QString &tabla, const QString &sentencia, const QString &condicion);
