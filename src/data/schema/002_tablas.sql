-- Every other table of the program, columns in their fixed order: the outbox copies rows column
-- by column and the close copies the stock ledger with INSERT ... SELECT *, so a column is never
-- moved; a new one goes at the end of its table in a later migration.
-- Columns are nullable and Null by default unless a reader relies on '' or 0; yes/no columns are
-- FALSE by default. Keys that are not numbered by the database are declared NOT NULL so that both
-- engines refuse a row without one. The whole-number ones (FUNCIONES.ID, PW.IdTercero,
-- RESERVAS.IdCodigo) are declared INT rather than {INTEGER}: on SQLite an INTEGER primary key
-- becomes the row number and is filled in silently when a writer leaves it out, which PostgreSQL
-- would refuse. INT is the same whole number on both engines.

-- Access profiles and the functions each one enables.
CREATE TABLE ACCESOS (
  acceso {TEXT}
);
CREATE UNIQUE INDEX ux_accesos_acceso ON ACCESOS (acceso);

CREATE TABLE "acceso-funcion" (
  ACCESO {TEXT},
  IDFUNCION {INTEGER}
);
CREATE UNIQUE INDEX ux_acceso_funcion ON "acceso-funcion" (ACCESO, IDFUNCION);

-- Side dishes of stored order lines.
CREATE TABLE ACOMPANAMIENTOS (
  ID {AUTONUMBER},
  IDCOMANDA {INTEGER},
  NOMBREPRODUCTO {TEXT},
  CODPRODUCTO {INTEGER},
  ACOMPANAMIENTO {TEXT},
  CODINSUMO {INTEGER},
  CANTIDAD {REAL},
  COSTO {REAL}
);
CREATE INDEX ix_acompanamientos_idcomanda ON ACOMPANAMIENTOS (IDCOMANDA);

-- Older register of delivery customers.
CREATE TABLE Clientes (
  id {AUTONUMBER},
  idTercero {INTEGER},
  Telefono {TEXT},
  Direccion {TEXT},
  Comentarios {TEXT},
  documento {TEXT},
  nombre {TEXT}
);

-- Outflows journal of the open period.
CREATE TABLE COMANCYG (
  IdComanda {AUTONUMBER},
  IdMesa {TEXT},
  NombreProducto {TEXT},
  Cantidad {REAL},
  Medida {TEXT},
  Valor {REAL},
  Fecha {DATE},
  Hora {TIME},
  Mesero {TEXT},
  Especie {TEXT},
  Estado {TEXT},
  IdFactura {TEXT},
  Concepto {TEXT},
  ok {TEXT},
  idproducto {TEXT},
  Detalle {TEXT},
  Imp {REAL},
  Codigo {INTEGER},
  ImpX {TEXT},
  ImpVr {REAL},
  CantidadRegistro {REAL},
  MedidaRegistro {TEXT},
  CodigoC {TEXT},
  CodigoAB {TEXT},
  Tercero {TEXT},
  usuario {TEXT}
);
CREATE INDEX ix_comancyg_concepto ON COMANCYG (Concepto);
CREATE INDEX ix_comancyg_idfactura ON COMANCYG (IdFactura);
CREATE INDEX ix_comancyg_fecha ON COMANCYG (Fecha);

