/* The operations a product may be used in are the rows of OPNOTAPRODUTO,
   which the product registration writes. PRODUTOSPOROPNOTA, a table no
   screen writes, becomes a view over them with the product's company and
   group, so that the lookups that name it read the registration's rows;
   rows it held are carried over first. */

insert into OPNOTAPRODUTO (FK_OPNOTAFISCAL, FK_PRODUTOS)
  select distinct T.FK_OPNOTAFISCAL, T.FK_PRODUTOS from PRODUTOSPOROPNOTA T
  where not exists(select 1 from OPNOTAPRODUTO O
                   where O.FK_PRODUTOS = T.FK_PRODUTOS and O.FK_OPNOTAFISCAL = T.FK_OPNOTAFISCAL);

drop table PRODUTOSPOROPNOTA;

create view PRODUTOSPOROPNOTA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_OPNOTAFISCAL, FK_PRODUTOS) as
  select O.PK, P.FK_EMPRESAS, P.FK_GRUPOEMPRESAS, O.FK_OPNOTAFISCAL, O.FK_PRODUTOS
  from OPNOTAPRODUTO O
    join PRODUTOS P on P.PK = O.FK_PRODUTOS;
