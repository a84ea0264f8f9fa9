-- The kind of each journal line, kept by number so that no rule tells a line by its name or its
-- concept (the text the journal prints: a product, a means of payment, what a user typed):
-- 0 any other line (typed by hand), 1 the sales side of a close, 2 purchases, expenses and
-- transfers, 3 the payables and receivables ledger, 4 the cost of sales and the inventory
-- adjustment, 5 a month's closing-balance row, 6 the day's result. The lines already stored are
-- given, once, the kind their texts say: the closing-balance rows and the result line by the
-- concepts the closes wrote them under, the sales income by its concept "Venta Diaria", and the
-- lines the purchases posted again kept as sales by the rule they were kept by, a name that
-- begins "Venta". Every other stored line is of the kind 0. From now on the posting that writes
-- a line writes its kind.
ALTER TABLE Konta ADD COLUMN Clase {INTEGER} NOT NULL DEFAULT 0;
UPDATE Konta SET Clase = CASE
    WHEN Concepto = 'Saldo al cierre ***' THEN 5
    WHEN Concepto = 'UTILIDAD DEL EJERCICIO' THEN 6
    WHEN Concepto = 'Venta Diaria' OR Nombre LIKE 'Venta%' THEN 1
    ELSE 0 END;
