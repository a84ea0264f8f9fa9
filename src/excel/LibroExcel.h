#pragma once

#include <QString>
#include <QStringList>

#include <xlsxwriter.h>

// The frame under every workbook the program writes: the workbook is written beside its target
// (the target's name and ".parcial") with one sheet, and takes the target's place only once it
// has been closed whole; a failure leaves any file already at the target as it was and says why.
// The writer's objects are released once, by LiberarObjetosExcel or at the end of the frame's
// life, whichever comes first.
// What the workbooks share is written here, one way for all: the establishment lines, the row
// of column titles in "Calibri", the business logo, the printed page of a document and the
// folder the documents go to. Rows and columns count from 1, as the sheet names them.
class LibroExcel {
public:
    // The accounting mask of amounts: grouped, negatives in parentheses, zero as a dash.
    static constexpr const char *kMascaraContable = "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)";

    // What a cell's format asks for; what it leaves at 0 or false stays as the sheet has it.
    struct Estilo {
        double puntos = 9;
        uint8_t horizontal = 0; // LXW_ALIGN_LEFT, _CENTER, _RIGHT
        uint8_t vertical = 0;   // LXW_ALIGN_VERTICAL_CENTER, _BOTTOM
        bool negrita = false;
        bool ajustar = false; // wrap the text inside the cell
        bool contable = false;
        uint8_t bordeSuperior = 0; // LXW_BORDER_THIN, LXW_BORDER_DOUBLE
        uint8_t bordeInferior = 0;
    };

    // One title of the row of column titles, with its alignment.
    struct Titulo {
        QString texto;
        uint8_t horizontal = 0;
    };

    // The path of a document the program hands to the operator: in the program's folder, or in
    // the user's data folder when the program's folder cannot be written.
    [[nodiscard]] static QString rutaDocumento(const QString &nombre);
    // The four establishment lines, upper-cased (accented letters too): the name, "NIT: " and
    // the number, the address, "Telefono: " and telephone 1 (followed by " - " and telephone 2
    // when conTelefono2).
    [[nodiscard]] static QStringList lineasEstablecimiento(bool conTelefono2 = false);

    explicit LibroExcel(QString ruta);
    ~LibroExcel();
    LibroExcel(const LibroExcel &) = delete;
    LibroExcel &operator=(const LibroExcel &) = delete;

    // False when the workbook could not even be started; error() says why.
    [[nodiscard]] bool abierto() const { return m_libro != nullptr; }
    [[nodiscard]] lxw_workbook *libro() const { return m_libro; }
    [[nodiscard]] lxw_worksheet *hoja() const { return m_hoja; }
    [[nodiscard]] const QString &ruta() const { return m_ruta; }
    [[nodiscard]] const QString &error() const { return m_error; }

    // A format of the workbook as the style asks; formats live as long as the workbook.
    lxw_format *formato(const Estilo &estilo);
    void texto(int fila, int columna, const QString &texto, lxw_format *formato);
    void numero(int fila, int columna, double valor, lxw_format *formato);
    // The text in the first cell of the row's columns desde to hasta, merged into one.
    void combinado(int fila, int desde, int hasta, const QString &texto, lxw_format *formato);
    void altoFila(int fila, double puntos);
    void anchoColumna(int columna, double caracteres, lxw_format *formato = nullptr);

    // The establishment lines one under the other from (fila, columna), each in its cell or,
    // when hasta is after columna, merged across columna to hasta.
    void establecimiento(int fila, int columna, lxw_format *formato, int hasta = 0,
                         bool conTelefono2 = false);
    // The row of column titles from column A: bold in "Calibri", the minor font of the theme,
    // italic too when cursiva ("Negrita Cursiva"), with a line of the kind given along its top
    // and bottom edges.
    void filaTitulos(int fila, const QList<Titulo> &titulos, bool cursiva, uint8_t borde,
                     double puntos = 9);
    // The business logo, the program's "imagenes/ico.png", 100 x 50 points from the top left
    // corner of A1. False, and the sheet without a picture, when there is no readable picture.
    bool logo();
    // The printed page of a document: portrait, the right header "Pagina &P/&N", margins of 0.7
    // inch left and right, 0.75 top and bottom and 0.3 for header and footer, rows 1 to
    // filasTitulo repeated on every page; papel an Excel paper code, 0 for the printer's own.
    void paginaDocumento(int filasTitulo, int papel = 0);

    // Closes the workbook and puts it in the target's place: true when it is there, whole;
    // otherwise error() says why and the target is as it was.
    bool guardar();
    // Drops a workbook not saved, with its partial file. Once is enough: later calls, and
    // those after guardar, do nothing.
    void LiberarObjetosExcel();

private:
    QString m_ruta;
    QString m_parcial;
    QString m_error;
    lxw_workbook *m_libro = nullptr;
    lxw_worksheet *m_hoja = nullptr;
};
