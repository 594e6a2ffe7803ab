/* The floors and dates of the retentions on a company's services, read by
   every invoice that retains (values in R$; comparison 'A': dropped below
   the value, 'N': dropped when not above it). The defaults are current law:
   - INSS dropped below 10,00, the minimum of a collection document; the
     other value in use is 29,00 'N'.
   - IR dropped when 10,00 or less.
   - PIS + COFINS + CSLL dropped when the three sum to 10,00 or less; from
     INICIORETENCAOPORNOTA (22/06/2015, when Law 13.137/2015 took effect;
     the other value in use is 23/06/2015) each invoice on its own value,
     or with ACUMULARETENCOESMES 'S' over the client's earlier invoices of
     the month less what they retained; before it only above the monthly
     PISOMENSALPISCOFINSCSLL (5.000,00). */

alter table CONFIGURACAOFATURAMENTO add LIMITERETENCAOINSS numeric(18,2) default 10.00;
alter table CONFIGURACAOFATURAMENTO add COMPARACAOLIMITEINSS varchar(1) default 'A';
alter table CONFIGURACAOFATURAMENTO add LIMITERETENCAOIR numeric(18,2) default 10.00;
alter table CONFIGURACAOFATURAMENTO add COMPARACAOLIMITEIR varchar(1) default 'N';
alter table CONFIGURACAOFATURAMENTO add LIMITERETENCAOPISCOFINSCSLL numeric(18,2) default 10.00;
alter table CONFIGURACAOFATURAMENTO add COMPARACAOLIMITEPISCOFINSCSLL varchar(1) default 'N';
alter table CONFIGURACAOFATURAMENTO add PISOMENSALPISCOFINSCSLL numeric(18,2) default 5000.00;
alter table CONFIGURACAOFATURAMENTO add INICIORETENCAOPORNOTA date default '2015-06-22';
alter table CONFIGURACAOFATURAMENTO add ACUMULARETENCOESMES varchar(1) default 'N';

update CONFIGURACAOFATURAMENTO set LIMITERETENCAOINSS = 10.00, COMPARACAOLIMITEINSS = 'A', LIMITERETENCAOIR = 10.00,
  COMPARACAOLIMITEIR = 'N', LIMITERETENCAOPISCOFINSCSLL = 10.00, COMPARACAOLIMITEPISCOFINSCSLL = 'N',
  PISOMENSALPISCOFINSCSLL = 5000.00, INICIORETENCAOPORNOTA = '2015-06-22', ACUMULARETENCOESMES = 'N';
