/*
 * Turns the discount screen's texts into rows of the settings table and back, for the permanent
 * discount with the happy hour and for the agreements. A stored window is two hours joined by
 * "**", which loading splits and saving joins again. The checks in revisar and the writers share
 * numero, so a percentage is read the same way when it is judged and when it is stored. Saving
 * runs in a fixed order: check, open the transaction, write, commit, and for the general settings
 * reload the values in use.
 */
#include "ConfiguracionDescuentos.h"

#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <cmath>

namespace {

const QString kSeparador = QStringLiteral("**");
const QString kAplica = QStringLiteral("Aplica");

// A list answered by the settings store: one empty element stands for none.
QStringList sinVacios(const QStringList &lista)
{
    // Without this filter the screen would list a blank category or agreement where the store has
    // none, and saving would write that blank back as a category row.
    QStringList r;
    for (const QString &s : lista) {
        if (!s.isEmpty()) {
            r << s;
        }
    }
    return r;
}

bool porcentajePositivo(const QString &texto)
{
    // False for an empty or unreadable text as well as for 0 or less. Loading and writing the
    // weekdays both use it to skip a day that gives no discount.
    const auto v = ConfiguracionDescuentos::numero(texto);
    return v && *v > 0;
}

const QStringList kDias = {QStringLiteral("Domingo"), QStringLiteral("Lunes"),
                           QStringLiteral("Martes"),  QStringLiteral("Miércoles"),
                           QStringLiteral("Jueves"),  QStringLiteral("Viernes"),
                           QStringLiteral("Sábado")};

// The limit itself is refused: 89.99 passes and 90 does not.
constexpr double kTopePorcentaje = 90;

QString revisarHora(const QString &texto, const QString &donde)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const int h = t.toInt(&ok);
    // The whole text must be an integer, so "8:30" and an empty box are refused just like "24".
    if (ok && h >= 0 && h <= 23) {
        return {};
    }
    return QStringLiteral("La hora \"%1\" %2 no es válida: las horas van de 0 a 23.").arg(t, donde);
}

QString revisarPorcentaje(const QString &texto, const QString &donde)
{
    if (ConfiguracionDescuentos::porcentajeValido(texto)) {
        return {};
    }
    return QStringLiteral("El porcentaje \"%1\" %2 no es válido: va de 0 a menos de 90.")
        .arg(texto.trimmed(), donde);
}

// An agreement's percentage is stored as a whole number.
QString revisarPorcentajeConvenio(const QString &texto, const QString &donde)
{
    const auto v = ConfiguracionDescuentos::numero(texto);
    // Comparing the value with its floor keeps out fractions: 12.5 has floor 12 and is refused, 12
    // passes. That is why the rounding in grabarConvenio does not change an accepted percentage.
    if (v && *v >= 1 && *v <= 99 && *v == std::floor(*v)) {
        return {};
    }
    return QStringLiteral("El porcentaje \"%1\" %2 no es válido: debe ser un número entero de 1 a "
                          "99.")
        .arg(texto.trimmed(), donde);
}

// The days that are stored: those whose percentage is given and not 0; their hours must hold
// too. The weekday's row of the grid in *fila (0 is Sunday) when one is refused.
QString revisarDias(const std::array<DiaDescuento, 7> &dias, const QString &sufijo, bool convenio,
                    int *fila = nullptr)
{
    for (int i = 0; i < 7; ++i) {
        const DiaDescuento &d = dias[size_t(i)];
        const QString donde = QStringLiteral("del %1%2").arg(kDias.at(i), sufijo);
        const auto pct = ConfiguracionDescuentos::numero(d.descuento);
        // An empty or zero day is skipped together with its hours, which are not written either. A
        // text that is no number is neither empty nor zero, so it goes on to the percentage check
        // and is refused there.
        if (d.descuento.trimmed().isEmpty() || (pct && *pct == 0)) {
            continue;
        }
        // The percentage is judged first, then the start hour, then the end hour. The first
        // refusal ends the check of the week, so the operator hears one reason at a time.
        for (const QString &motivo : {convenio ? revisarPorcentajeConvenio(d.descuento, donde)
                                               : revisarPorcentaje(d.descuento, donde),
                                      revisarHora(d.inicio, QStringLiteral("de inicio ") + donde),
                                      revisarHora(d.fin, QStringLiteral("de fin ") + donde)}) {
            if (!motivo.isEmpty()) {
                if (fila) {
                    *fila = i;
                }
                return motivo;
            }
        }
    }
    return {};
}

} // namespace

