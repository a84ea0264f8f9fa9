-- The tablet intake station asks several times a second whether any line waits for a reprint
-- ("C"), a deletion ("E") or a delivery pre-bill ("X" on "Impresion Cuenta"). Almost every line
-- holds a blank mark, so an index on the mark answers each question without walking the day.
CREATE INDEX ix_comandas_imprm ON COMANDAS (ImprM);
