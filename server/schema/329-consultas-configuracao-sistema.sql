/* Each bank account with its bank, agency and agency name, as the
   configuration form's account lookups show it. */

create view V_CONTACORRENTEBANCO (PK, FK_EMPRESAS, CONTACORRENTE, BANCOAGENCIA) as
  select C.PK, C.FK_EMPRESAS, C.CONTACORRENTE,
         coalesce(lpad(B.CODIGOBANCO, 3, '0'), '') || ' - ' || coalesce(A.CODIGOAGENCIA, '') || ' - ' ||
           coalesce(A.NOMEAGENCIA, '')
  from CONTACORRENTE C
  left join AGENCIAS A on A.PK = C.FK_AGENCIAS
  left join BANCOS B on B.PK = A.FK_BANCOS;
