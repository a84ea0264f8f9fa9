-- The close sums the day's deleted order lines: by their concept alone that read every line ever
-- deleted, the date being checked row by row. Concept and date in one index read the day's only.
CREATE INDEX ix_correcciones_concepto_fecha ON CORRECCIONES (Concepto, Fecha);
