#pragma once

#include "statistics/PruebaEstadisticas.h"

#include "controls/FlexGridReport.h"

#include "support/FakeShell.h"

#include "platform/Shell.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// A statistics screen under test: the history of PruebaEstadisticas, the screen itself, its
// controls found by their object names, its report grid read back as "a|b|c" rows, and the
// workbooks it writes kept in a folder of the test's own with a shell that opens nothing.
template <typename Pantalla> class PruebaPantallaEstadistica : public PruebaEstadisticas {
protected:
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        m_tmpAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_carpeta.path().toUtf8());
        shell = std::make_shared<FakeShell>();
        platform::Shell::install(shell);
    }

    void TearDown() override
    {
        form.reset();
        qputenv("TMPDIR", m_tmpAnterior);
        PruebaEstadisticas::TearDown();
    }

    void abrir()
    {
        form = std::make_unique<Pantalla>();
        form->show();
        // The reads give the controls back once the events queued meanwhile are handed out.
        QCoreApplication::processEvents();
    }

    template <typename T = QWidget> T *control(const QString &nombre) const
    {
        T *w = form->template findChild<T *>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }

    // The grid's header (row 0) and rows, each as its data columns joined by "|".
    static QStringList filasGrilla(const FlexGridReport *g)
    {
        QStringList filas;
        for (int f = 0; f < g->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < g->Cols(); ++c) {
                celdas << g->TextMatrix(f, c);
            }
            filas << celdas.join(QLatin1Char('|'));
        }
        return filas;
    }

    [[nodiscard]] QString carpeta() const { return m_carpeta.path(); }

    std::unique_ptr<Pantalla> form;
    std::shared_ptr<FakeShell> shell;

private:
    QTemporaryDir m_carpeta;
    QByteArray m_tmpAnterior;
};
