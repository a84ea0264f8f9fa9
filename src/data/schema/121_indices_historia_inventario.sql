-- Two reads of the close that walked the whole ledger's history: the day's rows of the copy of
-- every movement a close keeps (movinv2, read by date to fill the day's costs), and the rows the
-- close still marks as open (Control 'General'), a handful among every movement ever written.
CREATE INDEX ix_movinv2_fecha ON movinv2 (Fecha);
CREATE INDEX ix_movinv_control ON movinv (Control);
