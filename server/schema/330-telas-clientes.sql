/* The customer dialogs whose rights the user's profile holds: the address
   picker checks its access, the credit profile applies its component rights. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Endereços do Cliente', 'ManEnderecosEntidade' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Perfil Cliente', 'PerfilCliente' from FORMS;