-- Journal of the working day. Readers rely on a column that a writer left out reading as '' or 0.
CREATE TABLE COMANDAS (
  IdComanda {AUTONUMBER},
  CodigoAB {TEXT} NOT NULL DEFAULT '',
  NombreProducto {TEXT} NOT NULL DEFAULT '',
  Cantidad {REAL} NOT NULL DEFAULT 0,
  Valor {REAL} NOT NULL DEFAULT 0,
  idmesa {TEXT} NOT NULL DEFAULT '',
  Fecha {DATE} NOT NULL DEFAULT '',
  Hora {TIME} NOT NULL DEFAULT '',
  Mesero {TEXT} NOT NULL DEFAULT '',
  Nick {TEXT} NOT NULL DEFAULT '',
  Estado {TEXT} NOT NULL DEFAULT '',
  Concepto {TEXT} NOT NULL DEFAULT '',
  Especie {TEXT} NOT NULL DEFAULT '',
  IdProducto {INTEGER} NOT NULL DEFAULT 0,
  IdFactura {INTEGER} NOT NULL DEFAULT 0,
  Detalle {TEXT} NOT NULL DEFAULT '',
  Detalle1 {TEXT} NOT NULL DEFAULT '',
  Detalle2 {TEXT} NOT NULL DEFAULT '',
  ok {TEXT} NOT NULL DEFAULT '',
  desp {TEXT} NOT NULL DEFAULT '',
  despCoc {TEXT} NOT NULL DEFAULT '',
  tdc {INTEGER} NOT NULL DEFAULT 0,
  tdm {INTEGER} NOT NULL DEFAULT 0,
  negocio {TEXT} NOT NULL DEFAULT '',
  tin {TEXT} NOT NULL DEFAULT '',
  ImprCoc {TEXT} NOT NULL DEFAULT '',
  ImprM {TEXT} NOT NULL DEFAULT '',
  BImp {REAL} NOT NULL DEFAULT 0,
  Impx {TEXT} NOT NULL DEFAULT '',
  ImpVr {REAL} NOT NULL DEFAULT 0,
  Tercero {TEXT} NOT NULL DEFAULT '',
  Usuario {TEXT} NOT NULL DEFAULT '',
  ESTADOSERVER {TEXT} NOT NULL DEFAULT '',
  idComandServer {INTEGER} NOT NULL DEFAULT 0
);
CREATE INDEX ix_comandas_idmesa ON COMANDAS (idmesa);
CREATE INDEX ix_comandas_estado ON COMANDAS (Estado);
CREATE INDEX ix_comandas_nombreproducto ON COMANDAS (NombreProducto);
CREATE INDEX ix_comandas_idfactura ON COMANDAS (IdFactura);
CREATE INDEX ix_comandas_concepto ON COMANDAS (Concepto);

-- History of commissions of closed days.
CREATE TABLE Comisiones (
  IDEMPLEADO {INTEGER},
  EMPLEADO {TEXT},
  NOMBREPRODUCTO {TEXT},
  VENTA {REAL},
  DESCUENTOS {REAL},
  COMISION {REAL},
  TURNO {REAL},
  FECHA {DATE}
);
CREATE INDEX ix_comisiones_fecha ON Comisiones (FECHA);

-- History of closed periods: the rows of COMANDAS and COMANCYG that the close carries.
-- usuario stays Null by default: Null means the customer's consumption was not reset.
CREATE TABLE CONGEN (
  IdComanda {AUTONUMBER},
  idmesa {TEXT},
  NombreProducto {TEXT},
  cantidad {REAL},
  Valor {REAL},
  fecha {DATE},
  hora {TIME},
  mesero {TEXT},
  Especie {TEXT},
  estado {TEXT},
  idfactura {TEXT},
  concepto {TEXT},
  ok {TEXT},
  idproducto {TEXT},
  Detalle {TEXT},
  detalle1 {TEXT},
  detalle2 {TEXT},
  CodigoAB {TEXT},
  BImp {REAL} DEFAULT 0,
  tdc {INTEGER},
  tdm {INTEGER},
  Impx {TEXT},
  ImpVr {REAL},
  Tercero {TEXT},
  CODIGOC {TEXT},
  usuario {TEXT},
  CantidadRegistro {REAL},
  MedidaRegistro {TEXT},
  Imp {REAL}
);
CREATE INDEX ix_congen_fecha ON CONGEN (fecha);
CREATE INDEX ix_congen_idfactura ON CONGEN (idfactura);
CREATE INDEX ix_congen_tercero ON CONGEN (Tercero);
CREATE INDEX ix_congen_concepto ON CONGEN (concepto);

-- Unit conversions.
CREATE TABLE CONVERSION (
  Codigo {INTEGER},
  Unidad {TEXT},
  Cantidad {REAL},
  Medida {TEXT},
  Tipo {TEXT}
);
CREATE INDEX ix_conversion_unidad ON CONVERSION (Unidad);

-- Dated cost snapshots of supplies.
CREATE TABLE COSTOS (
  IDRegistro {AUTONUMBER},
  Fecha {DATE},
  Codigo {TEXT},
  Nombre {TEXT},
  Medida {TEXT},
  CostoP {REAL},
  CostoUEPS {REAL},
  CostoPEPS {REAL}
);
CREATE INDEX ix_costos_fecha ON COSTOS (Fecha);

