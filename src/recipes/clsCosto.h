#pragma once

#include <QString>

// One cost row of a supply: its average (CostoP), last-in (CostoUEPS) and first-in (CostoPEPS,
// never computed: 0) unit costs, as the cost query gives them and a dated snapshot keeps them.
// Each property is read by its name and written by the same name with one argument.
class clsCosto {
public:
    [[nodiscard]] qint32 id() const { return m_id; }
    void id(qint32 lid) { m_id = lid; }
    [[nodiscard]] QString Codigo() const { return m_Codigo; }
    void Codigo(const QString &sCodigo) { m_Codigo = sCodigo; }
    [[nodiscard]] QString Nombre() const { return m_Nombre; }
    void Nombre(const QString &sNombre) { m_Nombre = sNombre; }
    [[nodiscard]] QString medida() const { return m_medida; }
    void medida(const QString &sMedida) { m_medida = sMedida; }
    [[nodiscard]] double CostoP() const { return m_CostoP; }
    void CostoP(double dCostoP) { m_CostoP = dCostoP; }
    [[nodiscard]] double CostoPEPS() const { return m_CostoPEPS; }
    void CostoPEPS(double dCostoPEPS) { m_CostoPEPS = dCostoPEPS; }
    [[nodiscard]] double CostoUEPS() const { return m_CostoUEPS; }
    void CostoUEPS(double dCostoUEPS) { m_CostoUEPS = dCostoUEPS; }

private:
    qint32 m_id = 0;
    QString m_Codigo;
    QString m_Nombre;
    QString m_medida;
    double m_CostoP = 0;
    double m_CostoPEPS = 0;
    double m_CostoUEPS = 0;
};
