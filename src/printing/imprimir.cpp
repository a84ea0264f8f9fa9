#include "imprimir.h"

#include "DocumentosCuenta.h"
#include "DocumentosInventario.h"
#include "DocumentosTerceros.h"
#include "DocumentosVenta.h"
#include "FacturaExcel.h"
#include "FacturaReversada.h"
#include "TiquetesArea.h"

#include "closing/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "orders/ReglasCuenta.h"

#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"
#include "platform/PrinterDevice.h"
#include "platform/Printers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kNinguna = QStringLiteral("Ninguna");

// Position of the device in the list, or -1.
int posicion(const QStringList &instaladas, const QString &nombre)
{
    return int(instaladas.indexOf(nombre));
}

// The amount each GROUPON coupon adds as tip. Nothing in the program sets one, so the coupons
// add no tip and an account with coupons totals as one without.
constexpr double kPropinaPorGroupon = 0;

} // namespace

const QString imprimir::kSeparador = QStringLiteral("===================================");
const QString imprimir::kFuenteFactura = QStringLiteral("Courier 14 CPI");
const QString imprimir::kFuenteComanda = QStringLiteral("Courier 17 CPI");

// ---- Printer choice ---------------------------------------------------------------------------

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
        if (f.DESCRIPCION == kNinguna && f.VR == kNinguna) {
            continue; // the area prints nowhere
        }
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
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        filas.append({rs.texto(QStringLiteral("NOMBRE")).mid(8),
                      rs.texto(QStringLiteral("DESCRIPCION")), rs.texto(QStringLiteral("VR"))});
    }
    return ArmarTablaImpresoras(filas);
}

// ---- The current printer ----------------------------------------------------------------------

bool imprimir::fallo(const QString &motivo)
{
    m_error = motivo;
    return false;
}

void imprimir::SeleccionarImpresora(qint16 posicion)
{
    m_actual = posicion;
}

qint16 imprimir::ImpresoraActual() const
{
    return m_actual >= 0 ? m_actual : imprimir().ImpresoraPredeterminada();
}

QString imprimir::NombreImpresoraActual() const
{
    return platform::Printers::current().installed().value(ImpresoraActual());
}

bool imprimir::ImpresoraLista()
{
    m_error.clear();
    const QString nombre = NombreImpresoraActual();
    if (nombre.isEmpty()) {
        return fallo(QStringLiteral("La impresora elegida ya no está instalada"));
    }
    const std::unique_ptr<platform::PrinterDevice> dispositivo =
        platform::Printers::current().open(nombre);
    if (!dispositivo) {
        return fallo(QStringLiteral("La impresora %1 no está instalada").arg(nombre));
    }
    if (!dispositivo->probe()) {
        return fallo(dispositivo->errorString());
    }
    return true;
}

QList<imprimir::EtapaRespaldo> imprimir::CadenaRespaldo(qint16 inicio,
                                                        const ImpresoraCategoria &entrada)
{
    QList<EtapaRespaldo> cadena{{EtapaRespaldo::Tipo::Area, inicio}};
    // A backup of "Ninguna", or one that is not installed, is no backup: the first installed
    // printer (position 0) is never taken for it.
    const int respaldo =
        entrada.ImpresoraRespaldo == kNinguna
            ? -1
            : posicion(platform::Printers::current().installed(), entrada.ImpresoraRespaldo);
    if (respaldo >= 0) {
        cadena.append({EtapaRespaldo::Tipo::Respaldo, qint16(respaldo)});
    }
    cadena.append({EtapaRespaldo::Tipo::Factura, BuscarImpresora(QStringLiteral("Factura"))});
    return cadena;
}

QStringList imprimir::EncabezadoRespaldo(const EtapaRespaldo &etapa) const
{
    const QString error = QStringLiteral("Error en Impresora ") +
                          platform::Printers::current().installed().value(etapa.posicion);
    switch (etapa.tipo) {
    case EtapaRespaldo::Tipo::Area:
        return {QString()};
    case EtapaRespaldo::Tipo::Respaldo:
        return {QString(), error};
    case EtapaRespaldo::Tipo::Factura:
        break;
    }
    return {error};
}

