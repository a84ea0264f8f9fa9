-- The kind of a sales summary row, kept by number so that no rule tells a courtesy by its
-- concept (which the reports print, and which carries the name the owner gave the courtesy): 1 a
-- courtesy, 0 any other row. The rows already stored are given, once, the kind their concept
-- says: the close summarised a courtesy's lines under "Cortesia - " followed by the concept it
-- was given under, and the readers took every concept beginning "Cortesia" as one. From now on
-- the close writes the kind with the row; every other row is ordinary.
ALTER TABLE RVENT ADD COLUMN Clase {INTEGER} DEFAULT 0;
UPDATE RVENT SET Clase = 1 WHERE SUBSTR(Concepto, 1, 8) = 'Cortesia';
