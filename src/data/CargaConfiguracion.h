#pragma once

#include "FilaXX0100.h"
#include "ImpresoraCategoria.h"

#include "platform/PrinterProfile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Configuracion;
class TablaXX0100;

// Turns the rows of the settings table into the process-wide settings values: every value of a
// group takes the kind and default documented beside it in Configuracion. Nothing here queries
// the database; the settings store reads the whole table once and hands it over, so a load costs
// one query however many keys there are. A missing row, an empty or Null text, a text that is not
// a number or a number out of range never stops a load: the value takes its default.
class CargaConfiguracion {
public:
    // Builds the printer table from the "IMPRIME" rows (in the order of their primary printer).
    using ArmadorTablaImpresoras =
        std::function<QList<ImpresoraCategoria>(const QList<FilaImpresoraArea> &)>;

    CargaConfiguracion(const TablaXX0100 &tabla, Configuracion &destino);

    // The first group. fechaControl is the date of the day journal's control row as read ("" when
    // there is none).
    void primerGrupo(const QString &fechaControl);
    // The second group; the happy hour is that of the working date already held in destino.
    void segundoGrupo(const ArmadorTablaImpresoras &armarTablaImpresoras);

    // A whole number as the settings hold them: the stored text's value rounded to the nearest
    // whole number, halves to the even neighbour ("2.5" is 2, "3.5" is 4); empty when the text is
    // not a number.
    static std::optional<qint64> numeroEntero(const QString &texto);
    // The date a stored date text denotes: "yyyy-MM-dd", or "yyyy/MM/dd" as older rows hold it;
    // invalid for a year before the first.
    static QDate fechaDeTexto(const QString &texto);
    // Sets FechaTrabajo from a date text and FechaTrabajoTexto to its ISO form; both empty when
    // the text denotes no date.
    static void ponerFechaTrabajo(Configuracion &destino, const QString &texto);
    // Sunday = 1 ... Saturday = 7; 0 for an invalid date.
    static int diaSemana(const QDate &fecha);
    // The printer profile a "Perfil Impresora" row keeps: DESCRIPCION the columns (a whole number
    // a roll can hold, else 40), VR the code table, Vr2 1 for a PDF copy.
    static platform::PrinterProfile perfilImpresora(const FilaXX0100 &fila);
    // The prefix of the printer profile rows; the device name follows it.
    static const QString kPrefijoPerfilImpresora; // "Perfil Impresora "

private:
    [[nodiscard]] QString texto(const QString &clave) const;
    [[nodiscard]] bool bandera1(const QString &clave) const;
    [[nodiscard]] bool banderaAplica(const QString &clave) const;
    [[nodiscard]] bool banderaSalvo0(const QString &clave) const;
    [[nodiscard]] int entero16(const QString &clave, int porDefecto) const;
    [[nodiscard]] int entero32(const QString &clave, int porDefecto) const;
    [[nodiscard]] double monto(const QString &clave, double porDefecto) const;
    [[nodiscard]] QString rutaPartida(const QString &clave) const;
    void horaFeliz();
    // The steps of the second group, in the order it loads them.
    void facturaYComanda();
    void propinasYCierre();
    void horaFelizYCuenta();
    void impresorasYAvisos(const ArmadorTablaImpresoras &armarTablaImpresoras);
    void encabezadosYPerfiles();

    const TablaXX0100 &m_tabla;
    Configuracion &m_c;
};
