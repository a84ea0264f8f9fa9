-- A reservation takes its number from a counter of the settings, as every document does: the
-- counter's row, locked in the transaction that writes the reservation, holds the last number
-- given. It starts at the highest number the register already holds, so that the next
-- reservation follows the last one; a new database starts at 0. A database that already has the
-- row keeps it.
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE)
SELECT 'Numero de Reserva', CAST(r.ultimo AS TEXT), ' ', 0, FALSE
  FROM (SELECT COALESCE(MAX(IdCodigo), 0) AS ultimo FROM RESERVAS) r
 WHERE NOT EXISTS (SELECT 1 FROM XX0100 x WHERE x.NOMBRE = 'Numero de Reserva');
