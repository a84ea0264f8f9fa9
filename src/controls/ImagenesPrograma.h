#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures the program ships, drawn as SVG in a Qt resource so that no picture file has to
// travel with it: the window and tray icon, the edit and delete marks of grid rows, and the list
// of button pictures that categories and expense concepts name by index (from 1). The master
// window lends them to the other screens; every screen reaches them here.
class ImagenesPrograma {
public:
    static constexpr int kCantidadLista = 12;

    // The program's icon, at every size a window or the tray asks for.
    static QIcon icono();
    static QPixmap editar(int lado = 24);
    static QPixmap eliminar(int lado = 24);
    // The button picture of that index of the list; an empty picture outside 1 to
    // kCantidadLista (a button that names none shows only its caption).
    static QPixmap imgList(int indice, int lado = 48);
    // Every picture of the list, index i at position i - 1.
    static QList<QPixmap> lista(int lado = 48);
    // An SVG picture of a resource drawn square at that side (kept once drawn); transparent when
    // the resource holds no picture. The screens that ship pictures of their own draw them here.
    static QPixmap dibujar(const QString &recurso, int lado);
};
