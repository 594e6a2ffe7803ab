/* The purchase requisition: keys for the rows inserted without one and the
   form whose right opens its module. */

create sequence G_REQUISICAOCOMPRA;

set term ^ ;

/* The generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from REQUISICAOCOMPRA into :MAIOR;
  execute statement 'alter sequence G_REQUISICAOCOMPRA restart with ' || MAIOR;
end^

create trigger T_REQUISICAOCOMPRA for REQUISICAOCOMPRA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_REQUISICAOCOMPRA;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Requisição de Compra', 'CadRequisicaoCompra' from FORMS;
