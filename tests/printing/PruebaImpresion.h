#pragma once

#include "printing/imprimir.h"

#include "data/DAO_XX0100.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"

#include <QStringList>

#include <algorithm>

// A label and a figure on one line of 39 columns, the figure flush right, as the documents lay
// out their totals.
inline QString derecha(const QString &etiqueta, const QString &texto)
{
    return etiqueta + QString(std::max<qsizetype>(0, 39 - texto.size() - etiqueta.size()), ' ') +
           texto;
}

// The installed printers of these tests: "Caja" is the first, "Bar" the default.
class PruebaImpresion : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        instaladas({"Caja", "Cocina", "Bar"}, "Bar");
    }
    void instaladas(const QStringList &nombres, const QString &predeterminada)
    {
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras", nombres,
                                                    predeterminada);
        platform::Printers::install(impresoras);
    }
    // The text of each line laid out so far.
    QStringList lineas() const
    {
        QStringList textos;
        for (const platform::PrintLine &l : impresion.documento().lineas()) {
            textos << l.text;
        }
        return textos;
    }

    std::shared_ptr<FakePrinters> impresoras;
    imprimir impresion;
};
