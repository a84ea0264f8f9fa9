#include "data/RstADO.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RstADOTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        for (const char *nombre : {"Logo", "Otro"}) {
            ASSERT_EQ(ConexionBD().comando(
                          QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                          {QString::fromLatin1(nombre), QStringLiteral("imagen")}),
                      1);
        }
    }

    QVariant imagenDe(const QString &nombre)
    {
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT Imagen FROM XX0100 WHERE NOMBRE = ?"), {nombre});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return rs.Fields(QStringLiteral("Imagen"));
    }

    QString archivo(const QByteArray &bytes)
    {
        const QString ruta = carpeta.filePath(QStringLiteral("archivo.bin"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return ruta;
    }

    static QImage dibujo()
    {
        QImage img(120, 90, QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                img.setPixel(x, y, qRgba((x * 7) % 256, (y * 13) % 256, (x * y) % 256, 255));
            }
        }
        return img;
    }

    QTemporaryDir carpeta;
};

TEST_F(RstADOTest, RecordsetVacioSinFilasOFueraDeLasFilas)
{
    Recordset ninguna = ConexionBD().Query(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = ?"),
                                           {QStringLiteral("nadie")});
    Recordset una = ConexionBD().Query(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = ?"),
                                       {QStringLiteral("Logo")});

    EXPECT_TRUE(RstADO::RecordsetVacio(ninguna));
    EXPECT_FALSE(RstADO::RecordsetVacio(una));
    una.MoveNext();
    EXPECT_TRUE(RstADO::RecordsetVacio(una));
    una.MoveFirst();
    una.MovePrevious();
    EXPECT_TRUE(RstADO::RecordsetVacio(una));
    EXPECT_TRUE(RstADO::RecordsetVacio(Recordset()));
}

TEST_F(RstADOTest, CerrarRecordsetDejaLaVariableVaciaSiempre)
{
    Recordset abierto = ConexionBD().Query(QStringLiteral("SELECT * FROM XX0100"));
    Recordset nunca;

    RstADO::CerrarRecordset(abierto);
    RstADO::CerrarRecordset(abierto);
    RstADO::CerrarRecordset(nunca);

    EXPECT_FALSE(abierto.isOpen());
    EXPECT_EQ(abierto.RecordCount(), 0);
    EXPECT_TRUE(RstADO::RecordsetVacio(abierto));
    EXPECT_FALSE(nunca.isOpen());
}

TEST_F(RstADOTest, UnArchivoDe40000BytesVaYVuelveEnteroPorLaColumnaImagen)
{
    QByteArray bytes(40000, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        bytes[i] = char((i * 31 + i / 256) & 0xFF);
    }

    EXPECT_TRUE(RstADO::GuardarArchivoCampo(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = ?"),
                                            QStringLiteral("Imagen"), archivo(bytes),
                                            {QStringLiteral("Logo")}));

    const QByteArray leido = imagenDe(QStringLiteral("Logo")).toByteArray();
    EXPECT_EQ(leido.size(), 40000);
    EXPECT_TRUE(leido == bytes);
    EXPECT_TRUE(imagenDe(QStringLiteral("Otro")).isNull());
}

TEST_F(RstADOTest, GuardarArchivoCampoSinRutaNoEscribeYEsVerdadero)
{
    EXPECT_TRUE(
        RstADO::GuardarArchivoCampo(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = 'Logo'"),
                                    QStringLiteral("Imagen"), QString()));

    EXPECT_TRUE(imagenDe(QStringLiteral("Logo")).isNull());
}

TEST_F(RstADOTest, GuardarArchivoCampoQueNoPuedeEscribirLoDice)
{
    const QString ruta = archivo("datos");

    EXPECT_FALSE(
        RstADO::GuardarArchivoCampo(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = 'nadie'"),
                                    QStringLiteral("Imagen"), ruta));
    EXPECT_FALSE(RstADO::GuardarArchivoCampo(
        QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = 'Logo'"), QStringLiteral("Imagen"),
        carpeta.filePath(QStringLiteral("no-existe.png"))));
    EXPECT_FALSE(
        RstADO::GuardarArchivoCampo(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = 'Logo'"),
                                    QStringLiteral("NoHay"), ruta));

    EXPECT_TRUE(imagenDe(QStringLiteral("Logo")).isNull());
}

TEST_F(RstADOTest, UnaImagenGuardadaSeLeeIgual)
{
    Recordset rs =
        ConexionBD().QueryUpdate(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = 'Logo'"));
    ASSERT_FALSE(RstADO::RecordsetVacio(rs));

    ASSERT_TRUE(RstADO::GuardarImagenCampo(rs, QStringLiteral("Imagen"), dibujo()));
    ASSERT_TRUE(rs.Update()) << rs.errorText().toStdString();

    QImage leida;
    EXPECT_TRUE(RstADO::LeerImagenCampo(imagenDe(QStringLiteral("Logo")), leida));
    EXPECT_EQ(leida.convertToFormat(QImage::Format_ARGB32), dibujo());
}

TEST_F(RstADOTest, UnCampoNuloOSinImagenNoCambiaNada)
{
    Recordset rs =
        ConexionBD().QueryUpdate(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = 'Logo'"));
    EXPECT_FALSE(RstADO::GuardarImagenCampo(rs, QStringLiteral("Imagen"), QImage()));
    const QImage antes = dibujo();
    QImage imagen = antes;

    EXPECT_FALSE(RstADO::LeerImagenCampo(imagenDe(QStringLiteral("Logo")), imagen));
    EXPECT_FALSE(RstADO::LeerImagenCampo(QByteArray("no es imagen"), imagen));

    EXPECT_EQ(imagen, antes);
}

} // namespace
