-- Settings store, outbox of changes and audit log: the tables everything else writes through.
-- Column order is fixed for good: the outbox copies rows column by column.
{PG_ONLY} CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public;

CREATE TABLE XX0100 (
  NOMBRE {TEXT},
  DESCRIPCION {TEXT},
  VR {TEXT},
  Vr2 {REAL} DEFAULT 0,
  VISIBLE {BOOLEAN} DEFAULT FALSE,
  Usuario {TEXT},
  acceso {TEXT},
  Imagen {BLOB}
);
CREATE INDEX ix_xx0100_nombre ON XX0100 (NOMBRE);

CREATE TABLE COMUNICACIONES (
  Id {AUTONUMBER},
  Servicio {INTEGER},
  Tabla {INTEGER},
  Origen {TEXT},
  Destino {TEXT},
  Funcion {TEXT} DEFAULT '',
  Enviado {BOOLEAN} DEFAULT FALSE,
  Campo1 {TEXT}, Campo2 {TEXT}, Campo3 {TEXT}, Campo4 {TEXT}, Campo5 {TEXT},
  Campo6 {TEXT}, Campo7 {TEXT}, Campo8 {TEXT}, Campo9 {TEXT}, Campo10 {TEXT},
  Campo11 {TEXT}, Campo12 {TEXT}, Campo13 {TEXT}, Campo14 {TEXT}, Campo15 {TEXT},
  Campo16 {TEXT}, Campo17 {TEXT}, Campo18 {TEXT}, Campo19 {TEXT}, Campo20 {TEXT},
  Campo21 {TEXT}, Campo22 {TEXT}, Campo23 {TEXT}, Campo24 {TEXT}, Campo25 {TEXT},
  Campo26 {TEXT}, Campo27 {TEXT}, Campo28 {TEXT}, Campo29 {TEXT}, Campo30 {TEXT},
  Campo31 {TEXT}, Campo32 {TEXT}, Campo33 {TEXT}, Campo34 {TEXT}, Campo35 {TEXT},
  Campo36 {TEXT}, Campo37 {TEXT}, Campo38 {TEXT}, Campo39 {TEXT}, Campo40 {TEXT}
);
CREATE INDEX ix_comunicaciones_destino ON COMUNICACIONES (Enviado, Destino);
CREATE INDEX ix_comunicaciones_origen ON COMUNICACIONES (Enviado, Origen, Funcion);

CREATE TABLE CORRECCIONES (
  IdComanda {AUTONUMBER},
  idmesa {TEXT},
  NombreProducto {TEXT},
  Cantidad {REAL},
  Valor {REAL},
  Fecha {DATE},
  Hora {TIME},
  Estado {TEXT},
  Mesero {TEXT},
  responsable {TEXT},
  Concepto {TEXT},
  IdProducto {INTEGER},
  IdFactura {INTEGER},
  horacorrec {TIME},
  Especie {TEXT},
  Detalle {TEXT},
  idgenerado {INTEGER}
);
CREATE INDEX ix_correcciones_fecha ON CORRECCIONES (Fecha);
CREATE INDEX ix_correcciones_estado ON CORRECCIONES (Estado);
CREATE INDEX ix_correcciones_concepto ON CORRECCIONES (Concepto);
