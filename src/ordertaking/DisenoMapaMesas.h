#pragma once

#include "FichaMesa.h"
#include "FichaZona.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// What the table-map designer edits while it is open, in twips of the 9000 x 7500 design area:
// its own copies of the zones and the tables, the zone shown, the table selected, a table being
// dragged and the four sizing handles at the selected table's corners. A table's place and size
// live in its record (posicionX its top, posicionY its left). Tables are never removed from the
// list while the designer is open: a deleted one keeps its index, not kept. Nothing is written
// before Grabar, which rewrites ZONAS and MESAS whole in one transaction.
class DisenoMapaMesas {
public:
    static constexpr double kAncho = 9000;
    static constexpr double kAlto = 7500;
    static constexpr double kLadoManija = 100;
    // The smallest width or height a handle leaves.
    static constexpr double kLadoMinimo = 50;
    // Buttons the designer can hold (a 16-bit count).
    static constexpr int kMaximoMesas = 32767;

    // The sizing handles: top-left, top-right, bottom-right, bottom-left.
    enum class Manija { ComTamIzq, ComTamArriba, ComTamDer, ComTamAbajo };
    // The boxes and scroll bars of the selected table.
    enum class Medida { X, Y, Ancho, Alto };

    // Opens on the map stored (DAO_Zonas, DAO_Mesas).
    void Abrir();
    // Opens on these lists as the readers give them (one unnamed record when there is none).
    // A map without zones and tables starts fresh: the zone "Zona 1" and a placeholder table
    // "00" at 200, 200, 1500 x 1500 that is not kept. A map that has only one of the two keeps
    // it: tables without zones get a zone "Zona n" for every zone they name, zones without
    // tables get the placeholder.
    void Cargar(QList<FichaZona> zonas, QList<FichaMesa> mesas);

    [[nodiscard]] const QList<FichaZona> &zonas() const { return m_zonas; }
    [[nodiscard]] const QList<FichaMesa> &mesas() const { return m_mesas; }
    [[nodiscard]] int zonaActual() const { return m_zona; }
    [[nodiscard]] int mesaSeleccionada() const { return m_seleccionada; }
    [[nodiscard]] bool arrastrando() const { return m_arrastrando; }
    // A table is shown when it is kept and belongs to the zone shown.
    [[nodiscard]] bool visible(int mesa) const;
    [[nodiscard]] bool manijasVisibles() const { return m_manijas; }
    // Where a handle stands: at the selected table's outer corners, kLadoManija square.
    [[nodiscard]] QRectF manija(Manija m) const;
    // A table's rectangle (left, top, width, height).
    [[nodiscard]] static QRectF rectangulo(const FichaMesa &mesa);

    // ---- Zones ----
    // Shows zone n: its tables, and hides the handles.
    void ElegirZona(int n);
    // A zone "Zona k+1" with id k after the k zones there are, made the zone shown; its index.
    int AgregarZona();
    void RenombrarZona(const QString &nombre);
    // The picture of the zone shown, kept while the designer is open (ZONAS stores none).
    void ImagenZona(const QImage &imagen);
    // Deletes the zone shown and its tables, unless it is the only one (false). The later zones
    // and their tables move one place down, ids included, so every table stays under its zone;
    // zone 0 is shown.
    bool EliminarZona();

    // ---- Tables ----
    // A press on table i at (x, y) inside it: selects it, starts dragging, shows the handles.
    void Presionar(int mesa, double x, double y);
    // The pointer at (x, y) inside the table being dragged: the table follows it with the point
    // grabbed fixed, never past the left or top edge. Nothing without a drag.
    void Mover(double x, double y);
    void Soltar();
    void RenombrarMesa(const QString &nombre);
    void ImagenMesa(const QString &ruta);
    // A new table in the zone shown, named as table 0, at the top-left corner with the size of
    // the selected table; the selection stays. Its index.
    int AgregarMesa();
    // The selected table is no longer kept; the handles hide.
    void EliminarMesa();
    // Left, top, width or height of the selected table.
    void PonerMedida(Medida medida, double valor);
    [[nodiscard]] double medida(Medida medida) const;
    // A handle released at (x, y) of the design area: its centre goes there and the selected
    // table follows as the handle's corner asks; no width or height ends below kLadoMinimo.
    void SoltarManija(Manija m, double x, double y);
    // Replaces the tables of the zone shown by a grid of filas x columnas tables filling the
    // design area, named from inicial on, left to right and row by row. False (nothing changes)
    // when a text is not a number, rows or columns are below 1, the first name is negative, or
    // the designer would hold more than kMaximoMesas tables.
    bool GenerarCuadricula(const QString &filas, const QString &columnas, const QString &inicial);

    // Rewrites ZONAS and MESAS with the zones in order and the kept tables in index order, in one
    // transaction. False, with the database's reason in *motivo, when nothing was changed.
    bool Grabar(QString *motivo = nullptr);

private:
    FichaMesa *seleccionada();
    [[nodiscard]] const FichaMesa *seleccionada() const;
    // Selecting and dragging show the table's place and size in whole twips.
    void redondearSeleccionada();

    QList<FichaZona> m_zonas;
    QList<FichaMesa> m_mesas;
    int m_zona = 0;
    int m_seleccionada = 0;
    bool m_arrastrando = false;
    bool m_manijas = false;
    double m_presionX = 0;
    double m_presionY = 0;
};
