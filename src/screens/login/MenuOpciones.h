#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class clsUsuario;
class MatrizBotones;
class QWidget;

// The menu of options of a station that is not a "TERMINAL": the main column, the first-level
// submenus and the second-level submenus, built at every login from the rights of the user, and
// the dispatcher that carries out the option whose caption was pressed. The caption is the
// command. The login screen holds one, places its three button columns and shows the submenus;
// this class decides what they hold and what a press does.
class MenuOpciones {
public:
    // A column: captions with the number of their picture (1 to 28), in screen order.
    using Menu = QList<QPair<QString, int>>;

    // The screens the menu opens, one instance each per process.
    enum class Pantalla {
        FrmPedido,
        DialogCyG,
        FrmCyG,
        FrmRMes,
        DialogAsistIndividual,
        frmCaja,
        frmEntregaEfectivo,
        dlgProductos,
        FrmIInv,
        frmRemision,
        FrmMInventarios,
        DialogProduccion,
        frmCCxPg,
        frmCreditos,
        DialogCxPProveedores,
        dlgHistoricoCxPg,
        FrmCorrecciones,
        DialogConfiguracion,
        frmOpcionesBodega,
        FrmAcceso,
        frmConfigAccesos,
        FrmInfoProveedores,
        FrmInfoClientes,
        FrmClave,
        FrmRVentas,
        frmTiemposServicio,
        dlgRendimientoEstilista,
        DialogRendimientoMeseros,
        FrmEVentas,
        DialogUnidadesVendidas,
        DialogCortesias,
        DialogCostosyUtilidades,
        DialogHistoricoFacturas,
        FrmNumero,
        frmExportacionVentas,
        FrmCCyGG,
        frmFaltantesSobrantes,
        FrmVerInvt,
        DialogDtllMovInsumo,
        frmRemisiones,
        dlgCostoEstimado,
        DialogKardex,
        frmComprasProveedor,
        DialogConfigMesas,
        frmConfigBascula,
        frmPromociones,
        frmEstructuraFactura,
        frmImpresoras,
        frmConfiguracionDescuentos,
        frmConfigCierreCaja,
        frmManejoComandas,
        frmHistoricoRemisiones,
        DialogEgresos,
        frmRPrePago,
        dlgCuentaPersonal,
        FrmAsigMetas,
        FrmRCxP,
    };

    // What a caption does when pressed.
    struct Opcion {
        enum class Tipo { Ninguna, SubMenu, Salir, Pantalla };
        Tipo tipo = Tipo::Ninguna;
        int nivel = 0; // SubMenu: 1 first level, 2 second level
        Pantalla pantalla = Pantalla::FrmPedido;
    };
    // The action of a caption, compared exactly (case included); Ninguna for any other text.
    static Opcion opcion(const QString &caption);

    // The screens the menu opens sit above it in the screens band: the executable installs a
    // maker for each screen this program has; a screen without one is not available yet.
    struct Enlaces {
        QHash<Pantalla, std::function<QWidget *()>> pantallas;

        static Enlaces &actuales();
    };

    // Builds the three structures anew from the rights of usuario.
    void ConstruirMenu(const clsUsuario &usuario);

    [[nodiscard]] const Menu &MenuPrincipal() const { return m_menuPrincipal; }
    // The map of a group; empty for a group that is not registered.
    [[nodiscard]] Menu SubMenus(const QString &grupo) const { return m_subMenus.value(grupo); }
    [[nodiscard]] Menu SubMenus2(const QString &grupo) const { return m_subMenus2.value(grupo); }
    [[nodiscard]] bool tieneSubMenu(const QString &grupo) const
    {
        return m_subMenus.contains(grupo);
    }
    [[nodiscard]] bool tieneSubMenu2(const QString &grupo) const
    {
        return m_subMenus2.contains(grupo);
    }

    // Fills a column with a map: one row per entry, pictures beside the captions when there are
    // more than 7 entries and above them otherwise, the highlight showing the first picture.
    static void llenarColumna(MatrizBotones &columna, const Menu &menu);

    // Carries out a caption that opens a screen, with the two refusals of the menu: "Vender"
    // without registered products and "Registrar Saldo" after the first sale of the day (the day
    // journal's sales) without the function that allows it. The screen is created on first use and
    // shown modeless, or brought to the front when it is open; abierta is told of every screen
    // shown. Group captions, "Salir" and unknown captions do nothing here (the login screen handles
    // the first two).
    void abrirOpcion(const QString &caption, const clsUsuario &usuario,
                     const std::function<void(QWidget *)> &abierta = {});

private:
    Menu m_menuPrincipal;
    QHash<QString, Menu> m_subMenus;
    QHash<QString, Menu> m_subMenus2;
};
