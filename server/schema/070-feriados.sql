/* Whether a date is a holiday of a company or where an entity is.

   The date comes as the text "dd/mm/yyyy" (day and month of one or two
   digits, the year of four) and is read here as day, month and year: the
   database itself would read a slashed date month first. A text that is not
   such a date fails with "Data inválida: " and the text.

   A row of FERIADOS counts on its day and month (DIAMES "dd/mm"), every
   year when FERIADOFIXO is "S", otherwise only in its year (ANO). A federal
   holiday (TIPOFERIADO "F") counts everywhere; a state one ("E") in its
   state (FK_ESTADOS); a municipal one ("M") in its municipality, by the IBGE
   code (CODIGOMUNICIPIO) or, where a code is missing, by the name
   (MUNICIPIO, without regard to letter case).

   A company is where its registration says (EMPRESAS). An entity is where
   its commercial address is, or its residential one, or else its first
   address (ENTIDADESENDERECOS); an entity without address is only where
   the federal holidays are. */

set term ^ ;

create function KV_DATADIAMESANO (TEXTO varchar(30))
returns date
as
declare variable DATA varchar(30);
declare variable BARRA1 integer;
declare variable BARRA2 integer;
declare variable DIA varchar(30);
declare variable MES varchar(30);
declare variable ANO varchar(30);
declare variable RESULTADO date;
begin
  DATA = trim(TEXTO);
  BARRA1 = position('/', DATA);
  BARRA2 = position('/', DATA, BARRA1 + 1);
  if (BARRA1 > 0 and BARRA2 > 0) then
  begin
    DIA = substring(DATA from 1 for BARRA1 - 1);
    MES = substring(DATA from BARRA1 + 1 for BARRA2 - BARRA1 - 1);
    ANO = substring(DATA from BARRA2 + 1);
  end
  if (DIA is null or DIA not similar to '[0-9]{1,2}' or MES not similar to '[0-9]{1,2}'
      or ANO not similar to '[0-9]{4}') then
    exception E_VALORINVALIDO 'Data inválida: ' || coalesce(TEXTO, '');
  begin
    RESULTADO = cast(ANO || '-' || lpad(MES, 2, '0') || '-' || lpad(DIA, 2, '0') as date);
    when any do
      exception E_VALORINVALIDO 'Data inválida: ' || TEXTO;
  end
  return RESULTADO;
end^

/* "S" when the date is a holiday in the place given by its state, its
   municipality's IBGE code and its municipality's name (any may be null). */
create function KV_EHFERIADO (DDATA date, IFK_ESTADOS integer, ICODIGOMUNICIPIO integer, SMUNICIPIO varchar(60))
returns varchar(1)
as
declare variable DIAMES varchar(5);
begin
  DIAMES = lpad(cast(extract(day from DDATA) as varchar(2)), 2, '0') || '/'
        || lpad(cast(extract(month from DDATA) as varchar(2)), 2, '0');
  if (exists(select 1 from FERIADOS F
             where trim(F.DIAMES) = :DIAMES
               and (F.FERIADOFIXO = 'S' or F.ANO = extract(year from :DDATA))
               and (F.TIPOFERIADO = 'F'
                    or (F.TIPOFERIADO = 'E' and F.FK_ESTADOS = :IFK_ESTADOS)
                    or (F.TIPOFERIADO = 'M'
                        and (F.CODIGOMUNICIPIO = :ICODIGOMUNICIPIO
                             or ((F.CODIGOMUNICIPIO is null or :ICODIGOMUNICIPIO is null)
                                 and upper(trim(F.MUNICIPIO)) = upper(trim(:SMUNICIPIO))))))))
  then
    return 'S';
  return 'N';
end^

create or alter procedure P_EHFERIADOEMPRESA (SDATA varchar(30), IPKEMPRESA integer)
returns (CRESULT varchar(1))
as
declare variable DATA date;
declare variable ESTADO integer;
declare variable CODIGOMUNICIPIO integer;
declare variable MUNICIPIO varchar(60);
begin
  DATA = KV_DATADIAMESANO(SDATA);
  select FK_ESTADOS, CODIGOMUNICIPIO, MUNICIPIO from EMPRESAS where PK = :IPKEMPRESA
  into ESTADO, CODIGOMUNICIPIO, MUNICIPIO;
  CRESULT = KV_EHFERIADO(DATA, ESTADO, CODIGOMUNICIPIO, MUNICIPIO);
  suspend;
end^

create or alter procedure P_EHFERIADOENTIDADE (SDATA varchar(30), IPKENTIDADE integer)
returns (CRESULT varchar(1))
as
declare variable DATA date;
declare variable ESTADO integer;
declare variable CODIGOMUNICIPIO integer;
declare variable MUNICIPIO varchar(60);
begin
  DATA = KV_DATADIAMESANO(SDATA);
  select first 1 FK_ESTADOS, CODIGOMUNICIPIO, CIDADE from ENTIDADESENDERECOS
  where FK_ENTIDADES = :IPKENTIDADE
  order by iif(FK_TIPOENDERECOS = 2, 0, iif(FK_TIPOENDERECOS = 1, 1, 2)), PK
  into ESTADO, CODIGOMUNICIPIO, MUNICIPIO;
  CRESULT = KV_EHFERIADO(DATA, ESTADO, CODIGOMUNICIPIO, MUNICIPIO);
  suspend;
end^

set term ; ^
