#pragma once

#include "clsAccesoUsuario.h"

#include <QImage>
#include <QString>

// One user of the system: the person of a PW row with the rights of its access profile. The
// logged-in operator is one of these (UsuarioActual); so is a user whose code authorises an
// action of another.
class clsUsuario {
public:
    // Stored and answered without surrounding blanks.
    [[nodiscard]] QString Nombre() const { return m_nombre; }
    void setNombre(const QString &nombre) { m_nombre = nombre.trimmed(); }
    [[nodiscard]] int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    [[nodiscard]] int IdEmpleado() const { return m_idEmpleado; }
    void setIdEmpleado(int idEmpleado) { m_idEmpleado = idEmpleado; }
    [[nodiscard]] QString pw() const { return m_pw; }
    void setPw(const QString &pw) { m_pw = pw; }
    // Answered without surrounding blanks.
    [[nodiscard]] QString Documento() const { return m_documento.trimmed(); }
    void setDocumento(const QString &documento) { m_documento = documento; }
    [[nodiscard]] QString nick() const { return m_nick; }
    void setNick(const QString &nick) { m_nick = nick; }
    [[nodiscard]] QString labor() const { return m_labor; }
    void setLabor(const QString &labor) { m_labor = labor; }
    [[nodiscard]] QString Direccion() const { return m_direccion; }
    void setDireccion(const QString &direccion) { m_direccion = direccion; }
    [[nodiscard]] QString Telefono() const { return m_telefono; }
    void setTelefono(const QString &telefono) { m_telefono = telefono; }
    [[nodiscard]] const QImage &Imagen() const { return m_imagen; }
    void setImagen(const QImage &imagen) { m_imagen = imagen; }
    [[nodiscard]] const clsAccesoUsuario &acceso() const { return m_acceso; }
    [[nodiscard]] clsAccesoUsuario &acceso() { return m_acceso; }
    void setAcceso(const clsAccesoUsuario &acceso) { m_acceso = acceso; }

    // True when the user's profile enables the active function of that name (any case). Never
    // fails: an unknown name, rights never loaded or the empty user answer false.
    [[nodiscard]] bool FuncionActiva(const QString &Funcion) const;
    // True when the user's profile enables an active function of that entity; false otherwise.
    [[nodiscard]] bool EntidadActiva(const QString &entidad) const;
    // Writes pw to the user's PW row; true when a row changed. A password whose login text
    // (code followed by password) would be taken for another user's is refused: false, with
    // the reason in motivo.
    bool Modificar(QString *motivo = nullptr);

private:
    QString m_nombre;
    int m_id = 0;
    int m_idEmpleado = 0;
    QString m_pw;
    QString m_documento;
    QString m_nick;
    QString m_labor;
    QString m_direccion;
    QString m_telefono;
    QImage m_imagen;
    clsAccesoUsuario m_acceso;
};
