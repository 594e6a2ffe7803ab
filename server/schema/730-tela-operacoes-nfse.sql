/* The rights row of the NFS-e transmission form, whose right opens its module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Operações NFS-e', 'OperacoesNFSe' from FORMS;
