/* The forms of the suppliers, carriers and sellers and the transfer of an entity's
   movements, whose access the user's profile holds; keys for the seller's detail rows that the seller registration
   sends without one. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Fornecedores', 'CadFornecedores' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Transportadoras', 'CadTransportadoras' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Vendedores', 'CadVendedores' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Transferencia de Movimento de Entidades', 'TransferenciaMovimentoEntidades'
  from FORMS;

create sequence G_VENDEDORINTERNET;
create sequence G_COTAVENDA;

set term ^ ;

create trigger T_VENDEDORINTERNET_PK for VENDEDORINTERNET active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VENDEDORINTERNET;
end^

create trigger T_COTAVENDA_PK for COTAVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_COTAVENDA;
end^

set term ; ^
