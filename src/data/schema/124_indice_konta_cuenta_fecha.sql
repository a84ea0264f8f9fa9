-- The close reads one account's lines of one date (the inventory account's movement of the day):
-- by the account alone that walked every line the account ever had, by the date alone every
-- line of the day. Both columns in one index read only the lines asked for.
CREATE INDEX ix_konta_codigo_fecha ON Konta (Codigo, Fecha);
