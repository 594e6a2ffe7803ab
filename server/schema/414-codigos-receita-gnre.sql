/* The GNRE revenue codes the guides of an outgoing invoice use, keyed by
   their code (the guide keeps the code in FK_CODIGORECEITAGNRE), and the
   recipient's answers to a distributed NF-e. */

update or insert into CODIGORECEITAGNRE (PK, CODIGO, DESCRICAO)
  values (100099, 100099, 'ICMS Substituição Tributária por Operação') matching (PK);
update or insert into CODIGORECEITAGNRE (PK, CODIGO, DESCRICAO)
  values (100102, 100102, 'ICMS Consumidor Final Não Contribuinte Outra UF por Operação') matching (PK);
update or insert into CODIGORECEITAGNRE (PK, CODIGO, DESCRICAO)
  values (100129, 100129, 'ICMS Fundo Estadual de Combate à Pobreza por Operação') matching (PK);

update or insert into TIPOEVENTODISTRIBUICAODFE (PK, DESCRICAO) values (1, 'Ciência da Emissão') matching (PK);
update or insert into TIPOEVENTODISTRIBUICAODFE (PK, DESCRICAO) values (2, 'Confirmação da Operação') matching (PK);
update or insert into TIPOEVENTODISTRIBUICAODFE (PK, DESCRICAO) values (3, 'Desconhecimento da Operação') matching (PK);
update or insert into TIPOEVENTODISTRIBUICAODFE (PK, DESCRICAO) values (4, 'Operação não Realizada') matching (PK);
