-- The invoice that used a reservation's deposit, 0 while none has. Voiding that invoice finds
-- the reservation by it, so a customer number equal to an invoice number never reopens another
-- reservation; IdTercero keeps the customer.
ALTER TABLE RESERVAS ADD COLUMN IdFactura {INTEGER} DEFAULT 0;
CREATE INDEX ix_reservas_idfactura ON RESERVAS (IdFactura);
