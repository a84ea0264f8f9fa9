/*
 * Builds the shared list window and its one route to a record: a double click or "Nuevo" ends in
 * abrirRegistro, which runs the screen's editar and then its Cargar. The constructor leaves the
 * grid without records, because Cargar is pure virtual here and cannot be called until the derived
 * screen exists; the first load has to come after that.
 */
#include "ListaTerceros.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ListaTerceros::ListaTerceros(const Textos &textos, QWidget *parent) : QWidget(parent)
{
    setObjectName(textos.nombre);
    setWindowTitle(textos.titulo);
    setWindowIcon(QApplication::windowIcon());
    auto *titulo = new QLabel(textos.lista, this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    titulo->setFont(f);
    auto *ayuda = new QLabel(textos.ayuda, this);
    FlexGridReport1 = new FlexGridReport(this);
    FlexGridReport1->setObjectName(QStringLiteral("FlexGridReport1"));
    FlexGridReport1->Filtro(true);
    FlexGridReport1->NombreArchivo = textos.archivo;
    botonNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    botonNuevo->setObjectName(textos.nombreNuevo);
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    // The grid takes what the window grows by; the buttons stay at its bottom right.
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(botonNuevo);
    botones->addWidget(ButtonSalir);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(ayuda);
    l->addWidget(FlexGridReport1, 1);
    l->addLayout(botones);
    resize(960, 620);

    connect(FlexGridReport1, &FlexGridReport::DblClk, this, &ListaTerceros::FlexGridReport1_DblClk);
    connect(botonNuevo, &BtnGeneral::Click, this, [this] { abrirRegistro(0); });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void ListaTerceros::abrirRegistro(qint32 id)
{
    // editar has to return only once its dialog is closed; with a dialog that does not block, the
    // reading below would run before anything was saved.
    editar(id);
    // Read again whether or not the dialog saved anything.
    Cargar();
}

void ListaTerceros::FlexGridReport1_DblClk()
{
    // The header row is no record.
    const int fila = FlexGridReport1->row();
    if (fila < 1) {
        return;
    }
    // Column 0 holds the key as text. toInt gives 0 for text that is no number, and 0 is the key
    // of a new record.
    abrirRegistro(FlexGridReport1->TextMatrix(fila, 0).trimmed().toInt());
}
