#include "data/PostgresUri.h"
#include "data/clsConnAdmin.h"

#include "platform/Clipboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct CasoValido {
    const char *nombre;
    const char *texto;
    const char *usuario;
    const char *clave;
    const char *servidor;
    int puerto;
    const char *base;
};

class DireccionValida : public ::testing::TestWithParam<CasoValido> {};

TEST_P(DireccionValida, SeLeeComoUnaDireccionConSusPartesDecodificadas)
{
    const CasoValido &c = GetParam();
    QString falla;

    const auto uri = PostgresUri::leer(QString::fromUtf8(c.texto), &falla);

    ASSERT_TRUE(uri.has_value()) << falla.toStdString();
    EXPECT_EQ(uri->user, QString::fromUtf8(c.usuario));
    EXPECT_EQ(uri->password, QString::fromUtf8(c.clave));
    EXPECT_EQ(uri->host, QString::fromUtf8(c.servidor));
    EXPECT_EQ(uri->port, c.puerto);
    EXPECT_EQ(uri->database, QString::fromUtf8(c.base));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DireccionValida,
    ::testing::Values(
        CasoValido{"Completa", "postgresql://zafiro:clave@servidor:5433/zafiro", "zafiro", "clave",
                   "servidor", 5433, "zafiro"},
        CasoValido{"SinPuertoNiClave", "postgres://zafiro@10.0.0.5/caja", "zafiro", "", "10.0.0.5",
                   5432, "caja"},
        CasoValido{"ClaveConCodigos", "postgresql://alice:4711%23x%2F9%40%25%3A@db.local/z",
                   "alice", "4711#x/9@%:", "db.local", 5432, "z"},
        CasoValido{"UsuarioConCodigos", "postgresql://ana%20mar%C3%ADa:p@h/z", "ana maría", "p",
                   "h", 5432, "z"},
        CasoValido{"ClaveComoParametro",
                   "postgresql://alice@h:6000/z?password=s%26cr%3Det&sslmode=require", "alice",
                   "s&cr=et", "h", 6000, "z"},
        CasoValido{"IPv6", "postgresql://u:p@[::1]:5500/z", "u", "p", "::1", 5500, "z"},
        CasoValido{"SinServidor", "postgresql:///z", "", "", "localhost", 5432, "z"}),
    [](const auto &i) { return std::string(i.param.nombre); });

struct CasoInvalido {
    const char *nombre;
    const char *texto;
    const char *secreto;
    const char *falla;
};

class DireccionInvalida : public ::testing::TestWithParam<CasoInvalido> {};

// A text that cannot be read is refused with its fault named, and nothing of the text that may
// be a password reaches the message.
TEST_P(DireccionInvalida, SeRechazaNombrandoLaFallaSinElSecreto)
{
    const CasoInvalido &c = GetParam();
    QString falla;

    const auto uri = PostgresUri::leer(QString::fromUtf8(c.texto), &falla);

    EXPECT_FALSE(uri.has_value());
    EXPECT_THAT(falla.toStdString(), HasSubstr(c.falla));
    EXPECT_THAT(falla.toStdString(), Not(HasSubstr(c.secreto)));
    EXPECT_EQ(PostgresUri::describir(QString::fromUtf8(c.texto)),
              QStringLiteral("PostgreSQL, dirección no válida"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DireccionInvalida,
    ::testing::Values(CasoInvalido{"Almohadilla", "postgresql://alice:4711#x@db.local/z", "4711",
                                   "lleva el carácter \"#\""},
                      CasoInvalido{"BarraEnLaClave", "postgresql://alice:98/76@db.local/z", "98/76",
                                   "hay una \"@\" después de la primera \"/\""},
                      CasoInvalido{"DosArrobas", "postgresql://alice:p@ss@db.local/z", "p@ss",
                                   "hay más de una \"@\""},
                      CasoInvalido{"SinArroba", "postgresql://alice:s3cr3t/z", "s3cr3t",
                                   "el puerto no es un número"},
                      CasoInvalido{"CodigoRoto", "postgresql://alice:ab%zzcd@h/z", "ab%zzcd",
                                   "la clave lleva un \"%\""},
                      CasoInvalido{"SinBase", "postgresql://alice:s3cr3t@h:5432", "s3cr3t",
                                   "falta el nombre de la base"},
                      CasoInvalido{"ParametroSinIgual", "postgresql://u@h/z?password", "password",
                                   "el parámetro 1"},
                      CasoInvalido{"Espacio", "postgresql://alice:mi clave@h/z", "mi clave",
                                   "lleva espacios"}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST(DescripcionDeLaDireccion, NombraServidorBaseYUsuarioNuncaLaClave)
{
    EXPECT_EQ(
        PostgresUri::describir("postgresql://alice:4711%23x@db.local:5433/zafiro?password=otra"),
        QStringLiteral("PostgreSQL, servidor db.local:5433, base de datos zafiro, usuario alice"));
}

TEST(DescripcionDeLaDireccion, UnaParteConUnPorcientoSeMuestraComoEs)
{
    // A server or database named "%3" is shown as it is written, never filled with another part.
    EXPECT_EQ(
        PostgresUri::describir("postgresql://alice@%253:5433/zafiro%251"),
        QStringLiteral("PostgreSQL, servidor %3:5433, base de datos zafiro%1, usuario alice"));
}

// Every text that leaves the connection (its error, the log, the clipboard) is free of the
// password, whether the address can be read or not.
TEST(AperturaConClave, NingunMensajeRegistroNiPortapapelesLlevaLaClave)
{
    static QStringList registro;
    registro.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &m) { registro << m; });
    platform::Clipboard::setText(QStringLiteral("vacío"));

    for (const char *texto :
         {"postgresql://alice:4711%23x@127.0.0.1:1/z", "postgresql://alice:4711#x@127.0.0.1:1/z",
          "postgresql://alice:98/4711@127.0.0.1:1/z",
          "postgresql://alice@127.0.0.1:1/z?password=4711"}) {
        SCOPED_TRACE(texto);
        clsConnAdmin conn{QString::fromUtf8(texto)};

        EXPECT_FALSE(conn.isOpen());
        EXPECT_THAT(conn.openError().toStdString(), Not(HasSubstr("4711")));
        EXPECT_THAT(conn.Query("SELECT 1").errorText().toStdString(), Not(HasSubstr("4711")));
    }

    qInstallMessageHandler(anterior);
    EXPECT_FALSE(registro.isEmpty()) << "the failures were logged";
    for (const QString &linea : registro) {
        EXPECT_THAT(linea.toStdString(), Not(HasSubstr("4711")));
    }
    EXPECT_THAT(platform::Clipboard::text().toStdString(), Not(HasSubstr("4711")));
}

} // namespace
