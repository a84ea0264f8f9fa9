#pragma once

#include "domain/FichaInsumo.h"

#include <QWidget>

class TextSearch;

// "Relación Proveedor Insumos": an inquiry of suppliers and supplies on two tabs, of which only
// the supply search works: choosing a supply loads its record, which nothing shows yet. No menu
// opens it.
class FrmProveedorInsumos : public QWidget {
    Q_OBJECT
public:
    explicit FrmProveedorInsumos(QWidget *parent = nullptr);

    // The supply chosen last.
    [[nodiscard]] const FichaInsumo &insumo() const { return m_insumo; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *construirPestana(int primera, const QString &sufijo, TextSearch *&busqueda);
    void txtInsumo_SelectOption(const QStringList &fila);

    FichaInsumo m_insumo;
    bool m_cargado = false;
    TextSearch *txtInsumo = nullptr;
    TextSearch *txtProveedor = nullptr;
};
