#pragma once

class Recordset;

// The recipe lines RZS.
class DAO_Rzs {
public:
    // Every recipe line with all its columns, by product.
    Recordset getAllRs();
};