qint16 imprimir::VerificarImpresora(const ImpresoraCategoria &entrada)
{
    const QString principal = NombreImpresoraActual();
    for (const EtapaRespaldo &etapa : CadenaRespaldo(ImpresoraActual(), entrada)) {
        SeleccionarImpresora(etapa.posicion);
        // The invoice printer is the last resort: the ticket goes there whether it answers or not.
        if (etapa.tipo != EtapaRespaldo::Tipo::Factura && !ImpresoraLista()) {
            continue;
        }
        for (const QString &linea : EncabezadoRespaldo(etapa)) {
            Linea(linea);
        }
        if (etapa.tipo == EtapaRespaldo::Tipo::Respaldo) {
            ModuleMsg::Aviso(QStringLiteral("Error en Impresora %1: se imprime en %2")
                                 .arg(principal.isEmpty() ? entrada.Impresora : principal,
                                      NombreImpresoraActual()));
        }
        if (etapa.tipo == EtapaRespaldo::Tipo::Factura) {
            ModuleMsg::MensajeError(
                QStringLiteral("Error al imprimir, La impresora no esta disponible"));
        }
        break;
    }
    return 0;
}

bool imprimir::PrepararImpresoraFactura()
{
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    m_documento.limpiar();
    if (!ImpresoraLista()) {
        return false;
    }
    m_documento.setNombreFuente(kFuenteFactura);
    m_documento.setTamanoFuente(10);
    m_documento.setNegrita(false);
    m_documento.setSubrayado(false);
    return true;
}

bool imprimir::FinDocumento()
{
    const platform::PrintLines lineas = m_documento.lineas();
    m_documento.limpiar();
    return EnviarLineas(lineas);
}

bool imprimir::EnviarLineas(const platform::PrintLines &lineas)
{
    m_error.clear();
    const QString nombre = NombreImpresoraActual();
    const std::unique_ptr<platform::PrinterDevice> dispositivo =
        nombre.isEmpty() ? nullptr : platform::Printers::current().open(nombre);
    if (!dispositivo) {
        return fallo(QStringLiteral("La impresora elegida ya no está instalada"));
    }
    dispositivo->setProfile(cfg().perfilImpresora(nombre));
    if (!dispositivo->printDocument(lineas)) {
        return fallo(dispositivo->errorString());
    }
    return true;
}

// ---- Roll layout ------------------------------------------------------------------------------

void imprimir::imprimeLineas(const QString &texto, qint16 ancho, qint32 Alineacion, qint16 espacio)
{
    static const QRegularExpression finDeLinea(QStringLiteral("\r\n|\n|\r"));
    const QString mayusculas = texto.toUpper();
    for (QString linea : mayusculas.split(finDeLinea)) {
        for (int i = 0; i < 6; ++i) {
            linea.replace(QStringLiteral("  "), QStringLiteral(" "));
        }
        if (linea.trimmed().isEmpty()) {
            continue;
        }
        const QStringList palabras = linea.split(QLatin1Char(' '));
        qsizetype siguiente = 0;
        while (siguiente < palabras.size()) {
            QStringList tomadas;
            int suma = 0;
            while (siguiente < palabras.size()) {
                const QString &palabra = palabras.at(siguiente);
                const int largo = int(palabra.size());
                if (largo >= ancho) {
                    // A word as wide as the line never ends it and takes no room.
                    tomadas << palabra;
                } else if (suma + largo <= ancho) {
                    tomadas << palabra;
                    suma += largo + 1;
                } else {
                    break;
                }
                ++siguiente;
            }
            const QString salida = tomadas.join(QLatin1Char(' ')).trimmed();
            if (Alineacion == 2) {
                m_documento.tab(int(std::nearbyint((ancho - salida.size()) / 2.0)));
            } else if (espacio > 0) {
                m_documento.tab(espacio);
            }
            m_documento.texto(salida);
            m_documento.finLinea();
        }
    }
}

