#pragma once

#include "login/Dao_Pw.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The money side of an open working day (Tuesday 2024-03-05, the clock at 12:30:45) with the
// cashier "ANA CAJERA" (code 201, password "1234", profile "CAJERO" with the rights of the
// cash) logged in; a second cashier "LUIS CAJERO" (202/"5678", "CAJERO") and an assistant
// "PEDRO AUXILIAR" (203/"9999", "CAJERO AUX", no rights) can approve or be refused. Rows of the
// day journal and of the outflows journal are written straight into the tables.
class PruebaPago : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgNombreEstablecimiento = QStringLiteral("CAFE CENTRAL");
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-05' "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        perfil("CAJERO",
               {"Consultar Saldo Caja", "Consultar Entrega Efectivo", "Eliminar Egresos"});
        perfil("CAJERO AUX", {});
        usuario(21, 201, "1234", "ANA CAJERA", "CAJERO");
        usuario(22, 202, "5678", "LUIS CAJERO", "CAJERO");
        usuario(23, 203, "9999", "PEDRO AUXILIAR", "CAJERO AUX");
        entrar(QStringLiteral("2011234"));
    }

    // Logs in the user of that code and password.
    static void entrar(const QString &clave)
    {
        setUsuarioActual(Dao_Pw().getUsuarioClave(clave));
        ASSERT_FALSE(UsuarioActual().Nombre().isEmpty()) << clave.toStdString();
    }

    // The profile with exactly those rights, in place of one a new database may already have
    // under that name.
    static void perfil(const QString &acceso, const QStringList &funciones)
    {
        ASSERT_GE(ConexionBD().comando("DELETE FROM \"acceso-funcion\" WHERE ACCESO = ?", {acceso}),
                  0);
        ASSERT_GE(ConexionBD().comando("DELETE FROM ACCESOS WHERE acceso = ?", {acceso}), 0);
        ASSERT_EQ(ConexionBD().comando("INSERT INTO ACCESOS (acceso) VALUES (?)", {acceso}), 1);
        for (const QString &f : funciones) {
            ASSERT_EQ(ConexionBD().comando("INSERT INTO \"acceso-funcion\" (ACCESO, IDFUNCION) "
                                           "SELECT ?, ID FROM FUNCIONES WHERE FUNCION = ?",
                                           {acceso, f}),
                      1)
                << f.toStdString();
        }
    }

    static void usuario(int idTercero, int codigo, const QString &pw, const QString &nombre,
                        const QString &acceso)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, "
                                       "Documento, acceso, labor) VALUES (?, ?, ?, ?, ?, '', ?, ?)",
                                       {idTercero, codigo, ClaveCifrada::cifrar(pw, 1000), nombre,
                                        nombre.section(' ', 0, 0), acceso, acceso}),
                  1);
    }

    static void saldoInicial(double valor)
    {
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Valor = ? "
                                       "WHERE NombreProducto = 'Registro de Control'",
                                       {valor}),
                  1);
    }

    // A payment row of a settled account, stored negative as the settlement writes it.
    static void pago(const QString &nombreProducto, const QString &especie, double valor,
                     const QString &hora = QStringLiteral("12:00:00"))
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (NombreProducto, Valor, Fecha, Hora, Concepto, "
                      "Especie, Detalle, Estado, idmesa) VALUES (?, ?, '2024-03-05', ?, "
                      "'Caja Recibido', ?, ?, 'Cancelado', '5')",
                      {nombreProducto, -valor, hora, especie, especie}),
                  0);
    }

    // A sale line: pending (an open account) or settled with that kind of payment.
    static void venta(double valor, const QString &estado, const QString &especie = {},
                      const QString &hora = QStringLiteral("12:00:00"))
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, Fecha, Hora, "
                      "Concepto, Especie, Estado, idmesa) VALUES ('TINTO', -1, ?, '2024-03-05', "
                      "?, 'Ventas', ?, ?, '5')",
                      {valor, hora, especie, estado}),
                  0);
    }

    // A row of the outflows journal; its key.
    static int egreso(const QString &concepto, const QString &nombre, double valor,
                      const QString &especie = QStringLiteral("Efectivo"),
                      const QString &hora = QStringLiteral("11:00:00"),
                      const QString &codigoC = QStringLiteral("519595001"),
                      const QString &tercero = QStringLiteral("0"))
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
            "Especie, Estado, IdFactura, Concepto, Detalle, CodigoC, Tercero) VALUES ('87', ?, 1, "
            "?, '2024-03-05', ?, 'LUIS CAJERO', ?, 'Cancelado', '0', ?, 'NOTA', ?, ?)",
            {nombre, valor, hora, especie, concepto, codigoC, tercero});
        EXPECT_GT(id, 0);
        return id;
    }

    // Every statement that would store the tenth row of that table fails, as a full disk would.
    void fallaLaFilaDiez(const QString &tabla)
    {
        if (base->esPostgres()) {
            ASSERT_TRUE(ConexionBD().execRaw(
                QStringLiteral(
                    "CREATE OR REPLACE FUNCTION falla_diez() RETURNS trigger AS $$ BEGIN "
                    "IF (SELECT COUNT(*) FROM %1) >= 9 THEN RAISE EXCEPTION 'disco lleno'; END IF; "
                    "RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(tabla)));
            ASSERT_TRUE(ConexionBD().execRaw(
                QStringLiteral("CREATE TRIGGER falla_diez BEFORE INSERT ON %1 FOR EACH ROW "
                               "EXECUTE FUNCTION falla_diez()")
                    .arg(tabla)));
        } else {
            ASSERT_TRUE(ConexionBD().execRaw(
                QStringLiteral("CREATE TRIGGER falla_diez BEFORE INSERT ON %1 WHEN (SELECT "
                               "COUNT(*) FROM %1) >= 9 BEGIN SELECT RAISE(ABORT, 'disco lleno'); "
                               "END")
                    .arg(tabla)));
        }
    }

    static double saldoDeControl()
    {
        return ConexionBD()
            .Query("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")
            .numero(QStringLiteral("Valor"));
    }

    // The hand-over rows as "Concepto|Valor|Aprueba", in the order written.
    static QStringList entregas()
    {
        QStringList filas;
        Recordset rs = ConexionBD().Query(
            "SELECT Concepto, Cantidad, Valor, Aprueba FROM EntrEfectivo ORDER BY Id");
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            filas << QStringLiteral("%1|%2|%3")
                         .arg(rs.texto("Concepto"), QString::number(rs.numero("Valor"), 'f', 2),
                              rs.texto("Aprueba"));
        }
        return filas;
    }
};
