-- The rows a new database starts with: the control row of the day journal, the rights vocabulary
-- and a first profile and user, the fixed counterparties and placeholder rows, the settings that
-- no screen creates, and the reference charts. {HOY} is the installation day, 'yyyy-mm-dd'.

-- The control row: the first working date and the day's counters. The next invoice and the next
-- number of the second numbering are 1; the order-ticket counter starts at 1.
INSERT INTO COMANDAS (NombreProducto, Fecha, Valor, IdFactura, IdProducto, Cantidad,
                      idComandServer, Estado, Concepto, ImprM)
  VALUES ('Registro de Control', {HOY}, 0, 1, 1, 1, 1, '', '', '');

-- The guarded functions, every module on. A module is switched off by setting Activa FALSE on the
-- functions of its entities.
INSERT INTO FUNCIONES (ID, FUNCION, ENTIDAD, Activa) VALUES
  (1, 'Registrar Saldo Insumos', 'Inventarios', TRUE),
  (2, 'Registrar Saldo despues de la primera venta', 'Inventarios', TRUE),
  (3, 'Registrar Remisiones', 'Inventarios', TRUE),
  (4, 'Trasladar Productos Insumos', 'Inventarios', TRUE),
  (5, 'Registrar Produccion', 'Recetas', TRUE),
  (6, 'Consultar Cuentas por Pagar', 'Cuentas por Pagar', TRUE),
  (7, 'Resumen de Ventas', 'Estadisticas', TRUE),
  (8, 'Rendimiento Mesero', 'Estadisticas', TRUE),
  (9, 'Ventas por medio de Pago', 'Estadisticas', TRUE),
  (10, 'Movimiento Mensual Productos Cantidad', 'Estadisticas', TRUE),
  (11, 'Movimiento Mensual Productos Valor', 'Estadisticas', TRUE),
  (12, 'Cortesias', 'Estadisticas', TRUE),
  (13, 'Costo de Venta', 'Estadisticas', TRUE),
  (14, 'Historico de Facturas', 'Estadisticas', TRUE),
  (15, 'Consultar Movimiento', 'Saldos', TRUE),
  (16, 'Consultar Consumo', 'Saldos', TRUE),
  (17, 'Consultar Costos', 'Saldos', TRUE),
  (18, 'Consultar Kardex', 'Saldos', TRUE),
  (19, 'Consultar Saldo Insumos', 'Saldos', TRUE),
  (20, 'Consultar Inconsistencias', 'Saldos', TRUE),
  (21, 'Modificar Configuracion', 'Configuracion', TRUE),
  (22, 'Modificar Mesas', 'Configuracion', TRUE),
  (23, 'Modificar Descuento', 'Configuracion', TRUE),
  (24, 'Cierre', 'Caja', TRUE),
  (25, 'Modificar Empleados', 'Configuracion', TRUE),
  (26, 'Modificar Accesos', 'Configuracion', TRUE),
  (27, 'Registrar Accesos', 'Configuracion', TRUE),
  (28, 'Imprimir Pre-Cuenta', 'Comandas', TRUE),
  (29, 'Registrar Descuento', 'Comandas', TRUE),
  (30, 'Cerrar Cuentas', 'Comandas', TRUE),
  (31, 'Registrar Domicilios', 'Domicilios', TRUE),
  (32, 'Eliminar Comandas Despachadas', 'Comandas', TRUE),
  (33, 'Eliminar Comandas No Despachadas', 'Comandas', TRUE),
  (34, 'Abrir Cajon Monedero', 'Comandas', TRUE),
  (35, 'Consultar Facturas', 'Comandas', TRUE),
  (36, 'Trasladar Productos Comandas', 'Comandas', TRUE),
  (37, 'Modificar Propina', 'Caja', TRUE),
  (38, 'Consultar Saldo Caja', 'Caja', TRUE),
  (39, 'Consultar Valor Propinas', 'Caja', TRUE),
  (40, 'Consultar Entrega Efectivo', 'Entrega Efectivo', TRUE),
  (41, 'Eliminar Egresos', 'Egresos', TRUE),
  (42, 'Eliminar Compras y Gastos', 'Compras y Gastos', TRUE),
  (43, 'Registrar Proveedores', 'Proveedores', TRUE),
  (44, 'Modificar Compras y Gastos', 'Compras y Gastos', TRUE),
  (45, 'Eliminar Traslados', 'Inventarios', TRUE),
  (46, 'Registrar Cuentas por Pagar', 'Cuentas por Pagar', TRUE),
  (47, 'Reversar Facturas', 'Caja', TRUE),
  (48, 'Registrar Cortesias', 'Caja', TRUE),
  (49, 'Productos', 'Productos', TRUE),
  (50, 'Correcciones', 'Correcciones', TRUE),
  (51, 'Contabilidad', 'Contabilidad', TRUE),
  (52, 'Clientes', 'Clientes', TRUE),
  (53, 'Reservas', 'Reservas', TRUE),
  (54, 'Asistencia', 'Asistencia', TRUE),
  (55, 'Acompañamientos', 'Acompañamientos', TRUE),
  (56, 'Terceros', 'Terceros', TRUE),
  (57, 'Web', 'Web', TRUE);

