#pragma once

#include "config/MediosPagoConfiguracion.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

// The tab "Medios de Pago Facturacion" of the general configuration: the means of payment in
// the grid FlexMediosDP, its columns found by their header texts (the code and the chosen
// picture's path hidden). A touch edits in place: a free slot's name ("Ninguno") and the discount
// with TxtMp, the account holders with ListAccesos, the cashier mark and the state by toggling,
// the picture through the file dialog (a file that is no picture is refused at once). Cash, code
// 0, shows "Permanente" and is not edited. Everything is stored by Apply.
class PaginaMediosPago : public QWidget {
    Q_OBJECT
public:
    explicit PaginaMediosPago(QWidget *parent = nullptr);

    // The file dialog of the picture choice (CommonDialog): the chosen path, empty when
    // cancelled. Tests replace it.
    using SelectorArchivo = std::function<QString(QWidget *padre)>;
    static SelectorArchivo &CommonDialog();
    static const QString kFiltro;

    void cargar(const QList<MedioPagoEditado> &medios, const QStringList &titulares);
    // The means as the grid shows them.
    [[nodiscard]] QList<MedioPagoEditado> medios();

    void FlexMediosDP_Click(int fila, int columna);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    [[nodiscard]] int columnaPorNombre(const QString &encabezado) const;
    [[nodiscard]] QString texto(int fila, int columna) const;
    void ponerTexto(int fila, int columna, const QString &texto);
    void ponerImagen(int fila, const QByteArray &bytes);
    void abrirEditor(int fila, int columna);
    void elegirImagen(int fila);
    void abrirTitulares(int fila);
    void TxtMp_Enter();
    void ListAccesos_Elegir();
    void cerrarEditores();

    QTableWidget *FlexMediosDP;
    QLineEdit *TxtMp;
    QListWidget *ListAccesos;
    QLabel *PictureMedioPago;
    QList<MedioPagoEditado> m_medios;
    int m_fila = -1;
    int m_columna = -1;
};