qint16 imprimir::PalabrasQueCaben(const QString &texto, qint16 ancho)
{
    int cuenta = 0;
    for (const QString &palabra : texto.split(QLatin1Char(' '))) {
        if (cuenta + palabra.size() >= ancho) {
            break;
        }
        cuenta += int(palabra.size()) + 1;
    }
    return qint16(cuenta);
}

qint16 imprimir::ColumnaDerecha(const QString &texto, qint16 ancho)
{
    return qint16(ancho - texto.trimmed().size());
}

qint16 imprimir::ColumnaPorDigitos(double valor)
{
    if (valor > 9 && valor <= 99) {
        return 35;
    }
    if (valor > 99 && valor <= 999) {
        return 34;
    }
    if (valor > 999 && valor <= 9999) {
        return 32;
    }
    if (valor > 9999 && valor <= 99999) {
        return 31;
    }
    if (valor > 99999 && valor <= 999999) {
        return 30;
    }
    if (valor > 999999 && valor <= 9999999) {
        return 28;
    }
    return 0;
}

QStringList imprimir::lineasNegocio()
{
    const Configuracion &c = cfg();
    const QString representante =
        QStringList{c.cfgNombreRepresentanteLegal, c.cfgApellido1RepresentanteLegal,
                    c.cfgApellido2RepresentanteLegal}
            .join(QLatin1Char(' '));
    // Each line: its flag, its datum, the text printed. A line whose datum is still empty prints
    // nothing: a new database shows its lines before the owner has typed them, and a lone "TEL"
    // or "NIT" says nothing.
    const struct {
        bool visible;
        QString dato;
        QString texto;
    } lineas[] = {
        {c.cfgVisibleNombreEstablecimiento, c.cfgNombreEstablecimiento, c.cfgNombreEstablecimiento},
        {c.cfgVisibleActividadEconomica, c.cfgActividadEconomica, c.cfgActividadEconomica},
        {c.cfgVisibleCodigoActividadEconomica, c.cfgCodigoActividadEconomica,
         QStringLiteral("Codigo Actividad Economica ") + c.cfgCodigoActividadEconomica},
        {c.cfgVisibleNumeroIdentificacion, c.cfgNumeroIdentificacion,
         c.cfgNit + QLatin1Char(' ') + c.cfgNumeroIdentificacion},
        {c.cfgVisibleNombreRepresentanteLegal, representante, representante},
        {c.cfgVisibleDireccion, c.cfgDireccion, c.cfgDireccion},
        {c.cfgVisibleTelefono1, c.cfgTelefono1, QStringLiteral("Tel ") + c.cfgTelefono1},
    };
    QStringList visibles;
    for (const auto &l : lineas) {
        if (l.visible && !l.dato.trimmed().isEmpty()) {
            visibles << l.texto;
        }
    }
    return visibles;
}

void imprimir::EncabezadoNegocio(bool conFecha)
{
    Linea(kSeparador);
    for (const QString &texto : lineasNegocio()) {
        imprimeLineas(texto, kAncho, 2, 0);
    }
    if (conFecha) {
        Linea(QStringLiteral("Fecha ") + cfg().FechaTrabajoTexto + QStringLiteral(" Hora ") +
              platform::Clock::now().toString(QStringLiteral("HH:mm:ss")));
    }
}

void imprimir::PieResolucion()
{
    const Configuracion &c = cfg();
    Linea(kSeparador);
    const std::pair<bool, QString> lineas[] = {
        {c.cfgVisibleRegimen, QStringLiteral("Regimen ") + c.cfgRegimen},
        {c.cfgVisibleResolucionDianFacturacion,
         QStringLiteral("Resolucion DIAN ") + c.cfgResolucionDianFacturacion},
        {c.cfgVisibleResolucionDianFecha, QStringLiteral(" Del ") + c.cfgResolucionDianFecha},
        {c.cfgVisibleFacturaInicial, QStringLiteral("Desde ") + c.cfgFacturaInicial +
                                         QStringLiteral(" Hasta ") + c.cfgFacturaFinal},
    };
    for (const auto &[visible, texto] : lineas) {
        if (visible) {
            imprimeLineas(texto, kAncho, 2, 0);
        }
    }
    Linea(kSeparador);
}

