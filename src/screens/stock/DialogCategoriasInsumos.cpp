/*
 * Lets the user pick a class from a matrix of buttons and hands back its code and name. Each
 * showing clears the last choice and reloads the matrix; a press reaches elegir, which either
 * stores the choice and accepts or reloads. A button's index is the position of its class in
 * m_categorias, so the list and the matrix must be filled together.
 */
#include "DialogCategoriasInsumos.h"

#include "controls/ImagenesPrograma.h"
#include "controls/MatrizBotones.h"
#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QVBoxLayout>

DialogCategoriasInsumos::DialogCategoriasInsumos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogCategoriasInsumos"));
    setWindowTitle(QStringLiteral("CATEGORIAS INSUMOS"));
    // Naming the class in the selector keeps the white background on the dialog itself, without
    // passing it to the buttons.
    setStyleSheet(QStringLiteral("DialogCategoriasInsumos { background: white; }"));
    m_matriz = new MatrizBotones(this);
    m_matriz->setObjectName(QStringLiteral("MatrizBotones"));
    m_matriz->setLimiteFilas(4);
    m_matriz->setLimiteColumnas(3);
    m_matriz->setFontSize(9);
    // Normal and pivot buttons in the system's button face.
    m_matriz->setBgBotonNormal(0x8000000Fu);
    m_matriz->setBgBotonPivote(0x8000000Fu);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_matriz);
    connect(m_matriz, &MatrizBotones::ClickRight, this, &DialogCategoriasInsumos::elegir);
    resize(666, 416);
}

// Clearing here lets one dialog be reused: closing it without choosing does not return the
// previous choice.
void DialogCategoriasInsumos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Codigo.clear();
    Nombre.clear();
    CargarCategorias();
}

void DialogCategoriasInsumos::CargarCategorias()
{
    m_categorias.clear();
    Recordset rs = DAO_Inventar().getlistaOpcionesAB();
    for (; !rs.eof(); rs.MoveNext()) {
        m_categorias.append({rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre")),
                             int(rs.entero(QStringLiteral("Img")))});
    }
    m_matriz->setNumeroElementos(int(m_categorias.size()));
    // Between one and four rows: 0 classes give 1, 3 give 3 and 20 give 4.
    m_matriz->setFilas(std::max(1, std::min(4, int(m_categorias.size()))));
    // Buttons that show their class's picture with the caption.
    m_matriz->Distribuir(1);
    for (int i = 0; i < m_categorias.size(); ++i) {
        m_matriz->setCaption(i, m_categorias.at(i).Nombre);
        // The class's picture from the program's button pictures; none: the caption alone.
        const QPixmap imagen = ImagenesPrograma::imgList(m_categorias.at(i).Img);
        if (!imagen.isNull()) {
            m_matriz->setPicture(i, imagen);
        }
    }
    // The pivot button starts on the first class, with its picture.
    if (!m_categorias.isEmpty()) {
        // The pivot's index is one past the last class: with 12 classes, at 0 to 11, it is 12.
        const QPixmap primera = ImagenesPrograma::imgList(m_categorias.first().Img);
        if (!primera.isNull()) {
            m_matriz->setPicture(int(m_categorias.size()), primera);
        }
    }
    m_matriz->setFocus();
}

void DialogCategoriasInsumos::elegir(int indice)
{
    // Ignores indices that match no class, such as the pivot's.
    if (indice < 0 || indice >= m_categorias.size()) {
        return;
    }
    const Categoria &c = m_categorias.at(indice);
    // A prefix of zero or less counts as 4.
    const int prefijo = cfg().cfgDigitosPrefijoInv > 0 ? cfg().cfgDigitosPrefijoInv : 4;
    // With a prefix of 4, "0102" is accepted and "01" reloads. The reload empties the list that c
    // refers to, so c must not be used after it.
    if (c.Codigo.size() != prefijo) {
        CargarCategorias();
        return;
    }
    Codigo = c.Codigo;
    Nombre = c.Nombre;
    accept();
}
