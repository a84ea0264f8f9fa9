#pragma once

#include <QIcon>
#include <QString>

// The pictures of the report grid's buttons, drawn so that the control needs no picture files.
class IconosGrilla {
public:
    // "excel", "print", "copy", "web"; anything else is the magnifier.
    static QIcon iconoBoton(const QString &cual);
};
