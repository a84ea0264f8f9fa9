#include "ImagenesMenu.h"

#include <QFont>
#include <QHash>
#include <QPainter>

namespace {

struct Dibujo {
    QChar simbolo;
    QColor color;
};

// One symbol and colour per number, from characters that DejaVu Sans draws; numbers the menu does
// not use still get a plain badge.
Dibujo dibujo(int numero)
{
    switch (numero) {
    case 4:
        return {QChar(0x0024), QColor(0x2e, 0x7d, 0x32)}; // $ cash
    case 5:
        return {QChar(0x263A), QColor(0x00, 0x83, 0x8f)}; // customers
    case 6:
        return {QChar(0x2193), QColor(0x6d, 0x4c, 0x41)}; // buying: goods coming in
    case 7:
        return {QChar(0x270E), QColor(0xad, 0x14, 0x57)}; // credits
    case 8:
        return {QChar(0x2699), QColor(0x54, 0x6e, 0x7a)}; // settings
    case 9:
        return {QChar(0x2731), QColor(0xf9, 0xa8, 0x25)}; // password
    case 10:
        return {QChar(0x2211), QColor(0x15, 0x65, 0xc0)}; // statistics
    case 12:
        return {QChar(0x2630), QColor(0xad, 0x14, 0x57)}; // list of credits
    case 14:
        return {QChar(0x25A6), QColor(0x45, 0x27, 0xa0)}; // table map
    case 15:
        return {QChar(0x2691), QColor(0x00, 0x83, 0x8f)}; // suppliers
    case 18:
        return {QChar(0x2191), QColor(0xc6, 0x28, 0x28)}; // expenses: money going out
    case 19:
        return {QChar(0x263B), QColor(0x45, 0x27, 0xa0)}; // users and profiles
    case 20:
        return {QChar(0x2615), QColor(0xef, 0x6c, 0x00)}; // selling
    case 21:
        return {QChar(0x25F7), QColor(0x00, 0x69, 0x5c)}; // attendance
    case 22:
        return {QChar(0x2716), QColor(0x7f, 0x00, 0x00)}; // log out
    case 23:
        return {QChar(0x25A3), QColor(0x79, 0x55, 0x48)}; // warehouse
    case 24:
        return {QChar(0x2696), QColor(0x28, 0x35, 0x93)}; // accounting
    case 25:
        return {QChar(0x0025), QColor(0xd8, 0x1b, 0x60)}; // discounts
    case 26:
        return {QChar(0x25A4), QColor(0x37, 0x47, 0x4f)}; // printers
    case 27:
        return {QChar(0x00B6), QColor(0x5d, 0x40, 0x37)}; // invoice layout
    case 28:
        return {QChar(0x2696), QColor(0x55, 0x8b, 0x2f)}; // scale
    default:
        return {QChar(0x2022), QColor(0x75, 0x75, 0x75)};
    }
}

} // namespace

QPixmap ImagenesMenu::imagen(int numero)
{
    if (numero < 1 || numero > kCantidad) {
        return {};
    }
    static QHash<int, QPixmap> hechas;
    if (const auto it = hechas.constFind(numero); it != hechas.constEnd()) {
        return *it;
    }
    const Dibujo d = dibujo(numero);
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(d.color);
    pintor.drawRoundedRect(QRectF(1, 1, kLado - 2, kLado - 2), 7, 7);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPixelSize(kLado * 2 / 3);
    letra.setBold(true);
    pintor.setFont(letra);
    pintor.setPen(Qt::white);
    pintor.drawText(QRect(0, 0, kLado, kLado), Qt::AlignCenter, QString(d.simbolo));
    pintor.end();
    hechas.insert(numero, p);
    return p;
}
