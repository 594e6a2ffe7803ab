/* The right of another user who authorises one operation that the session's
   user may not do. The server has checked that user's name and password
   against the stored hash before it asks; CSENHA is not read. With a form
   name the answer is the form's right of the operation kind (0 create,
   1 change, 2 open, 3 delete, 4 print); otherwise the routine's right. A
   user name not registered raises E_USUARIONAOCADASTRADO. */

set term ^ ;

create or alter procedure PROC_DIREITOAUTORIZANTE (
  IPKSISTEMA integer,
  CNOMEUSUARIO varchar(100),
  CSENHA varchar(100),
  SNOMEINTERNOFORM varchar(100),
  ITIPOOPERACAO integer,
  CNOMEINTERNOROTINA varchar(100))
returns (IPKUSUARIO integer, CDIREITO varchar(1))
as
declare variable ACESSO varchar(1);
declare variable INCLUE varchar(1);
declare variable ALTERA varchar(1);
declare variable EXCLUE varchar(1);
declare variable IMPRIME varchar(1);
begin
  select first 1 PK from USUARIOS
  where upper(trim(NOME)) = upper(trim(:CNOMEUSUARIO))
  order by PK
  into IPKUSUARIO;
  if (IPKUSUARIO is null) then
    exception E_USUARIONAOCADASTRADO;

  if (coalesce(trim(SNOMEINTERNOFORM), '') <> '') then
  begin
    select SACESSO, SINCLUE, SALTERA, SEXCLUE, SIMPRIME
    from PROC_DIREITOFORM(:IPKSISTEMA, :IPKUSUARIO, :SNOMEINTERNOFORM)
    into ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME;
    CDIREITO = decode(ITIPOOPERACAO, 0, INCLUE, 1, ALTERA, 2, ACESSO, 3, EXCLUE, 4, IMPRIME, 'N');
  end
  else
    select CRESULT from PROC_DIREITOROTINA(:IPKSISTEMA, :IPKUSUARIO, :CNOMEINTERNOROTINA) into CDIREITO;
  CDIREITO = iif(CDIREITO = 'S', 'S', 'N');
  suspend;
end^

set term ; ^
