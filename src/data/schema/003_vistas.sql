-- The saved queries that the program reads by name, as read-only views. A view takes no
-- parameters: the data class adds its condition on a column the view exposes.
-- The working date is the Fecha of the control row of COMANDAS. Integer codes are cast to text
-- before they meet the text codes, and every branch of a UNION gives the same types, since
-- PostgreSQL compares neither integer with text nor mixed branches.

-- The control row: working date, counters and the next invoice numbers.
CREATE VIEW RegistroControl AS
  SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de Control';

-- Open order lines; IdComanda lets the reader take the first and the last line of each account
-- in entry order (times alone go wrong after midnight).
CREATE VIEW PENDIENTES AS
  SELECT IdComanda, idmesa AS IdMesa, Valor, Hora, Detalle2 AS detalle2
  FROM COMANDAS
  WHERE Estado = 'Pendiente' AND Concepto = 'Ventas';

-- Book balance of each supply at the last close: its latest count plus the history movements
-- dated after it, counts and their differences left out.
CREATE VIEW SaldoInsumosUltimoCierre AS
  SELECT I.Codigo, I.Nombre, I.Medida,
         COALESCE(M.Cant, 0) AS Cantidad_Movimientos,
         COALESCE(I.UInvC, 0) AS Cantidad_Inicial,
         COALESCE(I.UInvC, 0) + COALESCE(M.Cant, 0) AS Saldo,
         I.UInvF
  FROM INSUMOS I
  LEFT JOIN (SELECT mv.Codigo, SUM(mv.Cantidad) AS Cant
             FROM movinv mv JOIN INSUMOS s ON s.Codigo = mv.Codigo
             WHERE mv.Fecha > COALESCE(s.UInvF, '0000-00-00')
               AND mv.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')
             GROUP BY mv.Codigo) M ON M.Codigo = I.Codigo
  WHERE LENGTH(I.Codigo) > 4;

-- Unit cost of each supply at the final close: that of its latest purchase line in history, else
-- its current cost, so a supply never bought keeps its cost.
CREATE VIEW COSTOFINALINSUMOS AS
  SELECT I.Codigo,
         COALESCE((SELECT (H.Valor - COALESCE(H.ImpVr, 0)) / H.cantidad
                   FROM CONGEN H
                   WHERE H.concepto = 'Compras y Gastos' AND H.CodigoAB = I.Codigo
                     AND H.cantidad <> 0
                   ORDER BY H.fecha DESC, H.IdComanda DESC
                   LIMIT 1),
                  I.Costo, 0) AS cVAlor
  FROM INSUMOS I
  WHERE LENGTH(I.Codigo) > 4;

