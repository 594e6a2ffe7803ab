/* The 12-digit barcode of the goods an NF-e names; its check digit follows
   the same rule as the other GS1 kinds. */

insert into TIPOCODIGOBARRAS (PK, CODIGO, DESCRICAO) values (5, 5, 'GTIN-12');
