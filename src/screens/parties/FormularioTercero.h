#pragma once

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QString;
class QWidget;
class TextValidador;

// The widget recipe the counterparty record dialogs share: a fixed white dialog, bold labels
// aligned to their box, boxes tall enough for a finger, and rates shown as the operator types
// them.
namespace FormularioTercero {

// Height of a box or combo: a finger's width.
inline constexpr int kAltoCaja = 44;

// A fixed dialog with that object name and caption, on a white background.
void prepararDialogo(QDialog *dialogo, const QString &nombre, const QString &titulo);
// A bold Arial label, right-aligned, of that size in points.
QLabel *etiqueta(const QString &texto, QWidget *padre, double puntos = 9.75);
// A one-line text box with that object name.
QLineEdit *caja(const QString &nombre, QWidget *padre);
// The hidden frame "Impuestos" ("frmImpuestos") of a customer's or supplier's withholding rates:
// "Valor ICA" per thousand in txtIcaP and "Valor Rte Fuente" in percent in txtRteFteP, each box
// between its caption and its unit.
QGroupBox *marcoImpuestos(QWidget *padre, TextValidador *&txtIcaP, TextValidador *&txtRteFteP);
// A rate held as a fraction shown multiplied by escala (100 for percent, 1000 per thousand),
// without the noise of the binary fraction: 0.035 × 100 reads "3,5".
QString tasa(double fraccion, double escala);

} // namespace FormularioTercero
