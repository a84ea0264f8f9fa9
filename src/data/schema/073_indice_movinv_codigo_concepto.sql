-- A supply's counts and differences are read by code and concept, then date: the kardex's
-- anchor, the rebuild of the differences between counts, the removal of a day's count. Code,
-- concept and date together let each read only those rows instead of every movement of the code.
CREATE INDEX ix_movinv_codigo_concepto_fecha ON movinv (Codigo, Concepto, Fecha);
