#include "imprimir.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "platform/Printers.h"

namespace {

const QString kNinguna = QStringLiteral("Ninguna");

// Position of the device in the list, or -1.
int posicion(const QStringList &instaladas, const QString &nombre)
{
    return int(instaladas.indexOf(nombre));
}

} // namespace

qint16 imprimir::BuscarImpresoraNombre(const QString &nombre)
{
    const int i = posicion(platform::Printers::current().installed(), nombre);
    return qint16(i < 0 ? 0 : i);
}

qint16 imprimir::ImpresoraPredeterminada()
{
    const QString nombre = platform::Printers::current().defaultPrinter();
    return nombre.isEmpty() ? 0 : BuscarImpresoraNombre(nombre);
}

qint16 imprimir::BuscarImpresora(const QString &valor)
{
    const QString nombre = valor == QStringLiteral("Comanda") ? cfg().cfgImprimirComandaEn
                                                              : cfg().cfgImprimirFacturaEn;
    const int i = posicion(platform::Printers::current().installed(), nombre);
    return i < 0 ? ImpresoraPredeterminada() : qint16(i);
}

QList<ImpresoraCategoria> imprimir::ArmarTablaImpresoras(const QList<FilaImpresoraArea> &filas)
{
    QList<ImpresoraCategoria> tabla;
    if (filas.isEmpty()) {
        // One entry whose primary holds the invoice printer's position as text: the order
        // tickets test that the first entry names something before they walk the table.
        ImpresoraCategoria unica;
        unica.Impresora = QString::number(BuscarImpresora(QStringLiteral("Facturas")));
        tabla.append(unica);
        return tabla;
    }
    const QStringList instaladas = platform::Printers::current().installed();
    for (const FilaImpresoraArea &f : filas) {
        if (f.DESCRIPCION == kNinguna && f.VR == kNinguna)
            continue; // the area prints nowhere
        ImpresoraCategoria e;
        e.Negocio = f.NOM;
        e.Impresora = f.DESCRIPCION;
        e.ImpresoraRespaldo = f.VR;
        const int principal = posicion(instaladas, f.DESCRIPCION);
        const int respaldo = posicion(instaladas, f.VR);
        e.IndiceRespaldo = qint16(respaldo < 0 ? 0 : respaldo);
        e.IndiceImpresora = principal < 0 ? e.IndiceRespaldo : qint16(principal);
        tabla.append(e);
    }
    return tabla;
}

QList<ImpresoraCategoria> imprimir::CargarTablaImpresoras()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE "
                                          "LIKE 'IMPRIME%' ORDER BY DESCRIPCION"));
    QList<FilaImpresoraArea> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        filas.append({rs.texto(QStringLiteral("NOMBRE")).mid(8),
                      rs.texto(QStringLiteral("DESCRIPCION")), rs.texto(QStringLiteral("VR"))});
    return ArmarTablaImpresoras(filas);
}
