/* The customer's data as printed on an outgoing invoice (name, documents,
   phone, fax and e-mail) come from the customer's registration: on a new
   invoice, for each of them the insert leaves empty; when the invoice's
   customer changes, for each of them the update leaves as it was. A
   company gives its CNPJ, a person its CPF and RG; both their state
   registration. The phone is the first one that is no fax, a commercial one
   first; the e-mail the first that fits the invoice's column, one for the
   NF-e first. */

set term ^ ;

create trigger T_NOTAFISCALSAIDA_CLIENTE for NOTAFISCALSAIDA
active before insert or update position 2
as
declare variable NOME varchar(60);
declare variable CNPJ varchar(18);
declare variable CPF varchar(14);
declare variable IE varchar(20);
declare variable RG varchar(15);
declare variable CCM varchar(15);
declare variable ESTRANGEIRO varchar(20);
declare variable TELEFONE varchar(15);
declare variable FAX varchar(15);
declare variable EMAIL varchar(75);
declare variable JURIDICA varchar(1);
begin
  if (new.FK_ENTIDADES is null) then
    exit;
  if (updating) then
    if (new.FK_ENTIDADES is not distinct from old.FK_ENTIDADES) then
      exit;
  select E.NOME, E.CNPJ, E.CPF, E.INSCRICAOESTADUAL, E.RG, E.INSCRICAOCCM, E.DOCUMENTOESTRANGEIRO,
         coalesce(E.PESSOAJURIDICA, iif(coalesce(trim(E.CNPJ), '') = '', 'N', 'S'))
    from ENTIDADES E
    where E.PK = new.FK_ENTIDADES
    into :NOME, :CNPJ, :CPF, :IE, :RG, :CCM, :ESTRANGEIRO, :JURIDICA;
  if (row_count = 0) then
    exit;
  if (JURIDICA = 'N') then
    CNPJ = null;
  else
  begin
    CPF = null;
    RG = null;
  end
  select first 1 T.TELEFONE from ENTIDADESTELEFONE T
    where T.FK_ENTIDADES = new.FK_ENTIDADES and T.FK_TIPOTELEFONE is distinct from 3
      and coalesce(trim(T.TELEFONE), '') <> ''
    order by iif(T.FK_TIPOTELEFONE = 2, 0, 1), T.PK
    into :TELEFONE;
  select first 1 T.TELEFONE from ENTIDADESTELEFONE T
    where T.FK_ENTIDADES = new.FK_ENTIDADES and T.FK_TIPOTELEFONE = 3 and coalesce(trim(T.TELEFONE), '') <> ''
    order by T.PK
    into :FAX;
  select first 1 trim(I.ENDERECOINTERNET) from ENTIDADESINTERNET I
    where I.FK_ENTIDADES = new.FK_ENTIDADES and I.FK_TIPOENDERECOINTERNET = 1
      and char_length(trim(I.ENDERECOINTERNET)) between 1 and 75
    order by iif(I.EMISSAONFE = 'S', 0, 1), I.PK
    into :EMAIL;
  if (inserting) then
  begin
    new.NOMECLIENTE = coalesce(nullif(trim(new.NOMECLIENTE), ''), NOME);
    new.CNPJ = coalesce(nullif(trim(new.CNPJ), ''), CNPJ);
    new.CPF = coalesce(nullif(trim(new.CPF), ''), CPF);
    new.INSCESTADUAL = coalesce(nullif(trim(new.INSCESTADUAL), ''), IE);
    new.RG = coalesce(nullif(trim(new.RG), ''), RG);
    new.INSCRICAOCCM = coalesce(nullif(trim(new.INSCRICAOCCM), ''), CCM);
    new.DOCUMENTOESTRANGEIRO = coalesce(nullif(trim(new.DOCUMENTOESTRANGEIRO), ''), ESTRANGEIRO);
    new.TELEFONE = coalesce(nullif(trim(new.TELEFONE), ''), TELEFONE);
    new.FAX = coalesce(nullif(trim(new.FAX), ''), FAX);
    new.EMAIL = coalesce(nullif(trim(new.EMAIL), ''), EMAIL);
    exit;
  end
  if (new.NOMECLIENTE is not distinct from old.NOMECLIENTE) then new.NOMECLIENTE = NOME;
  if (new.CNPJ is not distinct from old.CNPJ) then new.CNPJ = CNPJ;
  if (new.CPF is not distinct from old.CPF) then new.CPF = CPF;
  if (new.INSCESTADUAL is not distinct from old.INSCESTADUAL) then new.INSCESTADUAL = IE;
  if (new.RG is not distinct from old.RG) then new.RG = RG;
  if (new.INSCRICAOCCM is not distinct from old.INSCRICAOCCM) then new.INSCRICAOCCM = CCM;
  if (new.DOCUMENTOESTRANGEIRO is not distinct from old.DOCUMENTOESTRANGEIRO) then new.DOCUMENTOESTRANGEIRO = ESTRANGEIRO;
  if (new.TELEFONE is not distinct from old.TELEFONE) then new.TELEFONE = TELEFONE;
  if (new.FAX is not distinct from old.FAX) then new.FAX = FAX;
  if (new.EMAIL is not distinct from old.EMAIL) then new.EMAIL = EMAIL;
end^

set term ; ^

grant select on ENTIDADES to trigger T_NOTAFISCALSAIDA_CLIENTE;
grant select on ENTIDADESTELEFONE to trigger T_NOTAFISCALSAIDA_CLIENTE;
grant select on ENTIDADESINTERNET to trigger T_NOTAFISCALSAIDA_CLIENTE;
