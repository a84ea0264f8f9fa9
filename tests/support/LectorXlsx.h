#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Reads back what a test needs from an .xlsx file: the parts of the zip and the cells of the
// first sheet, by address ("B7"): shared and inline strings resolved, numbers as written.
class LectorXlsx {
public:
    explicit LectorXlsx(const QString &ruta);

    [[nodiscard]] bool abierto() const { return m_abierto; }
    [[nodiscard]] QByteArray parte(const QString &nombre) const { return m_partes.value(nombre); }
    [[nodiscard]] bool tieneParte(const QString &nombre) const { return m_partes.contains(nombre); }
    [[nodiscard]] QString celda(const QString &direccion) const
    {
        return m_celdas.value(direccion);
    }
    [[nodiscard]] QString formula(const QString &direccion) const
    {
        return m_formulas.value(direccion);
    }
    [[nodiscard]] bool esNumero(const QString &direccion) const
    {
        return m_numeros.contains(direccion);
    }
    // The number format of the cell's style: its code when the workbook defines it
    // ("dd/mm/yyyy"), "builtin N" for one of the spreadsheet's own, "" for General.
    [[nodiscard]] QString formatoNumero(const QString &direccion) const
    {
        return m_formatos.value(direccion);
    }
    // An attribute of the first element of that name in a part ("" when absent).
    [[nodiscard]] QString atributo(const QString &parte, const QString &elemento,
                                   const QString &nombre) const;
    [[nodiscard]] QString texto(const QString &parte, const QString &elemento) const;

private:
    bool m_abierto = false;
    QHash<QString, QByteArray> m_partes;
    QHash<QString, QString> m_celdas;
    QHash<QString, QString> m_formulas;
    QHash<QString, bool> m_numeros;
    QHash<QString, QString> m_formatos;
};
