#pragma once

#include "config/OpcionesAdicionales.h"

#include <QObject>

#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;
class TextValidador;

// The tabs "Productos", "Domicilios", "Creditos" and "Notificaciones" of the general
// configuration: one control per settings key, with no reactions of their own. Each page is laid
// into the dialog's strip; the controls carry their documented names (a control array as
// "txtPrecio_0" ... "txtPrecio_4").
class PaginasAdicionales : public QObject {
    Q_OBJECT
public:
    explicit PaginasAdicionales(QObject *parent = nullptr);

    [[nodiscard]] QWidget *productos() const { return m_productos; }
    [[nodiscard]] QWidget *domicilios() const { return m_domicilios; }
    [[nodiscard]] QWidget *creditos() const { return m_creditos; }
    [[nodiscard]] QWidget *notificaciones() const { return m_notificaciones; }

    void cargar(const DatosOpcionesAdicionales &datos);
    void leer(DatosOpcionesAdicionales &datos) const;

private:
    QWidget *construirProductos();
    QWidget *construirDomicilios();
    QWidget *construirCreditos();
    QWidget *construirNotificaciones();

    QWidget *m_productos;
    QWidget *m_domicilios;
    QWidget *m_creditos;
    QWidget *m_notificaciones;
    // Productos: frmInsumos ("Insumos digitos") and the price names.
    std::array<TextValidador *, 5> m_digitos{};
    std::array<QLineEdit *, 5> txtPrecio{};
    // Domicilios
    QLineEdit *TextDomicilio;
    QLineEdit *TextConceptoDomicio;
    // Creditos
    QCheckBox *chkCupoCrediticioClientes;
    QCheckBox *chkFechaPagoCreditoVentas;
    // Notificaciones: frmNotificacionesImpresora and frmNotificacionesEmail.
    QCheckBox *chkImprimirNotificacionesCxPg;
    QCheckBox *chkImprimirNotificacionesCreditos;
    QCheckBox *chkImprimirNotificacionesEgresos;
    QCheckBox *chkImprimirNotificacionesCompras;
    QCheckBox *chkEmailCierreDiario;
    QCheckBox *chkEmailEntregaCaja;
    QCheckBox *chkEmailCorreccionComandas;
    QCheckBox *chkEmailReversionFacturas;
    QCheckBox *ChkEmailCreditos;
};