void imprimir::InfoZafiro()
{
    Linea(kSeparador);
    Linea(QStringLiteral("Impreso con Zafiro POS"));
    Linea(QStringLiteral("Restaurantes, bares y comercios"));
    Linea(kSeparador);
}

// ---- Helpers of the documents -----------------------------------------------------------------

QString imprimir::Monto(double valor)
{
    return Utilidades::FormatoMoneda(valor);
}

void imprimir::LineaDerecha(const QString &etiqueta, const QString &texto)
{
    m_documento.texto(etiqueta);
    m_documento.tab(ColumnaDerecha(texto, kAncho));
    m_documento.texto(texto);
    m_documento.finLinea();
}

void imprimir::LineaMonto(const QString &etiqueta, double valor)
{
    LineaDerecha(etiqueta, Monto(valor));
}

void imprimir::Linea(const QString &texto)
{
    m_documento.texto(texto);
    m_documento.finLinea();
}

// ---- Account blocks ---------------------------------------------------------------------------

void imprimir::DetalleProductos(const QList<LineaComanda> &lineas, bool soloCantidades)
{
    Q_UNUSED(soloCantidades);
    m_documento.setNombreFuente(kFuenteFactura);
    Linea(kSeparador);
    const bool compuesto = cfg().cfgPresentacionProductosCuenta == QStringLiteral("Compuesto");
    if (compuesto) {
        m_documento.texto(QStringLiteral("PRODUCTO"));
        m_documento.tab(16);
        m_documento.texto(QStringLiteral("CANT"));
        m_documento.tab(25);
        m_documento.texto(QStringLiteral("V.UNI"));
    } else {
        m_documento.texto(QStringLiteral("CANT"));
        m_documento.tab(9);
        m_documento.texto(QStringLiteral("PRODUCTO"));
    }
    m_documento.tab(35);
    m_documento.texto(QStringLiteral("TOTAL"));
    m_documento.finLinea();
    m_documento.finLinea();

    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const LineaComanda &l = lineas.at(i);
        if (!(l.valor > 0)) {
            continue;
        }
        const double cantidad = std::abs(l.cantidad);
        const QString nombre = l.NombreProducto;
        const qint16 cabe = PalabrasQueCaben(nombre, compuesto ? 13 : 18);
        if (compuesto) {
            m_documento.texto(nombre.left(cabe));
            const QString digitos = DocumentoRollo::textoNumero(cantidad).trimmed();
            m_documento.tab(20 - int(digitos.size()));
            m_documento.numero(cantidad);
            // A line without a quantity has no unit price: its cell stays blank.
            if (l.cantidad != 0) {
                const QString unitario = Monto(l.valor / -l.cantidad);
                m_documento.tab(ColumnaDerecha(unitario, 30));
                m_documento.texto(unitario);
            }
        } else {
            m_documento.numero(cantidad);
            m_documento.tab(7);
            m_documento.texto(nombre.left(cabe));
        }
        const QString valor = Monto(l.valor);
        m_documento.tab(ColumnaDerecha(valor, kAncho));
        m_documento.texto(valor);
        m_documento.finLinea();
        if (nombre.size() > cabe) {
            imprimeLineas(nombre.mid(cabe), kAncho, 0, compuesto ? 0 : 5);
        }
        const auto descuento = FormatoFijo::leerNumero(l.descuento);
        if (descuento && *descuento > 0) {
            if (!compuesto) {
                m_documento.tab(7);
            }
            LineaMonto(QStringLiteral("Descuento ") + nombre.left(8) + QStringLiteral("..."),
                       -*descuento);
        }
    }
    Linea(kSeparador);
}

