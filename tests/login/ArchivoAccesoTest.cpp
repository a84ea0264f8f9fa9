#include "login/ArchivoAcceso.h"

#include "data/Estacion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CasoAcceso {
    const char *nombre;
    std::optional<QByteArray> contenido; // nothing: no file at all
    QString ruta;                        // "{P}" stands for the program folder
    QString carpeta;
    QString archivo;
    QString rol;
};

class ArchivoAccesoTest : public ::testing::TestWithParam<CasoAcceso> {};

TEST_P(ArchivoAccesoTest, FijaLaBaseYElRolDeLaEstacion)
{
    const CasoAcceso &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (c.contenido) {
        QFile f(dir.path() + "/acceso");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*c.contenido);
    }
    Estacion::RolEstacion = "SOBRA";

    ArchivoAcceso::leer(dir.path(), dir.path());

    auto conCarpeta = [&](QString s) { return s.replace("{P}", dir.path()); };
    EXPECT_EQ(Estacion::RutaBaseDatos, conCarpeta(c.ruta));
    EXPECT_EQ(Estacion::CarpetaBaseDatos, conCarpeta(c.carpeta));
    EXPECT_EQ(Estacion::ArchivoBaseDatos, c.archivo);
    EXPECT_EQ(Estacion::RolEstacion, c.rol);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoAccesoTest,
    ::testing::Values(
        CasoAcceso{"SinArchivo", std::nullopt, "{P}/Zafiro.db", "{P}/", "Zafiro.db", ""},
        CasoAcceso{"Vacio", QByteArray(), "{P}/Zafiro.db", "{P}/", "Zafiro.db", ""},
        CasoAcceso{"SoloLinea1", "/srv/pos/Bar.db\n", "{P}/Zafiro.db", "{P}/", "Zafiro.db", ""},
        CasoAcceso{"Linea1Vacia", "\nESTACION-BAR: MAESTRO\n", "{P}/Zafiro.db", "{P}/", "Zafiro.db",
                   ""},
        CasoAcceso{"MaestroEnMinusculas", "/srv/pos/Bar.db\r\nESTACION-BAR:maestro \r\n",
                   "/srv/pos/Bar.db", "/srv/pos/", "Bar.db", "MAESTRO"},
        CasoAcceso{"Linea2DeTreceCaracteres", "/srv/pos/Bar.db\nESTACION-BAR:\n", "/srv/pos/Bar.db",
                   "/srv/pos/", "Bar.db", ""},
        CasoAcceso{"RutaConBarrasInvertidas", "C:\\POS\\Bar.db\nESTACION-BAR:TERMINAL\notra\n",
                   "C:\\POS\\Bar.db", "C:\\POS\\", "Bar.db", "TERMINAL"},
        CasoAcceso{"Servidor", "postgresql://pos:clave@10.0.0.5:5432/zafiro\n1234567890123 soporte",
                   "postgresql://pos:clave@10.0.0.5:5432/zafiro", "", "zafiro", "SOPORTE"}),
    [](const ::testing::TestParamInfo<CasoAcceso> &i) { return std::string(i.param.nombre); });

} // namespace
