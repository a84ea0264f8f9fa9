-- An invoice's audit rows are looked up by its number (whether it was voided or reversed, its
-- deleted lines and courtesies in the invoice history and on a reprint): with no index on the
-- number every audit row ever written was read for each invoice opened.
CREATE INDEX ix_correcciones_idfactura ON CORRECCIONES (IdFactura);