void imprimir::TotalesCuenta(CuentaFactura &cuenta)
{
    const Configuracion &c = cfg();
    const double propinaGroupon = cuenta.cuponesGroupon * kPropinaPorGroupon;
    // A delivery's charge is asked for as the order screen charges it, tips handled or not.
    const bool domicilioAbierto = !cuenta.tienePagos && ReglasCuenta::esDomicilio(cuenta.mesa);
    const bool conPropina =
        (cuenta.propinaSugerida > 0 || cuenta.propina > 0 || cuenta.cuponesGroupon > 0) &&
        ((c.cfgPropina && c.cfgServicio > 0) || domicilioAbierto || cuenta.tipoCuenta == 2);

    const auto resaltado = [&](const QString &texto) {
        m_documento.setTamanoFuente(15);
        m_documento.setNegrita(true);
        Linea(texto);
        m_documento.setTamanoFuente(10);
        m_documento.setNegrita(false);
    };

    if (conPropina) {
        if (cuenta.tienePagos) {
            // The payments exceed what was to pay: a tip or a charge was paid with it. (The lines'
            // values would hide the tip of a discounted invoice.)
            if (cuenta.pagado + cuenta.propina - cuenta.totalPagar > 0) {
                LineaMonto(QStringLiteral("SUB TOTAL"), cuenta.totalPagar);
                if (cuenta.tipoCuenta == 2) {
                    LineaMonto(c.cfgConceptoDomicilio.toUpper(), cuenta.propina);
                } else if (cuenta.cuponesGroupon > 0) {
                    LineaMonto(QStringLiteral("PROPINA GROUPON "), propinaGroupon);
                    LineaMonto(QStringLiteral("PROPINA  "), cuenta.propina - propinaGroupon);
                } else {
                    LineaMonto(QStringLiteral("PROPINA"), cuenta.propina);
                }
            }
        } else {
            LineaMonto(QStringLiteral("SUB TOTAL"), cuenta.totalPagar);
            if (domicilioAbierto) {
                // The charge by the account rules, whatever the record was handed.
                cuenta.propinaSugerida =
                    ReglasCuenta::propinaSugerida(cuenta.mesa, cuenta.totalPagar);
                LineaMonto(c.cfgConceptoDomicilio.toUpper() + QLatin1Char(' '),
                           cuenta.propinaSugerida);
            } else if (c.cfgOpcionPropina5y10) {
                LineaMonto(QStringLiteral("__ APRUEBA PROPINA 10% "), cuenta.propinaSugerida);
                LineaMonto(QStringLiteral("__ APRUEBA PROPINA 5% "), cuenta.propinaSugerida / 2);
                LineaDerecha(QStringLiteral("__ OTRO VALOR "), QStringLiteral("_____________"));
            } else if (cuenta.cuponesGroupon > 0) {
                LineaMonto(QStringLiteral("PROPINA SUGERIDA "), cuenta.propinaSugerida);
                LineaMonto(QStringLiteral("PROPINA GROUPON "), propinaGroupon);
            } else {
                LineaMonto(QStringLiteral("PROPINA SUGERIDA "), cuenta.propinaSugerida);
            }
        }
        const double total = cuenta.totalPagar +
                             (cuenta.tienePagos ? cuenta.propina : cuenta.propinaSugerida) +
                             (cuenta.tienePagos ? 0 : propinaGroupon);
        if (c.cfgOpcionPropina5y10) {
            // The guest chooses the tip: no total is printed.
        } else if (c.cfgResaltarTotalCuenta) {
            resaltado(QStringLiteral("** TOTAL ") + Monto(total) + QStringLiteral(" **"));
        } else {
            LineaMonto(QStringLiteral("TOTAL"), total);
        }
    } else if (c.cfgResaltarTotalCuenta) {
        resaltado(QStringLiteral(" ** TOTAL ") + Monto(cuenta.totalPagar) + QStringLiteral(" **"));
    } else {
        LineaMonto(QStringLiteral("TOTAL "), cuenta.totalPagar);
    }

    if (c.cfgRegimen == QStringLiteral("Comun") && !cuenta.impuestos.isEmpty() &&
        !cuenta.impuestos.first().nombre.isEmpty()) {
        Linea(QStringLiteral(" "));
        Linea(kSeparador);
        m_documento.texto(QStringLiteral("IMPUESTO"));
        m_documento.tab(21);
        m_documento.texto(QStringLiteral("BASE"));
        m_documento.tab(35);
        m_documento.texto(QStringLiteral("VALOR"));
        m_documento.finLinea();
        for (const ImpuestoCuenta &impuesto : cuenta.impuestos) {
            m_documento.texto(impuesto.nombre.toUpper());
            const QString base = Monto(impuesto.base);
            m_documento.tab(ColumnaDerecha(base, 25));
            m_documento.texto(base);
            const QString valor = Monto(impuesto.valor);
            m_documento.tab(ColumnaDerecha(valor, kAncho));
            m_documento.texto(valor);
            m_documento.finLinea();
        }
    }
    Linea(kSeparador);
}