-- Ledger of payables and receivables. FechaPago stays Null when there is no due date.
CREATE TABLE CXPG (
  IdComanda {AUTONUMBER},
  IdEmpleado {INTEGER},
  NombreProducto {TEXT},
  Cantidad {REAL},
  Valor {REAL},
  Fecha {DATE},
  Hora {TIME},
  Nombre {TEXT},
  Estado {TEXT},
  IdFactura {TEXT},
  Concepto {TEXT},
  ok {INTEGER},
  idproducto {TEXT},
  Supervisor {TEXT},
  Tercero {TEXT},
  FechaPago {DATE},
  Especie {TEXT},
  Codigo {INTEGER}
);
CREATE INDEX ix_cxpg_empleado_estado ON CXPG (IdEmpleado, Estado);
CREATE INDEX ix_cxpg_idfactura ON CXPG (IdFactura);
CREATE INDEX ix_cxpg_fecha ON CXPG (Fecha);

-- Cash hand-overs.
CREATE TABLE EntrEfectivo (
  Id {AUTONUMBER},
  Concepto {TEXT},
  Cantidad {REAL},
  Valor {REAL},
  Fecha {DATE},
  Hora {TIME},
  Responsable {TEXT},
  Aprueba {TEXT}
);
CREATE INDEX ix_entrefectivo_fecha ON EntrEfectivo (Fecha);

-- Catalogue of guarded functions (seeded, never written by the program).
CREATE TABLE FUNCIONES (
  ID INT NOT NULL PRIMARY KEY,
  FUNCION {TEXT},
  ENTIDAD {TEXT},
  Activa {BOOLEAN} DEFAULT FALSE
);
CREATE UNIQUE INDEX ux_funciones_funcion ON FUNCIONES (FUNCION);

-- Supply catalogue.
CREATE TABLE INSUMOS (
  Codigo {TEXT} NOT NULL PRIMARY KEY,
  Nombre {TEXT},
  Tipo {TEXT},
  Categoria {TEXT},
  Medida {TEXT},
  Cantidad {REAL},
  Padre {TEXT},
  Empaque {TEXT},
  Inventario {INTEGER},
  Stock {REAL},
  StockMx {REAL},
  EsProducto {BOOLEAN} DEFAULT FALSE,
  Costo {REAL},
  CostoEstimado {REAL},
  "tipo costo" {TEXT},
  Standar {TEXT},
  lProduccion {TEXT},
  UInvF {DATE},
  UInvC {REAL},
  CantKal {REAL},
  Filtro {INTEGER}
);
CREATE INDEX ix_insumos_padre ON INSUMOS (Padre);
CREATE INDEX ix_insumos_nombre ON INSUMOS (Nombre);
CREATE INDEX ix_insumos_inventario ON INSUMOS (Inventario);

-- Expense concepts, cash-transfer concepts and older items kept by name.
CREATE TABLE INVENTAR (
  idrg {AUTONUMBER},
  Codigo {INTEGER},
  Nombre {TEXT},
  Porcion {TEXT},
  Tipo {TEXT},
  Valor {INTEGER},
  Fecha {DATE},
  Cantidad {REAL},
  Numero {INTEGER},
  entradas {INTEGER},
  Costo {REAL},
  Saldo {REAL},
  Control {INTEGER},
  Filtro {INTEGER},
  CantidadMedida {REAL},
  Medida {TEXT},
  StockMin {REAL},
  StockMax {REAL},
  Actualiza {TEXT}
);
CREATE INDEX ix_inventar_nombre ON INVENTAR (Nombre);

-- Accounting journal. Id is not a key (closing-balance rows all carry 99).
CREATE TABLE Konta (
  Id {INTEGER} DEFAULT 0,
  NumeroComp {TEXT},
  TipoComp {TEXT},
  Fecha {DATE},
  Codigo {TEXT},
  Nombre {TEXT},
  Tercero {TEXT},
  Debito {REAL} NOT NULL DEFAULT 0,
  Credito {REAL} NOT NULL DEFAULT 0,
  Concepto {TEXT},
  "or" {TEXT},
  "centro de costo" {REAL} NOT NULL DEFAULT 0
);
CREATE INDEX ix_konta_fecha ON Konta (Fecha);
CREATE INDEX ix_konta_codigo ON Konta (Codigo);

-- Messages shown to a user at login.
CREATE TABLE MENSAJE (
  DESTINO {TEXT},
  mensaje {TEXT},
  PRIORIDAD {INTEGER}
);

-- Table buttons of the map; Orden keeps the order in which the designer wrote them.
CREATE TABLE MESAS (
  idmesa {TEXT},
  Zona {INTEGER},
  posicionX {REAL},
  posicionY {REAL},
  Alto {REAL},
  ancho {REAL},
  Orden {AUTONUMBER}
);

