#pragma once

#include "controls/DialogTeclado.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// A box filled by touch alone: a finger on the box, then on the touch keyboard that comes, each
// character on its key.
namespace tocar {

// Types the text on the keyboard the touch on the box brought, then touches "ENTER" when
// `confirmar`, or closes the keyboard; the screen is captured as `foto` with the text typed. The
// keyboard's title; empty when no keyboard came.
inline QString teclado(QLineEdit *caja, const QString &texto, bool confirmar = true,
                       const QString &foto = {})
{
    QString titulo;
    QTimer::singleShot(0, [&] {
        auto *teclado = qobject_cast<DialogTeclado *>(QApplication::activeModalWidget());
        if (!teclado) {
            return;
        }
        titulo = teclado->windowTitle();
        for (const QChar c : texto) {
            const QString buscada = c == u' ' ? QStringLiteral("ESPACIO") : QString(c);
            for (int indice = 0; indice <= DialogTeclado::kUltimaTecla; ++indice) {
                if (DialogTeclado::textoTecla(indice) == buscada) {
                    teclado->Label1(indice)->click();
                    break;
                }
            }
        }
        if (!foto.isEmpty()) {
            captura::pantalla(foto);
        }
        if (confirmar) {
            teclado->Label1(27)->click();
        } else {
            teclado->reject();
        }
    });
    en(caja, caja->rect().center());
    return titulo;
}

} // namespace tocar
