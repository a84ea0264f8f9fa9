-- A supplier invoice's withholding of ICA is owed as ICA withheld (2368), not as a withholding at
-- source (2365): the purchases used to store both withholdings on 236540003, told apart only by
-- the name the invoice dialog gave them. The rows so stored, of the open period and of the
-- history, are moved once to the ICA account by that name; from then on the invoice stores each
-- on the account of its kind and every reader tells them apart by it. The day's postings already
-- in the books keep what they posted.
UPDATE COMANCYG SET CodigoC = '236801001'
  WHERE Concepto = 'Compras y Gastos' AND NombreProducto = 'RETENCION ICA'
    AND CodigoC = '236540003';
UPDATE CONGEN SET CodigoC = '236801001'
  WHERE concepto = 'Compras y Gastos' AND NombreProducto = 'RETENCION ICA'
    AND CODIGOC = '236540003';
