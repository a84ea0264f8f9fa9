-- What a daily close still has to do once its transaction is committed: the supplies' closing
-- balances, the month summary, the profit of the year and the day's rows for the central
-- server. The close writes its row inside its own transaction, so a close that is committed
-- always leaves this row behind it; each step then runs in a transaction of its own that also
-- clears its mark (1 pending, 0 done), so a step is done exactly once whether the close goes on,
-- the program is killed and started again, or the next close finds it. A row whose marks are
-- all 0 is deleted. Fecha is the working date the close closed; Desde and Hasta the history's
-- highest key before and after its copy (the rows it copied are those in between).
CREATE TABLE CIERRESPENDIENTES (
  Id {AUTONUMBER},
  Fecha {DATE} NOT NULL,
  Parcial {INTEGER} NOT NULL,
  Desde {INTEGER} NOT NULL,
  Hasta {INTEGER} NOT NULL,
  SaldosInsumos {INTEGER} NOT NULL,
  CierreMes {INTEGER} NOT NULL,
  Utilidad {INTEGER} NOT NULL,
  Servidor {INTEGER} NOT NULL
);
