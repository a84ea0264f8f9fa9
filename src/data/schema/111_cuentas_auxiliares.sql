-- The auxiliaries the day's postings reach that no earlier migration gave the chart: the
-- customers, the withholdings a customer makes on a sale, the commissions and the cash the owner
-- brings into the till. Without their row a journal line shows in the statements only at its
-- account's level. A name a business already gave one of them stays.
INSERT INTO PUC (Codigo, Nombre)
SELECT v.column1, v.column2 FROM (VALUES
  ('130505001', 'CLIENTES NACIONALES'),
  ('135515001', 'RETENCION EN LA FUENTE'),
  ('135517001', 'IMPUESTO A LAS VENTAS RETENIDO'),
  ('135518001', 'IMPUESTO DE INDUSTRIA Y COMERCIO RETENIDO'),
  ('235510001', 'EFECTIVO TRAIDO POR LOS SOCIOS'),
  ('510518001', 'COMISIONES')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM PUC p WHERE p.Codigo = v.column1);
