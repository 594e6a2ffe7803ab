/* The sales orders of a company by issue date, as the order queries read them. */

create index IX_PEDIDOVENDA_EMPRESADATA on PEDIDOVENDA (FK_EMPRESAS, DATAEMISSAO);
