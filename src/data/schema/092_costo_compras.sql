-- One rule for what a purchase costs. An establishment of the common regime ("Regimen" of the
-- settings, in any letter case, "Comun") recovers the tax it pays on a purchase (IVA
-- descontable): the cost of a purchase line is its value less its tax. Any other establishment
-- pays the tax as part of the goods: the cost is the whole value. COSTOCOMPRAS is the only place
-- that says so; the close's purchase rows of the stock ledger take their unit cost from it, the
-- closing cost of each supply is that of its latest purchase day in the ledger (the unit cost
-- that the kardex and the cost at a date read there too), and the cost list averages it.

-- Every purchase line, of closed days (Abierta 0) and of the open period (Abierta 1), with the
-- part of its value that is cost (Costo) and that cost per unit (NULL for a quantity of 0).
CREATE VIEW COSTOCOMPRAS AS
  WITH regimen AS (
    SELECT CASE WHEN EXISTS (SELECT 1 FROM XX0100
                              WHERE NOMBRE = 'Regimen' AND DESCRIPCION = 'Comun')
                THEN 1 ELSE 0 END AS recupera),
  lineas AS (
    SELECT H.CodigoAB AS Codigo, H.NombreProducto AS Nombre, H.CODIGOC AS CodigoC,
           H.fecha AS Fecha, H.IdComanda AS Orden, 0 AS Abierta, H.cantidad AS Cantidad,
           H.Valor AS Valor, COALESCE(H.ImpVr, 0) AS Impuesto
      FROM CONGEN H
      WHERE H.concepto = 'Compras y Gastos'
    UNION ALL
    SELECT C.CodigoAB, C.NombreProducto, C.CodigoC, C.Fecha, C.IdComanda, 1, C.Cantidad,
           C.Valor, COALESCE(C.ImpVr, 0)
      FROM COMANCYG C
      WHERE C.Concepto = 'Compras y Gastos')
  SELECT l.Codigo, l.Nombre, l.CodigoC, l.Fecha, l.Orden, l.Abierta, l.Cantidad, l.Valor,
         l.Impuesto, l.Valor - r.recupera * l.Impuesto AS Costo,
         CASE WHEN l.Cantidad = 0 THEN NULL
              ELSE (l.Valor - r.recupera * l.Impuesto) / l.Cantidad END AS Unitario
  FROM lineas l, regimen r;

-- Unit cost of each supply at the final close: the cost of its latest purchase day in the stock
-- ledger (the open day's purchase rows, else those of history), its rows weighted by their
-- quantities as the close groups them into history; else its current cost, so a supply never
-- bought keeps its cost.
DROP VIEW COSTOFINALINSUMOS;
CREATE VIEW COSTOFINALINSUMOS AS
  WITH compras AS (
    SELECT Codigo, Fecha, ABS(Cantidad) AS q, COALESCE(Costo, 0) AS c
      FROM movinvhoy WHERE Concepto = 'Compra'
    UNION ALL
    SELECT Codigo, Fecha, ABS(Cantidad), COALESCE(Costo, 0)
      FROM movinv WHERE Concepto = 'Compra'),
  ultima AS (SELECT Codigo, MAX(Fecha) AS Fecha FROM compras GROUP BY Codigo),
  costo AS (
    SELECT c.Codigo, SUM(c.q * c.c) / SUM(c.q) AS unitario
      FROM compras c JOIN ultima u ON u.Codigo = c.Codigo AND u.Fecha = c.Fecha
      GROUP BY c.Codigo
      HAVING SUM(c.q) <> 0)
  SELECT I.Codigo, COALESCE(k.unitario, I.Costo, 0) AS cVAlor
  FROM INSUMOS I LEFT JOIN costo k ON k.Codigo = I.Codigo
  WHERE LENGTH(I.Codigo) > 4;

-- Costs of each supply: estimated; average and last-in unit cost of its own purchase lines
-- (history and open period) by the rule above, and the same costs of the components of its
-- fixed recipe.
DROP VIEW CONSULTACOSTOS;
CREATE VIEW CONSULTACOSTOS AS
  WITH compras AS (
    SELECT Codigo, Unitario AS unitario, Cantidad AS cantidad, Abierta AS abierta,
           Fecha AS fecha, Orden AS orden
      FROM COSTOCOMPRAS
      WHERE Cantidad <> 0),
  promedio AS (
    SELECT Codigo, SUM(unitario * cantidad) / SUM(cantidad) AS costo
      FROM compras
      GROUP BY Codigo
      HAVING SUM(cantidad) <> 0),
  ultimo AS (
    SELECT k.Codigo,
           (SELECT c.unitario FROM compras c
             WHERE c.Codigo = k.Codigo
             ORDER BY c.abierta DESC, c.fecha DESC, c.orden DESC
             LIMIT 1) AS costo
      FROM (SELECT DISTINCT Codigo FROM compras) k),
  receta AS (
    SELECT Z.IdProducto AS Codigo,
           SUM(Z.Cantidad * COALESCE(p.costo, 0)) AS rpromedio,
           SUM(Z.Cantidad * COALESCE(u.costo, 0)) AS rueps
      FROM RZS Z
      LEFT JOIN promedio p ON p.Codigo = Z.IdInsumo
      LEFT JOIN ultimo u ON u.Codigo = Z.IdInsumo
      WHERE Z.Tipo = 'FIJO'
      GROUP BY Z.IdProducto)
  SELECT I.Codigo, I.Nombre, I.Medida,
         COALESCE(I.CostoEstimado, 0) AS estimado,
         COALESCE(p.costo, 0) AS ipromedio,
         COALESCE(r.rpromedio, 0) AS rpromedio,
         COALESCE(u.costo, 0) AS iueps,
         COALESCE(r.rueps, 0) AS rueps
  FROM INSUMOS I
  LEFT JOIN promedio p ON p.Codigo = I.Codigo
  LEFT JOIN ultimo u ON u.Codigo = I.Codigo
  LEFT JOIN receta r ON r.Codigo = I.Codigo
  WHERE LENGTH(I.Codigo) > 4;
