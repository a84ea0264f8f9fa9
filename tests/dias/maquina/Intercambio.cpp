/*
 * Carries the business held in a Modelo, such as its supplies, products, parties, staff and means
 * of payment, to a JSON object and back. negocio builds the object and leerNegocio fills a Modelo
 * from it, both through small helpers that come in pairs, one writing and one reading. The keys
 * are all that ties the two directions together, so a key changed on one side must change on the
 * other. Absent or mistyped values raise no error on reading: they turn into empty texts, zeros,
 * false or empty lists.
 */
#include "Intercambio.h"

#include <QJsonArray>

namespace {

// ---- The business -------------------------------------------------------------------------

QJsonObject insumo(const Modelo::Insumo &i)
{
    return {{"codigo", i.codigo}, {"nombre", i.nombre}, {"medida", i.medida},
            {"lista", i.lista},   {"costo", i.costo},   {"preparado", i.preparado}};
}

// Fills the struct by position, so the values must keep the order in which Modelo::Insumo declares
// its fields; codigo, nombre and medida are all texts, and a swap among them would compile
// unnoticed.
Modelo::Insumo insumoDe(const QJsonObject &o)
{
    return {o["codigo"].toString(), o["nombre"].toString(), o["medida"].toString(),
            o["lista"].toInt(),     o["costo"].toDouble(),  o["preparado"].toBool()};
}

QJsonArray opciones(const QList<Modelo::Opcion> &l)
{
    QJsonArray a;
    for (const Modelo::Opcion &o : l) {
        a << QJsonObject{{"codigo", o.codigo}, {"nombre", o.nombre}, {"cantidad", o.cantidad}};
    }
    return a;
}

// Takes the raw value rather than an array, so that an absent key, which arrives as undefined,
// simply gives an empty list.
QList<Modelo::Opcion> opcionesDe(const QJsonValue &v)
{
    QList<Modelo::Opcion> l;
    for (const QJsonValue &x : v.toArray()) {
        const QJsonObject o = x.toObject();
        l << Modelo::Opcion{o["codigo"].toString(), o["nombre"].toString(),
                            o["cantidad"].toDouble()};
    }
    return l;
}

QJsonObject producto(const Modelo::Producto &p)
{
    // A group is a pair of a name and its options, written as an object under nombre and opciones;
    // the options have the same shape as the recipe, so one helper serves both.
    QJsonArray grupos;
    for (const auto &g : p.grupos) {
        grupos << QJsonObject{{"nombre", g.first}, {"opciones", opciones(g.second)}};
    }
    return {{"codigo", p.codigo},       {"nombre", p.nombre},
            {"precio", p.precio},       {"area", p.area},
            {"categoria", p.categoria}, {"impuesto", p.impuesto},
            {"porPeso", p.porPeso},     {"insumoPropio", p.insumoPropio},
            {"grupos", grupos},         {"receta", opciones(p.receta)}};
}

Modelo::Producto productoDe(const QJsonObject &o)
{
    Modelo::Producto p;
    p.codigo = o["codigo"].toString();
    p.nombre = o["nombre"].toString();
    p.precio = o["precio"].toDouble();
    p.area = o["area"].toString();
    p.categoria = o["categoria"].toString();
    // toInt does not round: a number that is not whole, such as 2.5, reads as 0.
    p.impuesto = o["impuesto"].toInt();
    p.porPeso = o["porPeso"].toBool();
    p.insumoPropio = o["insumoPropio"].toString();
    for (const QJsonValue &g : o["grupos"].toArray()) {
        p.grupos << qMakePair(g.toObject()["nombre"].toString(),
                              opcionesDe(g.toObject()["opciones"]));
    }
    p.receta = opcionesDe(o["receta"]);
    return p;
}

QJsonArray terceros(const QList<Modelo::Tercero> &l)
{
    QJsonArray a;
    for (const Modelo::Tercero &t : l) {
        a << QJsonObject{{"id", t.id},           {"nombre", t.nombre}, {"documento", t.documento},
                         {"regimen", t.regimen}, {"rteFte", t.rteFte}, {"ica", t.ica}};
    }
    return a;
}

QList<Modelo::Tercero> tercerosDe(const QJsonValue &v)
{
    QList<Modelo::Tercero> l;
    for (const QJsonValue &x : v.toArray()) {
        const QJsonObject o = x.toObject();
        // By position again: rteFte and ica are both numbers, so only their order here keeps them
        // apart.
        l << Modelo::Tercero{o["id"].toInt(),           o["nombre"].toString(),
                             o["documento"].toString(), o["regimen"].toString(),
                             o["rteFte"].toDouble(),    o["ica"].toDouble()};
    }
    return l;
}

QJsonObject usuario(const Modelo::Usuario &u)
{
    return {{"nombre", u.nombre}, {"nick", u.nick}, {"clave", u.clave}};
}

Modelo::Usuario usuarioDe(const QJsonObject &o)
{
    return {o["nombre"].toString(), o["nick"].toString(), o["clave"].toString()};
}

} // namespace

