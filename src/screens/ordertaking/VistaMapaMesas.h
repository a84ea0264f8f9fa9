#pragma once

#include "controls/ArregloBotones.h"

#include <QList>
#include <QTabWidget>

#include <memory>

class PulsacionLarga;
class QGroupBox;
class clsUsuario;
struct clsMesa;
struct LineaComanda;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The table map view of the order screen (SSTMapaMesas), two tabs: "MAPA DE MESAS" with the zone
// row (frmZonas, buttons cmdZona_<i>), the map area (pctZona, buttons cmdMesa_<i>), the hint
// Txtoo and the pending counter accounts drawn over the map (msgMostrador); "DOMICILIOS" with the
// delivery list (msgListaDomicilios), the delivery's data (FrameDatosDomicilio) and
// BtnSalidaDomicilio. It raises what the fingers do; the order screen decides what follows.
class VistaMapaMesas : public QTabWidget {
    Q_OBJECT
public:
    explicit VistaMapaMesas(QWidget *parent = nullptr);
    ~VistaMapaMesas() override;

    [[nodiscard]] ArregloBotones &cmdMesa() { return *m_cmdMesa; }
    [[nodiscard]] ArregloBotones &cmdZona() { return *m_cmdZona; }
    [[nodiscard]] QLabel *pctZona() const { return m_pctZona; }
    [[nodiscard]] QGroupBox *frmZonas() const { return m_frmZonas; }
    // The widget the zone buttons are laid over, inside the zone frame.
    [[nodiscard]] QWidget *areaZonas() const { return m_areaZonas; }
    [[nodiscard]] QLabel *Txtoo() const { return m_txtoo; }
    [[nodiscard]] QTableWidget *msgMostrador() const { return m_msgMostrador; }
    [[nodiscard]] QTableWidget *msgListaDomicilios() const { return m_msgListaDomicilios; }
    [[nodiscard]] QLineEdit *TextDetalleDomicilio() const { return m_textDetalleDomicilio; }
    [[nodiscard]] QLabel *LabelNombreClienteDomicilio() const { return m_labelNombre; }
    [[nodiscard]] QLabel *LabelDireccionClienteDomicilio() const { return m_labelDireccion; }
    [[nodiscard]] QLabel *LabelTelefonoClienteDomicilio() const { return m_labelTelefono; }
    [[nodiscard]] QPushButton *BtnSalidaDomicilio() const { return m_btnSalidaDomicilio; }

    // Wires the table and zone buttons that the map builder made since the last call.
    void conectarBotones();
    // Reads the zones and tables again and lays the map out anew.
    void cargarMapa();
    // Lays the map out over its area as it is now, keeping the tables read.
    void redistribuir();
    // The tables of that zone on the map, and its button marked.
    void mostrarZona(int zona);
    // Each table in the colour of its pending account's state (cuentas: the tables with one);
    // with habilitar, a table also goes off when that user may not take it.
    void pintarMesas(const QList<clsMesa> &cuentas, bool habilitar, const clsUsuario &usuario,
                     bool registroAbierto);
    // The pending counter accounts over the map, by hour and number; hidden while there is none.
    void mostrarMostrador(const QList<LineaComanda> &cuentas);
    // The pending deliveries in the delivery list; one already out stands in red.
    void mostrarDomicilios(const QList<LineaComanda> &domicilios);
    // Shows which zone the map holds: its button stands out.
    void marcarZona(int indice);
    // Places the counter grid at the bottom right of the map, as tall as its rows.
    void colocarMostrador();
    // The map at rest: the hint says how a whole account moves, and the delivery tab shows no
    // delivery's customer or note.
    void restablecer();
    // The map area's back colour (white, or the transfer's colour while a destination is
    // chosen); kept in its "BackColor" property.
    void pintarZona(const QColor &color);

signals:
    void mesaPulsada(int indice);
    // The right button released over a table, or a finger held on it lifted.
    void mesaClicDerecho(int indice);
    void zonaPulsada(int indice);
    // A row of a list other than its header, counted from 1.
    void filaMostradorPulsada(int fila);
    void filaDomicilioPulsada(int fila);
    // The map area or the zone row changed size: the map must be laid out again.
    void mapaRedimensionado();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *construirMapa();
    QWidget *construirDomicilios();

    QWidget *m_paginaMapa = nullptr;
    QGroupBox *m_frmZonas = nullptr;
    QWidget *m_areaZonas = nullptr;
    QLabel *m_pctZona = nullptr;
    std::unique_ptr<ArregloBotones> m_cmdMesa;
    std::unique_ptr<ArregloBotones> m_cmdZona;
    QLabel *m_txtoo = nullptr;
    QTableWidget *m_msgMostrador = nullptr;
    QTableWidget *m_msgListaDomicilios = nullptr;
    QLineEdit *m_textDetalleDomicilio = nullptr;
    QLabel *m_labelNombre = nullptr;
    QLabel *m_labelDireccion = nullptr;
    QLabel *m_labelTelefono = nullptr;
    QPushButton *m_btnSalidaDomicilio = nullptr;
    PulsacionLarga *m_pulsacionLarga = nullptr;
};