// ---- Account documents ------------------------------------------------------------------------

imprimir::EstadoDocumento imprimir::PreFactura(const QString &idmesa, double descuento,
                                               qint32 idTercero, bool domicilio, bool conPropina,
                                               const QString &medioPago, bool esCortesia,
                                               qint16 cntGroupones, qint32 listaPrecio)
{
    Q_UNUSED(idTercero);
    Q_UNUSED(domicilio);
    Q_UNUSED(listaPrecio);
    m_error.clear();
    if (!PrepararImpresoraFactura()) {
        return EstadoDocumento::NoImpreso;
    }
    qint32 factura = 0;
    QString mesa = idmesa;
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, descuento);
    if (cuenta.subtotal == 0) {
        return EstadoDocumento::SinContenido;
    }

    clsConnAdmin &db = ConexionBD();
    if (db.inTransaction()) {
        db.afterTransaction([=] {
            // Tested again: the printer may have stopped answering meanwhile.
            imprimir despues;
            if (!despues.PrepararImpresoraFactura() ||
                despues.imprimirPreFactura(cuenta, idmesa, descuento, conPropina, medioPago,
                                           esCortesia,
                                           cntGroupones) == EstadoDocumento::NoImpreso) {
                ModuleMsg::MensajeError(QStringLiteral("La cuenta ") + idmesa +
                                        QStringLiteral(" no se imprimió: ") + despues.error());
            }
        });
        return EstadoDocumento::Pendiente;
    }
    return imprimirPreFactura(cuenta, idmesa, descuento, conPropina, medioPago, esCortesia,
                              cntGroupones);
}

imprimir::EstadoDocumento imprimir::imprimirPreFactura(const CuentaFactura &cuenta,
                                                       const QString &idmesa, double descuento,
                                                       bool conPropina, const QString &medioPago,
                                                       bool esCortesia, qint16 cntGroupones)
{
    DAO_Comandas comandas;
    clsConnAdmin &db = ConexionBD();
    // The mark and the paper go together: the mark is committed only once the printer took the
    // job, so a pre-bill that did not print is not counted and gives back its number.
    Transaccion registro(db);
    bool registrando = true;
    qint32 numeroCuenta = cuenta.idFactura;
    if (!esCortesia) {
        numeroCuenta = comandas.MarcarImpresion(idmesa);
        if (!registro.sana()) {
            // The mark failed (the operator has been told): the pre-bill prints all the same.
            registro.rollback();
            registrando = false;
            numeroCuenta = 0;
        }
    }
    const Configuracion &c = cfg();
    // Without a number of its own yet, the one its settlement will take.
    const double numero = c.cfgNumeracionServer ? comandas.getIdComandServer(numeroCuenta)
                          : c.cfgNumeracionCuentasAbiertas ? double(numeroCuenta)
                                                           : comandas.FacturaAnunciada(idmesa);
    DocumentosCuenta::componerPreFactura(
        *this, cuenta, {idmesa, descuento, conPropina, medioPago, cntGroupones}, numero);
    if (!FinDocumento()) {
        if (registrando) {
            registro.rollback();
        }
        return EstadoDocumento::NoImpreso;
    }
    if (registrando) {
        (void)registro.commit();
    }
    return EstadoDocumento::Impreso;
}