namespace Intercambio {

QJsonObject negocio(const Modelo &m)
{
    QJsonArray insumos;
    for (const Modelo::Insumo &i : m.insumos) {
        insumos << insumo(i);
    }
    QJsonArray paquetes;
    for (const Modelo::Paquete &p : m.paquetes) {
        paquetes << QJsonObject{{"codigo", p.codigo},
                                {"nombre", p.nombre},
                                {"base", p.base},
                                {"contenido", p.contenido}};
    }
    QJsonArray productos;
    for (const Modelo::Producto &p : m.productos) {
        productos << producto(p);
    }
    QJsonArray impuestos;
    for (const auto &i : m.impuestos) {
        // A tax travels as an array of two without keys, the text first and the number second;
        // leerNegocio relies on that order.
        impuestos << QJsonArray{i.first, i.second};
    }
    QJsonArray meseros;
    for (const Modelo::Usuario &u : m.meseros) {
        meseros << usuario(u);
    }
    QJsonArray medios;
    for (const Modelo::Medio &x : m.medios) {
        medios << QJsonObject{{"nombre", x.nombre},     {"codigo", x.codigo},
                              {"efectivo", x.efectivo}, {"credito", x.credito},
                              {"reservas", x.reservas}, {"cupo", x.cupo}};
    }
    QJsonArray gastos;
    for (const Modelo::Gasto &g : m.gastos) {
        gastos << QJsonObject{{"nombre", g.nombre}, {"cuenta", g.cuenta}};
    }
    return {{"insumos", insumos},
            {"paquetes", paquetes},
            {"productos", productos},
            {"impuestos", impuestos},
            {"clientes", terceros(m.clientes)},
            {"proveedores", terceros(m.proveedores)},
            {"meseros", meseros},
            {"cajero", usuario(m.cajero)},
            {"medios", medios},
            {"gastos", gastos}};
}

// Replaces the lists of the business and the cashier, and leaves the rest of m as it was, such as
// the document counters and the balances of the parties.
void leerNegocio(const QJsonObject &o, Modelo &m)
{
    // The loops append, so without clearing first, a Modelo already filled would keep its old
    // entries beside the ones read.
    m.insumos.clear();
    for (const QJsonValue &v : o["insumos"].toArray()) {
        m.insumos << insumoDe(v.toObject());
    }
    m.paquetes.clear();
    for (const QJsonValue &v : o["paquetes"].toArray()) {
        const QJsonObject p = v.toObject();
        m.paquetes << Modelo::Paquete{p["codigo"].toString(), p["nombre"].toString(),
                                      p["base"].toString(), p["contenido"].toDouble()};
    }
    m.productos.clear();
    for (const QJsonValue &v : o["productos"].toArray()) {
        m.productos << productoDe(v.toObject());
    }
    m.impuestos.clear();
    for (const QJsonValue &v : o["impuestos"].toArray()) {
        // at gives an undefined value past the end, so an array holding only the text reads as
        // that text with 0.
        m.impuestos << qMakePair(v.toArray().at(0).toString(), v.toArray().at(1).toDouble());
    }
    // The helper returns a fresh list and the assignment drops the old one, so no clear is needed.
    m.clientes = tercerosDe(o["clientes"]);
    m.proveedores = tercerosDe(o["proveedores"]);
    m.meseros.clear();
    for (const QJsonValue &v : o["meseros"].toArray()) {
        m.meseros << usuarioDe(v.toObject());
    }
    // Without the key cajero this is an empty object, and the cashier m had is replaced by one
    // with empty texts.
    m.cajero = usuarioDe(o["cajero"].toObject());
    m.medios.clear();
    for (const QJsonValue &v : o["medios"].toArray()) {
        const QJsonObject x = v.toObject();
        m.medios << Modelo::Medio{x["nombre"].toString(), x["codigo"].toInt(),
                                  x["efectivo"].toBool(), x["credito"].toBool(),
                                  x["reservas"].toBool(), x["cupo"].toBool()};
    }
    m.gastos.clear();
    for (const QJsonValue &v : o["gastos"].toArray()) {
        m.gastos << Modelo::Gasto{v.toObject()["nombre"].toString(),
                                  v.toObject()["cuenta"].toInt()};
    }
}

} // namespace Intercambio
