#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class BtnGeneral;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSearch;
struct FichaUsuario;

// The user record editor ("Datos de usuario"): registers a new user, changes one, resets a
// password, deletes a user, and ties each user to its counterparty of the register. Opened
// modally by the user list, which sets idTercero first (0: a new user).
class dlgAcceso : public QDialog {
    Q_OBJECT
public:
    explicit dlgAcceso(QWidget *parent = nullptr);

    // The user being edited, 0 for a new one; back to 0 when the editor closes.
    static int idTercero;

    void LimpiarBusquedas() {}
    void CargarDatos();
    void btnModificar_Click();
    void btnEliminar_Click();
    void Command10_Click();
    void CommandImagen1_Click();

    // The open-file dialog of the photo; a test replaces it.
    static std::function<QString(QWidget *)> &elegirArchivo();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void MostrarUsuario(const FichaUsuario &ficha);
    void NuevoUsuario();
    void RegistrarUsuario();
    void ModificarUsuario();
    void elegirTercero(const QStringList &fila);
    void ponerFoto(const QImage &foto);
    [[nodiscard]] bool esUsuarioActual() const;
    [[nodiscard]] bool codigo(int *valor) const;
    void avisar(const QString &texto, QWidget *foco);
    void codigoInvalido();

    QGroupBox *Frame1;
    TextSearch *TextCedula;
    TextSearch *TextNombre;
    QLineEdit *TextTelefono;
    QLineEdit *TextDireccion;
    QGroupBox *Frame2;
    QComboBox *cmbAcceso;
    QComboBox *ComboLabor;
    QLineEdit *TextNick;
    QLineEdit *TextCodigo;
    QLineEdit *TextBase;
    QLabel *LabelRegistro;
    QLabel *Image1;
    QPushButton *CommandImagen1;
    QPushButton *Command10;
    BtnGeneral *btnModificar;
    BtnGeneral *btnEliminar;
    BtnGeneral *cmdSalir;

    QImage m_foto;              // the photo shown (Picture1)
    bool m_fotoElegida = false; // chosen in this opening: only then is it stored
    QString m_lugar;            // the place of the user shown, kept as it was
    QString m_accesoGuardado;   // the profile of the user shown
    bool m_cargado = false;
};