imprimir::EstadoDocumento imprimir::Factura(qint32 idfactura, const QString &mesa,
                                            const QString &fecha, const QString &titulo,
                                            const QString &observaciones, const QString &fechaPago)
{
    m_error.clear();
    const bool archivada = !fecha.isEmpty();
    const double numero = !archivada && cfg().cfgNumeracionServer
                              ? DAO_Comandas().getIdComandServer(idfactura)
                              : idfactura;
    if (!PrepararImpresoraFactura()) {
        return EstadoDocumento::NoImpreso;
    }

    QString cuentaMesa = mesa;
    CuentaFactura cuenta;
    if (archivada) {
        cuenta = Dao_ConGen().CargarFacturaHistorico(idfactura, cuentaMesa, fecha);
    } else {
        qint32 factura = idfactura;
        cuenta = DAO_Comandas().getCuenta(factura, cuentaMesa, 0);
    }
    return imprimirFactura(cuenta, idfactura, fecha, titulo, observaciones, fechaPago, numero);
}

imprimir::EstadoDocumento imprimir::Factura(const CuentaFactura &cuenta, const QString &titulo,
                                            const QString &observaciones, const QString &fechaPago)
{
    m_error.clear();
    const double numero = cfg().cfgNumeracionServer
                              ? DAO_Comandas().getIdComandServer(cuenta.idFactura)
                              : cuenta.idFactura;
    if (!PrepararImpresoraFactura()) {
        return EstadoDocumento::NoImpreso;
    }
    return imprimirFactura(cuenta, cuenta.idFactura, QString(), titulo, observaciones, fechaPago,
                           numero);
}

imprimir::EstadoDocumento imprimir::imprimirFactura(CuentaFactura cuenta, qint32 idfactura,
                                                    const QString &fecha, QString titulo,
                                                    const QString &observaciones,
                                                    const QString &fechaPago, double numero)
{
    const Configuracion &c = cfg();
    const bool archivada = !fecha.isEmpty();
    // Reversed and not paid again: what it was is in the audit log.
    if (!archivada && !cuenta.tienePagos && DAO_Correcciones().FacturaReversada(idfactura)) {
        cuenta = FacturaReversada::cuenta(idfactura, cuenta);
        titulo = QStringLiteral("Factura Reversada");
    }
    double groupones = 0;
    for (qsizetype i = 1; i < cuenta.lineas.size(); ++i) {
        if (cuenta.lineas.at(i).NombreProducto.trimmed().toUpper() == QStringLiteral("GROUPON")) {
            groupones += std::abs(cuenta.lineas.at(i).cantidad);
        }
    }
    cuenta.cuponesGroupon = qint16(groupones);
    if (cuenta.mesa.isEmpty()) {
        m_documento.limpiar();
        m_error = QStringLiteral("No existe la factura %1").arg(idfactura);
        return EstadoDocumento::SinContenido;
    }

    if (c.cfgTamanoDeFactura == QStringLiteral("carta") ||
        c.cfgTamanoDeFactura == QStringLiteral("media carta")) {
        m_documento.limpiar();
        QString motivo;
        const QString libro =
            modExcel::FacturaExcel(idfactura, archivada, cuenta.tercero.Nombre,
                                   c.cfgTamanoDeFactura == QStringLiteral("carta"), &motivo, fecha);
        if (libro.isEmpty() || !Utilidades::ImprimirArchivo(libro, &motivo)) {
            m_error = motivo;
            return EstadoDocumento::NoImpreso;
        }
        return EstadoDocumento::Impreso;
    }

    DocumentosCuenta::componerFactura(*this, cuenta, {titulo, observaciones, fechaPago}, numero);
    return FinDocumento() ? EstadoDocumento::Impreso : EstadoDocumento::NoImpreso;
}

// ---- Tickets of the preparation areas -----------------------------------------------------------

std::optional<qint32> imprimir::ComandaFactura(const QString &Mesa, const QString &Mesero,
                                               qint32 idfactura, bool remoto)
{
    return TiquetesArea(*this).ComandaFactura(Mesa, Mesero, idfactura, remoto);
}

std::optional<qint32> imprimir::EliminaComandaFactura(const QString &Mesa, const QString &Mesero,
                                                      qint32 idfactura, bool remoto)
{
    Q_UNUSED(Mesero);
    Q_UNUSED(remoto);
    return TiquetesArea(*this).EliminaComandaFactura(Mesa, idfactura);
}

// ---- Sales documents on the invoice printer
// ------------------------------------------------------

