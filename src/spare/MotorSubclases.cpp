/*
 * Routes the events of chosen QObjects through callback methods found by ordinal, and keeps
 * int-only methods as callable objects. ssc_Subclass records a block twice: in m_subclases by id,
 * for the calls that manage it, and in m_activos by object, where eventFilter looks it up. A
 * release takes the block out of the registry at once but out of m_activos only when no event of
 * that object is being handled, so the two can differ for a while. Thunks for calls live in
 * m_llamadas and share the lookup and release code.
 */
#include "MotorSubclases.h"

#include "BusquedaMetodo.h"

#include "data/ModuleMsg.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>

Q_LOGGING_CATEGORY(lcSubclases, "zafiro.spare.subclases")

namespace {

const char *const kPropiedadId = "zafiroIdVentana";

// The callback's parameter types, in order.
const QList<QByteArray> kFirmaCallback = {"bool", "bool&",   "int&", "QObject*",
                                          "int",  "QEvent*", "int&"};

// The metacall in llamar passes untyped pointers, so the parameter types must be exactly these and
// in this order; its argument array is laid out to match.
bool firmaDeCallback(const QMetaMethod &m)
{
    return m.isValid() && m.parameterTypes() == kFirmaCallback;
}

// The call hands over pointers to int and takes the answer in an int, so only int parameters and
// an int or void return are accepted.
bool firmaDeLlamada(const QMetaMethod &m, int cantidad)
{
    if (!m.isValid() || m.parameterCount() != cantidad) {
        return false;
    }
    for (const QByteArray &tipo : m.parameterTypes()) {
        if (tipo != "int") {
            return false;
        }
    }
    return m.returnType() == QMetaType::Int || m.returnType() == QMetaType::Void;
}

} // namespace

bool MotorSubclases::Tabla::selecciona(int mensaje) const
{
    if (cuenta == kTodos) {
        return true;
    }
    for (int i = 0; i < cuenta && i < kEntradas; ++i) {
        if (mensajes[std::size_t(i)] == mensaje) {
            return true;
        }
    }
    return false;
}

// Calls the method with the given integers and returns its answer, or 0 when it returns void, when
// the owner is missing or when the number of arguments is not the registered one.
int MotorSubclases::LlamadaRegistrada::operator()(const QList<int> &argumentos) const
{
    if (!m_propietario || argumentos.size() != m_cantidad) {
        return 0;
    }
    int resultado = 0;
    // The metacall needs a writable address for each argument, and those addresses must hold until
    // it returns. The copy gives both and keeps the caller's list unchanged.
    QList<int> copia = argumentos;
    std::vector<void *> punteros;
    punteros.reserve(std::size_t(copia.size()) + 1);
    // Place 0 of the array is for the return value; the arguments start at 1.
    punteros.push_back(m_metodo.returnType() == QMetaType::Int ? &resultado : nullptr);
    for (int &a : copia) {
        punteros.push_back(&a);
    }
    QMetaObject::metacall(m_propietario.data(), QMetaObject::InvokeMetaMethod,
                          m_metodo.methodIndex(), punteros.data());
    return resultado;
}

MotorSubclases::MotorSubclases(QObject *propietario, QString nombreClase, QObject *parent)
    : QObject(parent), m_propietario(propietario), m_nombreClase(std::move(nombreClase))
{
}

MotorSubclases::~MotorSubclases()
{
    QuitarTodasLasSubclases();
    LiberarTodasLasLlamadas();
    // Routes still waiting for their nested handling to end go now.
    for (const std::shared_ptr<Bloque> &b : m_activos) {
        if (b->ventana) {
            b->ventana->removeEventFilter(this);
        }
    }
}

// Gives an object its number on first request and keeps it as a dynamic property of the object, so
// every engine sees the same one. The counter starts at 1 and 0 means no object. A later object at
// a reused address gets a new number.
qint64 MotorSubclases::idVentana(QObject *ventana)
{
    static std::atomic<qint64> siguiente{1};
    if (!ventana) {
        return 0;
    }
    const QVariant id = ventana->property(kPropiedadId);
    if (id.isValid()) {
        return id.toLongLong();
    }
    const qint64 nuevo = siguiente++;
    ventana->setProperty(kPropiedadId, nuevo);
    return nuevo;
}

