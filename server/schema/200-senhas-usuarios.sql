/* The users' password hashes, apart from USUARIOS, where only the login's
   procedure reads them and the users' trigger writes them: a hash written
   to USUARIOS.SENHA moves here and the column goes back to null. The database
   users of the server (the tool grants them their rights) get nothing on
   this table. */

create table SENHASUSUARIOS (
  FK_USUARIOS integer not null,
  SENHA varchar(200),
  constraint PK_SENHASUSUARIOS primary key (FK_USUARIOS)
);

alter table SENHASUSUARIOS add constraint FK_SENHASUSUARIOS_USUARIOS foreign key (FK_USUARIOS) references USUARIOS (PK)
  on delete cascade;

set term ^ ;

/* The user of the name (without regard to case and surrounding blanks)
   with its hash; no row when there is no such user. */
create procedure PROC_SENHAUSUARIO (CNOMEUSUARIO varchar(100))
returns (IPKUSUARIO integer, SSENHA varchar(200))
as
begin
  for select first 1 U.PK, S.SENHA
      from USUARIOS U
        left outer join SENHASUSUARIOS S on S.FK_USUARIOS = U.PK
      where upper(trim(U.NOME)) = upper(trim(:CNOMEUSUARIO))
      order by U.PK
      into IPKUSUARIO, SSENHA do
    suspend;
end^

create trigger T_USUARIOS_SENHA for USUARIOS active after insert or update position 0
as
begin
  if (new.SENHA is not null) then
  begin
    update or insert into SENHASUSUARIOS (FK_USUARIOS, SENHA) values (new.PK, new.SENHA) matching (FK_USUARIOS);
    update USUARIOS set SENHA = null where PK = new.PK;
  end
end^

set term ; ^

grant select on SENHASUSUARIOS to procedure PROC_SENHAUSUARIO;
grant select, insert, update on SENHASUSUARIOS to trigger T_USUARIOS_SENHA;
grant update on USUARIOS to trigger T_USUARIOS_SENHA;

insert into SENHASUSUARIOS (FK_USUARIOS, SENHA) select PK, SENHA from USUARIOS where SENHA is not null;
update USUARIOS set SENHA = null where SENHA is not null;
