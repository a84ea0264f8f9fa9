#include "support/BaseDatosPrueba.h"

#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>

namespace {
std::atomic<int> schemaCounter{0};

QString serverUri() { return qEnvironmentVariable("ZAFIRO_TEST_PG"); }
} // namespace

bool BaseDatosPrueba::motorPostgres()
{
    return qEnvironmentVariable("ZAFIRO_TEST_ENGINE").compare(QStringLiteral("postgresql"),
                                                              Qt::CaseInsensitive)
           == 0;
}

int BaseDatosPrueba::comprobarMotor()
{
    if (!motorPostgres())
        return 0;
    if (serverUri().isEmpty()) {
        std::fprintf(stderr, "ZAFIRO_TEST_PG is not set: the PostgreSQL run is skipped\n");
        return 77;
    }
    clsConnAdmin probe(serverUri());
    if (!probe.isOpen()) {
        std::fprintf(stderr, "PostgreSQL test server unreachable: %s\n",
                     qPrintable(probe.openError()));
        return 1;
    }
    return 0;
}

BaseDatosPrueba::BaseDatosPrueba() : m_postgres(motorPostgres())
{
    if (m_postgres) {
        m_target = serverUri();
        m_schema = QStringLiteral("zt_%1_%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(schemaCounter.fetch_add(1));
        clsConnAdmin admin(m_target);
        QString err;
        if (!admin.isOpen())
            m_error = admin.openError();
        else if (!admin.execRaw(QStringLiteral("CREATE SCHEMA %1").arg(m_schema), &err))
            m_error = err;
    } else {
        m_target = m_dir.filePath(QStringLiteral("Zafiro.db"));
    }
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    if (m_postgres && m_error.isEmpty()) {
        clsConnAdmin admin(m_target);
        admin.execRaw(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema));
    }
}

std::unique_ptr<clsConnAdmin> BaseDatosPrueba::abrirConexionVacia() const
{
    auto conn = std::make_unique<clsConnAdmin>(m_target);
    if (m_postgres && conn->isOpen())
        conn->execRaw(QStringLiteral("SET search_path TO %1, public").arg(m_schema));
    return conn;
}

std::unique_ptr<clsConnAdmin> BaseDatosPrueba::abrirConexion() const
{
    auto conn = abrirConexionVacia();
    SchemaMigrator migrator(*conn);
    if (!migrator.actualizar())
        std::fprintf(stderr, "migrations failed: %s\n", qPrintable(migrator.error()));
    return conn;
}