qsizetype MotorSubclases::buscar(const Registro &registro, const QString &clave)
{
    for (qsizetype i = 0; i < registro.size(); ++i) {
        if (registro[i].first == clave) {
            return i;
        }
    }
    return -1;
}

// Tells whether the registry has an entry, even one no longer valid because its object was
// destroyed; enrutado tells whether events are being routed.
bool MotorSubclases::registrado(qint64 id, int tipo) const
{
    const std::optional<Registro> &registro = tipo == Llamada ? m_llamadas : m_subclases;
    return registro && buscar(*registro, clave(id)) >= 0;
}

bool MotorSubclases::enrutado(QObject *ventana) const
{
    return m_activos.contains(ventana);
}

// Everything that can be refused for the object or the callback is tested before the registry is
// created and the id assigned, so a bad callback leaves no trace on the object.
bool MotorSubclases::ssc_Subclass(QObject *ventana, int valor, int ordinal, QObject *propietario)
{
    const QString rutina = QStringLiteral("ssc_Subclass");
    if (!ventana) {
        ReportarError(rutina, QStringLiteral("Invalid window handle"));
        return false;
    }
    // Qt runs an event filter only when it lives in the same thread as the object it watches.
    if (ventana->thread() != QThread::currentThread()) {
        ReportarError(rutina, QStringLiteral("Window handle belongs to another process"));
        return false;
    }
    QObject *duenio = propietario ? propietario : m_propietario;
    const QMetaMethod callback = BusquedaMetodo::BuscarDireccionMetodo(duenio, ordinal);
    if (!firmaDeCallback(callback)) {
        ReportarError(rutina, QStringLiteral("Callback method not found"));
        return false;
    }
    if (!m_subclases) {
        m_subclases.emplace();
    }
    const qint64 id = idVentana(ventana);
    if (buscar(*m_subclases, clave(id)) >= 0) {
        ReportarError(rutina, QStringLiteral("Window handle is already subclassed"));
        return false;
    }
    auto b = std::make_shared<Bloque>();
    b->id = id;
    b->crudo = ventana;
    b->ventana = ventana;
    b->propietario = duenio;
    b->callback = callback;
    b->valor = valor;
    m_subclases->append({clave(id), b});
    m_activos.insert(ventana, b);
    ventana->installEventFilter(this);
    // The lambda holds a plain pointer, which stays good because soltar breaks the connection
    // before it drops the block from m_activos.
    Bloque *crudo = b.get();
    b->destruccion = connect(ventana, &QObject::destroyed, this, [this, crudo] {
        // 2 marks an object that is gone, 1 a release that was asked for. Clearing ventana keeps
        // soltar from touching the dying object, and if an event is still being handled,
        // eventFilter does the dropping.
        crudo->liberacion = 2;
        crudo->ventana = nullptr;
        if (crudo->anidamiento == 0) {
            soltar(*crudo);
        }
    });
    return true;
}

// Ends the routing; a second call does nothing. crudo serves as the key because ventana may
// already be null, the object having been destroyed.
void MotorSubclases::soltar(Bloque &b)
{
    if (!b.valido) {
        return;
    }
    b.valido = false;
    disconnect(b.destruccion);
    if (b.ventana) {
        b.ventana->removeEventFilter(this);
    }
    // The last reference may be this one: the block goes when the caller's copy does.
    m_activos.remove(b.crudo);
}

