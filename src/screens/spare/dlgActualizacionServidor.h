#pragma once

#include <QDialog>
#include <QStringList>

class IntercambioServidor;
class QLabel;
class QPlainTextEdit;

// "Actualizacion servidor": asks the web application of this computer for this installation's
// data as soon as it opens, and shows the whole exchange in a console (the request, the reply,
// and the JSON reader's errors or "Ninguna accion realizada") with the connection state above
// it. One request per opening; closing the dialog while it still connects stops the attempt.
// The console keeps the end of the exchange, its last kLineasConsola lines, each cut to its
// first kLargoLinea characters, so that an entry of any size takes no longer to show than
// those lines.
class dlgActualizacionServidor : public QDialog {
    Q_OBJECT
public:
    // The web application answers on port 80 of this computer; tests give their own server.
    explicit dlgActualizacionServidor(QWidget *parent = nullptr,
                                      const QString &direccion = QStringLiteral("localhost"),
                                      quint16 puerto = 80);
    ~dlgActualizacionServidor() override;

    // The console shows the last lines of the exchange, each cut to its first characters.
    static constexpr int kLineasConsola = 500;
    static constexpr int kLargoLinea = 1000;

    // The console's text as it shows it, each line followed by CR LF: the exchange's last
    // kLineasConsola lines, each cut to its first kLargoLinea characters.
    [[nodiscard]] QString textoConsola() const;

protected:
    void closeEvent(QCloseEvent *evento) override;
    void done(int resultado) override;

private:
    void escribirConsola(const QString &linea);

    QLabel *lblEstado;
    QPlainTextEdit *txtConsole;
    IntercambioServidor *wskConection;
    QStringList m_lineas;
};
