#pragma once

#include <QDialog>

class BtnGeneral;
class QLabel;
class QPlainTextEdit;
class QTimeEdit;
class TextValidador;

// The editor of one loyalty promotion ("Registro de Promocion"): the voucher's headline and
// small print (200 characters each are stored), its daily window and the least amount paid that
// can draw it. Shown modally by the promotions list, which sets idPromocion first (0: a new one).
class dlgPromocion : public QDialog {
    Q_OBJECT
public:
    explicit dlgPromocion(QWidget *parent = nullptr);

    // The promotion being edited, 0 for a new one; back to 0 when the editor closes.
    static qint32 idPromocion;

    void cmdGuardar_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void Form_Load();
    // Takes back what a change (agregados characters at posicion) put past the stored 200.
    static void limitar(QPlainTextEdit *caja, int posicion, int agregados);
    static QString contador(const QPlainTextEdit *caja);

    QPlainTextEdit *txtPromocion;
    QLabel *lblLimitePromocion;
    QPlainTextEdit *txtCondicion;
    QLabel *lblLimiteCondicion;
    QTimeEdit *dtpHoraInicial;
    QTimeEdit *dtpHoraFinal;
    TextValidador *txtValor;
    BtnGeneral *cmdGuardar;
    BtnGeneral *cmdCerrar;
    bool m_cargado = false;
};
