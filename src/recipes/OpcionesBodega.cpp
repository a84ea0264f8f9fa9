/*
 * Loads the warehouse settings into one Datos value and writes that value back as a whole. cargar
 * puts each counter in both its shown and its loaded field, and validar and guardar compare the
 * two to tell whether the operator edited it, so the loaded fields must come back untouched.
 * guardar validates before it opens the transaction, then clears and rewrites the lists, stores
 * the switches and raises the edited counters; a refused counter rolls all of that back.
 */
#include "OpcionesBodega.h"

#include "data/ContadorDocumento.h"

#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QRegularExpression>

#include <tuple>

namespace {

// cargar and guardar share these keys; a key changed here leaves the value already stored under
// the old text unread.
const QString kRegistroCompleto = QStringLiteral("Registro Completo Inventario");
const QString kSinPresentaciones = QStringLiteral("Manejo Inventario Sin Presentaciones");
const QString kNoComandaNegativo = QStringLiteral("No Comanda Inventario Negativo");
const QString kCierreNegativo = QStringLiteral("Cierre Saldo Negativo");

// "1" is the one text that cargar takes as on, so both ends must change together.
QString interruptor(bool encendido)
{
    return encendido ? QStringLiteral("1") : QStringLiteral("0");
}

bool esEnteroNoNegativo(const QString &texto)
{
    // One to nine digits, so the value is at most 999999999 and fits a 32-bit integer. An empty
    // text, a sign or a separator is refused, while " 0042 " passes because blanks are trimmed
    // first.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    return digitos.match(texto.trimmed()).hasMatch();
}

} // namespace

OpcionesBodega::Datos OpcionesBodega::cargar()
{
    Datos d;
    DAO_XX0100 settings;
    const QMap<qint64, QString> porNumero = settings.getListasInventarioPorNumero();
    for (int n = 1; n <= kListas; ++n) {
        // Lists count from 1 and elements from 0: list 5 lands in element 4. A number with no list
        // adds an empty string, which keeps the later names in their places.
        d.listas << porNumero.value(n);
    }
    const auto encendido = [&settings](const QString &clave) {
        return settings.ObtenerVariable(clave) == QLatin1String("1");
    };
    d.RegistroCompletoInventario = encendido(kRegistroCompleto);
    d.ManejoInventarioSinPresentaciones = encendido(kSinPresentaciones);
    d.NoComandaInventarioNegativo = encendido(kNoComandaNegativo);
    d.CierreSaldoNegativo = encendido(kCierreNegativo);
    d.NumeroRemision = ContadorDocumento::leer(ContadorDocumento::kRemision).texto;
    d.NumeroRecibo = ContadorDocumento::leer(ContadorDocumento::kRecibo).texto;
    d.RemisionCargada = d.NumeroRemision;
    d.ReciboCargado = d.NumeroRecibo;
    return d;
}

QString OpcionesBodega::validar(const Datos &datos)
{
    // The counters are read back as whole numbers to draw the next document's number.
    const auto mal = [](const QString &tecleado, const QString &cargado) {
        // An unedited text passes whatever it holds, so a stored counter that is no number does
        // not keep the operator from saving the other settings.
        return tecleado != cargado && !esEnteroNoNegativo(tecleado);
    };
    if (mal(datos.NumeroRemision, datos.RemisionCargada) ||
        mal(datos.NumeroRecibo, datos.ReciboCargado)) {
        return QStringLiteral("Los consecutivos de remision y recibo deben ser numeros enteros "
                              "de cero en adelante");
    }
    return {};
}

bool OpcionesBodega::guardar(const Datos &datos)
{
    const QString motivo = validar(datos);
    if (!motivo.isEmpty()) {
        ModuleMsg::MensajeError(motivo);
        return false;
    }
    DAO_XX0100 settings;
    Transaccion t(ConexionBD());
    settings.LimpiarTipoInventarios();
    // Each name under its own row's number: a list emptied in the middle leaves the later ones
    // where they are, so the supplies that name them by number keep their list.
    for (int i = 0; i < datos.listas.size() && i < kListas; ++i) {
        // A name made only of blanks is trimmed to nothing and stored as no list.
        const QString nombre = datos.listas.at(i).trimmed();
        if (!nombre.isEmpty()) {
            settings.setVariable(QStringLiteral("Inventario%1").arg(i + 1), nombre.toUpper());
        }
    }
    settings.setVariable(kRegistroCompleto, interruptor(datos.RegistroCompletoInventario));
    settings.setVariable(kSinPresentaciones, interruptor(datos.ManejoInventarioSinPresentaciones));
    settings.setVariable(kNoComandaNegativo, interruptor(datos.NoComandaInventarioNegativo));
    settings.setVariable(kCierreNegativo, interruptor(datos.CierreSaldoNegativo));
    // Only what the operator edited, and only upwards: a document saved by another station
    // since the window opened keeps its number.
    for (const auto &[contador, tecleado, cargado] :
         {std::tuple{ContadorDocumento::kRemision, datos.NumeroRemision, datos.RemisionCargada},
          std::tuple{ContadorDocumento::kRecibo, datos.NumeroRecibo, datos.ReciboCargado}}) {
        if (tecleado == cargado) {
            continue;
        }
        // The conversion cannot fail here: validar let an edited text through only as one to nine
        // digits.
        const QString rechazo =
            ContadorDocumento::elevar(contador, tecleado.trimmed().toLongLong());
        if (!rechazo.isEmpty()) {
            t.rollback();
            ModuleMsg::MensajeError(rechazo);
            return false;
        }
    }
    return t.commit();
}
