#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QFrame;
class QLineEdit;
class QPushButton;
class PulsacionLarga;

// A block of large touch buttons that the control builds and lays out at run time. The screen says
// how many buttons it needs (NumeroElementos), optionally the rows or columns and how many may be
// visible at once, calls Distribuir, then captions and pictures each button; pressing one raises
// ClickRight with its index. The selected button is marked by the pivot button, one more button of
// its own colour laid over it. From the keyboard, the arrows move the selection and Enter presses
// it; when the rows are cut by limiteFilas a strip at the right edge pages the buttons.
//
// Child object names: the standard buttons "BtnMenu_<index>", the buttons that place their picture
// beside or above the caption "BtnMenu2_<index>" (index 0 .. N - 1, and N for the pivot button),
// the focus holder "txtDesplazamiento", the paging strip "VScroll" with "cmdUp" and "cmdDown".
// Sizes given in twips (separador) are drawn at 15 twips a pixel.
class MatrizBotones : public QWidget {
    Q_OBJECT

public:
    using Tabla = QList<QList<int>>;

    // The layout of a matrix: sizes and places in whatever unit the caller gave.
    struct Distribucion {
        int filas = 0; // rows the height is computed for (after limiteFilas)
        int columnas = 0;
        bool barraVisible = false; // the paging strip shows
        double ancho = 0;          // every button's width and height
        double alto = 0;
        QList<QPointF> posiciones; // left, top of buttons 0 .. N - 1
        // Cell (row, column) = index of the button there; rows 0 .. N - C, columns 0 .. C.
        Tabla tabla;
    };

    // The arithmetic of the layout, without widgets. `ancho`, `alto` are the control's size,
    // `separador` the gap and `anchoBarra` the paging strip's width, all in one unit.
    static Distribucion DistribuirComponentes(int numeroElementos, int filas, int columnas,
                                              double separador, int limiteFilas, int limiteColumnas,
                                              double ancho, double alto, double anchoBarra);
    // The index selected after an arrow key (Windows codes 37 to 40); other keys keep the
    // selection. Right and down wrap to the first column and the top row; left and up wrap to the
    // last button of the row and of the column. Empty when the table is empty.
    static std::optional<int> DesplazamientoMatrizTeclado(int codigoTecla, const Tabla &tabla,
                                                          int seleccionado);

    static constexpr quint32 kBgBotonNormalInicial = 0x8000000Du; // system highlight
    static constexpr quint32 kBgBotonPivoteInicial = 33023u;      // orange
    static constexpr double kAnchoBarraTwips = 735.0;

    explicit MatrizBotones(QWidget *parent = nullptr);
    ~MatrizBotones() override;

    [[nodiscard]] double escalaImagen() const { return m_escalaImagen; }
    void setEscalaImagen(double escala) { m_escalaImagen = escala; }
    [[nodiscard]] int Filas() const { return m_filas; }
    void setFilas(int filas) { m_filas = filas; }
    [[nodiscard]] int columnas() const { return m_columnas; }
    void setColumnas(int columnas) { m_columnas = columnas; }
    [[nodiscard]] int NumeroElementos() const { return m_numeroElementos; }
    void setNumeroElementos(int n) { m_numeroElementos = n; }
    // The gap between buttons, in twips.
    [[nodiscard]] qint32 separador() const { return m_separador; }
    void setSeparador(qint32 twips) { m_separador = twips; }
    [[nodiscard]] int limiteColumnas() const { return m_limiteColumnas; }
    void setLimiteColumnas(int limite) { m_limiteColumnas = limite; }
    [[nodiscard]] int limiteFilas() const { return m_limiteFilas; }
    void setLimiteFilas(int limite) { m_limiteFilas = limite; }

    // Caption of button Index of the set in use; index N is the pivot button. Writing index 0 also
    // writes the pivot button's caption.
    [[nodiscard]] QString Caption(int index) const;
    void setCaption(int index, const QString &caption);

