-- The next counter or delivery number is the largest account number of the day plus one: the
-- server read every line of the journal and tried the number pattern on each to find it, on
-- every sale. Indexed by the number its text holds (the very expression the look-up asks for,
-- so the planner can match them), the largest in the range is one step from the end of the index.
{PG_ONLY} CREATE INDEX ix_comandas_numero_cuenta ON COMANDAS ((CASE WHEN CAST(idmesa AS TEXT) ~ '^[[:space:]]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]{1,4})?[[:space:]]*$' THEN CAST(CAST(idmesa AS TEXT) AS NUMERIC) END));
