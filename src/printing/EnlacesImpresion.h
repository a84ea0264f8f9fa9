#pragma once

// The day journal and the settings store stand below the printing engine and reach it through
// their seams: the area printer table built by the engine's rules when the settings load, and the
// order tickets printed once an order is saved and the vouchers of a courtesy or a promotion
// printed once it is stored (EnlaceImpresionComandas), and the receipts of a settled debt once
// it is paid (EnlaceImpresionCxPg). This installs the engine in them; the
// program does it at start-up.
class EnlacesImpresion {
public:
    static void instalar();
};
