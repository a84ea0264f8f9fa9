#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QEvent;

// Routes the events of chosen objects to an owner before and after the object's own handling,
// as a window-subclassing engine does with window messages: an event filter takes the event,
// calls the owner's callback (the owner's method found by its ordinal counted back from the last,
// see BusquedaMetodo) when the before table selects the event type, then the object's own
// event() (the "previous procedure") unless the callback set `manejado`, then the callback again
// when the after table selects it. Each object is known under the key "h" + its id.
//
// The callback's signature: (bool antes, bool &manejado, int &resultado, QObject *ventana,
// int mensaje, QEvent *evento, int &valor); `mensaje` is the event type, `valor` the user value.
//
// A release (asked by the owner, or the object's destruction) waits while the object's handling
// is nested and happens when the outermost event returns. The engine also keeps callback entries:
// callables that reach an owner's method by ordinal with a fixed count of whole numbers.
//
// Failures are reported (ReportarError): to the program's log, and in a warning box titled
// "Error in " + the owner's class + "." + the routine.
class MotorSubclases : public QObject {
    Q_OBJECT
public:
    enum Tipo { Subclase = 0, Gancho = 1, Llamada = 2 };
    enum Cuando { Antes = 1, Despues = 2, Ambos = 3 };
    // Places of a message table, and the entry that selects every message.
    static constexpr int kEntradas = 32;
    static constexpr int kTodos = -1;

    // A callable that reaches an owner's method: so many whole numbers in, a whole number out.
    class LlamadaRegistrada {
    public:
        // 0, calling nothing, when the owner is gone or the count of arguments differs.
        int operator()(const QList<int> &argumentos) const;
        [[nodiscard]] int cantidad() const { return m_cantidad; }

    private:
        friend class MotorSubclases;
        QPointer<QObject> m_propietario;
        QMetaMethod m_metodo;
        int m_cantidad = 0;
    };

    // nombreClase: the owner's class, as reports name it; propietario: the owner called when a
    // call names none.
    MotorSubclases(QObject *propietario, QString nombreClase, QObject *parent = nullptr);
    ~MotorSubclases() override;

    // Routes the object's events to the owner's method of that ordinal. False, after a report,
    // for a null object, an object of another thread, an owner without such a method, or an
    // object already routed.
    bool ssc_Subclass(QObject *ventana, int valor, int ordinal, QObject *propietario = nullptr);
    // Adds (removes) an event type to the before (1), after (2) or both (3) tables; kTodos
    // selects (deselects) every type.
    void AgregarMensaje(QObject *ventana, int mensaje, int cuando);
    void QuitarMensaje(QObject *ventana, int mensaje, int cuando);
    // The object's own handling of the event: 1 handled, 0 not, and 0 without a route.
    int LlamarProcedimientoOriginal(QObject *ventana, QEvent *evento);
    // The user value of the object's route; refused for callback entries (kind 2).
    int ValorUsuario(QObject *ventana, int tipo = Subclase);
    void setValorUsuario(QObject *ventana, int tipo, int valor);
    void QuitarSubclase(QObject *ventana);
    void QuitarTodasLasSubclases();

    // The callback entry of the owner's method of that ordinal taking `cantidad` whole numbers;
    // an ordinal that has one already gives that one. Null, after a report, when the count is
    // negative or the owner has no such method.
    const LlamadaRegistrada *scb_SetCallbackAddr(int cantidad, int ordinal,
                                                 QObject *propietario = nullptr);
    void LiberarLlamada(int ordinal);
    void LiberarTodasLasLlamadas();

    // The id the engine knows an object by: given on first sight, never reused.
    static qint64 idVentana(QObject *ventana);
    // Whether a registry holds the key "h" + id (a destroyed object's entry stays).
    [[nodiscard]] bool registrado(qint64 id, int tipo = Subclase) const;
    // Whether the object's events are routed now.
    [[nodiscard]] bool enrutado(QObject *ventana) const;

    // Tells of a failure of the routine: in the program's log, and in a warning box.
    void ReportarError(const QString &rutina, const QString &mensaje);

protected:
    bool eventFilter(QObject *observado, QEvent *evento) override;

private:
    struct Tabla {
        int cuenta = 0;
        std::array<int, kEntradas> mensajes{};
        [[nodiscard]] bool selecciona(int mensaje) const;
    };
    struct Thunk {
        virtual ~Thunk() = default;
        qint64 id = 0;
        // Cleared once released: a later walk skips it, as memory that failed the code test.
        bool valido = true;
    };
    struct Bloque final : Thunk {
        int anidamiento = 0;
        // 0 none, 1 asked by the owner, 2 the object is being destroyed.
        int liberacion = 0;
        QObject *crudo = nullptr;
        QPointer<QObject> ventana;
        QPointer<QObject> propietario;
        QMetaMethod callback;
        Tabla antes;
        Tabla despues;
        int valor = 0;
        QMetaObject::Connection destruccion;
    };
    struct ThunkLlamada final : Thunk {
        LlamadaRegistrada llamada;
    };
    using Registro = QList<std::pair<QString, std::shared_ptr<Thunk>>>;

    void zAddMsg(int mensaje, Tabla &tabla);
    void zDelMsg(int mensaje, Tabla &tabla);
    Thunk *zMap_VFunction(qint64 id, int tipo);
    void LiberarThunk(qint64 id, int tipo);
    void LiberarThunksDeTipo(int tipo);

    Bloque *bloqueDe(QObject *ventana, bool informar = true);
    void llamar(Bloque &b, bool antes, bool &manejado, int &resultado, QObject *ventana,
                QEvent *evento);
    void soltar(Bloque &b);
    static QString clave(qint64 id) { return QStringLiteral("h%1").arg(id); }
    static qsizetype buscar(const Registro &registro, const QString &clave);

    QObject *m_propietario;
    QString m_nombreClase;
    std::optional<Registro> m_subclases;
    std::optional<Registro> m_llamadas;
    QHash<QObject *, std::shared_ptr<Bloque>> m_activos;
};
