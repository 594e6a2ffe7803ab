/* The print-form catalogue of the production documents beyond their roots.

   Tables added (PK, purpose, parent, what it reads, area):
     purpose 10, production order (root 900, components loop 950)
       910   900   its phases, with the phase registration's DESCRICAO   header
       911   910   each phase's schedule rows                           header
       920   900   its tools, with the tool's CODIGO and DESCRICAO       header
       930   900   its origins, with the customer's NOME and the sales
                   order's NUMEROPEDIDOVENDA                              header
     purpose 11, production order by phases (root 1000, phases loop 1050)
       1010  1000  its components                                       header
       1020  1000  its tools, as 920                                    header
       1030  1000  its origins, as 930                                  header
       1051  1050  the phase registration of each phase (DESCRICAO)     phases
       1060  1050  each phase's schedule rows                           phases
     purpose 13, outsourced phase order (root 1100)
       1110  1100  the supplier (ENTIDADES)                             header
       1120  1100  the supplier's contact (ENTIDADESCONTATO)            header
       1130  1100  the phase, with the registration's DESCRICAO         header
       1135  1100  the phase's production order (ORDEMPRODUCAO)          header
       1140  1100  the product: CODIGOPRODUTO, DESCRICAO and the stock
                   unit's CODIGOUNIDADE                                  header
       1150  1100  the payment condition (CONDICAOPAGAMENTO)            header
   A table of several rows places its N-th row through a field's
   occurrence N. Every table gets one field per column of the table it
   reads (keyed table * 1000 + the column's position + 1), the joined
   columns named above keyed table * 1000 + 900 + n, all grouped under the
   table's BASEUSUARIO row. */

insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (910, 910, 10, 900, 'N', 'FASESORDEMPRODUCAO', 'Ordem de Produção/Fases',
  'select F.PK, <Campos> from FASESORDEMPRODUCAO F left outer join FASESPRODUCAO FP on FP.PK = F.FK_FASESPRODUCAO where F.FK_ORDEMPRODUCAO = :PK order by F.CODIGO, F.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (911, 911, 10, 910, 'N', 'PROGRAMACAOPRODUCAO', 'Ordem de Produção/Fases/Programação',
  'select <Campos> from PROGRAMACAOPRODUCAO P where P.FK_FASESORDEMPRODUCAO = :PK order by P.CODIGO, P.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (920, 920, 10, 900, 'N', 'FERRAMENTASORDEMPRODUCAO', 'Ordem de Produção/Ferramentas',
  'select <Campos> from FERRAMENTASORDEMPRODUCAO T left outer join FERRAMENTAS FE on FE.PK = T.FK_FERRAMENTAS where T.FK_ORDEMPRODUCAO = :PK order by T.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (930, 930, 10, 900, 'N', 'ORIGEMPRODUCAO', 'Ordem de Produção/Origens',
  'select <Campos> from ORIGEMPRODUCAO R left outer join ENTIDADES EC on EC.PK = R.FK_ENTIDADES left outer join ENTREGAPEDIDOVENDA EP on EP.PK = R.FK_ENTREGAPEDIDOVENDA left outer join ITENSPEDIDOVENDA IV on IV.PK = EP.FK_ITENSPEDIDOVENDA left outer join PEDIDOVENDA PV on PV.PK = IV.FK_PEDIDOVENDA where R.FK_ORDEMPRODUCAO = :PK order by R.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1010, 1010, 11, 1000, 'N', 'COMPOSICAOORDEMPRODUCAO', 'Ordem de Produção por Fases/Composição',
  'select <Campos> from COMPOSICAOORDEMPRODUCAO C where C.FK_ORDEMPRODUCAO = :PK order by C.CODIGOITEM, C.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1020, 1020, 11, 1000, 'N', 'FERRAMENTASORDEMPRODUCAO', 'Ordem de Produção por Fases/Ferramentas',
  'select <Campos> from FERRAMENTASORDEMPRODUCAO T left outer join FERRAMENTAS FE on FE.PK = T.FK_FERRAMENTAS where T.FK_ORDEMPRODUCAO = :PK order by T.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1030, 1030, 11, 1000, 'N', 'ORIGEMPRODUCAO', 'Ordem de Produção por Fases/Origens',
  'select <Campos> from ORIGEMPRODUCAO R left outer join ENTIDADES EC on EC.PK = R.FK_ENTIDADES left outer join ENTREGAPEDIDOVENDA EP on EP.PK = R.FK_ENTREGAPEDIDOVENDA left outer join ITENSPEDIDOVENDA IV on IV.PK = EP.FK_ITENSPEDIDOVENDA left outer join PEDIDOVENDA PV on PV.PK = IV.FK_PEDIDOVENDA where R.FK_ORDEMPRODUCAO = :PK order by R.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1051, 1051, 11, 1050, 'N', 'FASESPRODUCAO', 'Fases da Ordem de Produção/Fase',
  'select <Campos> from FASESORDEMPRODUCAO FI join FASESPRODUCAO FP on FP.PK = FI.FK_FASESPRODUCAO where FI.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1060, 1060, 11, 1050, 'N', 'PROGRAMACAOPRODUCAO', 'Fases da Ordem de Produção/Programação',
  'select <Campos> from PROGRAMACAOPRODUCAO P where P.FK_FASESORDEMPRODUCAO = :PK order by P.CODIGO, P.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1110, 1110, 13, 1100, 'N', 'FORNECEDOR', 'Pedido de Fase Externa/Fornecedor',
  'select <Campos> from PEDIDOFASEEXTERNA PF join ENTIDADES F on F.PK = PF.FK_ENTIDADES where PF.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1120, 1120, 13, 1100, 'N', 'CONTATO', 'Pedido de Fase Externa/Contato',
  'select <Campos> from PEDIDOFASEEXTERNA PF join ENTIDADESCONTATO CT on CT.PK = PF.FK_ENTIDADESCONTATO where PF.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1130, 1130, 13, 1100, 'N', 'FASE', 'Pedido de Fase Externa/Fase',
  'select <Campos> from PEDIDOFASEEXTERNA PF join FASESORDEMPRODUCAO FO on FO.PK = PF.FK_FASESORDEMPRODUCAO left outer join FASESPRODUCAO FP on FP.PK = FO.FK_FASESPRODUCAO where PF.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1135, 1135, 13, 1100, 'N', 'ORDEMPRODUCAO', 'Pedido de Fase Externa/Ordem de Produção',
  'select <Campos> from PEDIDOFASEEXTERNA PO join FASESORDEMPRODUCAO FA on FA.PK = PO.FK_FASESORDEMPRODUCAO join ORDEMPRODUCAO O on O.PK = FA.FK_ORDEMPRODUCAO where PO.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1140, 1140, 13, 1100, 'N', 'PRODUTO', 'Pedido de Fase Externa/Produto',
  'select <Campos> from PEDIDOFASEEXTERNA PF join GRADEPRODUTO G on G.PK = PF.FK_GRADEPRODUTO join PRODUTOS PR on PR.PK = G.FK_PRODUTOS left outer join UNIDADEMEDIDA U on U.PK = PR.FK_UNIDADEESTOQUE where PF.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1150, 1150, 13, 1100, 'N', 'CONDICAOPAGAMENTO', 'Pedido de Fase Externa/Condição de Pagamento',
  'select <Campos> from PEDIDOFASEEXTERNA PF join CONDICAOPAGAMENTO CP on CP.PK = PF.FK_CONDICAOPAGAMENTO where PF.PK = :PK');

