#pragma once

#include <QDate>
#include <QTime>
#include <QString>
#include <QVariant>

// One order line (a "Ventas" row of the day journal) as it travels between the order screen, the
// tablet intake and the journal: 32 properties and no behaviour. A new record holds empty texts,
// zeros, the null date and the null time. Each property reads as its own type and takes any value,
// converted as the order grid hands them over: a text written to a number property is read in the
// regional notation ("1.500,5"), a number written to a text property becomes its shortest text
// ("0", "2,5"), a date or time is read from a row's text ("2024-03-05", "12:30:45"); what cannot
// be read becomes 0, the empty text, the null date or the null time. A figure that reads as
// no finite number ("nan", "inf") stays so, for the check where the line is stored to refuse.
class clsComandas {
public:
    double descuento() const { return m_descuento; }
    void setDescuento(const QVariant &valor);
    // The order-grid row the line came from; the side dishes of that row carry the same number.
    qint32 idComandServer() const { return m_idComandServer; }
    void setIdComandServer(const QVariant &valor);
    double cantidad() const { return m_cantidad; } // negative on a sale
    void setCantidad(const QVariant &valor);
    QString CodigoAB() const { return m_CodigoAB; }
    void setCodigoAB(const QVariant &valor);
    QString idmesa() const { return m_idmesa; }
    void setIdmesa(const QVariant &valor);
    qint32 id() const { return m_id; }
    void setId(const QVariant &valor);
    QString NombreProducto() const { return m_NombreProducto; }
    void setNombreProducto(const QVariant &valor);
    QString CosigoAB() const { return m_CosigoAB; }
    void setCosigoAB(const QVariant &valor);
    double valor() const { return m_valor; } // tax included, positive
    void setValor(const QVariant &valor);
    QDate Fecha() const { return m_Fecha; }
    void setFecha(const QVariant &valor);
    QTime Hora() const { return m_Hora; } // to the second
    void setHora(const QVariant &valor);
    QString Mesero() const { return m_Mesero; }
    void setMesero(const QVariant &valor);
    QString nick() const { return m_nick; }
    void setNick(const QVariant &valor);
    QString especie() const { return m_especie; }
    void setEspecie(const QVariant &valor);
    QString estado() const { return m_estado; }
    void setEstado(const QVariant &valor);
    QString idfactura() const { return m_idfactura; }
    void setIdfactura(const QVariant &valor);
    QString Concepto() const { return m_Concepto; }
    void setConcepto(const QVariant &valor);
    QString ok() const { return m_ok; }
    void setOk(const QVariant &valor);
    QString despCoc() const { return m_despCoc; }
    void setDespCoc(const QVariant &valor);
    QString desp() const { return m_desp; }
    void setDesp(const QVariant &valor);
    // Minute of the business day at which the line was ordered (05:00 is 300, 04:59 is 1739), as
    // the journal stores it for the order tickets' window. How long a line has waited is read
    // from its Fecha and Hora (NewVB::MinutosEspera), which also know the day.
    qint16 IdProducto() const { return m_IdProducto; }
    void setIdProducto(const QVariant &valor);
    QString detalle() const { return m_detalle; }
    void setDetalle(const QVariant &valor);
    QString Detalle1() const { return m_Detalle1; }
    void setDetalle1(const QVariant &valor);
    QString Detalle2() const { return m_Detalle2; }
    void setDetalle2(const QVariant &valor);
    qint16 Tdc() const { return m_Tdc; }
    void setTdc(const QVariant &valor);
    qint16 Tdm() const { return m_Tdm; }
    void setTdm(const QVariant &valor);
    QString Negocio() const { return m_Negocio; }
    void setNegocio(const QVariant &valor);
    QString ImpX() const { return m_ImpX; }
    void setImpX(const QVariant &valor);
    double ImpVr() const { return m_ImpVr; }
    void setImpVr(const QVariant &valor);
    double BImp() const { return m_BImp; }
    void setBImp(const QVariant &valor);
    QString tercero() const { return m_tercero; }
    void setTercero(const QVariant &valor);
    QString CodigoC() const { return m_CodigoC; }
    void setCodigoC(const QVariant &valor);

private:
    double m_descuento = 0;
    qint32 m_idComandServer = 0;
    double m_cantidad = 0;
    QString m_CodigoAB;
    QString m_idmesa;
    qint32 m_id = 0;
    QString m_NombreProducto;
    QString m_CosigoAB;
    double m_valor = 0;
    QDate m_Fecha;
    QTime m_Hora;
    QString m_Mesero;
    QString m_nick;
    QString m_especie;
    QString m_estado;
    QString m_idfactura;
    QString m_Concepto;
    QString m_ok;
    QString m_despCoc;
    QString m_desp;
    qint16 m_IdProducto = 0;
    QString m_detalle;
    QString m_Detalle1;
    QString m_Detalle2;
    qint16 m_Tdc = 0;
    qint16 m_Tdm = 0;
    QString m_Negocio;
    QString m_ImpX;
    double m_ImpVr = 0;
    double m_BImp = 0;
    QString m_tercero;
    QString m_CodigoC;
};
