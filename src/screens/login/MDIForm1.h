#pragma once

#include "frmPreLoad.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <memory>

class Frmmesero;
class QApplication;

// The master window: white, maximised, without a menu. Its Load runs the start-up of the station
// (InicioAplicacion, which reaches the operator through this window's dialogs) and shows the
// login screen; its Unload closes the shared connection. The login screen takes its icon; other
// screens borrow its edit and delete pictures.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    // The whole program: the application, the program's dialogs, the single-instance guard and
    // this window; returns the process's exit code.
    static int ejecutar(int argc, char **argv);
    // The station's look, whatever the system's: Spanish (Colombia) for Qt's texts, dates and
    // numbers, touch-sized targets and every window within the screen.
    static void prepararAspecto(QApplication &aplicacion);
    // A standard message box titled "Zafiro POS" (the warning or critical icon), its button
    // sized for a finger.
    static void mensajeEstandar(bool critico, const QString &texto);

    // Start-up: false after telling the operator why the station cannot start, or when start-up
    // ended as it said it would (finOrdenado()).
    bool Load();
    void Unload();

    [[nodiscard]] Frmmesero *login() const { return m_login.get(); }
    [[nodiscard]] frmPreLoad *preLoad() const { return m_preLoad; }
    [[nodiscard]] const QPixmap &imgEditar() const { return m_imgEditar; }
    [[nodiscard]] const QPixmap &imgEliminar() const { return m_imgEliminar; }
    [[nodiscard]] const QList<QPixmap> &imgList() const { return m_imgList; }
    // Start-up ended on purpose (a compaction that said the program closes), not on a fault.
    [[nodiscard]] bool finOrdenado() const { return m_finOrdenado; }

private:
    bool CargarConfiguracionInicial();
    // Completes what an earlier close left pending; tells the operator what still failed.
    void CompletarCierresPendientes();

    std::unique_ptr<Frmmesero> m_login;
    QPointer<frmPreLoad> m_preLoad;
    QPixmap m_imgEditar;
    QPixmap m_imgEliminar;
    QList<QPixmap> m_imgList;
    bool m_finOrdenado = false;
};
