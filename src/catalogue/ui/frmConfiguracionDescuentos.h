#pragma once

#include <QWidget>

class BtnGeneral;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TextValidador;
struct ConvenioDescuento;

// The discount settings ("Configuración Descuentos"): the permanent discount with its cap, the
// happy hour (general window and percentage, weekday overrides, the categories it applies to,
// its on/off switch and description) and the agreement discounts (convenios). "Guardar" stores
// the first two; an agreement is stored by "Agregar Nuevo" or "Modificar". Storage and its
// format live in ConfiguracionDescuentos.
class frmConfiguracionDescuentos : public QWidget {
    Q_OBJECT
public:
    explicit frmConfiguracionDescuentos(QWidget *parent = nullptr);

    void CargarConfiguracion();
    void Grabar();
    void CargarConvenios();
    void MostrarConvenio(const QString &nombre);
    void GrabarConvenio(const QString &nombre);

    void msgHoraFelizDiaSemana_Click(int fila, int columna);
    void msgDtoConvenioDia_Click(int fila, int columna);
    void cmdDtoConvenioSumar_Click();
    void cmdDtoConvenioModificar_Click();
    void cmdDtoConvenioEliminar_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *crearPestanaPermanente();
    QWidget *crearPestanaHoraFeliz();
    QWidget *crearPestanaConvenios();
    void construirTablaDias(QTableWidget *tabla, bool columnaFija);
    void construirTablaCategorias(QTableWidget *tabla, const QStringList &marcadas);
    void alternarAplica(QTableWidget *tabla, int fila);
    void colocarEditor(QTableWidget *tabla, int fila, int columna, QComboBox *horas,
                       QWidget *texto);
    [[nodiscard]] ConvenioDescuento convenioEnPantalla(const QString &nombre) const;
    [[nodiscard]] QString convenioElegido() const;

    QTabWidget *sstabDescuentos;
    // Permanent discount
    QCheckBox *chkDescuento;
    QLineEdit *TextValorDescuento;
    // Happy hour
    QPushButton *chkHoraFeliz;
    QLineEdit *TxtDesde;
    QLineEdit *TxtHasta;
    QLineEdit *TxtHFDcto;
    QPlainTextEdit *TxtDetalleHoraFeliz;
    QTabWidget *stbDescuentos;
    QTableWidget *msgHoraFelizDiaSemana;
    QComboBox *cboHoraFeliz;
    QLineEdit *txtHoraFelizTabla;
    QTableWidget *msgHoraFelizCategorias;
    // Agreements
    QListWidget *msgDtoConvenioNombres;
    QPushButton *cmdDtoConvenioSumar;
    QPushButton *cmdDtoConvenioEliminar;
    QPushButton *cmdDtoConvenioModificar;
    QTabWidget *sstDescuentoConvenio;
    QTableWidget *msgDtoConvenioDia;
    QComboBox *cboDtoConvenio;
    TextValidador *txtDtoConvenio;
    QTableWidget *msgDtoConvenioCategorias;

    BtnGeneral *ButtonAplicar;
    BtnGeneral *ButtonSalir;

    QStringList m_categorias;
    // Agreements added in this window that have no stored row yet (no day and no category
    // filled in): they stay listed while the operator fills them in.
    QStringList m_conveniosNuevos;
    int m_filaEditada = -1;
    int m_columnaEditada = -1;
    QTableWidget *m_tablaEditada = nullptr;
    bool m_cargado = false;
};
