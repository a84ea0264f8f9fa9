#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class DialogosGuion;
class QSocketNotifier;
class QTimer;
class QWidget;

// Carries out a station's steps, one a line, acting on the screens only as an operator would:
// through the widgets found by their object names (clicks, typed keys, pad buttons). A step whose
// widget is not there yet is tried again on the next tick, so that steps follow the screens as
// they open, also inside a dialog's own loop; a step still waiting after its time is a failure.
// Every step is reported on the output ("PASO <n> <step>") as it is carried out.
//
// Steps (a path is object names from a visible window down, joined by "/"):
//   clic <path>                   a push button, or a program button's own push button
//   boton <path> <caption>        the visible button of that caption inside the widget
//   sostener <path> <caption>     a finger held on that button a second before it is lifted,
//                                 as a touch screen gives the right button of a mouse
//   teclas <path> <characters>    the keypad's buttons "cmdNum_<c>", one per character
//   pestana <path> <caption>      a touch on the tab of that caption of the tab widget
//   fila <path> <text>            a touch on the first cell of the table showing that text
//   tocar <path>                  a touch in the middle of the widget (a picture, a label)
//   celda <path> <column> <text>  a touch on the cell of that column in the row showing the text
//   llenar <path> <text>          the box's text replaced: all of it selected, the text typed
//   marcar <path>                 a check box touched when it is not checked yet
//   elegir <path> <item>          the list's item reached with the arrow keys
//   escoger <path> <item>         the list opened and its item touched, as a finger chooses
//   escribir <path> <text>        keys typed into the widget
//   enter <path>                  the Enter key on the widget
//   responder si|no, numero <n>, texto <t>, clave <t>   the next box's answer
//   esperar <word>                waits until the driver writes that word on the input
//   marca <word>                  reports "MARCA <word>"
//   pausar <point>                the next time a write reaches that pause point the station
//                                 reports "PAUSA <point>" and stops there, to be killed
//   captura <path> <file>         a picture (PNG) of the widget's window at 1024 x 768
//   volcar <path> <file>          what a table shows (its visible columns, headers first, one
//                                 row a line, cells apart by tabs), or a label's or a box's text,
//                                 written to the file as the operator reads it
//   vigilar                       from here on, every visible window is looked at on each tick:
//                                 one that reaches past the 1024 x 768 screen is reported once
//                                 per geometry as "FUERA <window> <x> <y> <width> <height> <step>"
//   fin                           ends the program
class GuionEstacion : public QObject {
    Q_OBJECT
public:
    GuionEstacion(QStringList pasos, DialogosGuion &dialogos,
                  std::function<void(const QString &)> informar);

    void iniciar();

private:
    enum class Resultado { Hecho, Esperar, Falla };

    void tic();
    void leerEntrada();
    Resultado intentar(const QString &paso, QString *motivo);
    Resultado hecho(const QString &paso, std::function<void()> accion);
    // The steps on a widget, by kind; none when the step is not of that kind.
    std::optional<Resultado> intentarBoton(const QString &paso, const QString &orden, QWidget *w,
                                           const QString &ruta, const QString &argumento,
                                           QString *motivo);
    std::optional<Resultado> intentarTabla(const QString &paso, const QString &orden, QWidget *w,
                                           const QString &ruta, const QString &argumento,
                                           QString *motivo);
    std::optional<Resultado> intentarEntrada(const QString &paso, const QString &orden, QWidget *w,
                                             const QString &ruta, const QString &argumento,
                                             QString *motivo);
    void fallar(const QString &motivo);
    void vigilarVentanas();

    QStringList m_pasos;
    int m_actual = 0;
    DialogosGuion &m_dialogos;
    std::function<void(const QString &)> m_informar;
    QTimer *m_reloj = nullptr;
    QSocketNotifier *m_entrada = nullptr;
    QByteArray m_bufferEntrada;
    QStringList m_senales;
    QElapsedTimer m_espera;
    QString m_pausa;
    bool m_enPaso = false;
    bool m_accionPendiente = false;
    bool m_vigilar = false;
    QStringList m_fuera;
};
