#pragma once

#include "ordertaking/DireccionTablet.h"

#include <QDialog>

#include <functional>

class BtnGeneral;
class QLabel;

// "Red Tablet": the address to type into a tablet so that it reaches this station's web
// application: the station's first IPv4 address that is not a loopback, followed by ":8080".
class dlgRedTablet : public QDialog {
    Q_OBJECT
public:
    // Where the station's network interfaces come from: the system's, unless a test lists its
    // own.
    using FuenteInterfaces = std::function<QList<DireccionTablet::Interfaz>()>;
    static FuenteInterfaces &interfaces();

    explicit dlgRedTablet(QWidget *parent = nullptr);

    [[nodiscard]] QLabel *lblIp() const { return m_ip; }

private:
    QLabel *m_ip = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
