#pragma once

#include <QFrame>
#include <QPoint>

class QLabel;

// A tax form of the accounting screen shown as a picture (a plain schematic of the form's
// numbered boxes) with a label over each box it fills: the bimonthly sales tax return, form 300
// ("Frame3", labels MIva_<box>), the industry and commerce tax form 102 ("Frame4", labels
// MIca_0..18 and Ica1_0 with the check boxes of its options), and the monthly withholding tax
// return, form 350 ("Frame5", labels RteFte_<box>). The labels hold sample figures: nothing fills
// them yet. Form 300 keeps the two aids for placing labels: the position of the pointer over the
// picture, in twips, shown on a touch, and the number of a touched label.
class PanelFormularioImpuesto : public QFrame {
    Q_OBJECT
public:
    enum class Formulario { Iva300, Ica102, Retencion350 };

    PanelFormularioImpuesto(Formulario formulario, QWidget *parent);

    // Where a label of a box lies over the picture, in pixels of the picture; an empty
    // rectangle for a box the form does not have.
    static QRect Casilla(Formulario formulario, int numero);

    // The last position of the pointer over the picture, in twips.
    [[nodiscard]] QPoint posicion() const { return m_posicion; }

signals:
    // A touch on the picture of form 300: the screen moves its label Label2 to where labels are
    // placed from.
    void MarcarPosicion();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void construir();
    QLabel *etiqueta(const QString &nombre, const QRect &lugar);

    Formulario m_formulario;
    QLabel *m_imagen = nullptr;
    QPoint m_posicion;
};
