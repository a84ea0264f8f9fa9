#pragma once

// The order screen's fixture with the readings its tests share: the columns of the order grid,
// the totals, the menu strip, a timer's tick, a button's colour, the journal's units per account
// and a right-button click.
#include "PruebaFrmPedido.h"

#include "controls/MatrizBotones.h"

#include "data/Recordset.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>

class FrmPedidoTest : public PruebaFrmPedido {
protected:
    QStringList columnaPedido(const QString &encabezado) const
    {
        QStringList r;
        for (int i = 1; i < form->grilla().Filas(); ++i) {
            r << form->grilla().Texto(i, encabezado);
        }
        return r;
    }

    // The totals grid as "caption = amount" texts.
    QStringList totales() const
    {
        auto *g = hijo<QTableWidget>(QStringLiteral("msgTotalesCuenta"));
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) {
            r << g->item(i, 0)->text() + QStringLiteral(" = ") + g->item(i, 1)->text();
        }
        return r;
    }

    QStringList menu() const
    {
        auto *m = hijo<MatrizBotones>(QStringLiteral("OptionMenuSuperior"));
        QStringList r;
        for (int i = 0; i < m->NumeroElementos(); ++i) {
            r << m->Caption(i);
        }
        return r;
    }

    // One tick of a running timer, delivered as the event loop would.
    static void tic(QTimer *timer)
    {
        QTimerEvent evento(timer->timerId());
        QCoreApplication::sendEvent(timer, &evento);
    }

    static QColor color(QPushButton *b) { return b->property("BackColor").value<QColor>(); }

    // The accounts of the journal with the units they hold, as "account:units".
    static QStringList unidades()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT idmesa, SUM(Cantidad) AS c FROM COMANDAS WHERE Estado = 'Pendiente' "
            "GROUP BY idmesa ORDER BY idmesa");
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("idmesa") + QLatin1Char(':') + QString::number(-rs.numero("c"));
        }
        return r;
    }

    static void clicDerecho(QWidget *w)
    {
        const QPointF p(w->rect().center());
        QMouseEvent suelta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::RightButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &suelta);
    }
};