-- The first profile enables every function.
INSERT INTO ACCESOS (acceso) VALUES ('MAESTRO');
INSERT INTO "acceso-funcion" (ACCESO, IDFUNCION) SELECT 'MAESTRO', ID FROM FUNCIONES ORDER BY ID;

-- Fixed counterparties: 1 the reservations party (found by this very name), 2 the party of the
-- prepaid accounts, 3 the first user. Texts as the register writes them when left empty.
INSERT INTO TERCEROS (idTercero, IdDocumento, TipoDocumento, Nombre, representante, Persona,
                      regimen, empleado, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre,
                      Comentarios, idCliente, Cupo, FIngreso, TasaRteFte, TasaIca)
  VALUES (1, '', 'No Definido', 'CENTRAL RESERVAS', 'No Definido', 'No definido',
          'No Definido', FALSE, '', 'No Definido', 'No Definifo', 'No Definifo', 'No Definido', '',
          'No Definido', '', 0, NULL, 0, 0),
         (2, '', 'No Definido', 'CUENTAS PREPAGO', 'No Definido', 'No definido',
          'No Definido', FALSE, '', 'No Definido', 'No Definifo', 'No Definifo', 'No Definido', '',
          'No Definido', '', 0, NULL, 0, 0),
         (3, '', 'No Definido', 'ADMINISTRADOR', 'No Definido', 'No definido',
          'No Definido', TRUE, '', 'No Definido', 'No Definifo', 'No Definifo', 'No Definido', '',
          'No Definido', '', 0, {HOY}, 0, 0);

-- Users: the placeholder row left out of every list, and the first user, who logs in with
-- "1019582" (employee code 101 and the default password) and should change it at once.
INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, labor)
  VALUES (0, 0, '', '*', '', '', '', '');
INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, labor, lugar, Base,
                Fecha, Actualiza)
  VALUES (3, 101, '9582', 'ADMINISTRADOR', 'ADMIN', '', 'MAESTRO', 'MAESTRO', 'COLOMBIA', 0,
          {HOY}, 'X');

-- Placeholder product, left out of every list and count.
INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, Precio1,
                       Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, Precio9,
                       ImpX, ImpVr, Bloquear)
  VALUES ('0', '*', 'NN', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, FALSE);

-- The two cash-transfer concepts and the placeholder item.
INSERT INTO INVENTAR (Nombre, Codigo, Porcion, Medida, CantidadMedida, Filtro, Cantidad)
  VALUES ('RECIBIR EFECTIVO', 132505001, 'UNIDAD', 'UNIDAD', 1, 0, 0),
         ('ENTREGAR EFECTIVO', 132505001, 'UNIDAD', 'UNIDAD', 1, 0, 0),
         ('*', 0, 'UNIDAD', 'UNIDAD', 1, 0, 0);

-- Means of payment: cash (code 0, never edited), one card means and eight free slots that the
-- configuration dialog can name and switch on (it only edits existing rows).
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE, Usuario, acceso) VALUES
  ('Medios de Pago Efectivo', 'Efectivo', '0', 0, TRUE, '', ''),
  ('Medios de Pago Tarjeta', 'Tarjeta', '1', 0, TRUE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '2', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '3', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '4', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '5', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '6', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '7', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '8', 0, FALSE, '', ''),
  ('Medios de Pago Tarjeta', 'Ninguno', '9', 0, FALSE, '', '');

