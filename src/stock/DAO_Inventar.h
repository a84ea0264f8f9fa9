#pragma once

class Recordset;

// The supply catalogue INSUMOS.
class DAO_Inventar {
public:
    // Every supply (codes of more than 4 characters; shorter ones are classification groups), by
    // code, with all its columns.
    Recordset getAllRs();
};
