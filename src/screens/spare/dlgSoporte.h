#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Mensaje de soporte": a question or comment for the support technicians, with an optional
// name and telephone, queued as an e-mail request in the outbox; they answer by telephone. The
// live chat of the support service opens in the desktop's browser from a link, when the setting
// "Url Chat Soporte" names its address.
class dlgSoporte : public QDialog {
    Q_OBJECT
public:
    static const QString kClaveUrlChat;

    explicit dlgSoporte(QWidget *parent = nullptr);

private:
    void cmdEnviar_Click();
    void abrirChat();

    QPushButton *WebBrowser;
    QLabel *lblExplicacion[4];
    QLineEdit *txtNombre;
    QLineEdit *txtTelefono;
    QPlainTextEdit *txtMensajeSoporte;
    QPushButton *cmdEnviar;
    QString m_urlChat;
};