-- The eight tax slots, none in use until the installer names the taxes.
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE) VALUES
  ('Impuesto1', 'Ninguno', '0', 0, FALSE),
  ('Impuesto2', 'Ninguno', '0', 0, FALSE),
  ('Impuesto3', 'Ninguno', '0', 0, FALSE),
  ('Impuesto4', 'Ninguno', '0', 0, FALSE),
  ('Impuesto5', 'Ninguno', '0', 0, FALSE),
  ('Impuesto6', 'Ninguno', '0', 0, FALSE),
  ('Impuesto7', 'Ninguno', '0', 0, FALSE),
  ('Impuesto8', 'Ninguno', '0', 0, FALSE);

-- The installation and branch codes (origin of every outbox row), filled in by the installer, and
-- the settings whose absence the program reads as these same values, so that the configuration
-- dialog shows them. "Imprimir Comanda" makes a new database print the tickets of dining tables,
-- as the dialog shows it ticked.
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE) VALUES
  ('Clave', '', ' ', 0, FALSE),
  ('Codigo Sucursales y Agencias', '', ' ', 0, FALSE),
  ('Modo Funcionamiento', '0', ' ', 0, FALSE),
  ('Numero Copias Facturas', '1', ' ', 0, FALSE),
  ('Redondear Valores', '1', ' ', 0, FALSE),
  ('Numero Personas Comanda', '1', ' ', 0, FALSE),
  ('Servicio', '0', ' ', 0, FALSE),
  ('Valor Domicilio', '3000', ' ', 0, FALSE),
  ('Concepto Domicilio', 'Domicilio', ' ', 0, FALSE),
  ('Titulo del Vendedor', 'Mesero', ' ', 0, FALSE),
  ('Tamaño de Factura', 'rollo', ' ', 0, FALSE),
  ('Presentacion Productos Cuenta', 'Simple', ' ', 0, FALSE),
  ('Digitos Grupo Inv', '1', ' ', 0, FALSE),
  ('Digitos SubGrupo Inv', '1', ' ', 0, FALSE),
  ('Digitos Categoria Inv', '1', ' ', 0, FALSE),
  ('Digitos SubCategoria Inv', '1', ' ', 0, FALSE),
  ('Digitos Codigo Inv', '4', ' ', 0, FALSE),
  ('Precio0', 'Precio Base', ' ', 0, FALSE),
  ('Precio1', 'Precio 1', ' ', 0, FALSE),
  ('Precio2', 'Precio 2', ' ', 0, FALSE),
  ('Precio3', 'Precio 3', ' ', 0, FALSE),
  ('Precio4', 'Precio 4', ' ', 0, FALSE),
  ('Numero de Remision', '0', ' ', 0, FALSE),
  ('Numero de Recibo Productos y/o Insumos', '0', ' ', 0, FALSE),
  ('Imprimir Comanda', 'Impresora', ' ', 0, FALSE);

-- A first classification class, so that new supply and product codes have a four-digit prefix;
-- the business replaces it with its own chart.
INSERT INTO PUAB (Codigo, Nombre, Img) VALUES
  ('1', 'ALIMENTOS Y BEBIDAS', 0),
  ('10', 'GENERAL', 0),
  ('100', 'GENERAL', 0),
  ('1001', 'GENERAL', 0);

