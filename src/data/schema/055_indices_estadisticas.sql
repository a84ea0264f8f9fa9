-- The sales statistics read the history by kind of row and working date: a month's payment rows
-- or sale lines, the sale lines of one day, the summary rows of one concept over a month or a
-- year. Concept first, then the date, so each reads only its own rows of its own period instead
-- of every kind of row of the period (or every row of the concept).
CREATE INDEX ix_congen_concepto_fecha ON CONGEN (concepto, fecha);
CREATE INDEX ix_rvent_concepto_fecha ON RVENT (Concepto, Fecha);