// Calls the callback with one phase of an event. manejado, resultado and valor are references on
// the callback's side, so what it writes there comes back, and a changed valor stays in the block.
void MotorSubclases::llamar(Bloque &b, bool antes, bool &manejado, int &resultado, QObject *ventana,
                            QEvent *evento)
{
    if (!b.propietario || !b.callback.isValid()) {
        return;
    }
    int mensaje = int(evento->type());
    void *argumentos[] = {nullptr,  &antes,   &manejado, &resultado,
                          &ventana, &mensaje, &evento,   &b.valor};
    QMetaObject::metacall(b.propietario.data(), QMetaObject::InvokeMetaMethod,
                          b.callback.methodIndex(), argumentos);
}

bool MotorSubclases::eventFilter(QObject *observado, QEvent *evento)
{
    const auto it = m_activos.constFind(observado);
    if (it == m_activos.constEnd()) {
        return false;
    }
    // Held here: a release inside the handling must not free the block under this call.
    const std::shared_ptr<Bloque> b = *it;
    // Counts handlings of this object in progress, since event() can cause another event for it.
    // If a callback at depth 2 releases the object, the count is 2 and nothing is dropped; depth 1
    // ends later, brings it to 0 and calls soltar.
    ++b->anidamiento;
    bool manejado = false;
    int resultado = 0;
    const int mensaje = int(evento->type());
    if (b->antes.selecciona(mensaje)) {
        llamar(*b, true, manejado, resultado, observado, evento);
    }
    if (!manejado && b->liberacion != 2) {
        // Runs only when the before phase did not mark the event as handled. event() is called
        // directly, so this filter is not entered again for the same event.
        resultado = observado->event(evento) ? 1 : 0;
        // A release asked meanwhile happens at the outermost level, without the after phase; a
        // destroyed object is not handed to anyone.
        const bool soltarAhora = b->anidamiento == 1 && b->liberacion != 0;
        if (!soltarAhora && b->liberacion != 2 && b->despues.selecciona(mensaje)) {
            llamar(*b, false, manejado, resultado, observado, evento);
        }
    }
    --b->anidamiento;
    if (b->anidamiento == 0 && b->liberacion != 0) {
        soltar(*b);
    }
    // The event has been delivered above or deliberately withheld; false would make Qt deliver it
    // once more.
    return true;
}

// Selects a message in one table. Removed messages leave a 0, and the first such place is used
// again before the table grows.
void MotorSubclases::zAddMsg(int mensaje, Tabla &tabla)
{
    if (mensaje == kTodos) {
        tabla.cuenta = kTodos;
        return;
    }
    if (tabla.cuenta >= kEntradas) {
        ReportarError(QStringLiteral("zAddMsg"),
                      QStringLiteral("Message table overflow. Either increase the value of Const "
                                     "MSG_ENTRIES or use ALL_MESSAGES instead of specific message "
                                     "values"));
        return;
    }
    for (int i = 0; i < tabla.cuenta; ++i) {
        int &lugar = tabla.mensajes[std::size_t(i)];
        if (lugar == 0) {
            lugar = mensaje;
            return;
        }
        if (lugar == mensaje) {
            return;
        }
    }
    // A table that selected every message becomes a table of this one.
    const int nueva = tabla.cuenta < 0 ? 0 : tabla.cuenta;
    tabla.mensajes[std::size_t(nueva)] = mensaje;
    tabla.cuenta = nueva + 1;
}

// For all messages, setting the count to 0 empties the table; a single one is replaced by 0, so
// the others keep their places.
void MotorSubclases::zDelMsg(int mensaje, Tabla &tabla)
{
    if (mensaje == kTodos) {
        tabla.cuenta = 0;
        return;
    }
    for (int i = 0; i < tabla.cuenta; ++i) {
        int &lugar = tabla.mensajes[std::size_t(i)];
        if (lugar == mensaje) {
            lugar = 0;
            return;
        }
    }
    ReportarError(QStringLiteral("zDelMsg"),
                  QStringLiteral("Message &H%1 not found in table")
                      .arg(QString::number(quint32(mensaje), 16).toUpper()));
}

