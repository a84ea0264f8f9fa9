#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;

// The label menu of the accounting screen: a row of labels ("lblMenu_<entry>", entries 1 to 6
// and 8) each with a drop-down list of report and task titles ("lstOpciones"). An entry opened
// lists its titles under its label; a touch on a label, while the list is shown, opens that
// entry instead. Nothing reacts to a title chosen: the lists are titles only.
class MenuEtiquetas : public QWidget {
    Q_OBJECT
public:
    // The row of labels lives in this widget; the list, on the window, over everything.
    explicit MenuEtiquetas(QWidget *ventana);

    // The titles of an entry, in order; none for an entry the menu does not have.
    static QStringList Opciones(int entrada);
    // Where the toggle of an entry puts the pointer, in screen pixels at height 58; 0 for none.
    static int PunteroX(int entrada);

    // Opens an entry: its titles under its label.
    void Abrir(int entrada);
    // While the list is hidden only highlights the entry's label; while it is shown, opens the
    // entry. With moverPuntero the pointer goes to the entry's place.
    void Alternar(int entrada, bool moverPuntero);
    // The entry's label highlighted and focused, every other label back to the button face.
    void Resaltar(int entrada);
    // One label back to the button face.
    void Restaurar(int entrada);
    // Fills the list with the titles of the entry open and shows it under its label.
    void MostrarOpciones();

    [[nodiscard]] int OpcionMenu() const { return m_opcion; }
    // The entry taken as open, without showing anything (the listings read it as a month).
    void OpcionMenu(int opcion) { m_opcion = opcion; }
    [[nodiscard]] QTableWidget *lista() const { return m_lista; }
    [[nodiscard]] QLabel *etiqueta(int entrada) const;

signals:
    // An entry is being opened; the screen sets what depends on it.
    void Abierta(int entrada);
    // The list is about to show: the screen empties what the list lies over.
    void LimpiarPantalla(int entrada);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QList<QLabel *> m_etiquetas; // by entry: 1..6, 8
    QTableWidget *m_lista = nullptr;
    int m_opcion = 0;
};