-- Stock ledger: the open day, the grouped history and the exact copy of each closed day. The three
-- share one physical column order because the close copies them into each other with SELECT *.
-- Control and Antecedente stay Null by default: readers tell marked rows by it.
CREATE TABLE movinvhoy (
  ID {AUTONUMBER},
  Codigo {TEXT},
  Nombre {TEXT},
  Concepto {TEXT},
  Item {INTEGER},
  Hora {TIME},
  Fecha {DATE},
  Cantidad {REAL},
  Detalle {TEXT},
  Usuario {TEXT},
  Unidad {TEXT},
  IdTercero {TEXT},
  SyA {TEXT},
  NumeroRR {TEXT},
  Control {TEXT},
  Costo {REAL},
  Antecedente {TEXT},
  Confirmado {BOOLEAN} DEFAULT FALSE
);
CREATE INDEX ix_movinvhoy_codigo_fecha ON movinvhoy (Codigo, Fecha);
CREATE INDEX ix_movinvhoy_numerorr ON movinvhoy (NumeroRR);

CREATE TABLE movinv (
  ID {AUTONUMBER},
  Codigo {TEXT},
  Nombre {TEXT},
  Concepto {TEXT},
  Item {INTEGER},
  Hora {TIME},
  Fecha {DATE},
  Cantidad {REAL},
  Detalle {TEXT},
  Usuario {TEXT},
  Unidad {TEXT},
  IdTercero {TEXT},
  SyA {TEXT},
  NumeroRR {TEXT},
  Control {TEXT},
  Costo {REAL},
  Antecedente {TEXT},
  Confirmado {BOOLEAN} DEFAULT FALSE
);
CREATE INDEX ix_movinv_codigo_fecha ON movinv (Codigo, Fecha);
CREATE INDEX ix_movinv_concepto ON movinv (Concepto);
CREATE INDEX ix_movinv_numerorr ON movinv (NumeroRR);

-- ID here is the copied id of movinvhoy, not a key.
CREATE TABLE movinv2 (
  ID {INTEGER},
  Codigo {TEXT},
  Nombre {TEXT},
  Concepto {TEXT},
  Item {INTEGER},
  Hora {TIME},
  Fecha {DATE},
  Cantidad {REAL},
  Detalle {TEXT},
  Usuario {TEXT},
  Unidad {TEXT},
  IdTercero {TEXT},
  SyA {TEXT},
  NumeroRR {TEXT},
  Control {TEXT},
  Costo {REAL},
  Antecedente {TEXT},
  Confirmado {BOOLEAN} DEFAULT FALSE
);
CREATE INDEX ix_movinv2_codigo_fecha ON movinv2 (Codigo, Fecha);

-- Preference texts of a category or a product; duplicates allowed.
CREATE TABLE Preferenciasx (
  Categoria {TEXT},
  Preferencia {TEXT}
);
CREATE INDEX ix_preferenciasx_categoria ON Preferenciasx (Categoria);

CREATE TABLE PrePago (
  tipo {TEXT},
  enlace {TEXT},
  Fecha {DATE},
  valor {REAL},
  Usuario {TEXT},
  especie {TEXT}
);

CREATE TABLE PREPARACIONES (
  Codigo {TEXT} NOT NULL PRIMARY KEY
);

-- Production registrations.
CREATE TABLE Produccion (
  IdProducto {TEXT},
  Nombre {TEXT},
  Cantidad {REAL},
  Ubase {INTEGER},
  Costo {REAL},
  Usuario {TEXT},
  Fecha {DATE},
  Hora {TIME},
  Lote {TEXT},
  Concepto {TEXT},
  Estado {TEXT}
);
CREATE INDEX ix_produccion_estado ON Produccion (Estado);

-- Products for sale.
CREATE TABLE PRODUCTOS (
  CodigoAB {TEXT} NOT NULL PRIMARY KEY,
  NombreProducto {TEXT},
  Categoria {TEXT},
  Negocio {TEXT},
  PrecioUnidad {REAL},
  Precio1 {REAL},
  Precio2 {REAL},
  Precio3 {REAL},
  Precio4 {REAL},
  Precio5 {REAL},
  Precio6 {REAL},
  Precio7 {REAL},
  Precio8 {REAL},
  Precio9 {REAL},
  ImpX {INTEGER},
  ImpVr {REAL},
  CodigoBarras {TEXT},
  Imagen {BLOB},
  Bloquear {BOOLEAN} DEFAULT FALSE,
  Actualiza {TEXT}
);
CREATE INDEX ix_productos_nombreproducto ON PRODUCTOS (NombreProducto);
CREATE INDEX ix_productos_categoria ON PRODUCTOS (Categoria);
CREATE INDEX ix_productos_codigobarras ON PRODUCTOS (CodigoBarras);

