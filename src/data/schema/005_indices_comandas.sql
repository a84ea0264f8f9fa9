-- The day journal is read by account and kind of row, and by invoice and kind of row. With an
-- index on each column alone, a query for one account's sale lines can walk every sale line of
-- the day; these keep it to the account's (or the invoice's) own rows.
CREATE INDEX ix_comandas_idmesa_estado ON COMANDAS (idmesa, Estado);
CREATE INDEX ix_comandas_idmesa_concepto ON COMANDAS (idmesa, Concepto);
CREATE INDEX ix_comandas_idfactura_concepto ON COMANDAS (IdFactura, Concepto);
