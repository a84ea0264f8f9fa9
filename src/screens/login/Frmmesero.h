#pragma once

#include "MenuOpciones.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class MatrizBotones;
class QCalendarWidget;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class xcKeypadMax;

// The login screen, the face of every station. The operator types the employee code and the
// password on the keypad (or the keyboard); from 7 characters on the text is looked up after
// every keystroke and the first match logs that user in. A "TERMINAL" station then opens the
// order screen; any other station records the attendance, shows the user's photo and name and
// replaces the keypad by the menu. The screen stays loaded for the whole run.
class Frmmesero : public QWidget {
    Q_OBJECT
public:
    // A menu column: captions with the number of their picture, in screen order.
    using Menu = MenuOpciones::Menu;

    explicit Frmmesero(QWidget *parent = nullptr);
    ~Frmmesero() override;

    // Lays the screen out, shows it with the working date and warns about the date.
    void Load();

    // The working-date warning.
    void Fechando();
    // Carries out the menu option with that caption.
    void EntrarOpcion(const QString &OpcionSeleccion);
    // Asks for the additional access code; true when the right code was typed.
    bool ValidarClaveAdicional();
    // Logs the current user out: empty user, keypad back, every screen opened for the user closed.
    void CerrarSesion();

    // A screen opened for the logged-in user: it is closed at the log-out.
    void vincularPantalla(QWidget *pantalla);

    // The change of the default password that a login with it must make before going on: true
    // when the new password was stored. The password change screen by default; a test
    // replaces it.
    using CambioClaveInicial = std::function<bool(QWidget *padre)>;
    static CambioClaveInicial &cambioClaveInicial();

    [[nodiscard]] const Menu &MenuPrincipal() const { return m_menuPrincipal; }
    [[nodiscard]] QLineEdit *Txtpw() const { return m_txtpw; }
    [[nodiscard]] xcKeypadMax *xcKeypad() const { return m_keypad; }
    [[nodiscard]] MatrizBotones *frmBotones() const { return m_frmBotones; }
    [[nodiscard]] MatrizBotones *frmSubMenu() const { return m_frmSubMenu; }
    [[nodiscard]] MatrizBotones *frmSubMenu2() const { return m_frmSubMenu2; }
    [[nodiscard]] const MenuOpciones &menu() const { return m_menu; }
    [[nodiscard]] QTimer *trmProcesos() const { return m_trmProcesos; }
    // The count-down of a code that waits after too many wrong PINs, shown under the login text.
    [[nodiscard]] QTimer *trmEspera() const { return m_trmEspera; }

signals:
    // A login on a "TERMINAL" station opened the order screen.
    void pedidoAbierto();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void construir();
    // The parts construir builds, top to bottom: the strip of picture buttons with the user's
    // name and photo; the login text over the keypad (with the wait of a locked PIN); the menu
    // columns at the right edge; the message line, the calendar and the footer.
    void construirFranja(QVBoxLayout *raiz);
    QVBoxLayout *construirIngreso();
    void construirMenus(QHBoxLayout *centro);
    void construirPie(QVBoxLayout *raiz);
    void xcKeypad_KeyPress(const QVariant &tecla);
    void Txtpw_Change();
    void ValidarIngreso();
    void EntrarSistema();
    void ConstruirMenu();
    void MostrarEmpleado();
    void DistribuirMenu();
    // Fills and shows the first-level submenu of a group (nivel 1) or a second-level one.
    void MostrarSubMenu(const QString &grupo, int nivel);
    // Sizes a column for its entries, within the height the screen leaves it.
    void ajustarAlto(MatrizBotones *columna, int entradas);
    void RefrescarMensajes();
    // Shows how long the code of the last attempt still waits (hidden at 0); the timer counts
    // the seconds down with the program's clock.
    void mostrarEspera(int segundos);
    void RefrescarEspera();
    void Img_Click(int index);
    void enfocar();

    QWidget *m_ptbMenu = nullptr;
    QLabel *m_pctFotoEmpleado = nullptr;
    QLabel *m_lblNombreUsuario = nullptr;
    QList<QPushButton *> m_img;
    QLabel *m_imgClave = nullptr;
    QLineEdit *m_txtpw = nullptr;
    xcKeypadMax *m_keypad = nullptr;
    MatrizBotones *m_frmBotones = nullptr;
    MatrizBotones *m_frmSubMenu = nullptr;
    MatrizBotones *m_frmSubMenu2 = nullptr;
    QLabel *m_label3 = nullptr;
    QCalendarWidget *m_mvwFechaSistema = nullptr;
    QWidget *m_pctFooter = nullptr;
    QLabel *m_lblFechaSistem = nullptr;
    QLabel *m_textHoraSistema = nullptr;
    QTimer *m_trmProcesos = nullptr;
    QLabel *m_lblEspera = nullptr;
    QTimer *m_trmEspera = nullptr;
    int m_codigoEnEspera = 0;

    MenuOpciones m_menu;
    Menu m_menuPrincipal;
    QList<QPointer<QWidget>> m_pantallasUsuario;
    bool m_validando = false;
};