-- Attendance per person and business day, and goal rows.
CREATE TABLE Program (
  Fecha {DATE},
  Nombre {TEXT},
  Funcion {TEXT},
  lugar {TEXT},
  Entrada {TIME},
  Salida {TIME},
  Accesos {INTEGER},
  Dia {TEXT},
  Comision {REAL},
  Confirmacion {TEXT},
  detalle {TEXT}
);
CREATE UNIQUE INDEX ux_program_nombre_fecha ON Program (Nombre, Fecha);
CREATE INDEX ix_program_fecha ON Program (Fecha);

CREATE TABLE promociones (
  Id {AUTONUMBER},
  Promocion {TEXT},
  Condicion {TEXT},
  HoraInicial {TIME},
  HoraFinal {TIME},
  Valor {REAL}
);

-- Municipalities.
CREATE TABLE PSyAG (
  Codigo {TEXT} NOT NULL PRIMARY KEY,
  NombreMunicipio {TEXT},
  NombreDpto {TEXT}
);

-- Classification chart of foods, drinks and supplies.
CREATE TABLE PUAB (
  Codigo {TEXT} NOT NULL PRIMARY KEY,
  Nombre {TEXT},
  Img {INTEGER}
);

-- Chart of accounts.
CREATE TABLE PUC (
  Codigo {TEXT} NOT NULL PRIMARY KEY,
  Nombre {TEXT}
);

-- People who log in; the key is the person's counterparty, never numbered here.
CREATE TABLE PW (
  IdTercero INT NOT NULL PRIMARY KEY,
  IdEmpleado {INTEGER},
  Pw {TEXT},
  Nombre {TEXT},
  nick {TEXT},
  Documento {TEXT},
  acceso {TEXT},
  labor {TEXT},
  lugar {TEXT},
  Base {REAL},
  Fecha {DATE},
  Direccion {TEXT},
  Telefono {TEXT},
  Imagen {BLOB},
  Mesero {INTEGER},
  Actualiza {TEXT}
);
CREATE UNIQUE INDEX ux_pw_idempleado ON PW (IdEmpleado);
CREATE INDEX ix_pw_nombre ON PW (Nombre);

-- Table reservations; the number is taken as highest + 1 inside the writing transaction.
CREATE TABLE RESERVAS (
  IdCodigo INT NOT NULL PRIMARY KEY,
  Fecha {DATE},
  Nombre {TEXT},
  Telefono {TEXT},
  "fecha reserva" {DATE},
  Hora {TIME},
  Personas {INTEGER},
  Mesa {TEXT},
  Abono {REAL},
  Detalles {TEXT},
  Especie {TEXT},
  Estado {TEXT},
  IdTercero {INTEGER}
);
CREATE INDEX ix_reservas_fecha_reserva ON RESERVAS ("fecha reserva");
CREATE INDEX ix_reservas_idtercero ON RESERVAS (IdTercero);

-- Sales summary of closed periods.
CREATE TABLE RVENT (
  id {AUTONUMBER},
  Concepto {TEXT},
  NombreProducto {TEXT},
  Cantidad {REAL},
  Valor {REAL},
  Hora {TIME},
  Fecha {DATE},
  Item {REAL},
  Costo {REAL},
  SubTotal {REAL},
  Codigo {TEXT},
  Tercero {TEXT},
  Area {TEXT},
  Categoria {TEXT},
  CodigoC {TEXT}
);
CREATE INDEX ix_rvent_fecha_concepto ON RVENT (Fecha, Concepto);
CREATE INDEX ix_rvent_codigo ON RVENT (Codigo);

-- Month summary of RVENT.
CREATE TABLE RVMES (
  CONCEPTO {TEXT},
  NOMBREPRODUCTO {TEXT},
  CANTIDAD {REAL},
  VALOR {REAL},
  FECHA {DATE},
  CODIGO {TEXT},
  CODIGOC {TEXT}
);
CREATE INDEX ix_rvmes_fecha ON RVMES (FECHA);

