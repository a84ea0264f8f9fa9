-- What a new database starts with besides the first seed: the business's name, tax number,
-- address and telephone print at the head of its invoices and pre-bills as soon as they are typed
-- (a Colombian sales invoice must show the seller's NIT; "Nit" is the word printed before the
-- number), and the final close prints the day's closing slip. A database already in use (a day
-- closed, or a line ordered on its open day) keeps what its owner chose: nothing is written there,
-- nor over a setting that already has its row.
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE)
SELECT v.column1, v.column2, ' ', 0, v.column3 FROM (VALUES
  ('Nombre Establecimiento', '', TRUE),
  ('Numero Identificacion', '', TRUE),
  ('Direccion', '', TRUE),
  ('Telefono 1', '', TRUE),
  ('Nit', 'NIT', FALSE),
  ('Imprimir Consolidado Cierre', '1', FALSE)
) AS v
WHERE NOT EXISTS (SELECT 1 FROM XX0100 x WHERE x.NOMBRE = v.column1)
  AND NOT EXISTS (SELECT 1 FROM CONGEN)
  AND NOT EXISTS (SELECT 1 FROM COMANDAS WHERE NombreProducto <> 'Registro de Control');