// Finds the thunk of an id in the registry of its type, and reports why when there is none. The
// pointer is borrowed from the registry and may not outlast the removal of the entry.
MotorSubclases::Thunk *MotorSubclases::zMap_VFunction(qint64 id, int tipo)
{
    const std::optional<Registro> *registro = nullptr;
    std::optional<Registro> ganchos; // hooks are never made
    switch (tipo) {
    case Llamada:
        registro = &m_llamadas;
        break;
    case Gancho:
        registro = &ganchos;
        break;
    case Subclase:
        registro = &m_subclases;
        break;
    default:
        ReportarError(QStringLiteral("zMap_Vfunction"),
                      QStringLiteral("Invalid thunk type passed"));
        return nullptr;
    }
    if (!*registro) {
        ReportarError(QStringLiteral("zMap_VFunction"),
                      QStringLiteral("Thunk hasn't been initialized"));
        return nullptr;
    }
    const qsizetype i = buscar(**registro, clave(id));
    if (i < 0) {
        ReportarError(QStringLiteral("zMap_VFunction"),
                      QStringLiteral("Thunk type for ID of %1 does not exist").arg(id));
        return nullptr;
    }
    return (**registro)[i].second.get();
}

// With informar it goes through the registry, reports a missing entry and refuses a block no
// longer valid. Without it, it asks m_activos silently, and so still finds a block whose release
// is waiting for nested handling to end.
MotorSubclases::Bloque *MotorSubclases::bloqueDe(QObject *ventana, bool informar)
{
    if (!informar) {
        const auto it = m_activos.constFind(ventana);
        return it == m_activos.constEnd() ? nullptr : it->get();
    }
    auto *b = static_cast<Bloque *>(zMap_VFunction(idVentana(ventana), Subclase));
    return b && b->valido ? b : nullptr;
}

void MotorSubclases::AgregarMensaje(QObject *ventana, int mensaje, int cuando)
{
    Bloque *b = bloqueDe(ventana);
    if (!b) {
        return;
    }
    // The two phases are separate bits, so one call can change both tables.
    if (cuando & Antes) {
        zAddMsg(mensaje, b->antes);
    }
    if (cuando & Despues) {
        zAddMsg(mensaje, b->despues);
    }
}

void MotorSubclases::QuitarMensaje(QObject *ventana, int mensaje, int cuando)
{
    Bloque *b = bloqueDe(ventana);
    if (!b) {
        return;
    }
    if (cuando & Antes) {
        zDelMsg(mensaje, b->antes);
    }
    if (cuando & Despues) {
        zDelMsg(mensaje, b->despues);
    }
}

// Lets a callback hand the event to the object itself. event() goes around the event filters, so
// the callback is not entered again; unless the callback also sets manejado in the before phase,
// eventFilter delivers the event a second time.
int MotorSubclases::LlamarProcedimientoOriginal(QObject *ventana, QEvent *evento)
{
    if (!bloqueDe(ventana, false) || !evento) {
        return 0;
    }
    return ventana->event(evento) ? 1 : 0;
}

int MotorSubclases::ValorUsuario(QObject *ventana, int tipo)
{
    // Call thunks are not Bloque and carry no value; this return also keeps the cast below from
    // being applied to one.
    if (tipo == Llamada) {
        return 0;
    }
    auto *b = static_cast<Bloque *>(zMap_VFunction(idVentana(ventana), tipo));
    return b ? b->valor : 0;
}

void MotorSubclases::setValorUsuario(QObject *ventana, int tipo, int valor)
{
    if (tipo == Llamada) {
        return;
    }
    auto *b = static_cast<Bloque *>(zMap_VFunction(idVentana(ventana), tipo));
    if (b) {
        b->valor = valor;
    }
}

void MotorSubclases::QuitarSubclase(QObject *ventana)
{
    LiberarThunk(idVentana(ventana), Subclase);
}

void MotorSubclases::QuitarTodasLasSubclases()
{
    LiberarThunksDeTipo(Subclase);
}

