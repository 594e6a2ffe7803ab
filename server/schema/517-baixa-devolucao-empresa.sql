/* A sales return's credit is spent only by a settlement of the return's
   company. A settled row naming another company's return is refused, and
   so are a change of the settlement's company or of the return's company
   that would leave a settled row across two companies. */

create exception E_DEVOLUCAOOUTRAEMPRESA 'A devolução não é da empresa da baixa.';

set term ^ ;

create trigger TBIU_PARCPAGASBAIXA_DEVOLUCAO for PARCELASPAGASBAIXA
active before insert or update position 2
as
begin
  if (new.FK_DEVOLUCAOVENDA is not null and not exists (
        select 1 from DEVOLUCAOVENDA D
          join BAIXAPAGARRECEBER B on B.FK_EMPRESAS = D.FK_EMPRESAS
        where D.PK = new.FK_DEVOLUCAOVENDA and B.PK = new.FK_BAIXAPAGARRECEBER)) then
    exception E_DEVOLUCAOOUTRAEMPRESA;
end^

create trigger TBU_BAIXAPAGREC_DEVOLUCAO for BAIXAPAGARRECEBER
active before update position 2
as
begin
  if (new.FK_EMPRESAS is distinct from old.FK_EMPRESAS and exists (
        select 1 from PARCELASPAGASBAIXA PB
          join DEVOLUCAOVENDA D on D.PK = PB.FK_DEVOLUCAOVENDA
        where PB.FK_BAIXAPAGARRECEBER = new.PK and D.FK_EMPRESAS is distinct from new.FK_EMPRESAS)) then
    exception E_DEVOLUCAOOUTRAEMPRESA;
end^

create trigger TBU_DEVOLUCAOVENDA_EMPRESA for DEVOLUCAOVENDA
active before update position 2
as
begin
  if (new.FK_EMPRESAS is distinct from old.FK_EMPRESAS and exists (
        select 1 from PARCELASPAGASBAIXA PB
          join BAIXAPAGARRECEBER B on B.PK = PB.FK_BAIXAPAGARRECEBER
        where PB.FK_DEVOLUCAOVENDA = new.PK and B.FK_EMPRESAS is distinct from new.FK_EMPRESAS)) then
    exception E_DEVOLUCAOOUTRAEMPRESA;
end^

set term ; ^