imprimir::EstadoDocumento imprimir::ValeCortesia(const CuentaFactura &cuenta, const QString &titulo,
                                                 qint32 numero)
{
    return DocumentosVenta(*this).ValeCortesia(cuenta, titulo, numero);
}

imprimir::EstadoDocumento imprimir::ValeCortesia(const QString &idmesa, const QString &titulo,
                                                 qint32 numero)
{
    return DocumentosVenta(*this).ValeCortesia(idmesa, titulo, numero);
}

imprimir::EstadoDocumento imprimir::CuentaCortesia(qint32 id, const QString &fecha,
                                                   const QString &d3tall3, const QString &hora)
{
    return DocumentosVenta(*this).CuentaCortesia(id, fecha, d3tall3, hora);
}

imprimir::EstadoDocumento imprimir::ValePromocion(qint32 idPromocion)
{
    return DocumentosVenta(*this).ValePromocion(idPromocion);
}

imprimir::EstadoDocumento imprimir::Recibo(qint32 idfactura, const QString &mesa,
                                           const QString &fecha, const QString &titulo)
{
    return DocumentosVenta(*this).Recibo(idfactura, mesa, fecha, titulo);
}

imprimir::EstadoDocumento imprimir::Anulaciones(const QString &fecha)
{
    return DocumentosVenta(*this).Anulaciones(fecha);
}

// ---- Slips of suppliers, payables and credit customers ----------------------------------------

imprimir::EstadoDocumento imprimir::ReciboCompra(const QString &idfactura, qint32 idTercero,
                                                 bool historica)
{
    return DocumentosTerceros(*this).ReciboCompra(idfactura, idTercero, historica);
}

imprimir::EstadoDocumento imprimir::RegistroCompra(qint32 idRegistro, const QString &titulo)
{
    return DocumentosTerceros(*this).RegistroCompra(idRegistro, titulo);
}

imprimir::EstadoDocumento imprimir::ReciboCxPg(qint32 idRegistro, const QString &titulo)
{
    return DocumentosTerceros(*this).ReciboCxPg(idRegistro, titulo);
}

imprimir::EstadoDocumento imprimir::ReciboCxPgDetalles(const QString &nombre, double valor,
                                                       const QString &concepto,
                                                       const QString &especie,
                                                       const QString &titulo)
{
    return DocumentosTerceros(*this).ReciboCxPgDetalles(nombre, valor, concepto, especie, titulo);
}

imprimir::EstadoDocumento imprimir::CuentaTercero(qint32 idTercero, const QString &nombre,
                                                  const QString &fecha)
{
    return DocumentosTerceros(*this).CuentaTercero(idTercero, nombre, fecha);
}

imprimir::EstadoDocumento imprimir::ReciboVentaCredito(const QString &idfactura,
                                                       const QString &fecha, const QString &nombre)
{
    return DocumentosTerceros(*this).ReciboVentaCredito(idfactura, fecha, nombre);
}

// ---- Slips of cash and stock ------------------------------------------------------------------

imprimir::EstadoDocumento imprimir::traslados(const QString &concepto, const QString &detalle,
                                              double valor)
{
    return DocumentosInventario(*this).traslados(concepto, detalle, valor);
}

imprimir::EstadoDocumento imprimir::SaldoInventario(const QList<SaldoInsumo> &listaSaldos,
                                                    const QString &titulo)
{
    return DocumentosInventario(*this).SaldoInventario(listaSaldos, titulo);
}

imprimir::EstadoDocumento imprimir::RegistroInventario(qint16 Filtro, const QString &tipoInventario)
{
    return DocumentosInventario(*this).RegistroInventario(Filtro, tipoInventario);
}

imprimir::EstadoDocumento imprimir::InconsistenciasInventario(qint16 filtro,
                                                              const QString &tipoInventario)
{
    return DocumentosInventario(*this).InconsistenciasInventario(filtro, tipoInventario);
}

imprimir::EstadoDocumento imprimir::Remision(qint32 numero, const FichaTercero &tercero,
                                             bool recepcion, bool hoy)
{
    return DocumentosInventario(*this).Remision(numero, tercero, recepcion, hoy);
}
