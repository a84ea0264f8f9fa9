-- A new database takes the count of the first cash hand-over of each working day as the day's
-- opening cash ("Actualizar Saldo Entrega"): a business that starts counts its float into the till
-- instead of seeing all of it as a difference. A database already in use (a day closed, or a line
-- ordered on its open day) keeps what its owner chose, and so does a database that has the row.
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE)
SELECT 'Actualizar Saldo Entrega', 'Aplica', ' ', 0, FALSE
WHERE NOT EXISTS (SELECT 1 FROM XX0100 x WHERE x.NOMBRE = 'Actualizar Saldo Entrega')
  AND NOT EXISTS (SELECT 1 FROM CONGEN)
  AND NOT EXISTS (SELECT 1 FROM COMANDAS WHERE NombreProducto <> 'Registro de Control');
