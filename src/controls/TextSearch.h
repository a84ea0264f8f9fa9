#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;
class Recordset;
class cSqlSentence;

// A search line with a drop-down result list: keys are upper-cased, 400 ms after typing (or at
// once on Enter) the box searches and lists at most NumeroResultados rows, and choosing a row (a
// touch, or Enter) raises SelectOption with its texts. Enter in the line chooses the only row
// listed, or among several the one whose searched field is the typed text whole.
//
// It searches in one of three ways, chosen at each search from what the screen bound:
//   query mode    a SELECT with one text parameter @Item (CargarConsulta), run with the typed
//                 text as a LIKE pattern ("ARROZ  BLANCO" binds "%ARROZ%BLANCO%");
//   sentence mode a cSqlSentence whose mSelect is not empty (CargarSqlSentence), one bound
//                 condition per typed word;
//   list mode     neither: the list loaded once (CargarRecordSet, CargarArray) filtered in memory.
// The typed words reach the database only as bound values.
class TextSearch : public QWidget {
    Q_OBJECT
public:
    explicit TextSearch(QWidget *parent = nullptr);
    ~TextSearch() override;

    [[nodiscard]] bool Enabled() const;
    void Enabled(bool habilitado);
    // Rows whose result field equals the pattern (numbers compared rounded) are painted.
    void ResaltarIgualQue(int Columna, const QString &patron, const QColor &Color);
    // A result field searched in list mode; several are joined.
    void ColumnaFiltro(int Columna);
    // A fixed width in twips for a result field's column.
    void ColWidth(int Columna, int ancho);
    [[nodiscard]] QString Caption() const;
    void Caption(const QString &caption);
    [[nodiscard]] QString Text() const;
    void Text(const QString &texto);
    // The row limit (default 10).
    void NumeroResultados(int resultados) { m_limite = resultados; }
    // The number of rows listed now.
    [[nodiscard]] int NumeroResultados() const;
    // The texts of a listed row (−1: the current one), one per result field.
    [[nodiscard]] QStringList valor(int fila) const;
    void TextBuscar_KeyPress(int &KeyAscii);
    void CargarConsulta(const QString &Consulta) { m_consulta = Consulta; }
    // The holder is kept by reference: a later change to it changes the next search.
    void CargarSqlSentence(std::shared_ptr<cSqlSentence> mSqls);
    void CargarRecordSet(Recordset &rs, const QVariant &columnas = {});
    void CargarArray(const QStringList &lista);
    void Limpiar();
    // True when the line's text equals, with its case, the text of that grid column (result
    // field + 1) in some row of the full list.
    [[nodiscard]] bool Pertenece(int indice) const;
    void PintarFila(int fila, const QColor &Color);
    void SelLength(double largo);

    // Saved properties "Text" and "Caption".
    void ReadProperties(const QVariantMap &propiedades);
    [[nodiscard]] QVariantMap WriteProperties() const;

    // Searches now with the text (what the typing delay and Enter do).
    void BuscarCoincidencias(const QString &texto);
    // The line typed into, for a screen that types into it another way (a touch keyboard).
    [[nodiscard]] QLineEdit *cajaTexto() const { return m_linea; }

signals:
    void SelectOption(QStringList &TextArray);
    void Change(QString &texto);
    void KeyPress(int &KeyAscii);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Celda {
        QString texto;
        QColor fondo;
    };
    using FilaLista = QList<Celda>; // grid columns: 0 unused, k + 1 result field k
    struct Regla {
        QString patron;
        int campo = -1;
        QColor color;
    };

    void AjustarControles();
    void LlenarLista(Recordset &rs, QList<FilaLista> &destino);
    void copiarFila(int filaLista);
    void AplicarResaltados();
    void mostrarLista();
    void ocultarLista();
    void elegir(int filaVisible);
    // The one listed row whose searched field equals the text (case aside), or -1.
    [[nodiscard]] int filaExacta(const QString &texto) const;
    void alCambiarTexto(const QString &texto);
    void alVencerTemporizador();
    [[nodiscard]] int columnas() const { return m_columnas; }
    [[nodiscard]] int anchoColumna(int columna) const;
    void buscarEnBase(const QString &sql, const QVariantList &parametros);

    QLineEdit *m_linea;
    QLabel *m_caption;
    QLabel *m_imagen;
    QPointer<QTableWidget> m_tabla1;
    QTimer *m_temporizador;

    QList<FilaLista> m_lista; // the full list ("Tabla2"): every row of the last load or query
    int m_columnas = 0;
    QList<int> m_anchosCalculados; // twips per grid column of the last load
    QString m_texto;
    QString m_captionTexto;
    int m_limite = 10;
    QList<QPair<int, int>> m_anchos; // (grid column, twips) in the order given
    QList<int> m_columnasFiltro = {-1};
    QList<Regla> m_reglas = {Regla{}};
    QString m_consulta;
    std::shared_ptr<cSqlSentence> m_sentencia;
};
