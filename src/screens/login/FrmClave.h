#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The password change of the logged-in operator ("Nueva Contraseña"): the new password is typed
// twice on masked boxes, checked (3 or 4 characters, never the default password) and written to
// the operator's user row; after a real change the program ends, so that the next start asks
// for a login with the new password. At a login with the default password (inicial) the change
// is asked before the operator goes on: the screen says why, and a change accepts the dialog
// instead of ending the program.
class FrmClave : public QDialog {
    Q_OBJECT
public:
    explicit FrmClave(QWidget *parent = nullptr, bool inicial = false);

    void Cmdcl_Click();
    void ReiniciarEntrada();

    // Ends the program after a change; a test replaces it to see that it was asked for.
    static std::function<void()> &terminarPrograma();

private:
    void Txt1_Change(const QString &texto);
    void Txt2_Change(const QString &texto);

    QLabel *Lbl1;
    QLineEdit *Txt1;
    QLabel *Lbl2;
    QLineEdit *Txt2;
    QPushButton *Cmdcl;
    QLabel *Label1;

    QString m_nueva;
    QString m_repeticion;
    qint16 m_paso = 0;
    bool m_inicial = false;
};
