/* The rights of a user in a system. Each answer is "S" (granted) or "N".

   - A supervisor has every right: a user whose SUPERVISORGERAL is "S" in
     every system, a user whose row of USUARIOSPORSISTEMA has
     SUPERVISORSISTEMA "S" in that system.
   - Otherwise the user's own rows decide, when there are any: a user's row
     overrides the rows of the user's groups. Should a user have two rows for
     one thing, a right is granted only when both grant it.
   - Without rows of the user's own, the rows of the user's groups decide: a
     right is granted when a group grants it.
   - Without any row, a right is refused; a component (enabled, visible) is
     left as its form makes it, so it answers "S".
   - Component rows only restrict: a group row that disables or hides a
     component does so whatever the other groups say, as the client applies
     them, and a user's row still overrides them all.
   - The system right: a user row of USUARIOSPORSISTEMA grants it with
     ACESSO or SUPERVISORSISTEMA "S"; otherwise a group's row of
     GRUPOSSISTEMA with ACESSO "S". A system not in SISTEMAS is refused.
   - The company right comes from USUARIOSPOREMPRESA (a company not
     registered is refused); layouts from LAYOUTSUSUARIO and LAYOUTSGRUPO,
     routines and forms from their rows under the user's system row and the
     groups' system rows.
   - Forms and routines are found by their internal name, components too,
     without regard to letter case. A form that FORMS does not hold for the
     system raises "Tela/Form não cadastrado", which the client explains. */

create exception E_TELANAOCADASTRADA 'Tela/Form não cadastrado';
create exception E_USUARIONAOCADASTRADO 'Usuário/Senha não cadastrado';

set term ^ ;

/* Whether the user is a supervisor of every system or of this one. */
create function KV_EHSUPERVISOR (IPKSISTEMA integer, IPKUSUARIO integer)
returns boolean
as
begin
  return exists(select 1 from USUARIOS where PK = :IPKUSUARIO and SUPERVISORGERAL = 'S')
      or exists(select 1 from USUARIOSPORSISTEMA
                where FK_USUARIOS = :IPKUSUARIO and FK_SISTEMA = :IPKSISTEMA and SUPERVISORSISTEMA = 'S');
end^

/* The password is checked by the server before it asks for this: the
   database keeps only its salted hash, which a procedure cannot verify.
   CSENHA is therefore not read. */
create or alter procedure PROC_DIREITOSISTEMA (IPKSISTEMA integer, CNOMEUSUARIO varchar(100), CSENHA varchar(100))
returns (CDIREITOSISTEMA varchar(1), IPKUSUARIO integer, ICODIGOUSUARIO integer, CSUPERVISORGERAL varchar(1))
as
declare variable LINHAS integer;
declare variable TODAS smallint;
declare variable ALGUMA smallint;
begin
  select first 1 PK, CODIGOUSUARIO, iif(SUPERVISORGERAL = 'S', 'S', 'N')
  from USUARIOS
  where upper(trim(NOME)) = upper(trim(:CNOMEUSUARIO))
  into IPKUSUARIO, ICODIGOUSUARIO, CSUPERVISORGERAL;
  if (IPKUSUARIO is null) then
    exception E_USUARIONAOCADASTRADO;

  CDIREITOSISTEMA = 'N';
  if (not exists(select 1 from SISTEMAS where PK = :IPKSISTEMA)) then
  begin
    suspend;
    exit;
  end
  if (CSUPERVISORGERAL = 'S') then
    CDIREITOSISTEMA = 'S';
  else
  begin
    select count(*), min(iif(ACESSO = 'S' or SUPERVISORSISTEMA = 'S', 1, 0))
    from USUARIOSPORSISTEMA
    where FK_USUARIOS = :IPKUSUARIO and FK_SISTEMA = :IPKSISTEMA
    into LINHAS, TODAS;
    if (LINHAS > 0) then
      CDIREITOSISTEMA = iif(TODAS = 1, 'S', 'N');
    else
    begin
      select max(iif(G.ACESSO = 'S', 1, 0))
      from USUARIOSPORGRUPO UG
      join GRUPOSSISTEMA G on G.FK_GRUPOS = UG.FK_GRUPO
      where UG.FK_USUARIOS = :IPKUSUARIO and G.FK_SISTEMAS = :IPKSISTEMA
      into ALGUMA;
      CDIREITOSISTEMA = iif(ALGUMA = 1, 'S', 'N');
    end
  end
  suspend;
end^

