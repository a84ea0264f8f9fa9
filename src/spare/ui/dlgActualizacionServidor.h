#pragma once

#include <QDialog>

class IntercambioServidor;
class QLabel;
class QPlainTextEdit;

// "Actualizacion servidor": asks the web application of this computer for this installation's
// data as soon as it opens, and shows the whole exchange in a console (the request, the reply,
// and the JSON reader's errors or "Ninguna accion realizada") with the connection state above
// it. One request per opening; closing the dialog while it still connects stops the attempt.
class dlgActualizacionServidor : public QDialog {
    Q_OBJECT
public:
    // The web application answers on port 80 of this computer; tests give their own server.
    explicit dlgActualizacionServidor(QWidget *parent = nullptr,
                                      const QString &direccion = QStringLiteral("localhost"),
                                      quint16 puerto = 80);
    ~dlgActualizacionServidor() override;

    // The console's text exactly as logged: each entry followed by CR LF.
    [[nodiscard]] QString textoConsola() const { return m_consola; }

protected:
    void closeEvent(QCloseEvent *evento) override;
    void done(int resultado) override;

private:
    void escribirConsola(const QString &linea);

    QLabel *lblEstado;
    QPlainTextEdit *txtConsole;
    IntercambioServidor *wskConection;
    QString m_consola;
};
