/*
 * Turns the means of payment of the settings into the captioned picture buttons of a matrix,
 * counting them first so that an empty list's placeholder gets no button.
 */
#include "MediosPagoPantalla.h"

#include "controls/MatrizBotones.h"

#include "data/Configuracion.h"
#include "data/MedioPago.h"

#include <QPixmap>

namespace MediosPagoPantalla {

int numero()
{
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    // The settings answer one empty means when they hold none.
    if (medios.size() == 1 && medios.first().descripcion.isEmpty()) {
        return 0;
    }
    return int(medios.size());
}

void cargar(MatrizBotones *matriz, int filasMuchos)
{
    const QList<MedioPago> &medios = cfg().cfgMediosPago;
    const int n = numero();
    matriz->setFilas(n < 6 ? 1 : filasMuchos);
    matriz->setNumeroElementos(n);
    matriz->setSeparador(0);
    matriz->setEscalaImagen(0.7);
    matriz->Distribuir();
    for (int i = 0; i < n; ++i) {
        matriz->setCaption(i, medios.at(i).descripcion);
        QPixmap imagen;
        imagen.loadFromData(medios.at(i).Imagen);
        matriz->setPicture(i, imagen);
        // Index n, one past the last means, is the pivot; with no means the loop does not run and
        // it is left alone.
        if (i == 0) {
            matriz->setPicture(n, imagen);
        }
    }
}

} // namespace MediosPagoPantalla
