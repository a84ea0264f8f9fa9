#include "screens/config/DialogConfiguracion.h"

#include "config/PruebaConfiguracion.h"

#include "screens/printing/PestanasEnFilas.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace {

// Every tab of the dialog at 1024 x 768 with the controls a finger must reach. With
// ZAFIRO_CAPTURAS naming a folder, each page is also saved there as a picture to look at.
class PantallasConfiguracionTest : public PruebaConfiguracion {
protected:
    void TearDown() override
    {
        delete dialogo.data();
        PruebaConfiguracion::TearDown();
    }

    // The controls a finger presses on the page shown: each at least 48 pixels high and, unless
    // it lies in a page that scrolls, wholly inside the window.
    void revisarPagina(const QString &nombre)
    {
        const QRect ventana(QPoint(0, 0), dialogo->size());
        for (QWidget *w : dialogo->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(dialogo) || !w->isVisible()) {
                continue;
            }
            const bool tactil = qobject_cast<QAbstractButton *>(w) ||
                                qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w);
            // The editor inside a box is as tall as the box around it.
            if (!tactil || qobject_cast<QLineEdit *>(w->parentWidget()) ||
                qobject_cast<QComboBox *>(w->parentWidget()) ||
                qobject_cast<QAbstractSpinBox *>(w->parentWidget())) {
                continue;
            }
            EXPECT_GE(w->height(), 48)
                << nombre.toStdString() << ": " << w->objectName().toStdString();
            bool desplazable = false;
            for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
                desplazable = desplazable || qobject_cast<QScrollArea *>(p);
            }
            if (desplazable) {
                continue;
            }
            const QRect donde(w->mapTo(dialogo, QPoint(0, 0)), w->size());
            EXPECT_TRUE(ventana.contains(donde))
                << nombre.toStdString() << ": " << w->objectName().toStdString() << " cut";
        }
        const QString carpeta = qEnvironmentVariable("ZAFIRO_CAPTURAS");
        if (!carpeta.isEmpty()) {
            dialogo->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
        }
    }

    QPointer<DialogConfiguracion> dialogo;
};

TEST_F(PantallasConfiguracionTest, CadaPestanaCabeEn1024x768ConControlesParaDedos)
{
    for (const char *categoria : {"BEBIDAS", "POSTRES", "PLATOS FUERTES"}) {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                 "Categoria, PrecioUnidad, ImpX) VALUES (?, ?, ?, 1000, 1)",
                                 {QString::fromLatin1(categoria), QString::fromLatin1(categoria),
                                  QString::fromLatin1(categoria)}),
            1);
    }
    insumo("10010001", "AZUCAR REFINADA", 0);
    insumo("10010002", "HARINA DE TRIGO", 1);
    dialogo = DialogConfiguracion::mostrar();
    dialogo->resize(1024, 738);
    QApplication::processEvents();
    auto *tira = dialogo->findChild<PestanasEnFilas *>(QStringLiteral("SSTab1"));
    ASSERT_NE(tira, nullptr);

    for (int i = 0; i < tira->cantidad(); ++i) {
        tira->setPestanaActual(i);
        QApplication::processEvents();
        revisarPagina(QStringLiteral("pestana_%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // The grids that take the place of a frame once their button is pressed.
    for (const auto &[pestana, boton] : {std::pair{8, "Command2"}, std::pair{9, "Frame3"}}) {
        tira->setPestanaActual(pestana);
        QApplication::processEvents();
        auto *b = dialogo->findChild<QAbstractButton *>(QString::fromLatin1(boton));
        ASSERT_NE(b, nullptr) << boton;
        b->click();
        QApplication::processEvents();
        revisarPagina(QStringLiteral("pestana_%1_%2").arg(pestana).arg(QString::fromLatin1(boton)));
    }
    tira->setPestanaActual(7);
    auto *descuentos = dialogo->findChild<PestanasEnFilas *>(QStringLiteral("sstabDescuentos"));
    for (int i = 1; i < 3; ++i) {
        descuentos->setPestanaActual(i);
        QApplication::processEvents();
        revisarPagina(QStringLiteral("descuentos_%1").arg(i));
    }
}

} // namespace