-- Every account the program posts to, with all its ancestors: a journal line whose ancestor is
-- missing would drop out of that level of the statements.
INSERT INTO PUC (Codigo, Nombre) VALUES
  ('1', 'ACTIVO'),
  ('11', 'DISPONIBLE'),
  ('1105', 'CAJA'),
  ('110505', 'CAJA GENERAL'),
  ('110505001', 'CAJA GENERAL'),
  ('1110', 'BANCOS'),
  ('111005', 'MONEDA NACIONAL'),
  ('111005001', 'BANCOS MONEDA NACIONAL'),
  ('13', 'DEUDORES'),
  ('1325', 'CUENTAS POR COBRAR A SOCIOS Y ACCIONISTAS'),
  ('132505', 'A SOCIOS'),
  ('132505001', 'TRASLADOS DE EFECTIVO'),
  ('14', 'INVENTARIOS'),
  ('1405', 'MATERIAS PRIMAS'),
  ('140505', 'MATERIAS PRIMAS'),
  ('140505001', 'MATERIAS PRIMAS'),
  ('1430', 'PRODUCTOS TERMINADOS'),
  ('143010', 'PRODUCTOS EXTRAIDOS Y/O PROCESADOS'),
  ('143010001', 'COMPRAS DE INVENTARIO'),
  ('2', 'PASIVO'),
  ('22', 'PROVEEDORES'),
  ('2201', 'PROVEEDORES'),
  ('220101', 'PROVEEDORES'),
  ('220101001', 'PAGOS A PROVEEDORES'),
  ('2205', 'NACIONALES'),
  ('220501', 'PROVEEDORES NACIONALES'),
  ('220501001', 'PROVEEDORES NACIONALES'),
  ('23', 'CUENTAS POR PAGAR'),
  ('2365', 'RETENCION EN LA FUENTE'),
  ('236540', 'COMPRAS'),
  ('236540001', 'RETENCION EN LA FUENTE 3,5 %'),
  ('236540002', 'RETENCION EN LA FUENTE 1,5 %'),
  ('236540003', 'RETENCION EN LA FUENTE 2 %'),
  ('2368', 'IMPUESTO DE INDUSTRIA Y COMERCIO RETENIDO'),
  ('236801', 'IMPUESTO DE INDUSTRIA Y COMERCIO RETENIDO'),
  ('236801001', 'RETENCION DE ICA'),
  ('2370', 'RETENCIONES Y APORTES DE NOMINA'),
  ('237095', 'OTROS'),
  ('237095001', 'PROPINAS POR PAGAR'),
  ('24', 'IMPUESTOS, GRAVAMENES Y TASAS'),
  ('2408', 'IMPUESTO SOBRE LAS VENTAS POR PAGAR'),
  ('240801', 'IVA GENERADO'),
  ('240801001', 'IVA GENERADO EN VENTAS'),
  ('240801005', 'IVA 16'),
  ('240801010', 'IVA 10'),
  ('240801015', 'OTROS IMPUESTOS SOBRE LAS VENTAS'),
  ('240811', 'IVA DESCONTABLE'),
  ('240811001', 'IMPUESTOS DE COMPRAS Y GASTOS'),
  ('3', 'PATRIMONIO'),
  ('36', 'RESULTADOS DEL EJERCICIO'),
  ('3605', 'UTILIDAD DEL EJERCICIO'),
  ('360501', 'UTILIDAD DEL EJERCICIO'),
  ('360501001', 'UTILIDAD DEL EJERCICIO'),
  ('4', 'INGRESOS'),
  ('41', 'OPERACIONALES'),
  ('4140', 'HOTELES Y RESTAURANTES'),
  ('414015', 'RESTAURANTES'),
  ('414015001', 'VENTAS RESTAURANTE'),
  ('4175', 'DEVOLUCIONES EN VENTAS (DB)'),
  ('417501', 'DEVOLUCIONES, REBAJAS Y DESCUENTOS EN VENTAS'),
  ('417501001', 'DESCUENTOS EN VENTAS'),
  ('42', 'NO OPERACIONALES'),
  ('4235', 'SERVICIOS'),
  ('423510', 'DE TRANSPORTE'),
  ('423510001', 'DOMICILIOS'),
  ('4295', 'DIVERSOS'),
  ('429505', 'APROVECHAMIENTOS'),
  ('429505001', 'MULTAS'),
  ('429506', 'CONSUMOS DE EMPLEADOS'),
  ('429506001', 'CONSUMO RESTAURANTE'),
  ('5', 'GASTOS'),
  ('51', 'OPERACIONALES DE ADMINISTRACION'),
  ('5105', 'GASTOS DE PERSONAL'),
  ('510595', 'OTROS'),
  ('510595001', 'RECONOCIMIENTO EXTRAORDINARIO'),
  ('5110', 'HONORARIOS'),
  ('511095', 'OTROS'),
  ('511095001', 'HONORARIOS, FESTIVOS Y COMISIONES'),
  ('6', 'COSTOS DE VENTAS'),
  ('61', 'COSTO DE VENTAS Y DE PRESTACION DE SERVICIOS'),
  ('6135', 'COMERCIO AL POR MAYOR Y AL POR MENOR'),
  ('613575', 'COSTO DE VENTAS RESTAURANTE'),
  ('613575001', 'COSTO DE VENTAS');

-- The counterparties above were given their keys: the next one registered takes the following.
{PG_ONLY} SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), (SELECT MAX(idTercero) FROM TERCEROS));
