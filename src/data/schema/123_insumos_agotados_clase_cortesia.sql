-- The sold-out view counts what a partial close already summarised of the day: the sales and
-- the courtesies, the latter now told by the summary row's kind (1) instead of its concept. The
-- view is made again as it was otherwise.
DROP VIEW INSUMOSAGOTADOS;
CREATE VIEW INSUMOSAGOTADOS AS
  WITH RECURSIVE wd AS (SELECT Fecha AS f FROM COMANDAS WHERE NombreProducto = 'Registro de Control'),
  base AS (
    SELECT I.Codigo,
           CASE WHEN I.UInvF = {WD_MINUS_1}
                THEN COALESCE((SELECT S.Saldo FROM SaldoInsumosUltimoCierre S
                                WHERE S.Codigo = I.Codigo), I.UInvC)
                ELSE I.CantKal END AS q
      FROM INSUMOS I, wd
      WHERE I.Inventario > 0),
  vendido AS (
    SELECT CodigoAB AS Codigo, ABS(Cantidad) AS q
      FROM COMANDAS
      WHERE CodigoAB <> ''
    UNION ALL
    SELECT CAST(A.CODINSUMO AS TEXT), ABS(A.CANTIDAD)
      FROM ACOMPANAMIENTOS A JOIN COMANDAS L ON L.IdComanda = A.IDCOMANDA
      WHERE L.Concepto = 'Ventas' AND L.Especie <> 'Cortesia'
    UNION ALL
    SELECT R.Codigo, ABS(R.Cantidad)
      FROM RVENT R, wd
      WHERE (R.Concepto = 'Ventas' OR R.Clase = 1) AND R.Fecha = wd.f),
  -- Each open batch once as made, and its presentation's content once more in the base supply
  -- (enbase), as the close posts them: a base supply is its own parent and is not counted
  -- again as a presentation's, and equal quantities of two sources stay two rows.
  producido AS (
    SELECT IdProducto AS Codigo, SUM(ABS(Cantidad)) AS q, 0 AS enbase
      FROM Produccion
      WHERE Concepto = 'Produccion' AND Estado = 'Abierto'
      GROUP BY IdProducto
    UNION ALL
    SELECT I.Padre, SUM(ABS(I.Cantidad * P.Cantidad)), 1
      FROM Produccion P JOIN INSUMOS I ON I.Codigo = P.IdProducto
      WHERE P.Concepto = 'Produccion' AND P.Estado = 'Abierto'
        AND I.Padre <> '' AND I.Padre <> I.Codigo
      GROUP BY I.Padre),
  -- The items whose recipe is followed: sold items in no list, and every batch made.
  raiz AS (
    SELECT v.Codigo, SUM(v.q) AS q, 0 AS produccion
      FROM vendido v JOIN INSUMOS P ON P.Codigo = v.Codigo
      WHERE COALESCE(P.Inventario, 0) = 0
      GROUP BY v.Codigo
    UNION ALL
    SELECT Codigo, q, 1 FROM producido WHERE Codigo <> '' AND enbase = 0),
  -- The first presentation of every item in no list (the item itself when it has none).
  presentacion AS (
    SELECT C.Codigo,
           COALESCE((SELECT MIN(X.Codigo) FROM INSUMOS X
                      WHERE X.Padre = C.Codigo AND X.Codigo <> X.Padre), C.Codigo) AS pres
      FROM INSUMOS C
      WHERE COALESCE(C.Inventario, 0) = 0),
  -- Recipe lines below each root: factor is the scale of the lines above, cr the line's
  -- quantity; a component in no list whose presentation has a recipe is followed into it.
  arbol (raiz, produccion, q, comp, factor, cr, nivel) AS (
    SELECT r.Codigo, r.produccion, r.q, Z.IdInsumo, CAST(1 AS {REAL}), Z.Cantidad, 1
      FROM raiz r
      JOIN RZS Z ON Z.IdProducto = r.Codigo AND Z.Tipo = 'FIJO'
      JOIN INSUMOS C ON C.Codigo = Z.IdInsumo
    UNION ALL
    SELECT a.raiz, a.produccion, a.q, Z.IdInsumo,
           a.factor * a.cr
             / (CASE WHEN COALESCE(C.Cantidad, 1) = 0 THEN 1 ELSE COALESCE(C.Cantidad, 1) END)
             / (CASE WHEN pr.pres = C.Codigo OR COALESCE(IP.Cantidad, 1) = 0 THEN 1
                     ELSE COALESCE(IP.Cantidad, 1) END),
           Z.Cantidad, a.nivel + 1
      FROM arbol a
      JOIN INSUMOS C ON C.Codigo = a.comp
      JOIN presentacion pr ON pr.Codigo = C.Codigo
      JOIN INSUMOS IP ON IP.Codigo = pr.pres
      JOIN RZS Z ON Z.IdProducto = pr.pres AND Z.Tipo = 'FIJO'
      JOIN INSUMOS C2 ON C2.Codigo = Z.IdInsumo
      WHERE a.nivel < 10),
  -- The supplies the roots end in, per unit of the root: a component that is not followed is
  -- itself; a followed one whose presentation has recipe lines but no fixed ones is that
  -- presentation, by its content.
  hoja AS (
    SELECT a.raiz, a.produccion, a.q, a.comp AS Codigo, a.factor * a.cr AS unidad
      FROM arbol a
      LEFT JOIN presentacion pr ON pr.Codigo = a.comp
      WHERE pr.Codigo IS NULL
         OR NOT EXISTS (SELECT 1 FROM RZS Y WHERE Y.IdProducto = pr.pres)
    UNION ALL
    SELECT a.raiz, a.produccion, a.q, pr.pres,
           a.factor * a.cr
             / (CASE WHEN COALESCE(C.Cantidad, 1) = 0 THEN 1 ELSE COALESCE(C.Cantidad, 1) END)
             / (CASE WHEN pr.pres = C.Codigo OR COALESCE(IP.Cantidad, 1) = 0 THEN 1
                     ELSE COALESCE(IP.Cantidad, 1) END)
             * COALESCE(IP.Cantidad, 1)
      FROM arbol a
      JOIN INSUMOS C ON C.Codigo = a.comp
      JOIN presentacion pr ON pr.Codigo = C.Codigo
      JOIN INSUMOS IP ON IP.Codigo = pr.pres
      WHERE EXISTS (SELECT 1 FROM RZS Y WHERE Y.IdProducto = pr.pres)
        AND NOT EXISTS (SELECT 1 FROM RZS Y WHERE Y.IdProducto = pr.pres AND Y.Tipo = 'FIJO')),
  movs AS (
    SELECT h.Codigo, h.Cantidad AS q
      FROM movinvhoy h, wd
      WHERE h.Fecha = wd.f AND h.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')
    UNION ALL
    SELECT Codigo, Compra FROM COMPRASHOY
    UNION ALL
    SELECT v.Codigo, -v.q
      FROM vendido v JOIN INSUMOS P ON P.Codigo = v.Codigo
      WHERE COALESCE(P.Inventario, 0) <> 0
    UNION ALL
    SELECT Codigo, -(q * unidad) FROM hoja WHERE produccion = 0
    UNION ALL
    SELECT Codigo, q FROM producido
    UNION ALL
    SELECT Codigo, -(q * CASE WHEN unidad = 0 THEN 1 ELSE unidad END)
      FROM hoja
      WHERE produccion = 1 AND Codigo <> raiz)
  SELECT b.Codigo AS CODIGO,
         CAST(ROUND(CAST(COALESCE(b.q, 0) + COALESCE(SUM(m.q), 0) AS NUMERIC), 6) AS {REAL})
           AS TOTAL
  FROM base b LEFT JOIN movs m ON m.Codigo = b.Codigo
  GROUP BY b.Codigo, b.q;
