/* The IBPT tables' import: the keys of new NCM rows and of new totals per
   state, started above the rows already stored, and the screen's rights
   row. */

create sequence G_NCM;
create sequence G_TOTALTRIBUTOSPORESTADO;

set term ^ ;

execute block as
declare variable ULTIMA integer;
begin
  select coalesce(max(PK), 0) from NCM into :ULTIMA;
  execute statement 'alter sequence G_NCM restart with ' || ULTIMA;
  select coalesce(max(PK), 0) from TOTALTRIBUTOSPORESTADO into :ULTIMA;
  execute statement 'alter sequence G_TOTALTRIBUTOSPORESTADO restart with ' || ULTIMA;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Importação da Tabela de Total Impostos por NCM / Estado - IBPT',
    'ImportaTabelaIBPT' from FORMS;
