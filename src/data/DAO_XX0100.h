#pragma once

#include "BloqueoCategoria.h"
#include "CargaConfiguracion.h"
#include "MedioPago.h"
#include "TablaXX0100.h"

#include "platform/PrinterProfile.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Recordset;

// The settings store: every read and write of the key/value table XX0100, the families of list
// rows kept in it (inventory lists, units, taxes, price lists, courtesies, means of payment, area
// printers, happy hour, agreement discounts, category blocking) and the loaders of the
// process-wide settings values. It holds no state; create one where it is needed.
//
// Keys compare without regard to case; a key is always bound as data, so "_" and "%" in a key
// are plain characters and an apostrophe is stored as typed. Writes that touch several rows run
// in one transaction.
//
// It is the one writer of XX0100 and the one source of its outbox rows (table code XX0100). The
// central server keeps the table, but not setting by setting: a single write stays on this
// station, and the general configuration, once it has saved, sends the whole table again
// (anunciarTabla) in its own transaction, so the server's copy is replaced by one that was
// committed whole.
class DAO_XX0100 {
public:
    // ---- Generic reads and writes ----
    QString getVariable(const QString &Nombre);
    QString ObtenerVariable(const QString &Nombre);
    QString getValor(const QString &Nombre, const QString &descripcion);
    double getVr2(const QString &Nombre, const QString &descripcion);
    bool EsVisible(const QString &Nombre);
    // The long value stored over the rows "Nombre 1", "Nombre 2", ... (read in numeric order).
    QString getLongVariable(const QString &Nombre);
    Recordset getAllRs();

    // Vr2 not 0: the row (Nombre, valor, Valor2) gets Vr2, or is added. Vr2 0 and Valor2 "": every
    // row named Nombre gets the value (VR one blank, Vr2 0), or one row is added. Vr2 0 and Valor2
    // given: the row (Nombre, valor) gets VR Valor2, or is added. A failed update adds nothing.
    void setVariable(const QString &Nombre, const QString &valor, const QString &Valor2 = {},
                     qint16 Vr2 = 0);
    // Replaces the long value: the old pieces go, the text is written 50 characters a row. Only
    // the rows "Nombre" + " " + digits are pieces; any other key that begins the same is left.
    bool setLongVariable(const QString &Nombre, const QString &valor);
    void SetVisible(const QString &Nombre, bool valor);
    bool GuardarVariableII(const QString &Nombre, const QString &valor);
    // Locks the rows named Nombre until the caller's transaction ends, by a write that changes
    // nothing: a station that takes or sets the same value waits there until this one ends, and
    // then reads what this one stored. False when the statement failed.
    bool bloquearFila(const QString &Nombre);
    // Asks the central server to delete its copy of the table (a request "E") and queues every
    // row as a change ("A") with the copies the replication mode asks for, in the caller's
    // transaction. False when the rows could not be read or queued.
    bool anunciarTabla();

