-- The unit cost of each supply at the final close read by its own purchases: its latest purchase
-- day and that day's purchase rows come through the ledger's (Codigo, Concepto, Fecha) index, so
-- the close prices a supply by the rows of one day however long the history, where the view
-- before gathered every purchase row of the history at every close. Same columns, same rule: the
-- cost of its latest purchase day (the open day's rows and those of history), its rows weighted
-- by their quantities; else its current cost, so a supply never bought keeps its cost.
DROP VIEW COSTOFINALINSUMOS;
CREATE VIEW COSTOFINALINSUMOS AS
  SELECT u.Codigo,
         COALESCE((SELECT SUM(c.q * c.c) / NULLIF(SUM(c.q), 0)
                     FROM (SELECT ABS(h.Cantidad) AS q, COALESCE(h.Costo, 0) AS c
                             FROM movinvhoy h
                             WHERE h.Codigo = u.Codigo AND h.Concepto = 'Compra'
                               AND h.Fecha = u.Ultima
                           UNION ALL
                           SELECT ABS(m.Cantidad), COALESCE(m.Costo, 0)
                             FROM movinv m
                             WHERE m.Codigo = u.Codigo AND m.Concepto = 'Compra'
                               AND m.Fecha = u.Ultima) c),
                  u.Costo, 0) AS cVAlor
  FROM (SELECT I.Codigo, I.Costo,
               (SELECT MAX(f.Fecha)
                  FROM (SELECT MAX(h.Fecha) AS Fecha FROM movinvhoy h
                          WHERE h.Codigo = I.Codigo AND h.Concepto = 'Compra'
                        UNION ALL
                        SELECT MAX(m.Fecha) FROM movinv m
                          WHERE m.Codigo = I.Codigo AND m.Concepto = 'Compra') f) AS Ultima
          FROM INSUMOS I
          WHERE LENGTH(I.Codigo) > 4) u;