bool ConfiguracionDescuentos::porcentajeValido(const QString &texto)
{
    const auto v = numero(texto);
    return v && *v >= 0 && *v < kTopePorcentaje;
}

QString ConfiguracionDescuentos::revisar(const DatosDescuentos &d, QString *control)
{
    const QString horaFeliz = QStringLiteral("de la Hora Feliz");
    // The reasons are worked out up front and the loop reports the first that is not empty, so the
    // order of this list decides which control is named when several values are wrong. *control
    // stays untouched when nothing is refused.
    const QList<QPair<QString, QString>> pasos = {
        {QStringLiteral("TextValorDescuento"),
         porcentajeValido(d.valorDescuento)
             ? QString()
             : QStringLiteral("El \"Porcentaje tope de Descuentos\" \"%1\" no es válido: va de "
                              "0 a menos de 90.")
                   .arg(d.valorDescuento.trimmed())},
        {QStringLiteral("TxtDesde"),
         revisarHora(d.desde, QStringLiteral("de inicio ") + horaFeliz)},
        {QStringLiteral("TxtHasta"), revisarHora(d.hasta, QStringLiteral("de fin ") + horaFeliz)},
        {QStringLiteral("TxtHFDcto"), revisarPorcentaje(d.descuentoHoraFeliz, horaFeliz)},
        {QStringLiteral("msgHoraFelizDiaSemana"),
         revisarDias(d.dias, QStringLiteral(" de la Hora Feliz"), false)},
    };
    for (const auto &paso : pasos) {
        if (paso.second.isEmpty()) {
            continue;
        }
        if (control) {
            *control = paso.first;
        }
        return paso.second;
    }
    return {};
}

QString ConfiguracionDescuentos::revisar(const ConvenioDescuento &c)
{
    // The name is put in capitals and trimmed here just as grabarConvenio stores it, so the
    // message shows the agreement under its stored name.
    return revisarDias(c.dias, QStringLiteral(" del convenio %1").arg(c.nombre.toUpper().trimmed()),
                       true);
}

const QString ConfiguracionDescuentos::kErrorGrabar =
    QStringLiteral("Error 13 (No coinciden los tipos) in procedure Grabar of Formulario "
                   "frmConfiguracionDescuentos");

std::optional<double> ConfiguracionDescuentos::numero(const QString &texto)
{
    // The stored form is tried before the regional one, so a text that both could read takes its
    // stored meaning. "12.5" is answered here; "12,5" goes on to the regional reading.
    if (const auto v = FormatoFijo::leerNumero(texto)) {
        return v;
    }
    // Otherwise the program's regional notation, decimal comma and all.
    const auto v = TextoNumerico::aNumero(texto);
    // An infinite or undefined result counts as no number, so it fails the range checks like an
    // unreadable text.
    if (!v || !std::isfinite(*v)) {
        return std::nullopt;
    }
    return v;
}

