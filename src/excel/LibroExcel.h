#pragma once

#include <QString>

#include <xlsxwriter.h>

// The frame under every workbook the program writes: the workbook is written beside its target
// (the target's name and ".parcial") with one sheet, and takes the target's place only once it
// has been closed whole; a failure leaves any file already at the target as it was and says why.
// The writer's objects are released once, by LiberarObjetosExcel or at the end of the frame's
// life, whichever comes first.
class LibroExcel {
public:
    // The accounting mask of amounts: grouped, negatives in parentheses, zero as a dash.
    static constexpr const char *kMascaraContable = "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)";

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
