/* Quotation types, the cancellation reasons of sales and the phases of a
   price formation: keys given by the database to the rows that reach it
   without one; the rights of the type and reason registrations and of the
   two dialogs that change the situation of an order or a quotation. */

create sequence G_TIPOORCAMENTO;
create sequence G_MOTIVOCANCELAMENTOVENDA;

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_TIPOORCAMENTO', 'G_MOTIVOCANCELAMENTOVENDA', 'G_FASESFORMACAOPRECO')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_TIPOORCAMENTO for TIPOORCAMENTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_TIPOORCAMENTO;
end^

create trigger T_MOTIVOCANCELAMENTOVENDA for MOTIVOCANCELAMENTOVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MOTIVOCANCELAMENTOVENDA;
end^

create trigger T_FASESFORMACAOPRECO for FASESFORMACAOPRECO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_FASESFORMACAOPRECO;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tipo Orçamento', 'CadTipoOrcamento' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Motivo de Cancelamento de Venda', 'CadMotivoCancelamentoVenda'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Muda SituaçãoPedido Venda', 'MudaStatusPedidoVenda' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Muda Situação Orçamento', 'MudaStatusOrcamento' from FORMS;
