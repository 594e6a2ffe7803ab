/* Each bank account with the text a title shows beside it: the bank's
   code, the agency's code and the account. */

create view V_CONTACORRENTETITULO (PK, FK_EMPRESAS, CONTACORRENTE, TEXTOCONTA) as
  select C.PK, C.FK_EMPRESAS, C.CONTACORRENTE,
         coalesce(lpad(B.CODIGOBANCO, 3, '0'), '') || ' - ' || coalesce(A.CODIGOAGENCIA, '') || ' - ' ||
           coalesce(C.CONTACORRENTE, '')
  from CONTACORRENTE C
  left join AGENCIAS A on A.PK = C.FK_AGENCIAS
  left join BANCOS B on B.PK = A.FK_BANCOS;
