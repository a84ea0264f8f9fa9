-- The establishment is of the common regime exactly when its setting "Regimen" reads "Comun",
-- letter for letter, as every rule of the program reads it (the configuration writes it so, and
-- the products' tax flags follow that very text): "comun" or "COMUN" is the other regime, whose
-- purchases cost their whole value. The comparison of texts is otherwise case-blind, so the
-- regime is compared exactly here ({EXACTO}). The rest of COSTOCOMPRAS is as before; the view
-- that reads it is dropped first and made again as it was.

DROP VIEW CONSULTACOSTOS;
DROP VIEW COSTOCOMPRAS;
CREATE VIEW COSTOCOMPRAS AS
  WITH regimen AS (
    SELECT CASE WHEN EXISTS (SELECT 1 FROM XX0100
                              WHERE NOMBRE = 'Regimen' AND DESCRIPCION{EXACTO} = 'Comun')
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
