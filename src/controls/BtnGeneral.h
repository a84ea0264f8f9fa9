#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

// The program's standard action button: one large push button ("cmdGeneral") whose kind (tipo)
// chooses its icon and default caption, so every screen's save, accept, exit, delete, print,
// query, refresh, spreadsheet, edit and new buttons look alike. Always 105 × 57 px
// (1575 × 855 twips). Raises Click; a disabled button raises nothing.
class BtnGeneral : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    enum Tipo {
        Eliminar = 0,
        Guardar = 1,
        Aceptar = 2,
        Cerrar = 3,
        Consulta = 4,
        Imprimir = 5,
        Refrescar = 6,
        Excel = 7,
        Modificar = 8,
        Nuevo = 9,
    };

    explicit BtnGeneral(QWidget *parent = nullptr);
    BtnGeneral(int tipo, const QString &caption, QWidget *parent = nullptr);

    [[nodiscard]] int tipo() const { return m_tipo; }
    void setTipo(int tipo);
    // The screen's caption; empty means the kind's default caption.
    [[nodiscard]] QString Caption() const { return m_caption; }
    void setCaption(const QString &nCaption);

    // The caption the inner button shows for a kind and a screen's caption.
    [[nodiscard]] static QString captionMostrado(int tipo, const QString &caption);

    static constexpr QSize kTamano{105, 57};

    // The exit button ("cmdSalir", "Salir") of a window that a finger must be able to close:
    // the title bar's close box is too small to hit. A touch closes the window.
    [[nodiscard]] static BtnGeneral *salir(QWidget *ventana);

signals:
    void Click();

private:
    void aplicarTipo();

    QPushButton *cmdGeneral;
    int m_tipo = 0;
    QString m_caption;
};
