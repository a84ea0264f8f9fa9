#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class MatrizBotones;

// The category picker "CATEGORIAS INSUMOS": a touch matrix of the classes of the classification
// chart that a new item can take (4-character codes with a name). Pressing one whose code is as
// long as the configured class prefix chooses it and closes; another press reloads the matrix.
// Codigo and Nombre stay "" when the dialog is closed without a choice.
class DialogCategoriasInsumos : public QDialog {
    Q_OBJECT
public:
    explicit DialogCategoriasInsumos(QWidget *parent = nullptr);

    QString Codigo;
    QString Nombre;

    // Fills the category list and the matrix from the chart.
    void CargarCategorias();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void elegir(int indice);

    struct Categoria {
        QString Codigo;
        QString Nombre;
        int Img = 0; // index of its picture in the program's button pictures; 0: none
    };
    QList<Categoria> m_categorias;
    MatrizBotones *m_matriz = nullptr;
};
