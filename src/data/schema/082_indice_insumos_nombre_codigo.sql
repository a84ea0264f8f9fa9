-- The supply search boxes read the supplies by name, then code, and stop at the rows a box
-- lists. With the code beside the name the index alone tells whether a supply is found (the
-- search matches the code followed by the name) and in what order, so only the rows listed are
-- read from the table. Still the index on the name for every read by name.
DROP INDEX ix_insumos_nombre;
CREATE INDEX ix_insumos_nombre ON INSUMOS (Nombre, Codigo);
