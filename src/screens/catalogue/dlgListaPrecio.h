#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class MatrizBotones;

// The price-list chooser "Lista de precio": one button for the base price and one for each price
// list that the catalogue uses, named as the settings name them. The order screen shows it
// modally before paying or pre-billing an account when lists are in use, then reads listaPrecio:
// 0 keeps the base prices, n re-prices the lines with list n. Only lists that hold prices are
// offered, by their own index, so an account is never re-priced to an empty list.
class dlgListaPrecio : public QDialog {
    Q_OBJECT
public:
    explicit dlgListaPrecio(QWidget *parent = nullptr);

    // The index of the chosen list; 0 (the base price) until a button is pressed.
    [[nodiscard]] qint16 listaPrecio() const { return m_listaPrecio; }
    [[nodiscard]] MatrizBotones *mtzListaPrecios() const { return m_matriz; }

    // The lists offered, button by button: 0 and then the lists in use (ListasPrecioUsadas).
    static QList<qint16> listasOfrecidas();
    // The name of a list: its entry of cfgListasPrecios, or "Precio Base" / "Precio n" when the
    // settings give none.
    static QString nombreLista(qint16 indice);

private:
    void elegir(int boton);

    MatrizBotones *m_matriz = nullptr;
    QList<qint16> m_listas;
    qint16 m_listaPrecio = 0;
};
