-- Where each customer's consumption figures start again: the highest history key (CONGEN
-- IdComanda) when the counters were last reset. Archived sale lines above it count, whatever the
-- daily close writes into their usuario column. Kept by parties/; not replicated.
CREATE TABLE ReinicioConsumo (
  Tercero {TEXT} NOT NULL PRIMARY KEY,
  IdComanda {INTEGER} NOT NULL DEFAULT 0
);