// Registers a method under its ordinal and returns the callable. The pointer stays good while the
// entry is registered: the thunk is on the heap, so a growing list does not move it.
const MotorSubclases::LlamadaRegistrada *
MotorSubclases::scb_SetCallbackAddr(int cantidad, int ordinal, QObject *propietario)
{
    const QString rutina = QStringLiteral("scb_SetCallbackAddr");
    // An ordinal already registered gives back its existing call, with the count and owner of the
    // first registration, before the new arguments are looked at.
    if (m_llamadas) {
        const qsizetype i = buscar(*m_llamadas, clave(ordinal));
        if (i >= 0) {
            return &static_cast<ThunkLlamada *>((*m_llamadas)[i].second.get())->llamada;
        }
    }
    if (!m_llamadas) {
        m_llamadas.emplace();
    }
    if (cantidad < 0) {
        ReportarError(rutina, QStringLiteral("Invalid Parameter count"));
        return nullptr;
    }
    QObject *duenio = propietario ? propietario : m_propietario;
    const QMetaMethod metodo = BusquedaMetodo::BuscarDireccionMetodo(duenio, ordinal);
    if (!firmaDeLlamada(metodo, cantidad)) {
        ReportarError(rutina, QStringLiteral("Callback address not found."));
        return nullptr;
    }
    auto t = std::make_shared<ThunkLlamada>();
    t->id = ordinal;
    t->llamada.m_propietario = duenio;
    t->llamada.m_metodo = metodo;
    t->llamada.m_cantidad = cantidad;
    m_llamadas->append({clave(ordinal), t});
    return &t->llamada;
}

void MotorSubclases::LiberarLlamada(int ordinal)
{
    LiberarThunk(ordinal, Llamada);
}

void MotorSubclases::LiberarTodasLasLlamadas()
{
    LiberarThunksDeTipo(Llamada);
}

// Takes one entry out of its registry. A valid subclass also has its routing ended, now or when
// the outermost event finishes; an entry whose object was destroyed is only removed.
void MotorSubclases::LiberarThunk(qint64 id, int tipo)
{
    Thunk *t = zMap_VFunction(id, tipo);
    if (!t) {
        return;
    }
    // Held until the entry is out of the registry.
    std::shared_ptr<Thunk> conservado;
    std::optional<Registro> &registro = tipo == Llamada ? m_llamadas : m_subclases;
    const qsizetype i = buscar(*registro, clave(id));
    conservado = (*registro)[i].second;
    if (t->valido) {
        if (tipo == Subclase) {
            auto *b = static_cast<Bloque *>(t);
            b->liberacion = 1;
            // Empty tables keep events still being handled from calling the callback again while
            // the block waits to be dropped.
            zDelMsg(kTodos, b->antes);
            zDelMsg(kTodos, b->despues);
            // While the object's handling is nested, the outermost event releases it.
            if (b->anidamiento == 0) {
                soltar(*b);
            }
        } else {
            t->valido = false;
        }
    }
    registro->removeAt(i);
}

void MotorSubclases::LiberarThunksDeTipo(int tipo)
{
    std::optional<Registro> &registro = tipo == Llamada ? m_llamadas : m_subclases;
    if (!registro) {
        return;
    }
    // Goes from last to first, because LiberarThunk removes the entry and would shift the ones not
    // yet visited.
    for (qsizetype i = registro->size() - 1; i >= 0; --i) {
        if (i >= registro->size()) {
            continue;
        }
        const std::shared_ptr<Thunk> t = (*registro)[i].second;
        if (t->valido) {
            LiberarThunk(t->id, tipo);
        }
    }
}

// Sends each fault both to the log category and to ModuleMsg, with the class and routine named;
// the calls that fail then return false, null or 0, or change nothing.
void MotorSubclases::ReportarError(const QString &rutina, const QString &mensaje)
{
    qCWarning(lcSubclases).noquote()
        << m_nombreClase + u'.' + rutina + QStringLiteral(": ") + mensaje;
    ModuleMsg::MensajeError(mensaje + u'.',
                            QStringLiteral("Error in ") + m_nombreClase + u'.' + rutina);
}