insert into BASEUSUARIO (PK, CODIGO, NOME) values (910, 910, 'Fases da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (911, 911, 'Programação das Fases');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (920, 920, 'Ferramentas da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (930, 930, 'Origens da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1010, 1010, 'Composição da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1020, 1020, 'Ferramentas da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1030, 1030, 'Origens da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1051, 1051, 'Fase de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1060, 1060, 'Programação da Fase');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1110, 1110, 'Fornecedor');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1120, 1120, 'Contato do Fornecedor');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1130, 1130, 'Fase da Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1135, 1135, 'Ordem de Produção');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1140, 1140, 'Produto');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1150, 1150, 'Condição de Pagamento');

/* The tables whose every column becomes a field: the table read, its
   alias in the select and the area's loop kind. Dropped at the end. */
create table CATALOGOPRODUCAOSEED (
  PK integer not null,
  TABELA varchar(31),
  ALIAS varchar(5),
  FK_TIPOLOOP integer
);

insert into CATALOGOPRODUCAOSEED values (910, 'FASESORDEMPRODUCAO', 'F', 1);
insert into CATALOGOPRODUCAOSEED values (911, 'PROGRAMACAOPRODUCAO', 'P', 1);
insert into CATALOGOPRODUCAOSEED values (920, 'FERRAMENTASORDEMPRODUCAO', 'T', 1);
insert into CATALOGOPRODUCAOSEED values (930, 'ORIGEMPRODUCAO', 'R', 1);
insert into CATALOGOPRODUCAOSEED values (1010, 'COMPOSICAOORDEMPRODUCAO', 'C', 1);
insert into CATALOGOPRODUCAOSEED values (1020, 'FERRAMENTASORDEMPRODUCAO', 'T', 1);
insert into CATALOGOPRODUCAOSEED values (1030, 'ORIGEMPRODUCAO', 'R', 1);
insert into CATALOGOPRODUCAOSEED values (1060, 'PROGRAMACAOPRODUCAO', 'P', 2);
insert into CATALOGOPRODUCAOSEED values (1110, 'ENTIDADES', 'F', 1);
insert into CATALOGOPRODUCAOSEED values (1120, 'ENTIDADESCONTATO', 'CT', 1);
insert into CATALOGOPRODUCAOSEED values (1130, 'FASESORDEMPRODUCAO', 'FO', 1);
insert into CATALOGOPRODUCAOSEED values (1135, 'ORDEMPRODUCAO', 'O', 1);
insert into CATALOGOPRODUCAOSEED values (1150, 'CONDICAOPAGAMENTO', 'CP', 1);

