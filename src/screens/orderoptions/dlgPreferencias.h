#pragma once

#include <QDialog>
#include <QString>

class BtnGeneral;
class QLabel;
class QLineEdit;
class QTableWidget;

// The editor of the preference list of one product (producto) or, when producto is empty, of
// one category (Categoria). It lists the preferences of the product and of its category, each
// with a delete picture, and a last row "Incluir uno Nuevo" that opens an entry box; Enter stores
// the typed text. Rows are added and deleted under the key: producto when given, else Categoria,
// so a category's preference shown in a product's list is not deleted from there. Both texts
// are cleared when the window closes.
class dlgPreferencias : public QDialog {
    Q_OBJECT
public:
    explicit dlgPreferencias(QWidget *parent = nullptr);

    QString producto;
    QString Categoria;

    static const QString kIncluirNuevo; // "Incluir uno Nuevo"

    // Captions from the two texts and the list filled.
    void Cargar();
    // Cargar, then the window modally.
    int exec() override;
    // Refills the grid from the stored list; hides the entry box.
    void CargarPreferencias();

protected:
    void done(int resultado) override;

private:
    [[nodiscard]] QString clave() const;
    void alHacerClic(int fila, int columna);
    void guardarNueva();

    QLabel *lblTitulo = nullptr;
    QTableWidget *msgPreferencias = nullptr;
    QLineEdit *txtPreferencia = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
