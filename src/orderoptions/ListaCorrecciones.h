#pragma once

#include "domain/ListadoReporte.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// What the audit viewer lists of the audit rows (CORRECCIONES): the 18 kinds it can ask for,
// the 13 columns in its two layouts, the colour of a row by its state, and the printout of the
// rows listed. It holds no state.
class ListaCorrecciones {
public:
    static constexpr int kColumnas = 13;
    static constexpr int kUltimaConsultaAncha = 6;
    // The column that holds a row's state (captioned "Concepto").
    static constexpr int kColumnaEstado = 11;

    // The kinds in their fixed order; the first seven use the wide layout.
    static const QStringList &Consultas();
    static const QStringList &Encabezados();
    // The audit rows of rs in the layout of the kind at that index: the 13 columns, each value as
    // stored and shown as it comes, those the layout leaves out hidden. A row's state stays a
    // text: its colour (ColorEstado) is the viewer's own, drawn beside the list as its legend.
    static ListadoReporte Listado(Recordset rs, int indiceConsulta);
    // "Enviado Cortesia" light grey, "Factura Reversada" light yellow, "Justificacion - Factura
    // Reversada" olive, any other white.
    static QColor ColorEstado(const QString &estado);

    // The printed list of rows (each as the 13 values of Fila): "Fecha: " and the day, then per
    // row its name, table and quantity, responsible user, cashier and concept, hour and
    // correction hour between rules. The concept is the column the layout shows: the state in
    // the wide layout, the concept in the narrow one.
    static QStringList LineasImpresion(const QDate &fecha, const QList<QStringList> &filas,
                                       int indiceConsulta);
};
