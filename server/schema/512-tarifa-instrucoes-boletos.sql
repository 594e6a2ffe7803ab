/* The bank's fee of a boleto a return pays, booked as an expense of the
   portfolio's history (FK_HISTORICOTARIFA, whose financial class names the
   expense; none: the fee stays on the boleto only): a settlement "P" of the
   fee on the account on the credit date, named by the return's record.
   An instruction on a sent boleto is of the boleto's company and kept only
   whole: a known kind, with its new due date or rebate, one of each kind
   pending on a boleto. */

alter table CARTEIRASCONTACORRENTE add FK_HISTORICOTARIFA integer;
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCC_HISTORICOTARIFA
  foreign key (FK_HISTORICOTARIFA) references HISTORICO (PK);

alter table RETORNOBOLETOSTITULOS add FK_BAIXATARIFA integer;
alter table RETORNOBOLETOSTITULOS add constraint FK_RETORNOBOLETOSTIT_TARIFA
  foreign key (FK_BAIXATARIFA) references BAIXAPAGARRECEBER (PK);

alter table INSTRUCOESBOLETOS add FK_EMPRESAS integer;
alter table INSTRUCOESBOLETOS add constraint FK_INSTRUCOESBOLETOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);

create exception E_INSTRUCAOOUTRAEMPRESA 'O boleto não é da empresa da instrução.';
create exception E_INSTRUCAONAOENVIADO 'Só um boleto enviado ao banco recebe instruções.';
create exception E_INSTRUCAOINCOMPLETA 'Instrução sem o tipo, o novo vencimento ou o valor do abatimento.';
create exception E_INSTRUCAOPENDENTE 'O boleto já tem esta instrução à espera da remessa.';
create exception E_TARIFAOUTRACONTA 'A tarifa não é uma despesa da conta do retorno.';

set term ^ ;

/* A record's fee is an expense of the return's company and account, under
   the history a portfolio of that account names for its fees. */
create trigger TBI_RETORNOBOLETOSTIT_TARIFA for RETORNOBOLETOSTITULOS
active before insert position 1
as
begin
  if (new.FK_BAIXATARIFA is not null and not exists (
        select 1 from BAIXAPAGARRECEBER B join RETORNOBOLETOS R on R.PK = new.FK_RETORNOBOLETOS
        where B.PK = new.FK_BAIXATARIFA and B.FK_EMPRESAS = R.FK_EMPRESAS
          and B.FK_CONTACORRENTE = R.FK_CONTACORRENTE and B.PAGARRECEBER = 'P'
          and B.FK_HISTORICOS in (select C.FK_HISTORICOTARIFA from CARTEIRASCONTACORRENTE C
                                  where C.FK_CONTACORRENTE = R.FK_CONTACORRENTE))) then
    exception E_TARIFAOUTRACONTA;
end^

create trigger TBI_INSTRUCOESBOLETOS_CONFERE for INSTRUCOESBOLETOS
active before insert position 1
as
begin
  if (not exists (select 1 from BOLETOS B where B.PK = new.FK_BOLETOS and B.FK_EMPRESAS = new.FK_EMPRESAS)) then
    exception E_INSTRUCAOOUTRAEMPRESA;
  if (not exists (select 1 from P_STATUSBOLETO(new.FK_BOLETOS) S where S.FK_STATUS in (2, 3))) then
    exception E_INSTRUCAONAOENVIADO;
  if (new.TIPO is null or new.TIPO not between 1 and 4 or (new.TIPO = 2 and new.NOVOVENCIMENTO is null)
      or (new.TIPO = 3 and coalesce(new.VALORABATIMENTO, 0) <= 0)) then
    exception E_INSTRUCAOINCOMPLETA;
  if (exists (select 1 from INSTRUCOESBOLETOS I where I.FK_BOLETOS = new.FK_BOLETOS and I.TIPO = new.TIPO
              and I.FK_REMESSABOLETOS is null)) then
    exception E_INSTRUCAOPENDENTE;
end^

set term ; ^
