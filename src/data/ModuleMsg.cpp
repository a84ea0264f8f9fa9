#include "ModuleMsg.h"

#include "Configuracion.h"
#include "Recordset.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMsg, "zafiro.msg")

namespace ModuleMsg {

namespace {

// Until the program installs its dialogs (a tool, a test without a script), messages go to the log
// and questions are answered "no".
class LogPresenter final : public MessagePresenter {
public:
    bool show(Kind kind, const QString &text, const QString &title) override
    {
        // The kind is logged as its number, so an error reads 1 and a plain box 3.
        qCWarning(lcMsg).noquote() << int(kind) << title << text;
        return false;
    }
    std::optional<double> askNumber(const QString &prompt, const QString &, double, int,
                                    double) override
    {
        qCWarning(lcMsg).noquote() << "number asked:" << prompt;
        return std::nullopt;
    }
    // Answers like a closed form and writes nothing to the log. askText is not overridden here, so
    // the base class answers it as cancelled, also without a log line.
    std::optional<double> askQuantity() override { return std::nullopt; }
    std::optional<QString> askMasked(const QString &prompt, const QString &) override
    {
        qCWarning(lcMsg).noquote() << "masked text asked:" << prompt;
        return std::nullopt;
    }
    void showList(const QString &text, const Recordset &, const QString &title) override
    {
        qCWarning(lcMsg).noquote() << title << text;
    }
    void notify(const QString &text) override { qCWarning(lcMsg).noquote() << "notice:" << text; }
};

std::shared_ptr<MessagePresenter> &current()
{
    // Built on first use, so a message sent while other static objects are being built still finds
    // a presenter.
    static std::shared_ptr<MessagePresenter> p = std::make_shared<LogPresenter>();
    return p;
}

QString tituloOEstablecimiento(const QString &titulo)
{
    return titulo.isEmpty() ? cfg().cfgNombreEstablecimiento : titulo;
}

} // namespace

std::shared_ptr<MessagePresenter> setPresenter(std::shared_ptr<MessagePresenter> presenter)
{
    // This copy keeps the outgoing presenter alive past the assignment below, so a caller can
    // install it again later.
    auto previous = current();
    // A null argument brings back a log presenter; the pointer is therefore never left null, and
    // presenter() dereferences it without a check.
    current() = presenter ? std::move(presenter) : std::make_shared<LogPresenter>();
    return previous;
}

// The reference is good while that presenter stays installed or somebody holds its pointer, so ask
// for it again after a setPresenter.
MessagePresenter &presenter()
{
    return *current();
}

bool Pregunta(const QString &texto, const QString &titulo)
{
    return presenter().show(MessagePresenter::Kind::Question, texto,
                            tituloOEstablecimiento(titulo));
}

void MensajeInformacion(const QString &texto, const QString &titulo)
{
    presenter().show(MessagePresenter::Kind::Information, texto, tituloOEstablecimiento(titulo));
}

void MensajeError(const QString &texto, const QString &titulo)
{
    presenter().show(MessagePresenter::Kind::Error, texto, tituloOEstablecimiento(titulo));
}

void MensajeSimple(const QString &texto, const QString &titulo)
{
    presenter().show(MessagePresenter::Kind::Plain, texto, titulo);
}

QString TextoNoDisponible(const QString &nombre)
{
    return QStringLiteral("\"%1\" todavía no está disponible en este programa").arg(nombre);
}

void NoDisponible(const QString &nombre)
{
    // MensajeSimple leaves its title untouched, so the establishment's name is passed explicitly.
    MensajeSimple(TextoNoDisponible(nombre), cfg().cfgNombreEstablecimiento);
}

std::optional<double> PedirCantidad()
{
    return presenter().askQuantity();
}

std::optional<double> PedirNumero(const QString &texto, const QString &titulo, double inicial,
                                  int tipoNumero, double limite)
{
    return presenter().askNumber(texto, tituloOEstablecimiento(titulo), inicial, tipoNumero,
                                 limite);
}

std::optional<QString> PedirTextoOculto(const QString &texto, const QString &titulo)
{
    return presenter().askMasked(texto, tituloOEstablecimiento(titulo));
}

std::optional<QString> PedirTexto(const QString &texto, const QString &titulo,
                                  const QString &inicial)
{
    return presenter().askText(texto, tituloOEstablecimiento(titulo), inicial);
}

void Aviso(const QString &texto)
{
    presenter().notify(texto);
}

void MostrarLista(const QString &texto, const Recordset &rs, const QString &titulo)
{
    presenter().showList(texto, rs, tituloOEstablecimiento(titulo));
}

} // namespace ModuleMsg
