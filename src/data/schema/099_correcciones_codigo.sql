-- The code of the product of a deleted order line ("Comanda Borrada"), kept with its audit row:
-- the day's summary finds the void's product by it, so that a product renamed or deleted later the
-- same day still has its voids on the closing slip. The rows already stored take, once, the code
-- of the product that has their name.
ALTER TABLE CORRECCIONES ADD COLUMN CodigoAB {TEXT};
UPDATE CORRECCIONES SET CodigoAB = (SELECT MIN(P.CodigoAB) FROM PRODUCTOS P
                                    WHERE P.NombreProducto = CORRECCIONES.NombreProducto)
WHERE Concepto = 'Comanda Borrada';
