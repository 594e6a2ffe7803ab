/* The invoice operations, cost centres, history texts and currency values:
   the keys of new cost centres and history texts, the key a currency value
   takes when inserted without one, the purposes of an invoice, the ISS
   situations, and the rights rows of their screens. */

create sequence G_CENTROCUSTO;
create sequence G_HISTORICO;
create sequence G_VALORESMOEDA;

set term ^ ;
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) from CENTROCUSTO into :ULTIMO;
  ULTIMO = gen_id(G_CENTROCUSTO, :ULTIMO);
  select coalesce(max(PK), 0) from HISTORICO into :ULTIMO;
  ULTIMO = gen_id(G_HISTORICO, :ULTIMO);
  select coalesce(max(PK), 0) from VALORESMOEDA into :ULTIMO;
  ULTIMO = gen_id(G_VALORESMOEDA, :ULTIMO);
end^

create trigger T_VALORESMOEDA_PK for VALORESMOEDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VALORESMOEDA;
end^
set term ; ^

/* The purpose of an invoice: the key is the NF-e purpose code. */
create table FINALIDADEEMISSAONF (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_FINALIDADEEMISSAONF primary key (PK)
);
insert into FINALIDADEEMISSAONF (PK, DESCRICAO) values (1, 'NF-e Normal');
insert into FINALIDADEEMISSAONF (PK, DESCRICAO) values (2, 'NF-e Complementar');
insert into FINALIDADEEMISSAONF (PK, DESCRICAO) values (3, 'NF-e de Ajuste');
insert into FINALIDADEEMISSAONF (PK, DESCRICAO) values (4, 'Devolução de Mercadoria');

/* The ISS situations of a service operation: code 1 is the taxed one. */
insert into SITUACAOTRIBUTARIAISS (PK, CODIGO, DESCRICAO) values (1, 1, 'Tributada');
insert into SITUACAOTRIBUTARIAISS (PK, CODIGO, DESCRICAO) values (2, 2, 'Isenta');
insert into SITUACAOTRIBUTARIAISS (PK, CODIGO, DESCRICAO) values (3, 3, 'Imune');
insert into SITUACAOTRIBUTARIAISS (PK, CODIGO, DESCRICAO) values (4, 4, 'Não Tributada');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Operação de Entrada e Saida de Notas Fiscais', 'CadOpNotaFiscal' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Centro de Custo', 'CadCentroCusto' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Histórico', 'CadHistorico' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Valores das Moedas', 'CadValoresMoedas' from FORMS;
