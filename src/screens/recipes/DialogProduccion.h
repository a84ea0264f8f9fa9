#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Registro de producción": the operator lists what was produced during the working day, a
// supply picked over the name cell and its quantity typed over the quantity cell, and stores
// the list as open production; the second tab lists what is produced and still open.
class DialogProduccion : public QWidget {
    Q_OBJECT
public:
    explicit DialogProduccion(QWidget *parent = nullptr);

    enum Columna { Codigo = 0, Nombre = 1, Cantidad = 2, Medida = 3, Costo = 4 };

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *construirRegistro();
    QWidget *construirConsulta();
    void CargarProduccionAbierta();
    void MSFlexGrid_Click(int fila);
    void TextNombreInsumo_SelectOption(const QStringList &fila);
    void TextCantidad_Enter();
    void GrabarProduccion();

    bool m_cargado = false;
    int m_fila = 0;
    QWidget *m_pagina = nullptr;
    QTableWidget *MSFlexGrid = nullptr;
    TextSearch *TextNombreInsumo = nullptr;
    TextValidador *TextCantidad = nullptr;
    FlexGridReport *fgrConsulta = nullptr;
    BtnGeneral *ButtonGrabar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