create or alter procedure PROC_DIREITOEMPRESA (IPKSISTEMA integer, IPKUSUARIO integer, IPKEMPRESA integer)
returns (CRESULT varchar(1))
as
begin
  CRESULT = 'N';
  if (exists(select 1 from EMPRESAS where PK = :IPKEMPRESA)
      and (KV_EHSUPERVISOR(:IPKSISTEMA, :IPKUSUARIO)
           or exists(select 1 from USUARIOSPOREMPRESA
                     where FK_USUARIOS = :IPKUSUARIO and FK_EMPRESAS = :IPKEMPRESA))) then
    CRESULT = 'S';
  suspend;
end^

create or alter procedure PROC_DIREITOFORM (IPKSISTEMA integer, IPKUSUARIO integer, SNOMEINTERNOFORM varchar(100))
returns (SACESSO varchar(1), SINCLUE varchar(1), SALTERA varchar(1), SEXCLUE varchar(1), SIMPRIME varchar(1))
as
declare variable PKFORM integer;
declare variable LINHAS integer;
declare variable ACESSO smallint;
declare variable INCLUE smallint;
declare variable ALTERA smallint;
declare variable EXCLUE smallint;
declare variable IMPRIME smallint;
begin
  select first 1 PK from FORMS
  where FK_SISTEMAS = :IPKSISTEMA and upper(NOMEINTERNO) = upper(trim(:SNOMEINTERNOFORM))
  order by PK
  into PKFORM;
  if (PKFORM is null) then
    exception E_TELANAOCADASTRADA;

  if (KV_EHSUPERVISOR(:IPKSISTEMA, :IPKUSUARIO)) then
  begin
    ACESSO = 1; INCLUE = 1; ALTERA = 1; EXCLUE = 1; IMPRIME = 1;
  end
  else
  begin
    select count(*), min(iif(F.ACESSO = 'S', 1, 0)), min(iif(F.INCLUE = 'S', 1, 0)),
           min(iif(F.ALTERA = 'S', 1, 0)), min(iif(F.EXCLUE = 'S', 1, 0)), min(iif(F.IMPRIME = 'S', 1, 0))
    from FORMSUSUARIO F
    join USUARIOSPORSISTEMA U on U.PK = F.FK_USUARIOSPORSISTEMA
    where U.FK_USUARIOS = :IPKUSUARIO and U.FK_SISTEMA = :IPKSISTEMA and F.FK_FORMS = :PKFORM
    into LINHAS, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME;
    if (LINHAS = 0) then
      select max(iif(F.ACESSO = 'S', 1, 0)), max(iif(F.INCLUE = 'S', 1, 0)), max(iif(F.ALTERA = 'S', 1, 0)),
             max(iif(F.EXCLUE = 'S', 1, 0)), max(iif(F.IMPRIME = 'S', 1, 0))
      from FORMSGRUPO F
      join GRUPOSSISTEMA G on G.PK = F.FK_GRUPOSSISTEMA
      join USUARIOSPORGRUPO UG on UG.FK_GRUPO = G.FK_GRUPOS
      where UG.FK_USUARIOS = :IPKUSUARIO and G.FK_SISTEMAS = :IPKSISTEMA and F.FK_FORMS = :PKFORM
      into ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME;
  end
  SACESSO = iif(ACESSO = 1, 'S', 'N');
  SINCLUE = iif(INCLUE = 1, 'S', 'N');
  SALTERA = iif(ALTERA = 1, 'S', 'N');
  SEXCLUE = iif(EXCLUE = 1, 'S', 'N');
  SIMPRIME = iif(IMPRIME = 1, 'S', 'N');
  suspend;
end^

create or alter procedure PROC_DIREITOROTINA (IPKSISTEMA integer, IPKUSUARIO integer, CNOMEINTERNOROTINA varchar(100))
returns (CRESULT varchar(1))
as
declare variable LINHAS integer;
declare variable PERMITE smallint;
begin
  if (KV_EHSUPERVISOR(:IPKSISTEMA, :IPKUSUARIO)) then
    PERMITE = 1;
  else
  begin
    select count(*), min(iif(RU.ACESSO = 'S', 1, 0))
    from ROTINASUSUARIO RU
    join ROTINAS R on R.PK = RU.FK_ROTINAS
    join USUARIOSPORSISTEMA U on U.PK = RU.FK_USUARIOSPORSISTEMA
    where U.FK_USUARIOS = :IPKUSUARIO and U.FK_SISTEMA = :IPKSISTEMA
      and upper(R.NOMEINTERNO) = upper(trim(:CNOMEINTERNOROTINA))
    into LINHAS, PERMITE;
    if (LINHAS = 0) then
      select max(iif(RG.ACESSO = 'S', 1, 0))
      from ROTINASGRUPO RG
      join ROTINAS R on R.PK = RG.FK_ROTINAS
      join GRUPOSSISTEMA G on G.PK = RG.FK_GRUPOSSISTEMA
      join USUARIOSPORGRUPO UG on UG.FK_GRUPO = G.FK_GRUPOS
      where UG.FK_USUARIOS = :IPKUSUARIO and G.FK_SISTEMAS = :IPKSISTEMA
        and upper(R.NOMEINTERNO) = upper(trim(:CNOMEINTERNOROTINA))
      into PERMITE;
  end
  CRESULT = iif(PERMITE = 1, 'S', 'N');
  suspend;
