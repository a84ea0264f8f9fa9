-- A return voucher takes its number from a counter of the settings, as every document does: the
-- counter's row, locked in the transaction that records the voucher, holds the last number
-- given. It starts at the highest voucher number the audit rows already hold (a voucher is
-- recorded with its number as the account), so that the next voucher follows the last one; a new
-- database starts at 0. A database that already has the row keeps it.
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE)
SELECT 'Numero de Bono Devolucion', CAST(b.ultimo AS TEXT), ' ', 0, FALSE
  FROM (SELECT COALESCE(MAX(CAST(TRIM(idmesa) AS BIGINT)), 0) AS ultimo
          FROM CORRECCIONES
         WHERE Concepto = 'Bono Devolucion' AND Estado = 'Devoluciones'
           AND TRIM(idmesa) <> '' AND TRIM(TRIM(idmesa), '0123456789') = ''
           AND LENGTH(TRIM(idmesa)) <= 9) b
 WHERE NOT EXISTS (SELECT 1 FROM XX0100 x WHERE x.NOMBRE = 'Numero de Bono Devolucion');
