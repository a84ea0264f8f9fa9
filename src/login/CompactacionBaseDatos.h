#pragma once

#include <QString>

#include <functional>
#include <memory>

class clsConnAdmin;

// Compacts the station's SQLite database: writes a compacted copy beside it ("copia" with the
// database's own extension), keeps the file as it was under a dated backup name ("yyyymmddhh"
// and the same extension) and puts the copy in its place. Every step is checked; when one fails
// the original file is back under its own name (the shared connection reopened on it when it was
// open) and the operator is told. A database on a PostgreSQL server maintains itself: there is
// nothing to compact.
class CompactacionBaseDatos {
public:
    // The steps, in order; a test makes any of them fail through fallaInyectada().
    enum class Paso {
        EliminarCopiaAnterior,
        Compactar,
        VerificarCopia,
        CerrarConexion,
        GuardarRespaldo,
        ColocarCopia,
        AbrirCompactada,
    };

    explicit CompactacionBaseDatos(const QString &rutaBaseDatos);
    ~CompactacionBaseDatos();
    CompactacionBaseDatos(const CompactacionBaseDatos &) = delete;
    CompactacionBaseDatos &operator=(const CompactacionBaseDatos &) = delete;

    [[nodiscard]] bool esServidor() const;
    [[nodiscard]] QString rutaCopia() const;
    // The dated backup name of the present hour.
    [[nodiscard]] QString rutaRespaldo() const;

    // Runs the compaction and tells the operator how it ended. True only when the compacted
    // database is in place and opens.
    bool CompactarBase();
    // The failure told to the operator, empty after a success.
    [[nodiscard]] QString error() const { return m_error; }
    // The backup left by a successful compaction.
    [[nodiscard]] QString respaldoCreado() const { return m_respaldoCreado; }

    // Asked before each step: a non-empty answer makes the step fail with that description, as
    // a full disk or a locked file would. Empty by default.
    static std::function<QString(Paso)> &fallaInyectada();

    static const QString kTituloExito;
    static const QString kTextoExito;

private:
    bool fallar(const QString &numero, const QString &descripcion);
    bool inyectada(Paso paso);
    bool ejecutar();
    bool reabrirCompartida(const QString &ruta);
    void restaurar();
    static bool eliminarConAnexos(const QString &ruta);

    QString m_ruta;
    QString m_error;
    QString m_respaldo;
    QString m_respaldoCreado;
    bool m_compartida = false;
    bool m_compartidaCerrada = false;
    bool m_originalMovido = false;
    bool m_copiaColocada = false;
    std::unique_ptr<clsConnAdmin> m_propia;
};
