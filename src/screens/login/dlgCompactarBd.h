#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The compaction dialog that start-up shows, before the shared connection is opened, when the
// station's database file has grown past its limit. It asks the operator to close the program on
// the other stations; "Aceptar" stops the synchroniser, compacts the database
// (CompactacionBaseDatos), starts the synchroniser again when it was running, and closes. On a
// PostgreSQL server it only says that the server maintains itself.
class dlgCompactarBd : public QDialog {
    Q_OBJECT
public:
    explicit dlgCompactarBd(QWidget *parent = nullptr);

    // True: shown because the database exceeded its size limit. Set by the caller before showing.
    bool tipo = false;

    // What "Aceptar" did: true only after a compaction that succeeded.
    [[nodiscard]] bool compactada() const { return m_compactada; }

    void cmdAceptar_Click();

    static const QString kTextoLimite;
    static const QString kTextoServidor;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    static void iniciarSincronizador();

    QLabel *lblText;
    QLabel *imgBd;
    QPushButton *cmdAceptar;
    bool m_cargado = false;
    bool m_compactada = false;
};
