/* The rights rows of the rental objects' registers, whose rights open the
   contracts' module, and of their report. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Grupos de Objetos de Locação', 'CadGruposObjetosLocacao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadGruposObjetosLocacao');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Objetos de Locação', 'CadObjetosLocacao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadObjetosLocacao');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Relatório de Objetos de Locação', 'SelRelObjetosLocacao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelRelObjetosLocacao');

/* Report type 39, the rental objects, whose layouts the objects' report
   selection prints: the objects of the company or its group with their
   group, of one group and one object unless 0, the inactive ones only when
   asked; sTipoObjetos 'L' those linked to a contract in force today (not
   ended), 'N' the others, 'T' all; CONTRATOS the codes of those contracts. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (39, null, 39,
  'Objetos de Locacao',
  'select O.PK, O.CODIGO, O.DESCRICAO, O.ATIVO, G.CODIGO as CODIGOGRUPO, G.DESCRICAO as DESCRICAOGRUPO,
  (select list(C.CODIGO, '', '') from OBJETOSCONTRATO OC join CONTRATOS C on C.PK = OC.FK_CONTRATOS
    where OC.FK_OBJETOSLOCACAO = O.PK and C.DATAINICIO <= current_date
      and (C.DATATERMINO is null or C.DATATERMINO >= current_date)) as CONTRATOS
from OBJETOSLOCACAO O
left join GRUPOOBJETOSLOCACAO G on G.PK = O.FK_GRUPOOBJETOLOCACAO
where (O.FK_EMPRESAS = :iFK_Empresas or O.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas)
  and (:iFK_GrupoObjetos = 0 or O.FK_GRUPOOBJETOLOCACAO = :iFK_GrupoObjetos)
  and (:iFK_Objetos = 0 or O.PK = :iFK_Objetos)
  and (cast(:sIncluiInativos as varchar(1)) = ''S'' or O.ATIVO = ''S'')
  and (cast(:sTipoObjetos as varchar(1)) = ''T''
    or (cast(:sTipoObjetos as varchar(1)) = ''L'') = exists(select 1 from OBJETOSCONTRATO OC
      join CONTRATOS C on C.PK = OC.FK_CONTRATOS
      where OC.FK_OBJETOSLOCACAO = O.PK and C.DATAINICIO <= current_date
        and (C.DATATERMINO is null or C.DATATERMINO >= current_date)))');
