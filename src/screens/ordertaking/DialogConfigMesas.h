#pragma once

#include "ordertaking/DisenoMapaMesas.h"

#include <QDialog>
#include <QPoint>

#include <functional>
#include <memory>

class ArregloBotones;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// "Configuracion de mapa de mesas" (menu "Mapa de Mesas"): where the administrator draws the
// table map of the order screen. Zones (floors) are chosen, added with an optional floor-plan
// picture, renamed and deleted at the top; the tables of the zone shown stand in the drawing
// area of 9000 x 7500 twips, drawn at its own size on the screen, where a table is selected and
// dragged with the finger or the mouse, sized with the four handles at its corners or through
// the boxes and scroll bars on the left, renamed by typing, given a picture, added, deleted or
// generated as a grid. "Grabar Mapa" rewrites the map in one transaction and closes; closing any
// other way keeps the map stored. Pictures live only while the designer is open.
class DialogConfigMesas : public QDialog {
    Q_OBJECT
public:
    // The picture file chosen in a folder with a filter; empty when the operator cancelled. The
    // common file dialog, unless a test answers it.
    using ElegirArchivo =
        std::function<QString(QWidget *padre, const QString &carpeta, const QString &filtro)>;
    static ElegirArchivo &elegirArchivo();
    static const QString kFiltroImagenes;

    explicit DialogConfigMesas(QWidget *parent = nullptr);
    ~DialogConfigMesas() override;

    [[nodiscard]] const DisenoMapaMesas &diseno() const { return m_diseno; }
    // Twips of the drawing area per screen pixel (1440 / the screen's logical dots per inch).
    [[nodiscard]] double twipsPorPixel() const { return m_tpp; }
    [[nodiscard]] QLabel *PictureZona() const { return m_area; }
    [[nodiscard]] ArregloBotones &ButtonMesa() const { return *m_mesas; }
    [[nodiscard]] ArregloBotones &ButtonZona() const { return *m_zonas; }
    [[nodiscard]] QWidget *manija(DisenoMapaMesas::Manija m) const;

    // The zone chosen: its picture, its tables, its name in the box; the handles hide.
    void ElegirZona(int n);
    void MostrarDatosMesa();
    void UbicarControlesTamano();
    void CargarBotonesZonas();

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void construir();
    QWidget *construirPisos();
    QWidget *construirPanelMesa();
    QWidget *construirMovimiento(const QString &titulo, QLineEdit *&caja1, QScrollBar *&barra1,
                                 const QString &etiqueta1, QLineEdit *&caja2, QScrollBar *&barra2,
                                 const QString &etiqueta2);
    QWidget *construirCuadricula();
    QWidget *construirMapa();

    // Puts table button i where its table stands, with its name and picture, shown or hidden.
    void mostrarMesa(int i);
    void mostrarMesas();
    void conectarMesa(QPushButton *boton);
    [[nodiscard]] QRect enPixeles(const QRectF &twips) const;

    void cmdAgregarZona_Click();
    void cmdCargarImagen_Click();
    void cmdEliminarZona_Click();
    void ButtonImagenMesa_Click();
    void BtnAdMesa_Click();
    void BtnDelMesa_Click();
    void BtnCuadricula_Click();
    void CommandGrabar_Click();
    // Each measure of the selected table with its box and its scroll bar.
    struct CampoMedida {
        QLineEdit *caja;
        QScrollBar *barra;
        DisenoMapaMesas::Medida medida;
    };
    [[nodiscard]] QList<CampoMedida> camposMedida() const;
    void aplicarMedida(DisenoMapaMesas::Medida medida, double valor);
    bool teclaMedida(QLineEdit *caja, QEvent *evento);
    bool eventoMesa(int indice, QEvent *evento);
    bool eventoManija(QWidget *manija, QEvent *evento);

    DisenoMapaMesas m_diseno;
    double m_tpp = 15;
    bool m_abierto = false;

    QLineEdit *TextNombrePiso = nullptr;
    QPushButton *cmdAgregarZona = nullptr;
    QPushButton *cmdCargarImagen = nullptr;
    QPushButton *cmdEliminarZona = nullptr;
    QFrame *FrameZonas = nullptr;
    QLabel *m_area = nullptr;
    std::unique_ptr<ArregloBotones> m_zonas;
    std::unique_ptr<ArregloBotones> m_mesas;
    QWidget *m_manijas[4] = {};
    QPoint m_arrastreManija; // the pointer's offset inside the handle being dragged

    QLineEdit *TextNombreMesa = nullptr;
    QPushButton *ButtonImagenMesa = nullptr;
    QPushButton *BtnAdMesa = nullptr;
    QPushButton *BtnDelMesa = nullptr;
    QLineEdit *TxtX = nullptr;
    QLineEdit *TxtY = nullptr;
    QLineEdit *TxtAncho = nullptr;
    QLineEdit *TxtAlto = nullptr;
    QScrollBar *VScrollX = nullptr;
    QScrollBar *VScrollY = nullptr;
    QScrollBar *VScrollW = nullptr;
    QScrollBar *VScrollH = nullptr;
    QLineEdit *TextMesaInicial = nullptr;
    QLineEdit *TextColumnas = nullptr;
    QLineEdit *TextFilas = nullptr;
    QPushButton *BtnCuadricula = nullptr;
    QPushButton *CommandGrabar = nullptr;
};
