#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QVBoxLayout;

// The 26 switches of the daily close, one check box each under the key it stores, for every
// screen that edits them (the closing settings, the general configuration). Checking a discount
// or tax section of categories or preparation areas checks its sales section, and unchecking a
// sales section unchecks both, also when the stored values set the boxes.
class PanelCierreCaja : public QWidget {
    Q_OBJECT
public:
    explicit PanelCierreCaja(QWidget *parent = nullptr);

    // Each key's switch as ConfiguracionCierre reads them.
    void cargar(const QHash<QString, bool> &valores);
    [[nodiscard]] QHash<QString, bool> valores() const;

private:
    QGroupBox *construirImpresion();
    QWidget *construirOpciones();
    QGroupBox *construirEntrega();
    QGroupBox *construirConsolidado();
    QCheckBox *casilla(const QString &nombre, const QString &texto, const QString &clave,
                       const QString &ayuda, QVBoxLayout *destino);
    // Checking a section of detail checks its sales section; unchecking the sales section
    // unchecks both of its details.
    void enlazarSecciones(QCheckBox *ventas, QCheckBox *descuentos, QCheckBox *impuestos);

    QHash<QString, QCheckBox *> m_casillas; // key -> box
    QGroupBox *frmConsolidadoCaja = nullptr;
};
