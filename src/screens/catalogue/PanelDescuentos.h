#pragma once

#include "catalogue/ConfiguracionDescuentos.h"

#include <QObject>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TextValidador;

// The three pages of the discount settings, as the discount settings screen and the general
// configuration show them: "Descuento Permanente" (the switch and the cap), "Hora Fefiz" (the
// happy hour's switch, general window, percentage and description, its weekday grid and its
// categories) and "Convenios" (the agreement discounts). Each window lays the pages into a tab
// strip of its own; the controls carry their documented names. The first two pages keep their
// edits until the window stores them (datos()); the agreement buttons store at once, each in one
// transaction, through ConfiguracionDescuentos. The happy hour and the agreements are stored and
// computed, but no sale of the station applies them: their pages say so at the top.
class PanelDescuentos : public QObject {
    Q_OBJECT
public:
    // The pages belong to ventana's tree once the window lays them out.
    explicit PanelDescuentos(QWidget *ventana);

    [[nodiscard]] QWidget *paginaPermanente() const { return m_permanente; }
    [[nodiscard]] QWidget *paginaHoraFeliz() const { return m_horaFeliz; }
    [[nodiscard]] QWidget *paginaConvenios() const { return m_convenios; }

    // Fills the pages from the settings, with the catalogue's categories (none empty), and lists
    // the agreements.
    void cargar(const DatosDescuentos &datos, const QStringList &categorias);
    // What the first two pages show; the grid editors are closed first.
    [[nodiscard]] DatosDescuentos datos();
    // Brings a refused control into view and gives it the focus (a grid: its page of the inner
    // strip).
    void enfocar(const QString &control);

    void CargarConvenios();
    void MostrarConvenio(const QString &nombre);
    void GrabarConvenio(const QString &nombre);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

signals:
    // The page holding a control wants to be shown (0 permanent, 1 happy hour, 2 agreements).
    void mostrarPagina(int pagina);

private:
    QWidget *crearPermanente();
    QWidget *crearHoraFeliz();
    QWidget *crearConvenios();
    void construirTablaDias(QTableWidget *tabla, bool columnaFija);
    void construirTablaCategorias(QTableWidget *tabla, const QStringList &marcadas);
    void alternarAplica(QTableWidget *tabla, int fila);
    void colocarEditor(QTableWidget *tabla, int fila, int columna, QComboBox *horas,
                       QWidget *texto);
    void cerrarEditores();
    [[nodiscard]] ConvenioDescuento convenioEnPantalla(const QString &nombre) const;
    [[nodiscard]] QString convenioElegido() const;
    // The key rule of the hour and percentage boxes: digits and Backspace type, Enter is dropped,
    // any other character is told and empties the box. True when the key was taken here.
    bool teclaHoraFeliz(QLineEdit *caja, QKeyEvent *tecla);
    void revisarRango();
    void txtHoraFelizTabla_Enter();
    void cmdDtoConvenioSumar_Click();
    void cmdDtoConvenioModificar_Click();
    void cmdDtoConvenioEliminar_Click();

    QWidget *m_ventana;
    QWidget *m_permanente;
    QWidget *m_horaFeliz;
    QWidget *m_convenios;
    // Descuento Permanente
    QCheckBox *chkDescuento;
    QLineEdit *TextValorDescuento;
    // Hora Fefiz
    QPushButton *chkHoraFeliz;
    QLineEdit *TxtDesde;
    QLineEdit *TxtHasta;
    QLineEdit *TxtHFDcto;
    QPlainTextEdit *TxtDetalleHoraFeliz;
    QLabel *LblCon;
    QLabel *LblAy;
    QLabel *LblAy1;
    QTabWidget *stbDescuentos;
    QTableWidget *msgHoraFelizDiaSemana;
    QComboBox *cboHoraFeliz;
    QLineEdit *txtHoraFelizTabla;
    QTableWidget *msgHoraFelizCategorias;
    // Convenios
    QListWidget *msgDtoConvenioNombres;
    QPushButton *cmdDtoConvenioSumar;
    QPushButton *cmdDtoConvenioEliminar;
    QPushButton *cmdDtoConvenioModificar;
    QTabWidget *sstDescuentoConvenio;
    QTableWidget *msgDtoConvenioDia;
    QComboBox *cboDtoConvenio;
    TextValidador *txtDtoConvenio;
    QTableWidget *msgDtoConvenioCategorias;

    QStringList m_categorias;
    // Agreements added here that have no stored row yet (no day and no category filled in):
    // they stay listed while the operator fills them in.
    QStringList m_conveniosNuevos;
    int m_filaEditada = -1;
    int m_columnaEditada = -1;
    QTableWidget *m_tablaEditada = nullptr;
};
