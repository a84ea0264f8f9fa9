#pragma once

#include "recipes/TrasladoInventario.h"

#include "domain/FichaInsumo.h"

#include <QWidget>

class BtnGeneral;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TextSearch;
class TextValidador;

// "Inventarios": the manual stock movements of the working day (a presentation opened into its
// parent, stock sent, received or written off) and the list of the day's movements, from which an
// operator with the right deletes one by a double click.
class FrmMInventarios : public QWidget {
    Q_OBJECT
public:
    explicit FrmMInventarios(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *construirEntrada();
    QWidget *construirLista();
    void optTraslado_Click(int indice);
    void txtNombreInsumo_SelectOption(const QStringList &fila);
    void CmdAceptar_Click();
    void ListaMov_DblClick();
    void ReiniciarPantalla();
    void LimpiarRegistro();
    void CargarMovimientosHoy();
    // Boxes titled with the establishment's name.
    void mensajeError(const QString &texto);
    void mensajeInformacion(const QString &texto);

    bool m_cargado = false;
    // The window was left for a box of its own: coming back is no return from another window.
    bool m_desactivadaPorModal = false;
    QString m_operacion;
    FichaInsumo m_insumo;
    QRadioButton *optTraslado[4] = {};
    QGroupBox *Frame = nullptr;
    TextSearch *txtNombreInsumo = nullptr;
    TextValidador *txtCantidad = nullptr;
    QLabel *LabelMedia = nullptr;
    QLineEdit *TxtDetalle = nullptr;
    BtnGeneral *CmdAceptar = nullptr;
    QTableWidget *ListaMov = nullptr;
};
