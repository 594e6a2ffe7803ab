/* What the configuration form's lookups list that no table holds as such:
   each bank account with its bank, agency and agency name, and the
   municipalities of the postal-code table by their IBGE code. */

create view V_CONTACORRENTEBANCO (PK, FK_EMPRESAS, CONTACORRENTE, BANCOAGENCIA) as
  select C.PK, C.FK_EMPRESAS, C.CONTACORRENTE,
         coalesce(lpad(B.CODIGOBANCO, 3, '0'), '') || ' - ' || coalesce(A.CODIGOAGENCIA, '') || ' - ' ||
           coalesce(A.NOMEAGENCIA, '')
  from CONTACORRENTE C
  left join AGENCIAS A on A.PK = C.FK_AGENCIAS
  left join BANCOS B on B.PK = A.FK_BANCOS;

create view V_MUNICIPIOSCEP (PK, CODIGOIBGE, MUNICIPIO) as
  select C.CODIGOIBGE, C.CODIGOIBGE as CODIGO, max(C.CIDADE) || ' - ' || max(C.UF)
  from CEPS C
  where C.CODIGOIBGE > 0
  group by C.CODIGOIBGE;
