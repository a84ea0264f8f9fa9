#include "excel/LibroExcel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LibroExcelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        QFile anterior(ruta);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("libro anterior");
    }

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("Factura 1532.xlsx"));
};

TEST_F(LibroExcelTest, ElLibroEntraEnLugarDelAnteriorSoloCuandoEstaCompleto)
{
    LibroExcel marco(ruta);
    ASSERT_TRUE(marco.abierto()) << marco.error().toStdString();
    worksheet_write_string(marco.hoja(), 0, 0, "FE-1532", nullptr);

    EXPECT_EQ(leer(ruta), "libro anterior") << "untouched while being written";
    ASSERT_TRUE(marco.guardar()) << marco.error().toStdString();

    EXPECT_TRUE(leer(ruta).startsWith("PK")) << "a zip: the workbook";
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Factura 1532.xlsx"});
    marco.LiberarObjetosExcel(); // after saving: nothing more to release
    EXPECT_TRUE(leer(ruta).startsWith("PK"));
}

TEST_F(LibroExcelTest, LiberarSinGuardarDejaElAnteriorYNingunParcialUnaYOtraVez)
{
    {
        LibroExcel marco(ruta);
        ASSERT_TRUE(marco.abierto());
        worksheet_write_string(marco.hoja(), 0, 0, "a medias", nullptr);

        marco.LiberarObjetosExcel();
        marco.LiberarObjetosExcel();

        EXPECT_FALSE(marco.guardar());
    } // and once more at the end of its life

    EXPECT_EQ(leer(ruta), "libro anterior");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Factura 1532.xlsx"});
}

TEST_F(LibroExcelTest, UnaCarpetaQueNoExisteDiceQueNoSePudoGuardar)
{
    LibroExcel marco(carpeta.filePath(QStringLiteral("no/existe/libro.xlsx")));

    const bool guardado = marco.abierto() && marco.guardar();

    EXPECT_FALSE(guardado);
    EXPECT_TRUE(marco.error().startsWith(QStringLiteral("No se pudo")))
        << marco.error().toStdString();
}

} // namespace
