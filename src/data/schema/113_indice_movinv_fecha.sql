-- The ledger's history read by date alone: what it holds after a day (the start a count of the
-- last closed day gives each supply), the movements between two dates, a day's documents. Without
-- an index on the date each of those walked every movement of the history.
CREATE INDEX ix_movinv_fecha ON movinv (Fecha);