-- Quantities bought in the open working day, one row per code and source (readers sum per code):
-- the open purchase lines and those a partial close already summarised, each also counted for
-- the base supply of a bought presentation.
CREATE VIEW COMPRASHOY AS
  SELECT C.CodigoAB AS Codigo, SUM(C.Cantidad) AS Compra
    FROM COMANCYG C JOIN INSUMOS I ON I.Codigo = C.CodigoAB
    WHERE C.Concepto = 'Compras y Gastos'
    GROUP BY C.CodigoAB
  UNION ALL
  SELECT I.Padre, SUM(C.Cantidad * I.Cantidad)
    FROM COMANCYG C JOIN INSUMOS I ON I.Codigo = C.CodigoAB
    WHERE C.Concepto = 'Compras y Gastos' AND I.Padre <> '' AND I.Padre <> I.Codigo
    GROUP BY I.Padre
  UNION ALL
  SELECT R.Codigo, SUM(R.Cantidad)
    FROM RVENT R JOIN INSUMOS I ON I.Codigo = R.Codigo
    WHERE R.Concepto = 'Compras y Gastos'
      AND R.Fecha = (SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control')
    GROUP BY R.Codigo
  UNION ALL
  SELECT I.Padre, SUM(R.Cantidad * I.Cantidad)
    FROM RVENT R JOIN INSUMOS I ON I.Codigo = R.Codigo
    WHERE R.Concepto = 'Compras y Gastos'
      AND R.Fecha = (SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control')
      AND I.Padre <> '' AND I.Padre <> I.Codigo
    GROUP BY I.Padre;

-- Costs of each supply: estimated; average and last-in cost of its own purchase lines (history
-- and open period), and the same costs of the components of its fixed recipe.
CREATE VIEW CONSULTACOSTOS AS
  WITH compras AS (
    SELECT H.CodigoAB AS Codigo, (H.Valor - COALESCE(H.ImpVr, 0)) / H.cantidad AS unitario,
           H.cantidad AS cantidad, 0 AS abierta, H.fecha AS fecha, H.IdComanda AS orden
      FROM CONGEN H
      WHERE H.concepto = 'Compras y Gastos' AND H.cantidad <> 0
    UNION ALL
    SELECT C.CodigoAB, (C.Valor - COALESCE(C.ImpVr, 0)) / C.Cantidad,
           C.Cantidad, 1, C.Fecha, C.IdComanda
      FROM COMANCYG C
      WHERE C.Concepto = 'Compras y Gastos' AND C.Cantidad <> 0),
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

-- Current stock of every counted supply, as the stock inquiry shows it: the count entered for the
-- last closed day (else the balance of the last close), plus the open day's movements, purchases
-- and production, minus the open period's sales with their side dishes and fixed components, and
-- minus what a partial close already summarised. A sold product without a counted stock item of
-- its own consumes its fixed components.
CREATE VIEW INSUMOSAGOTADOS AS
  WITH wd AS (SELECT Fecha AS f FROM COMANDAS WHERE NombreProducto = 'Registro de Control'),
  base AS (
    SELECT I.Codigo,
           CASE WHEN I.UInvF = {WD_MINUS_1} THEN I.UInvC ELSE I.CantKal END AS q
      FROM INSUMOS I, wd
      WHERE I.Inventario > 0),
  vendido AS (
    SELECT CodigoAB AS Codigo, ABS(Cantidad) AS q
      FROM COMANDAS
      WHERE Concepto = 'Ventas' AND CodigoAB <> ''
    UNION ALL
    SELECT R.Codigo, ABS(R.Cantidad)
      FROM RVENT R, wd
      WHERE R.Concepto = 'Ventas' AND R.Fecha = wd.f),
  movs AS (
    SELECT h.Codigo, h.Cantidad AS q
      FROM movinvhoy h, wd
      WHERE h.Fecha = wd.f AND h.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')
    UNION ALL
    SELECT Codigo, Compra FROM COMPRASHOY
    UNION ALL
    SELECT Codigo, -q FROM vendido
    UNION ALL
    SELECT CAST(A.CODINSUMO AS TEXT), -ABS(A.CANTIDAD)
      FROM ACOMPANAMIENTOS A JOIN COMANDAS L ON L.IdComanda = A.IDCOMANDA
    UNION ALL
    SELECT Z.IdInsumo, -(v.q * Z.Cantidad)
      FROM vendido v
      LEFT JOIN INSUMOS P ON P.Codigo = v.Codigo
      JOIN RZS Z ON Z.IdProducto = v.Codigo AND Z.Tipo = 'FIJO'
      WHERE COALESCE(P.Inventario, 0) = 0
    UNION ALL
    SELECT IdProducto, Cantidad
      FROM Produccion
      WHERE Estado = 'Abierto' AND Concepto = 'Produccion'
    UNION ALL
    SELECT Z.IdInsumo, -(D.Cantidad * Z.Cantidad)
      FROM Produccion D JOIN RZS Z ON Z.IdProducto = D.IdProducto AND Z.Tipo = 'FIJO'
      WHERE D.Estado = 'Abierto' AND D.Concepto = 'Produccion')
  SELECT b.Codigo AS CODIGO, COALESCE(b.q, 0) + COALESCE(SUM(m.q), 0) AS TOTAL
  FROM base b LEFT JOIN movs m ON m.Codigo = b.Codigo
  GROUP BY b.Codigo, b.q;

-- Sales rows of the summary with the estimated unit cost of each product (its own, else that of
-- its fixed recipe); the data class filters the dates and groups by product.
CREATE VIEW CostoVentaEstimado AS
  SELECT R.Fecha, R.Codigo AS CODIGO, R.NombreProducto AS Producto,
         R.Cantidad, R.SubTotal,
         COALESCE(NULLIF(I.CostoEstimado, 0),
                  (SELECT SUM(Z.Cantidad * COALESCE(C.CostoEstimado, 0))
                     FROM RZS Z JOIN INSUMOS C ON C.Codigo = Z.IdInsumo
                     WHERE Z.IdProducto = R.Codigo AND Z.Tipo = 'FIJO'),
                  0) AS CostoEstimado
  FROM RVENT R LEFT JOIN INSUMOS I ON I.Codigo = R.Codigo
  WHERE R.Concepto = 'Ventas';

-- Settled lines of the open day per staff member. No rate of commission is kept anywhere yet, so
-- the rate and the fee are 0 until the business decides the rule.
CREATE VIEW RendimientoEmpleado AS
  SELECT C.IdComanda AS IDCOMANDA, C.Mesero AS MESERO, C.NombreProducto AS NOMBREPRODUCTO,
         C.Cantidad AS CNT,
         CASE WHEN C.Especie = 'Efectivo' THEN C.BImp + C.ImpVr ELSE 0 END AS EFECTIVO,
         CASE WHEN C.Especie <> 'Efectivo' THEN C.BImp + C.ImpVr ELSE 0 END AS TARJETA,
         COALESCE((SELECT SUM(A.COSTO) FROM ACOMPANAMIENTOS A
                    WHERE A.IDCOMANDA = C.IdComanda), 0) AS DESCUENTOS,
         CAST(0 AS {REAL}) AS COMISION,
         CAST(0 AS {REAL}) AS TURNO
  FROM COMANDAS C
  WHERE C.Concepto = 'Ventas' AND C.Estado = 'Cancelado' AND C.Especie <> 'Cortesia';

-- Products bought by each delivery customer, open day and history.
CREATE VIEW preferenciasClientes AS
  SELECT T.Telefono1 AS telefono, T.Nombre AS nombre, C.NombreProducto AS Producto,
         C.Cantidad, C.Valor
    FROM COMANDAS C JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = C.Tercero
    WHERE C.Concepto = 'Ventas'
  UNION ALL
  SELECT T.Telefono1, T.Nombre, H.NombreProducto, H.cantidad, H.Valor
    FROM CONGEN H JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = H.Tercero
    WHERE H.concepto = 'Ventas';
