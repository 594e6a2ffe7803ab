/* The bank's fee of a boleto a return pays, booked as an expense of the
   portfolio's history (FK_HISTORICOTARIFA, whose financial class names the
   expense; none: the fee stays on the boleto only): a settlement "P" of the
   fee on the account on the credit date, named by the return's record. */

alter table CARTEIRASCONTACORRENTE add FK_HISTORICOTARIFA integer;
alter table CARTEIRASCONTACORRENTE add constraint FK_CARTEIRASCC_HISTORICOTARIFA
  foreign key (FK_HISTORICOTARIFA) references HISTORICO (PK);

alter table RETORNOBOLETOSTITULOS add FK_BAIXATARIFA integer;
alter table RETORNOBOLETOSTITULOS add constraint FK_RETORNOBOLETOSTIT_TARIFA
  foreign key (FK_BAIXATARIFA) references BAIXAPAGARRECEBER (PK);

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

set term ; ^