QString ConfiguracionDescuentos::mostrarNumero(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

QString ConfiguracionDescuentos::hora(const QString &texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const int h = t.toInt(&ok);
    // "9" becomes "09". Text outside 0 to 23 comes back trimmed but otherwise as typed, so the
    // caller must have refused it with revisar before storing it.
    if (ok && h >= 0 && h <= 23) {
        return QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    }
    return t;
}

QString ConfiguracionDescuentos::porcentaje(const QString &texto)
{
    // "12.5" is kept as typed, while "12,5" is converted to the stored form. Text that is no
    // number in either form is returned unchanged, not replaced by 0.
    if (FormatoFijo::leerNumero(texto)) {
        return texto.trimmed();
    }
    if (const auto v = numero(texto)) {
        return FormatoFijo::numero(*v);
    }
    return texto;
}

DatosDescuentos ConfiguracionDescuentos::cargar()
{
    DAO_XX0100 dao;
    DatosDescuentos d;
    d.descuento = dao.getVariable(QStringLiteral("Descuento")) == kAplica;
    // The format always holds a number; a missing or unreadable one shows as no cap at all.
    d.valorDescuento = mostrarNumero(
        FormatoFijo::leerNumero(dao.getVariable(QStringLiteral("Valor Descuento"))).value_or(0));

    d.horaFelizActiva = dao.EsVisible(QStringLiteral("Hora Feliz Aplica A"));
    const QString rango = dao.getVariable(QStringLiteral("Hora Feliz Rango"));
    if (!rango.isEmpty()) {
        // "08:00:00**17:00:00" gives the parts "08:00:00" and "17:00:00", whose first two
        // characters are the hours "08" and "17". When no range is stored this block is skipped
        // and the fields keep their defaults.
        const QStringList partes = rango.split(kSeparador);
        d.desde = partes.value(0).left(2);
        d.hasta = partes.value(1).left(2);
        d.descuentoHoraFeliz = dao.getVariable(QStringLiteral("Hora Feliz Descuento"));
        d.detalleHoraFeliz = dao.getVariable(QStringLiteral("Hora Feliz Aplica A"));
    }
    // Weekdays are numbered from 1 in the row names and from 0 in the array: "Hora Feliz Dia 1" is
    // Sunday and fills dias[0].
    for (int i = 1; i <= 7; ++i) {
        const QString nombre = QStringLiteral("Hora Feliz Dia %1").arg(i);
        const QString vr = dao.getValor(nombre, QString()).trimmed();
        // A day without a positive percentage keeps the "00" texts that DiaDescuento starts with.
        if (!porcentajePositivo(vr)) {
            continue;
        }
        const QStringList partes = dao.getVariable(nombre).split(kSeparador);
        d.dias[i - 1] = {partes.value(0), partes.value(1), vr};
    }
    d.categoriasHoraFeliz = sinVacios(dao.getCategoriasHoraFeliz());
    return d;
}

bool ConfiguracionDescuentos::grabar(const DatosDescuentos &d)
{
    // The cap is a number or nothing is stored: the loader reads it without a fallback.
    if (!numero(d.valorDescuento)) {
        ModuleMsg::MensajeError(kErrorGrabar);
        return false;
    }
    if (const QString motivo = revisar(d); !motivo.isEmpty()) {
        ModuleMsg::MensajeError(motivo);
        return false;
    }
    Transaccion t(ConexionBD());
    escribir(d);
    if (!t.commit()) {
        return false;
    }
    // The reload comes after the commit, so the values in use are replaced only once the new rows
    // are stored.
    DAO_XX0100().VariablesEntorno2();
    return true;
}

void ConfiguracionDescuentos::escribir(const DatosDescuentos &d)
{
    DAO_XX0100 dao;
    dao.setVariable(QStringLiteral("Descuento"),
                    d.descuento ? kAplica : QStringLiteral("No Aplica"));
    dao.setVariable(QStringLiteral("Valor Descuento"),
                    FormatoFijo::numero(numero(d.valorDescuento).value_or(0)));
    // Only whole hours are kept: "8" and "17" are stored as "08:00:00**17:00:00", the shape that
    // cargar cuts at "**" and at two characters.
    dao.setVariable(QStringLiteral("Hora Feliz Rango"), hora(d.desde) + QStringLiteral(":00:00") +
                                                            kSeparador + hora(d.hasta) +
                                                            QStringLiteral(":00:00"));
    dao.setVariable(QStringLiteral("Hora Feliz Descuento"), porcentaje(d.descuentoHoraFeliz));
    // The row is written before its flag is set, so that the first save also switches it.
    dao.setVariable(QStringLiteral("Hora Feliz Aplica A"), d.detalleHoraFeliz.trimmed());
    // The switch and the detail text share one row. Turning the happy hour off therefore leaves
    // its text stored, and cargar reads the two separately.
    dao.SetVisible(QStringLiteral("Hora Feliz Aplica A"), d.horaFelizActiva);

    // The day rows are cleared before the loop because a day without a discount is skipped there
    // and would write nothing over its earlier row. The categories below are cleared for the same
    // reason.
    dao.LimpiarHoraFelizDia();
    for (int i = 1; i <= 7; ++i) {
        const DiaDescuento &dia = d.dias[i - 1];
        if (!porcentajePositivo(dia.descuento)) {
            continue;
        }
        // A day row holds the hours as its value and the percentage as a second value, without the
        // ":00:00" that the general range carries. Monday from 8 to 12 at 10 is stored as "08**12"
        // with "10" in "Hora Feliz Dia 2".
        dao.setVariable(QStringLiteral("Hora Feliz Dia %1").arg(i),
                        hora(dia.inicio) + kSeparador + hora(dia.fin), porcentaje(dia.descuento));
    }
    dao.LimpiarHoraFelizCategoria();
    for (const QString &categoria : d.categoriasHoraFeliz) {
        dao.setVariable(QStringLiteral("HFC ") + categoria, kAplica);
    }
}

QStringList ConfiguracionDescuentos::nombresConvenios()
{
    return sinVacios(DAO_XX0100().getDtoConvenioNombres(false));
}

ConvenioDescuento ConfiguracionDescuentos::cargarConvenio(const QString &nombre)
{
    DAO_XX0100 dao;
    ConvenioDescuento c;
    c.nombre = nombre.trimmed();
    const QString clave = QStringLiteral("DtoCD ") + c.nombre;
    for (int j = 1; j <= 7; ++j) {
        const QString dia = QString::number(j);
        // The agreement's rows share one key, "DtoCD " and the name, and are told apart by the
        // weekday number from 1 to 7. The percentage is read as a number and the hours as a text
        // joined by "**".
        const double pct = dao.getVr2(clave, dia);
        if (pct > 0) {
            const QStringList partes = dao.getValor(clave, dia).split(kSeparador);
            c.dias[j - 1] = {partes.value(0), partes.value(1), mostrarNumero(pct)};
        } else {
            // Days without a discount are filled with "0" here, unlike the "00" that cargar
            // leaves. Both count as zero for revisar, so such a day can be saved again unchanged.
            c.dias[j - 1] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        }
    }
    c.categorias = sinVacios(dao.getCategoriasDtoConvenio(c.nombre));
    return c;
}

bool ConfiguracionDescuentos::grabarConvenio(const ConvenioDescuento &convenio)
{
    const QString nombre = convenio.nombre.toUpper().trimmed();
    // A blank name is refused without a message, before the deletion below could run with an empty
    // name.
    if (nombre.isEmpty()) {
        return false;
    }
    if (const QString motivo = revisar(convenio); !motivo.isEmpty()) {
        ModuleMsg::MensajeError(motivo);
        return false;
    }
    DAO_XX0100 dao;
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The old rows go first, in the same transaction as the new ones, so a day or category taken
    // off the agreement does not survive the save.
    dao.EliminarDtoConvenio(nombre);
    for (int i = 1; i <= 7; ++i) {
        const DiaDescuento &dia = convenio.dias[i - 1];
        const auto pct = numero(dia.descuento);
        // Empty and zero days get no row. cargarConvenio shows them as zeros when it finds no
        // positive percentage.
        if (!pct || *pct <= 0) {
            continue;
        }
        // A whole percent, as revisar allows.
        dao.agregarDtoConvenioDia(nombre, i, hora(dia.inicio) + kSeparador + hora(dia.fin),
                                  qint64(std::lround(*pct)));
    }
    for (const QString &categoria : convenio.categorias) {
        dao.setVariable(QStringLiteral("DtoCC ") + nombre, categoria, kAplica);
    }
    return t.commit();
}

bool ConfiguracionDescuentos::eliminarConvenio(const QString &nombre)
{
    Transaccion t(ConexionBD());
    DAO_XX0100().EliminarDtoConvenio(nombre);
    return t.commit();
}