end^

create or alter procedure PROC_DIREITOCOMPONENTE (IPKSISTEMA integer, IPKUSUARIO integer, CNOMEINTERNOCOMPONENTE varchar(100))
returns (CHABILITA varchar(1), CVISIVEL varchar(1))
as
declare variable LINHAS integer;
declare variable HABILITA smallint;
declare variable VISIVEL smallint;
begin
  HABILITA = 1;
  VISIVEL = 1;
  if (not KV_EHSUPERVISOR(:IPKSISTEMA, :IPKUSUARIO)) then
  begin
    select count(*), min(iif(CU.HABILITADO = 'S', 1, 0)), min(iif(CU.VISIVEL = 'S', 1, 0))
    from COMPONENTESUSUARIOS CU
    join COMPONENTES C on C.PK = CU.FK_COMPONENTES
    join FORMSUSUARIO F on F.PK = CU.FK_FORMSUSUARIO
    join USUARIOSPORSISTEMA U on U.PK = F.FK_USUARIOSPORSISTEMA
    where U.FK_USUARIOS = :IPKUSUARIO and U.FK_SISTEMA = :IPKSISTEMA
      and upper(C.NOMEINTERNO) = upper(trim(:CNOMEINTERNOCOMPONENTE))
    into LINHAS, HABILITA, VISIVEL;
    if (LINHAS = 0) then
      select count(*), min(iif(CG.HABILITADO = 'S', 1, 0)), min(iif(CG.VISIVEL = 'S', 1, 0))
      from COMPONENTESGRUPO CG
      join COMPONENTES C on C.PK = CG.FK_COMPONENTES
      join FORMSGRUPO F on F.PK = CG.FK_FORMSGRUPO
      join GRUPOSSISTEMA G on G.PK = F.FK_GRUPOSSISTEMA
      join USUARIOSPORGRUPO UG on UG.FK_GRUPO = G.FK_GRUPOS
      where UG.FK_USUARIOS = :IPKUSUARIO and G.FK_SISTEMAS = :IPKSISTEMA
        and upper(C.NOMEINTERNO) = upper(trim(:CNOMEINTERNOCOMPONENTE))
      into LINHAS, HABILITA, VISIVEL;
    if (LINHAS = 0) then
    begin
      HABILITA = 1;
      VISIVEL = 1;
    end
  end
  CHABILITA = iif(HABILITA = 1, 'S', 'N');
  CVISIVEL = iif(VISIVEL = 1, 'S', 'N');
  suspend;
end^

create or alter procedure PROC_DIREITOLAYOUT (IPKSISTEMA integer, IPKUSUARIO integer, IPKLAYOUT integer)
returns (CRESULT varchar(1))
as
declare variable LINHAS integer;
declare variable PERMITE smallint;
begin
  if (KV_EHSUPERVISOR(:IPKSISTEMA, :IPKUSUARIO)) then
    PERMITE = 1;
  else
  begin
    select count(*), min(iif(ACESSO = 'S', 1, 0))
    from LAYOUTSUSUARIO
    where FK_USUARIOS = :IPKUSUARIO and FK_LAYOUTSCUSTOMIZADOS = :IPKLAYOUT
    into LINHAS, PERMITE;
    if (LINHAS = 0) then
      select max(iif(LG.ACESSO = 'S', 1, 0))
      from LAYOUTSGRUPO LG
      join USUARIOSPORGRUPO UG on UG.FK_GRUPO = LG.FK_GRUPOS
      where UG.FK_USUARIOS = :IPKUSUARIO and LG.FK_LAYOUTSCUSTOMIZADOS = :IPKLAYOUT
      into PERMITE;
  end
  CRESULT = iif(PERMITE = 1, 'S', 'N');
  suspend;
end^

set term ; ^