/* Types: 1 character, 2 numeric, 3 date; blobs and times are not offered. */
set term ^ ;
execute block
as
declare variable TABELA integer;
declare variable NOME varchar(31);
declare variable ALIAS varchar(5);
declare variable LOOP integer;
declare variable COLUNA varchar(31);
declare variable POSICAO integer;
declare variable TIPO integer;
declare variable TIPOCAMPO integer;
begin
  for select PK, trim(TABELA), trim(ALIAS), FK_TIPOLOOP from CATALOGOPRODUCAOSEED
      into :TABELA, :NOME, :ALIAS, :LOOP do
    for select trim(RF.RDB$FIELD_NAME), RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE
        from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
        where RF.RDB$RELATION_NAME = :NOME
        order by RF.RDB$FIELD_POSITION
        into :COLUNA, :POSICAO, :TIPO do
    begin
      TIPOCAMPO = case when TIPO in (14, 37) then 1
                       when TIPO in (7, 8, 10, 16, 27) then 2
                       when TIPO in (12, 35) then 3 end;
      if (TIPOCAMPO is not null) then
        insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP,
                                                 FK_TIPOCAMPO, NOMEINTERNO, NOMEEXTERNO)
          values (:TABELA * 1000 + :POSICAO + 1, :POSICAO + 1, :TABELA, :TABELA, :LOOP,
                  :TIPOCAMPO, :ALIAS || '.' || :COLUNA, :COLUNA);
    end
end^
set term ; ^

drop table CATALOGOPRODUCAOSEED;

/* The joined columns. */
insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP, FK_TIPOCAMPO,
    NOMEINTERNO, NOMEEXTERNO)
  select T.PK * 1000 + 900 + C.N, 900 + C.N, T.PK, T.PK, C.LOOP, C.TIPO, C.NOMEINTERNO, C.NOMEEXTERNO
  from TABELASDISPONIVEIS T
  join (select 910 as TABELA, 1 as N, 1 as LOOP, 1 as TIPO, cast('FP.DESCRICAO' as varchar(50)) as NOMEINTERNO,
          cast('DESCRICAO' as varchar(50)) as NOMEEXTERNO from RDB$DATABASE
        union all select 920, 1, 1, 2, 'FE.CODIGO', 'CODIGO' from RDB$DATABASE
        union all select 920, 2, 1, 1, 'FE.DESCRICAO', 'DESCRICAO' from RDB$DATABASE
        union all select 930, 1, 1, 1, 'EC.NOME', 'NOME' from RDB$DATABASE
        union all select 930, 2, 1, 2, 'PV.NUMEROPEDIDOVENDA', 'NUMEROPEDIDOVENDA' from RDB$DATABASE
        union all select 1020, 1, 1, 2, 'FE.CODIGO', 'CODIGO' from RDB$DATABASE
        union all select 1020, 2, 1, 1, 'FE.DESCRICAO', 'DESCRICAO' from RDB$DATABASE
        union all select 1030, 1, 1, 1, 'EC.NOME', 'NOME' from RDB$DATABASE
        union all select 1030, 2, 1, 2, 'PV.NUMEROPEDIDOVENDA', 'NUMEROPEDIDOVENDA' from RDB$DATABASE
        union all select 1051, 1, 2, 1, 'FP.DESCRICAO', 'DESCRICAO' from RDB$DATABASE
        union all select 1130, 1, 1, 1, 'FP.DESCRICAO', 'DESCRICAO' from RDB$DATABASE
        union all select 1140, 1, 1, 1, 'G.CODIGOPRODUTO', 'CODIGOPRODUTO' from RDB$DATABASE
        union all select 1140, 2, 1, 1, 'G.DESCRICAO', 'DESCRICAO' from RDB$DATABASE
        union all select 1140, 3, 1, 1, 'U.CODIGOUNIDADE', 'CODIGOUNIDADE' from RDB$DATABASE) C on C.TABELA = T.PK;
