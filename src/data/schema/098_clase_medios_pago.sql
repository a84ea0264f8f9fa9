-- The kind of each means of payment (what the books do with its money), kept on its settings row
-- so that no rule has to read a means' name: 0 cash, 1 card, 2 bank, 3 charged to an account (a
-- customer's or an employee's credit), 4 bought on credit, 5 paid before (a reservation's
-- deposit), 6 a courtesy (charged to its holder when it names one). The rows already stored are
-- given, once, the kind their row says: cash by its code 0, the courtesy by its name, a charge to
-- an account when it names account holders, the customer's credit line and a reservation's
-- deposit by the names the payment panel gives them a road of their own; card otherwise. From now
-- on the configuration writes the kind with the row.
ALTER TABLE XX0100 ADD COLUMN Clase {INTEGER};
UPDATE XX0100 SET Clase = CASE
    WHEN TRIM(VR) = '0' THEN 0
    WHEN TRIM(DESCRIPCION) = 'Cortesia' THEN 6
    WHEN TRIM(COALESCE(Usuario, '')) <> '' THEN 3
    WHEN TRIM(DESCRIPCION) = 'Cupo Credito' THEN 3
    WHEN TRIM(DESCRIPCION) = 'Reservas' THEN 5
    ELSE 1 END
WHERE NOMBRE LIKE 'Medios de Pago%';
