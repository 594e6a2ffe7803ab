/* The tax tables' starting rows and the numbering of fiscal natures: the
   ICMS rates of every pair of states, the kinds of standard message, and
   the next sub-code of a CFOP. */

/* Rates between states: 7 from the South and Southeast (but Espírito
   Santo) to the North, Northeast, Centre-West and Espírito Santo, 12 for
   every other pair; the internal rates start at 0 for the installation to
   type. The key is the origin's IBGE code times 100 plus the destination's. */
insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA)
select O.PK * 100 + D.PK, O.PK, D.PK,
       case
         when O.PK = D.PK then 0
         when O.PK in (31, 33, 35, 41, 42, 43) and D.PK not in (31, 33, 35, 41, 42, 43) then 7
         else 12
       end
from ESTADOS O cross join ESTADOS D;

/* Kinds of standard message: the product's message, the invoice's remarks
   (the kind the templates set) and the fiscal remarks of an NCM. */
create table TIPOMENSAGEM (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(40),
  constraint PK_TIPOMENSAGEM primary key (PK)
);
insert into TIPOMENSAGEM (PK, CODIGO, DESCRICAO) values (1, 1, 'Mensagem do Produto');
insert into TIPOMENSAGEM (PK, CODIGO, DESCRICAO) values (2, 2, 'Mensagem da Nota Fiscal');
insert into TIPOMENSAGEM (PK, CODIGO, DESCRICAO) values (3, 3, 'Mensagem Fiscal da Classificação');

alter table MENSAGEMPADRAO add constraint FK_MENSAGEMPADRAO_TIPOMENSAGEM foreign key (FK_TIPOMENSAGEM) references TIPOMENSAGEM (PK);

set term ^ ;

/* PROC_PROXCODIGONATUREZAFISCAL: the next code of the CFOP typed in
   CCODNATUREZA ("9.999.99" with the sub-code blank): its first six
   characters followed by the highest two-digit sub-code of that CFOP in
   the company or group plus one, "01" when none; empty when "99" is used. */
create or alter procedure PROC_PROXCODIGONATUREZAFISCAL (
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CCODNATUREZA varchar(10))
returns (
  CRESULT varchar(10))
as
declare variable CFOP varchar(6);
declare variable ULTIMO integer;
begin
  CFOP = substring(CCODNATUREZA from 1 for 6);
  select max(cast(substring(CODIGONATUREZA from 7 for 2) as integer))
  from NATUREZAFISCAL
  where (FK_EMPRESAS = :FK_EMPRESAS or FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)
    and CODIGONATUREZA starting with :CFOP
    and char_length(CODIGONATUREZA) = 8
    and substring(CODIGONATUREZA from 7 for 2) similar to '[0-9][0-9]'
  into :ULTIMO;
  ULTIMO = coalesce(ULTIMO, 0);
  if (ULTIMO >= 99) then
    CRESULT = '';
  else
    CRESULT = CFOP || lpad(cast(ULTIMO + 1 as varchar(2)), 2, '0');
  suspend;
end^

set term ; ^
