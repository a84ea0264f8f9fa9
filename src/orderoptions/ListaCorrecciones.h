#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// What the audit viewer lists of the audit rows (CORRECCIONES): the 18 kinds it can ask for,
// the 13 columns with the widths of its two layouts, the colour of a row by its state, and the
// printout of the rows listed. It holds no state.
class ListaCorrecciones {
public:
    static constexpr int kColumnas = 13;
    static constexpr int kUltimaConsultaAncha = 6;

    // The kinds in their fixed order; the first seven use the wide layout.
    static const QStringList &Consultas();
    static const QStringList &Encabezados();
    // The widths in twips of the layout of the kind at that index (0 hides a column).
    static QList<int> Anchos(int indiceConsulta);
    // The 13 values of the current row of a list of audit rows, as stored.
    static QStringList Fila(const Recordset &rs);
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
