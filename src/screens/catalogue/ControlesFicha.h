#pragma once

#include <QString>
#include <QStringList>

class BtnGeneral;
class ControlPanelXP;
class QComboBox;
class QLabel;
class QTableWidget;
class QWidget;
class TextSearch;
class TextValidador;

// The pieces the item editor and its frames are built from, and the cell access of their grids
// by column title, so that every frame looks and reads the same.
class ControlesFicha {
public:
    static QTableWidget *grilla(const QString &nombre, const QStringList &titulos, QWidget *padre);
    static int columna(const QTableWidget *g, const QString &titulo);
    static QString celda(const QTableWidget *g, int fila, const QString &titulo);
    static void ponerCelda(QTableWidget *g, int fila, const QString &titulo, const QString &texto);
    // The edit and delete pictures of a row.
    static void ponerIconos(QTableWidget *g, int fila);

    static ControlPanelXP *panel(const QString &nombre, const QString &titulo, QWidget *padre);
    static BtnGeneral *boton(const QString &nombre, int tipo, const QString &titulo,
                             QWidget *padre);
    static TextValidador *caja(const QString &nombre, int tipo, const QString &titulo,
                               QWidget *padre);
    static TextSearch *buscador(const QString &nombre, const QString &titulo, QWidget *padre);
    static QComboBox *combo(const QString &nombre, bool editable, QWidget *padre);
    static QLabel *etiqueta(const QString &texto, QWidget *padre);
};
