-- The close posts the accounts settled on its date, found by their payment date: with no index
-- on it every account ever written was read.
CREATE INDEX ix_cxpg_fechapago ON CXPG (FechaPago);
