-- The users' passwords are kept as salted, slow hashes, never in clear: right after these
-- statements, in the same transaction, the program turns every password still stored in clear
-- into its hash (ClaveCifrada). The failed PINs of each employee code are counted here, shared
-- by every station: five in a row make the code wait, and Hasta is the moment (ISO date and
-- time of the station's clock) until which no PIN of that code is tried.
CREATE TABLE INGRESOSFALLIDOS (
  IdEmpleado {INTEGER} NOT NULL PRIMARY KEY,
  Fallidos {INTEGER} NOT NULL,
  Hasta {TEXT}
);
