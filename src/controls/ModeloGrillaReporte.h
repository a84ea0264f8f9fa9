#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Every loaded row of a report grid, in the grid's own counting: column 0 is the link column
// (the row's identity, shown to nobody) and the data columns follow. The visible grid is a
// filtering proxy over this model, so a write, a colour or a deletion made through a visible row
// reaches this very row, whatever filtering and sorting happened in between.
//
// Each row carries a "shown" mark: the filter sets it, rows appended afterwards are shown, and the
// proxy lists exactly the marked rows.
class ModeloGrillaReporte : public QAbstractTableModel {
    Q_OBJECT
public:
    // Cell markers shown as pictures.
    enum Rol { RolTexto = Qt::UserRole + 1, RolMarcador, RolTextoVisible };

    struct Celda {
        QString texto;
        QRgb fondo = 0;
        QRgb frente = 0;
        qint8 alineacion = -1; // the old alignment codes 0..9; −1: numbers right, texts left
        qint8 negrita = -1;
        quint8 tamano = 0;
        bool tieneFondo = false;
        bool tieneFrente = false;
    };
    struct Fila {
        QList<Celda> celdas;
        bool mostrada = true;
        // What the row stands for, as the list that loaded it said (a ListadoReporte::Resalte):
        // it travels with the row through sorts and filters, whatever colour the row shows.
        quint8 resalte = 0;
    };

    explicit ModeloGrillaReporte(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces every row and the header at once (a load).
    void reemplazar(QStringList encabezados, QList<Fila> filas);
    // Keeps the column count; no rows and empty header texts.
    void limpiar();
    void setColumnas(int columnas);
    void setFilas(int filas);
    // Appends a shown row; its identity is the next free link number.
    int agregarFila(const QStringList &textos);
    void eliminarFila(int fila);

    [[nodiscard]] const QStringList &encabezados() const { return m_encabezados; }
    void setEncabezado(int columna, const QString &texto);
    [[nodiscard]] QString texto(int fila, int columna) const;
    void setTexto(int fila, int columna, const QString &texto);
    [[nodiscard]] const Celda *celda(int fila, int columna) const;
    Celda *celdaEditable(int fila, int columna);
    void avisarCambio(int fila, int columnaDesde, int columnaHasta);

    [[nodiscard]] bool mostrada(int fila) const { return m_filas.at(fila).mostrada; }
    [[nodiscard]] quint8 resalte(int fila) const { return m_filas.value(fila).resalte; }
    void setResalte(int fila, quint8 resalte) { m_filas[fila].resalte = resalte; }
    void setMostradas(const QList<bool> &marcas);

    // Sorts the rows by a column: numbers as numbers, other texts as texts.
    void ordenar(int columna, bool ascendente);

    // The grid's font, on which a cell's own bold and size are applied.
    void setFuenteBase(const QFont &fuente) { m_fuente = fuente; }

    [[nodiscard]] static bool esMarcador(const QString &texto);
    [[nodiscard]] static QString textoVisible(const QString &texto);

signals:
    void marcasCambiadas();

private:
    QStringList m_encabezados;
    QList<Fila> m_filas;
    int m_columnas = 2;
    qint64 m_siguienteId = 1;
    QFont m_fuente;
};