-- Recipe lines.
CREATE TABLE RZS (
  IdProducto {TEXT},
  Producto {TEXT},
  IdInsumo {TEXT},
  Insumo {TEXT},
  Cantidad {REAL},
  Medida {TEXT},
  Tipo {TEXT},
  NombreGrupo {TEXT},
  Actualiza {TEXT}
);
CREATE INDEX ix_rzs_idproducto_tipo ON RZS (IdProducto, Tipo);
CREATE INDEX ix_rzs_idinsumo ON RZS (IdInsumo);

-- Branches and agencies of counterparties.
CREATE TABLE SUCYAGEN (
  ID {AUTONUMBER},
  idTercero {INTEGER},
  Tercero {TEXT},
  IdSyA {TEXT},
  Nombre {TEXT},
  Direccion {TEXT},
  Telefono {TEXT},
  idCliente {TEXT}
);
CREATE INDEX ix_sucyagen_tercero_idsya ON SUCYAGEN (Tercero, IdSyA);
CREATE INDEX ix_sucyagen_idcliente ON SUCYAGEN (idCliente);

-- Inbox of requests from the tablets.
CREATE TABLE tablet (
  id {AUTONUMBER},
  Tabla {INTEGER},
  Funcion {TEXT},
  Campo1 {TEXT}, Campo2 {TEXT}, Campo3 {TEXT}, Campo4 {TEXT}, Campo5 {TEXT},
  Campo6 {TEXT}, Campo7 {TEXT}, Campo8 {TEXT}, Campo9 {TEXT}, Campo10 {TEXT},
  Campo11 {TEXT}, Campo12 {TEXT}, Campo13 {TEXT}, Campo14 {TEXT}, Campo15 {TEXT},
  Campo16 {TEXT}, Campo17 {TEXT}, Campo18 {TEXT}, Campo19 {TEXT}, Campo20 {TEXT},
  Campo21 {TEXT}, Campo22 {TEXT}, Campo23 {TEXT}, Campo24 {TEXT}, Campo25 {TEXT},
  Campo26 {TEXT}, Campo27 {TEXT}, Campo28 {TEXT}, Campo29 {TEXT}, Campo30 {TEXT},
  Campo31 {TEXT}, Campo32 {TEXT}, Campo33 {TEXT}, Campo34 {TEXT}, Campo35 {TEXT},
  Campo36 {TEXT}, Campo37 {TEXT}, Campo38 {TEXT}, Campo39 {TEXT}, Campo40 {TEXT}
);

-- Counterparties. The withholding rates (fractions) come last: they were added after the rest.
CREATE TABLE TERCEROS (
  idTercero {AUTONUMBER},
  IdDocumento {TEXT},
  TipoDocumento {TEXT},
  Nombre {TEXT},
  representante {TEXT},
  Persona {TEXT},
  regimen {TEXT},
  GranContribuyente {BOOLEAN} DEFAULT FALSE,
  Autorretenedor {BOOLEAN} DEFAULT FALSE,
  proveedor {BOOLEAN} DEFAULT FALSE,
  cliente {BOOLEAN} DEFAULT FALSE,
  empleado {BOOLEAN} DEFAULT FALSE,
  SOCIO {BOOLEAN} DEFAULT FALSE,
  OTRO {BOOLEAN} DEFAULT FALSE,
  SyA {BOOLEAN} DEFAULT FALSE,
  Direccion {TEXT},
  Ciudad {TEXT},
  Telefono1 {TEXT},
  Telefono2 {TEXT},
  Mail {TEXT},
  Sangre {TEXT},
  Comentarios {TEXT},
  idCliente {TEXT},
  Cupo {REAL},
  FNacimiento {DATE},
  FIngreso {DATE},
  FRetiro {DATE},
  TasaRteFte {REAL},
  TasaIca {REAL}
);
CREATE INDEX ix_terceros_iddocumento ON TERCEROS (IdDocumento);
CREATE INDEX ix_terceros_nombre ON TERCEROS (Nombre);
CREATE INDEX ix_terceros_telefono1 ON TERCEROS (Telefono1);

CREATE TABLE Valeras (
  valera {INTEGER},
  Hora {TIME},
  Fecha {DATE}
);

-- Zones of the table map; Orden keeps the order of the zone buttons.
CREATE TABLE ZONAS (
  id {TEXT},
  Nombre {TEXT},
  Orden {AUTONUMBER}
);
