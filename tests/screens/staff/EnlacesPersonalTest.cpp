/*
 * Looks up four menu entries by their text and checks the objectName of the window each one opens.
 * The staff links are installed first; abrirOpcion then hands the opened widget to a callback,
 * which notes its name.
 */
#include "screens/staff/EnlacesPersonal.h"

#include "screens/login/MenuOpciones.h"

#include "data/Configuracion.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <QApplication>
#include <QWidget>

namespace {

class EnlacesPersonalTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
        EnlacesPersonal::instalar();
    }
    void TearDown() override
    {
        // Windows left open by the test are closed, and the pending events run, before the base
        // fixture is torn down.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                w->close();
            }
        }
        QApplication::processEvents();
        PruebaConBase::TearDown();
    }
};

TEST_F(EnlacesPersonalTest, CadaOpcionDelMenuAbreSuVentana)
{
    const struct {
        const char *opcion;
        const char *ventana;
    } casos[] = {{"Mi Asistencia", "DialogAsistIndividual"},
                 {"Metas", "FrmAsigMetas"},
                 {"Rendimiento Mesero", "DialogRendimientoMeseros"},
                 {"Rendimiento Estilista", "dlgRendimientoEstilista"}};
    for (const auto &c : casos) {
        // Stays empty if the callback is not run, so an option that opens nothing fails the
        // comparison too.
        QString abierta;

        MenuOpciones().abrirOpcion(QString::fromUtf8(c.opcion), clsUsuario(),
                                   [&](QWidget *w) { abierta = w->objectName(); });

        EXPECT_EQ(abierta, QString::fromLatin1(c.ventana)) << c.opcion;
    }
}

} // namespace