    // Colour values (RGB, or 0x80000000 plus a system colour index).
    [[nodiscard]] quint32 BgBotonNormal() const { return m_bgNormal; }
    void setBgBotonNormal(quint32 color);
    [[nodiscard]] quint32 BgBotonPivote() const { return m_bgPivote; }
    void setBgBotonPivote(quint32 color);

    [[nodiscard]] int FontSize() const { return m_fontSize; }
    void setFontSize(int puntos);

    // Enabled state of button Index of the set in use.
    [[nodiscard]] bool Enabled(int index) const;
    void setEnabled(int index, bool enabled);
    using QWidget::setEnabled;

    // Picture of button Index; index N is the pivot button. On the standard set the picture is
    // fitted into escalaImagen of the button's size (0 becomes 0.7); the other set shows it as it
    // is. Reading a button that does not exist shows the error and gives no picture.
    [[nodiscard]] QPixmap Picture(int index) const;
    void setPicture(int index, const QPixmap &picture);

    // Presses button Index by program, exactly as a touch would.
    void selectIndex(int index);
    // Builds and lays out NumeroElementos buttons (discarding the previous ones) and the pivot
    // button over button 0. `componente` 0 uses the standard buttons, any other value the buttons
    // that place their picture by `PicturePosition` (1 left of the caption, 7 above it).
    void Distribuir(int componente = 0, int PicturePosition = 7);

    // The selected index (0 after Distribuir).
    [[nodiscard]] int indiceSeleccionado() const { return m_seleccion; }
    // The button of the set in use with that index (N is the pivot); nullptr when there is none.
    [[nodiscard]] QAbstractButton *boton(int index) const;

    // The properties stored with the screen: "separador", "BgBotonNormal", "BgBotonPivote",
    // "limiteColumnas", "limiteFilas", "fontSize"; written only when they differ from their
    // defaults and read back with them.
    void LeerPropiedades(const QVariantMap &propiedades);
    [[nodiscard]] QVariantMap GuardarPropiedades() const;

signals:
    // Every key pressed while the matrix has the focus, before the matrix acts on it; a handler
    // may change the code (0 refuses the key).
    void KeyDown(int &KeyCode);
    // A button was pressed (touch, Enter or selectIndex); Index is the selected button.
    void ClickRight(int Index);
    // The right mouse button was released over button Index, or a finger held on it was lifted.
    void MouseUp(int Index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Boton;

    QList<Boton *> &conjunto() { return m_conjuntos[m_componente ? 1 : 0]; }
    const QList<Boton *> &conjunto() const { return m_conjuntos[m_componente ? 1 : 0]; }
    Boton *crearBoton(int set, int index);
    Boton *elemento(int index) const;
    Boton *pivote() const;
    [[nodiscard]] int indicePivote() const;
    void pulsar(int index);
    void moverSeleccion(int codigoTecla);
    void colocar();
    void aplicarGeometria();
    void copiarAlPivote(int index, bool conTamano);
    [[nodiscard]] double altoPagina() const;
    void bajarPagina();
    void subirPagina();
    void mostrarError(int numero, const QString &descripcion, const QString &procedimiento) const;
    [[nodiscard]] double separadorPixeles() const;

    // Properties
    double m_escalaImagen = 0;
    int m_filas = 0;
    int m_columnas = 0;
    int m_numeroElementos = 0;
    qint32 m_separador = 50;
    quint32 m_bgNormal = kBgBotonNormalInicial;
    quint32 m_bgPivote = kBgBotonPivoteInicial;
    int m_limiteColumnas = 0;
    int m_limiteFilas = 0;
    int m_fontSize = 10;

    // Inner state
    int m_componente = 0;
    int m_posicionImagen = 7;
    int m_seleccion = 0;
    int m_nDistribuido = 0; // N of the last Distribuir
    Tabla m_tabla;
    Distribucion m_distribucion; // in pixels
    QRectF m_rectPivote;         // in pixels, before paging
    double m_desplazamiento = 0; // paging offset in pixels (0 or negative)

    QList<Boton *> m_conjuntos[2];
    QLineEdit *txtDesplazamiento = nullptr;
    QFrame *VScroll = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    PulsacionLarga *m_pulsacionLarga = nullptr;
};
