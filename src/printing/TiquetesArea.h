#pragma once

#include "orders/PapelComandas.h"

#include "data/ImpresoraCategoria.h"
#include "domain/LineaComanda.h"

#include "platform/PrintLine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class RolloImpresion;

// The paper of the tickets of the preparation areas (PapelComandas): it lays out and sends the
// tickets a round of the journal (RondaComandas, in orders) hands it, with the numbers that round
// took, and writes nothing. A ticket goes in "Numero De Comandas" copies (one when the setting is
// empty, 0 or no number) on the area's printer and, with "Imprimir Copia Comanda Respaldo", as
// many on its backup; a printer that does not answer or refuses a copy hands it down the failover
// chain (the area's backup, then the invoice printer).
class TiquetesArea : public PapelComandas {
public:
    explicit TiquetesArea(RolloImpresion &imp);
    ~TiquetesArea() override;
    TiquetesArea(const TiquetesArea &) = delete;
    TiquetesArea &operator=(const TiquetesArea &) = delete;

    [[nodiscard]] std::unique_ptr<PapelComandas> otro() const override;
    void empezar(const QList<ImpresoraCategoria> &tabla) override;
    bool lista(qsizetype area) override;
    [[nodiscard]] QString motivo(qsizetype area) const override;
    bool acompanamiento(qsizetype area, const QList<LineaComanda> &acompanamientos,
                        const QString &mesa, const QString &mesero, const QList<qint32> &numeros,
                        QString *motivo) override;
    bool tiquete(Clase clase, qsizetype area, const QList<LineaComanda> &lineas,
                 const QString &mesa, const QString &mesero, qint32 numero,
                 QString *motivo) override;
    void mostrar(bool omitirErrores) const override;

    // The account line of the tickets: "LOCALIZADOR Nº: " with the key (conLocalizador and
    // "Facturacion Localizador" on), "TURNO Nº: " and the turn of a counter account 1001 to 1999
    // ("Imprimir Turno" on), "Domicilio Nº: " and the number of a delivery above 2000,
    // "MOSTRADOR Nº: " and the number of any other counter account (1000 to 2000, as the screens
    // name it), else "MESA Nº: " and the key; numbers as number items (" 4 ").
    static QString lineaCuenta(const QString &mesa, bool conLocalizador);

private:
    class Pase;
    class Mensajes;

    // On an engine of its own, for a round run later.
    explicit TiquetesArea(std::unique_ptr<RolloImpresion> propio);

    // The copies of a ticket on the area's printer (from the pass already under way, when given)
    // and on its backup. True when any printer took a copy; else the reason in *motivo.
    bool imprimirPases(const ImpresoraCategoria &entrada, const platform::PrintLines &cuerpo,
                       const Pase *primero, QString *motivo);

    // Each ticket names its preparation area (area) above the account line, so a ticket that
    // reaches the wrong printer is still told apart.
    platform::PrintLines componerComanda(const QList<LineaComanda> &lineas, const QString &area,
                                         const QString &Mesa, const QString &Mesero, qint32 numero);
    platform::PrintLines componerAcompanamientos(const QList<LineaComanda> &acompanamientos,
                                                 const QString &area, const QString &Mesa,
                                                 const QString &Mesero,
                                                 const QList<qint32> &numeros);
    platform::PrintLines componerAnulacion(const QList<LineaComanda> &lineas, const QString &area,
                                           const QString &Mesa);
    void encabezado(const QString &titulo, double puntosTitulo, const QString &area,
                    const QString &cuentaLinea);
    void lineasPedido(const QList<LineaComanda> &lineas);
    void pie(const QString &responsable, const QString &pedido, const QString &hora);
    platform::PrintLines tomarDocumento();

    std::unique_ptr<RolloImpresion> m_propio;
    RolloImpresion &m_imp;
    QList<ImpresoraCategoria> m_tabla;
    // The pass of each area asked for, at the printer that answered.
    QHash<qsizetype, std::shared_ptr<Pase>> m_pases;
    std::unique_ptr<Mensajes> m_mensajes;
};
