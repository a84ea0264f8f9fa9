-- What a new database needs to sell on its first day without inventing anything: a "no tax"
-- choice that new products take until the owner names the taxes (the first tax slot, which the
-- product editor offers first), a waiter's and a cashier's profile besides the master one (a new
-- user starts on the waiter's, not with every right), the invoice printed when a payment is
-- saved, and the invoice printer chosen: the folder printer every station has. A database already
-- in use (a day closed, or a line ordered on its open day) keeps what its owner chose: nothing is
-- written there, nor over a setting or a profile that already has its row.

UPDATE XX0100 SET DESCRIPCION = 'Sin Impuesto', VR = '0'
WHERE NOMBRE = 'Impuesto1' AND DESCRIPCION = 'Ninguno'
  AND NOT EXISTS (SELECT 1 FROM PRODUCTOS WHERE CodigoAB <> '0')
  AND NOT EXISTS (SELECT 1 FROM CONGEN)
  AND NOT EXISTS (SELECT 1 FROM COMANDAS WHERE NombreProducto <> 'Registro de Control');

INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE)
SELECT v.column1, v.column2, ' ', 0, FALSE FROM (VALUES
  ('Imprimir al grabar', 'Aplica'),
  ('Imprimir Factura En', 'Carpeta Zafiro')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM XX0100 x WHERE x.NOMBRE = v.column1)
  AND NOT EXISTS (SELECT 1 FROM CONGEN)
  AND NOT EXISTS (SELECT 1 FROM COMANDAS WHERE NombreProducto <> 'Registro de Control');

-- The waiter takes orders, prints the pre-bill and takes back what the kitchen has not sent; the
-- cashier also settles accounts, gives discounts, takes deliveries, opens the drawer, moves lines,
-- sees the day's invoices and the till, edits tips and closes the day. Reversals, courtesies,
-- settings, stock, purchases, accounting and statistics stay with the master profile. The waiter's
-- is stored first after the master one: the user editor starts a new user on the second profile.
INSERT INTO ACCESOS (acceso)
SELECT v.column1 FROM (VALUES ('MESERO'), ('CAJERO')) AS v
WHERE NOT EXISTS (SELECT 1 FROM ACCESOS a WHERE a.acceso <> 'MAESTRO')
  AND NOT EXISTS (SELECT 1 FROM CONGEN)
  AND NOT EXISTS (SELECT 1 FROM COMANDAS WHERE NombreProducto <> 'Registro de Control');

INSERT INTO "acceso-funcion" (ACCESO, IDFUNCION)
SELECT p.column1, f.ID FROM (VALUES
  ('MESERO', 'Imprimir Pre-Cuenta'),
  ('MESERO', 'Eliminar Comandas No Despachadas'),
  ('CAJERO', 'Imprimir Pre-Cuenta'),
  ('CAJERO', 'Registrar Descuento'),
  ('CAJERO', 'Cerrar Cuentas'),
  ('CAJERO', 'Registrar Domicilios'),
  ('CAJERO', 'Eliminar Comandas No Despachadas'),
  ('CAJERO', 'Abrir Cajon Monedero'),
  ('CAJERO', 'Consultar Facturas'),
  ('CAJERO', 'Trasladar Productos Comandas'),
  ('CAJERO', 'Modificar Propina'),
  ('CAJERO', 'Consultar Saldo Caja'),
  ('CAJERO', 'Consultar Valor Propinas'),
  ('CAJERO', 'Consultar Entrega Efectivo'),
  ('CAJERO', 'Cierre'),
  ('CAJERO', 'Clientes'),
  ('CAJERO', 'Reservas')
) AS p
JOIN FUNCIONES f ON f.FUNCION = p.column2
WHERE EXISTS (SELECT 1 FROM ACCESOS a WHERE a.acceso = p.column1)
  AND NOT EXISTS (SELECT 1 FROM "acceso-funcion" af WHERE af.ACCESO <> 'MAESTRO')
  AND NOT EXISTS (SELECT 1 FROM CONGEN)
  AND NOT EXISTS (SELECT 1 FROM COMANDAS WHERE NombreProducto <> 'Registro de Control');
