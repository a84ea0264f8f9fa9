-- Book balance of each supply at the last close, read by code for every count of a list: the
-- movements after the count are summed per supply through the (Codigo, Fecha) index instead of
-- grouping the whole history on every read. Same columns, same meaning.
DROP VIEW SaldoInsumosUltimoCierre;
CREATE VIEW SaldoInsumosUltimoCierre AS
  SELECT C.Codigo, C.Nombre, C.Medida,
         C.Cant AS Cantidad_Movimientos,
         C.Ini AS Cantidad_Inicial,
         C.Ini + C.Cant AS Saldo,
         C.UInvF
  FROM (SELECT I.Codigo, I.Nombre, I.Medida, I.UInvF, COALESCE(I.UInvC, 0) AS Ini,
               COALESCE((SELECT SUM(mv.Cantidad) FROM movinv mv
                         WHERE mv.Codigo = I.Codigo
                           AND mv.Fecha > COALESCE(I.UInvF, '0000-00-00')
                           AND mv.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')),
                        0) AS Cant
        FROM INSUMOS I
        WHERE LENGTH(I.Codigo) > 4) C;