    // ---- Lists and special rows ----
    // One column "Descripcion": the inventory list names in the order of their numbers.
    Recordset getListaCategoriaInventarioRs();
    QStringList getListaCategoriaInventario();
    // The inventory list names by their numbers (the n of "Inventario" + n).
    QMap<qint64, QString> getListasInventarioPorNumero();
    // The named inventory lists with their numbers, by number.
    QList<QPair<int, QString>> getListasInventario();
    QStringList lista_categoria_inv();
    // Adds the inventory list "Inventario" + numero named nombre. False when the write failed.
    bool agregarListaInventario(int numero, const QString &nombre);
    void LimpiarTipoInventarios();
    QStringList lista_unidades();
    // Adds the unit and its conversion row together.
    bool registrar_unidad(const QString &Nombre, double cantidad, const QString &unidad);
    // Adds a unit conversion row (Codigo 0): the conversions go with the units of this table, so
    // the one statement that writes them lives here.
    bool registrar_conversion(const QString &Unidad, double Cantidad, const QString &Medida);
    QStringList ListaMedidaInsumosReceta(const QString &filtroMedida);
    Recordset TablaMedidas(const QString &tipo, const QString &unidad);
    QString obtener_clave();
    // Columns Nombre, descripcion, Vr; on a failure a warning box and a recordset whose ok() is
    // false.
    Recordset lista_Tipos_Impuesto();
    // The rate of each tax by its name, as the tax slots ("Impuesto1" to "Impuesto8") hold them:
    // a view of DESCRIPCION (the name a line stores) and VR (its rate) for a statement to join
    // a row's tax on. Two slots of one name are one tax, at the lower rate.
    static QString vistaTasasImpuesto();
    void CambiarRegimen(const QString &regimen);
    QStringList getListaPrecios();
    QStringList getConceptosCortesias();
    void LimpiarConceptosCortesias();
    QList<MedioPago> getMediosPago(bool soloVisibles, const QVariant &noLeido = {});
    void setMedioPagoTarjeta(const MedioPago &medio);
    // Updates the row of the means (its NOMBRE and its code VR) from the record: name, discount,
    // account holders, state and cashier mark, and the picture bytes of medio.Imagen when
    // conImagen. No row is created. The rows updated, or -1 after a message.
    int setMedioPago(const MedioPago &medio, bool conImagen);
    // Columns NOM (the area), DESCRIPCION (primary printer), VR (backup printer).
    Recordset RsListaImpresoras();
    bool listaImpresorasVacia();
    // One row per preparation area of the products, all on the first installed printer; with no
    // printer installed nothing is deleted or written.
    void reiniciarImpresoras();
    // The printer table entries of those areas as their rows stand in the database now, built as
    // the process-wide table is: an area without a row prints on the folder printer, an area
    // whose printer and backup are both "Ninguna" gets no entry. Empty without a table builder.
    QList<ImpresoraCategoria> impresorasDeAreas(const QStringList &areas);
    // The area's printer row ("IMPRIME " + area) gets its printer, its backup (a single blank
    // when empty) and Vr2 0, or is added: one row per area, whatever printer it had before.
    void setAsignacionImpresora(const QString &area, const QString &principal,
                                const QString &respaldo);
    // The profile of a printer, kept in the row "Perfil Impresora " + its device name: the
    // roll's columns in DESCRIPCION, the code table in VR, 1 in Vr2 for a PDF copy. A printer
    // without a row (or with an unreadable one) has the default profile: 40 columns, WPC1252.
    platform::PrinterProfile getPerfilImpresora(const QString &dispositivo);
    // Writes the profile's row, or adds it. False when the write failed.
    bool setPerfilImpresora(const QString &dispositivo, const platform::PrinterProfile &perfil);
    static QString clavePerfilImpresora(const QString &dispositivo)
    {
        return CargaConfiguracion::kPrefijoPerfilImpresora + dispositivo;
    }
    qint16 getPuertoBascula();
    void setPuertoBascula(const QVariant &puerto);
    QString getReferenciaBascula();
    void setReferenciaBascula(const QString &valor);

    // ---- Discount and blocking rows ----
    void LimpiarHoraFelizDia();
    void LimpiarHoraFelizCategoria();
    QStringList getCategoriasHoraFeliz();
    QStringList getDtoConvenioNombres(bool SoloHoy);
    // The categories of exactly that agreement ("CAFE" is not "CAFETERIA").
    QStringList getCategoriasDtoConvenio(const QString &DtoConvenio);
    // Removes the rows of exactly that agreement.
    void EliminarDtoConvenio(const QString &DtoConvenio);
    // Adds the agreement's row of a weekday (1 = Sunday): its hours ("07**09") and its whole
    // percent. False when the write failed.
    bool agregarDtoConvenioDia(const QString &DtoConvenio, int dia, const QString &horas,
                               qint64 porcentaje);
    void LimpiarBloqueoCategoria();
    QList<BloqueoCategoria> getBloqueoCategorias();

    // ---- Settings values ----
    // Each load reads the whole settings table in one query. False when a read failed: the
    // values then stay as they were (the reason is in ConexionBD().lastError()).
    //
    // The first group of cfg() values, with the working date.
    bool VariablesEntorno();
    // The second group, with today's happy hour and the area printer table.
    bool VariablesEntorno2();
    // Both groups from one reading of the table (what a screen that saves every setting runs).
    bool VariablesEntornoCompleto();
    // Re-reads the working date (FechaControl::refrescar); its text (ISO "yyyy-MM-dd", or ""
    // when there is none, *motivo then saying why and that nothing is sold until it is
    // corrected).
    QString RefrescarFechaSistema(QString *motivo = nullptr);

    // A seam: the second settings group holds the area printer table, which the printing engine
    // builds by its own rules (printer positions, the invoice printer's fallback) from the rows
    // read here; the executable installs it, since the settings store sits below printing.
    // Without one the table loads empty.
    static void setArmadorTablaImpresoras(CargaConfiguracion::ArmadorTablaImpresoras armador);

private:
    TablaXX0100 filasConNombre(const QString &Nombre);
    TablaXX0100 filasConPrefijo(const QString &prefijo, const QString &columnas = {});
    bool borrarConPrefijo(const QString &prefijo);
    std::optional<TablaXX0100> leerTodo();
};
