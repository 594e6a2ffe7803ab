/* Form printing: the kinds of layout areas, the groupings of the catalogue
   fields, and the catalogue of tables and fields that form layouts place,
   per document kind.

   Seeded catalogue tables (PK, kind, parent, table read, area, LOOP):
     kind 4, outgoing invoice
       1    -     NOTAFISCALSAIDA                    header    N
       2    1     EMPRESAS (the issuing company)     header    N
       3    1     ENTIDADES (the customer)           header    N
       4    1     ENDERECOSNFSAIDA, type 2 (billing) header    N
       5    1     ENDERECOSNFSAIDA, type 4 (delivery) header   N
       6    1     ENTIDADES (the carrier)            header    N
       7    1     PARCPAGARRECEBER (installments)    header    N
       50   -     ITENSNOTAFISCALSAIDA, products     Produtos  S
       51   50    ITENSNOTAFISCALSAIDA, item taxes   Produtos  N
       85   -     ITENSNOTAFISCALSAIDA, services     Servicos  S
       86   85    ITENSNOTAFISCALSAIDA, item taxes   Servicos  N
     kind 5   100 PEDIDOVENDA, 150 ITENSPEDIDOVENDA
     kind 6   200 ORCAMENTO, 250 ITENSORCAMENTO
     kind 12  300 PRENOTA, 350 ITENSPRENOTA (products and services)
     kind 9   400 DEVOLUCAOVENDA, 450 ITENSDEVOLUCAOVENDA
     kind 1   500 PEDIDOCOMPRA, 550 ITENSPEDIDOCOMPRA
     kind 2   600 FORNECEDORCOTACAO, 650 ITENSCOTACAO of its quotation
     kind 7   700 COTACAO, 750 ITENSCOTACAO
     kind 8   800 ORCAMENTOMANUTENCAO, 850 ITENSORCAMENTOMANUTENCAO
     kind 10  900 ORDEMPRODUCAO, 950 COMPOSICAOORDEMPRODUCAO
     kind 11  1000 ORDEMPRODUCAO, 1050 FASESORDEMPRODUCAO
     kind 13  1100 PEDIDOFASEEXTERNA
     kind 3   1200 REQUISICAO, 1250 ITENSREQUISICAO
     kind 14  1300 ORDEMPAGAMENTO
   A root table reads the document of the parameter PkFormularioPai and
   answers the keys its children take as parameters even when the layout
   places none of them; the invoice's item roots answer CodItemAuxiliar.

   Every catalogue table has one field per column of the table it reads
   (the item-tax tables only the tax columns), keyed table * 1000 + the
   column's position + 1, grouped under the BASEUSUARIO row of the
   table's key. */

alter table CAMPOSFORMULARIODISPONIVEIS add CODIGO integer;
alter table CAMPOSFORMULARIODISPONIVEIS add FK_TIPOLOOP integer;

create table BASEUSUARIO (
  PK integer not null,
  CODIGO integer,
  NOME varchar(50),
  constraint PK_BASEUSUARIO primary key (PK)
);

alter table CAMPOSFORMULARIODISPONIVEIS add constraint FK_CAMPOSFORMUL_BASEUSUARIO foreign key (FK_BASEUSUARIO) references BASEUSUARIO (PK);
alter table CAMPOSFORMULARIODISPONIVEIS add constraint FK_CAMPOSFORMULARIODI_TIPOLOOP foreign key (FK_TIPOLOOP) references TIPOLOOP (PK);

insert into TIPOLOOP (PK, CODIGO, DESCRICAO) values (1, 1, 'Sem Loop');
insert into TIPOLOOP (PK, CODIGO, DESCRICAO) values (2, 2, 'Produtos');
insert into TIPOLOOP (PK, CODIGO, DESCRICAO) values (3, 3, 'Servicos');

/* TABELA: the table whose columns become the fields; ALIAS its name in the
   select; IMPOSTOS "S" for the item-tax tables. Dropped at the end. */
create table CATALOGOFORMULARIOSEED (
  PK integer not null,
  TABELA varchar(31),
  ALIAS varchar(5),
  FK_TIPOLOOP integer,
  IMPOSTOS varchar(1),
  NOME varchar(50)
);

insert into CATALOGOFORMULARIOSEED values (1, 'NOTAFISCALSAIDA', 'N', 1, 'N', 'Nota Fiscal');
insert into CATALOGOFORMULARIOSEED values (2, 'EMPRESAS', 'E', 1, 'N', 'Empresa');
insert into CATALOGOFORMULARIOSEED values (3, 'ENTIDADES', 'C', 1, 'N', 'Cliente');
insert into CATALOGOFORMULARIOSEED values (4, 'ENDERECOSNFSAIDA', 'EF', 1, 'N', 'Endereço de Faturamento');
insert into CATALOGOFORMULARIOSEED values (5, 'ENDERECOSNFSAIDA', 'EE', 1, 'N', 'Endereço de Entrega');
insert into CATALOGOFORMULARIOSEED values (6, 'ENTIDADES', 'T', 1, 'N', 'Transportadora');
insert into CATALOGOFORMULARIOSEED values (7, 'PARCPAGARRECEBER', 'P', 1, 'N', 'Parcelas');
insert into CATALOGOFORMULARIOSEED values (50, 'ITENSNOTAFISCALSAIDA', 'I', 2, 'N', 'Produtos da Nota');
insert into CATALOGOFORMULARIOSEED values (51, 'ITENSNOTAFISCALSAIDA', 'IP', 2, 'S', 'Impostos do Produto');
insert into CATALOGOFORMULARIOSEED values (85, 'ITENSNOTAFISCALSAIDA', 'S', 3, 'N', 'Serviços da Nota');
insert into CATALOGOFORMULARIOSEED values (86, 'ITENSNOTAFISCALSAIDA', 'SI', 3, 'S', 'Impostos do Serviço');
insert into CATALOGOFORMULARIOSEED values (100, 'PEDIDOVENDA', 'P', 1, 'N', 'Pedido de Venda');
insert into CATALOGOFORMULARIOSEED values (150, 'ITENSPEDIDOVENDA', 'I', 2, 'N', 'Itens do Pedido de Venda');
insert into CATALOGOFORMULARIOSEED values (200, 'ORCAMENTO', 'O', 1, 'N', 'Orçamento');
insert into CATALOGOFORMULARIOSEED values (250, 'ITENSORCAMENTO', 'I', 2, 'N', 'Itens do Orçamento');
insert into CATALOGOFORMULARIOSEED values (300, 'PRENOTA', 'P', 1, 'N', 'Pré-Nota');
insert into CATALOGOFORMULARIOSEED values (350, 'ITENSPRENOTA', 'I', 2, 'N', 'Itens da Pré-Nota');
insert into CATALOGOFORMULARIOSEED values (400, 'DEVOLUCAOVENDA', 'D', 1, 'N', 'Devolução de Venda');
insert into CATALOGOFORMULARIOSEED values (450, 'ITENSDEVOLUCAOVENDA', 'I', 2, 'N', 'Itens da Devolução');
insert into CATALOGOFORMULARIOSEED values (500, 'PEDIDOCOMPRA', 'P', 1, 'N', 'Pedido de Compra');
insert into CATALOGOFORMULARIOSEED values (550, 'ITENSPEDIDOCOMPRA', 'I', 2, 'N', 'Itens do Pedido de Compra');
insert into CATALOGOFORMULARIOSEED values (600, 'FORNECEDORCOTACAO', 'F', 1, 'N', 'Fornecedor da Cotação');
insert into CATALOGOFORMULARIOSEED values (650, 'ITENSCOTACAO', 'I', 2, 'N', 'Itens da Cotação');
insert into CATALOGOFORMULARIOSEED values (700, 'COTACAO', 'C', 1, 'N', 'Cotação');
insert into CATALOGOFORMULARIOSEED values (750, 'ITENSCOTACAO', 'I', 2, 'N', 'Itens da Cotação');
insert into CATALOGOFORMULARIOSEED values (800, 'ORCAMENTOMANUTENCAO', 'O', 1, 'N', 'Orçamento de Manutenção');
insert into CATALOGOFORMULARIOSEED values (850, 'ITENSORCAMENTOMANUTENCAO', 'I', 2, 'N', 'Itens do Orçamento de Manutenção');
insert into CATALOGOFORMULARIOSEED values (900, 'ORDEMPRODUCAO', 'O', 1, 'N', 'Ordem de Produção');
insert into CATALOGOFORMULARIOSEED values (950, 'COMPOSICAOORDEMPRODUCAO', 'I', 2, 'N', 'Composição da Ordem de Produção');
insert into CATALOGOFORMULARIOSEED values (1000, 'ORDEMPRODUCAO', 'O', 1, 'N', 'Ordem de Produção');
insert into CATALOGOFORMULARIOSEED values (1050, 'FASESORDEMPRODUCAO', 'I', 2, 'N', 'Fases da Ordem de Produção');
insert into CATALOGOFORMULARIOSEED values (1100, 'PEDIDOFASEEXTERNA', 'P', 1, 'N', 'Pedido de Fase Externa');
insert into CATALOGOFORMULARIOSEED values (1200, 'REQUISICAO', 'R', 1, 'N', 'Requisição');
insert into CATALOGOFORMULARIOSEED values (1250, 'ITENSREQUISICAO', 'I', 2, 'N', 'Itens da Requisição');
insert into CATALOGOFORMULARIOSEED values (1300, 'ORDEMPAGAMENTO', 'O', 1, 'N', 'Ordem de Pagamento');

insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1, 1, 4, null, 'N', 'NOTAFISCALSAIDA', 'Nota Fiscal',
  'select N.PK, N.FK_EMPRESAS, N.FK_ENTIDADES, N.FK_ENTIDADETRANSPORTADORA, <Campos> from NOTAFISCALSAIDA N where N.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (2, 2, 4, 1, 'N', 'EMPRESAS', 'Nota Fiscal/Empresa',
  'select <Campos> from EMPRESAS E where E.PK = :FK_EMPRESAS');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (3, 3, 4, 1, 'N', 'CLIENTE', 'Nota Fiscal/Cliente',
  'select <Campos> from ENTIDADES C where C.PK = :FK_ENTIDADES');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (4, 4, 4, 1, 'N', 'ENDERECOFATURAMENTO', 'Nota Fiscal/Endereço de Faturamento',
  'select <Campos> from ENDERECOSNFSAIDA EF where EF.FK_NOTAFISCALSAIDA = :PK and EF.FK_TIPOENDERECO = 2');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (5, 5, 4, 1, 'N', 'ENDERECOENTREGA', 'Nota Fiscal/Endereço de Entrega',
  'select <Campos> from ENDERECOSNFSAIDA EE where EE.FK_NOTAFISCALSAIDA = :PK and EE.FK_TIPOENDERECO = 4');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (6, 6, 4, 1, 'N', 'TRANSPORTADORA', 'Nota Fiscal/Transportadora',
  'select <Campos> from ENTIDADES T where T.PK = :FK_ENTIDADETRANSPORTADORA');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (7, 7, 4, 1, 'N', 'PARCELAS', 'Nota Fiscal/Parcelas',
  'select <Campos> from PARCPAGARRECEBER P join TITULOPAGARRECEBER TP on TP.PK = P.FK_TITULOPAGARRECEBER where TP.FK_NOTAFISCALSAIDA = :PK order by P.DATAVENCIMENTO, P.NUMERODAPARCELA');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (50, 50, 4, null, 'S', 'ITENSNOTAFISCALSAIDA', 'Produtos da Nota',
  'select I.PK, I.CODITEM as CODITEMAUXILIAR, <Campos> from ITENSNOTAFISCALSAIDA I where I.FK_NOTAFISCALSAIDA = :PkFormularioPai and coalesce(I.CODIGOSERVICO, 0) = 0 order by I.CODITEM');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (51, 51, 4, 50, 'N', 'IMPOSTOSPRODUTO', 'Produtos da Nota/Impostos',
  'select <Campos> from ITENSNOTAFISCALSAIDA IP where IP.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (85, 85, 4, null, 'S', 'SERVICOSNOTAFISCALSAIDA', 'Serviços da Nota',
  'select S.PK, S.CODITEM as CODITEMAUXILIAR, <Campos> from ITENSNOTAFISCALSAIDA S where S.FK_NOTAFISCALSAIDA = :PkFormularioPai and coalesce(S.CODIGOSERVICO, 0) <> 0 order by S.CODITEM');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (86, 86, 4, 85, 'N', 'IMPOSTOSSERVICO', 'Serviços da Nota/Impostos',
  'select <Campos> from ITENSNOTAFISCALSAIDA SI where SI.PK = :PK');

/* The other kinds: a header root and, where the kind has items, an item
   root over the same document key. */
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (100, 100, 5, 'N', 'PEDIDOVENDA', 'Pedido de Venda',
  'select P.PK, <Campos> from PEDIDOVENDA P where P.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (150, 150, 5, 'S', 'ITENSPEDIDOVENDA', 'Itens do Pedido de Venda',
  'select I.PK, <Campos> from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (200, 200, 6, 'N', 'ORCAMENTO', 'Orçamento',
  'select O.PK, <Campos> from ORCAMENTO O where O.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (250, 250, 6, 'S', 'ITENSORCAMENTO', 'Itens do Orçamento',
  'select I.PK, <Campos> from ITENSORCAMENTO I where I.FK_ORCAMENTO = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (300, 300, 12, 'N', 'PRENOTA', 'Pré-Nota',
  'select P.PK, <Campos> from PRENOTA P where P.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (350, 350, 12, 'S', 'ITENSPRENOTA', 'Itens da Pré-Nota',
  'select I.PK, <Campos> from ITENSPRENOTA I where I.FK_PRENOTA = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (400, 400, 9, 'N', 'DEVOLUCAOVENDA', 'Devolução de Venda',
  'select D.PK, <Campos> from DEVOLUCAOVENDA D where D.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (450, 450, 9, 'S', 'ITENSDEVOLUCAOVENDA', 'Itens da Devolução',
  'select I.PK, <Campos> from ITENSDEVOLUCAOVENDA I where I.FK_DEVOLUCAOVENDA = :PkFormularioPai order by I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (500, 500, 1, 'N', 'PEDIDOCOMPRA', 'Pedido de Compra',
  'select P.PK, <Campos> from PEDIDOCOMPRA P where P.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (550, 550, 1, 'S', 'ITENSPEDIDOCOMPRA', 'Itens do Pedido de Compra',
  'select I.PK, <Campos> from ITENSPEDIDOCOMPRA I where I.FK_PEDIDOCOMPRA = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (600, 600, 2, 'N', 'FORNECEDORCOTACAO', 'Fornecedor da Cotação',
  'select F.PK, <Campos> from FORNECEDORCOTACAO F where F.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (650, 650, 2, 'S', 'ITENSCOTACAO', 'Itens da Cotação',
  'select I.PK, <Campos> from ITENSCOTACAO I where I.FK_COTACAO = (select FC.FK_COTACAO from FORNECEDORCOTACAO FC where FC.PK = :PkFormularioPai) order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (700, 700, 7, 'N', 'COTACAO', 'Cotação',
  'select C.PK, <Campos> from COTACAO C where C.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (750, 750, 7, 'S', 'ITENSCOTACAO', 'Itens da Cotação',
  'select I.PK, <Campos> from ITENSCOTACAO I where I.FK_COTACAO = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (800, 800, 8, 'N', 'ORCAMENTOMANUTENCAO', 'Orçamento de Manutenção',
  'select O.PK, <Campos> from ORCAMENTOMANUTENCAO O where O.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (850, 850, 8, 'S', 'ITENSORCAMENTOMANUTENCAO', 'Itens do Orçamento de Manutenção',
  'select I.PK, <Campos> from ITENSORCAMENTOMANUTENCAO I where I.FK_ORCAMENTOMANUTENCAO = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (900, 900, 10, 'N', 'ORDEMPRODUCAO', 'Ordem de Produção',
  'select O.PK, <Campos> from ORDEMPRODUCAO O where O.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (950, 950, 10, 'S', 'COMPOSICAOORDEMPRODUCAO', 'Composição da Ordem de Produção',
  'select I.PK, <Campos> from COMPOSICAOORDEMPRODUCAO I where I.FK_ORDEMPRODUCAO = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1000, 1000, 11, 'N', 'ORDEMPRODUCAOFASES', 'Ordem de Produção por Fases',
  'select O.PK, <Campos> from ORDEMPRODUCAO O where O.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1050, 1050, 11, 'S', 'FASESORDEMPRODUCAO', 'Fases da Ordem de Produção',
  'select I.PK, <Campos> from FASESORDEMPRODUCAO I where I.FK_ORDEMPRODUCAO = :PkFormularioPai order by I.CODIGO, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1100, 1100, 13, 'N', 'PEDIDOFASEEXTERNA', 'Pedido de Fase Externa',
  'select P.PK, <Campos> from PEDIDOFASEEXTERNA P where P.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1200, 1200, 3, 'N', 'REQUISICAO', 'Requisição',
  'select R.PK, <Campos> from REQUISICAO R where R.PK = :PkFormularioPai');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1250, 1250, 3, 'S', 'ITENSREQUISICAO', 'Itens da Requisição',
  'select I.PK, <Campos> from ITENSREQUISICAO I where I.FK_REQUISICAO = :PkFormularioPai order by I.CODIGOITEM, I.PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1300, 1300, 14, 'N', 'ORDEMPAGAMENTO', 'Ordem de Pagamento',
  'select O.PK, <Campos> from ORDEMPAGAMENTO O where O.PK = :PkFormularioPai');

insert into BASEUSUARIO (PK, CODIGO, NOME) select PK, PK, NOME from CATALOGOFORMULARIOSEED;

/* One field per column; types: 1 character, 2 numeric, 3 date. Blobs and
   times are not offered. */
set term ^ ;
execute block
as
declare variable TABELA integer;
declare variable NOME varchar(31);
declare variable ALIAS varchar(5);
declare variable LOOP integer;
declare variable IMPOSTOS varchar(1);
declare variable COLUNA varchar(31);
declare variable POSICAO integer;
declare variable TIPO integer;
declare variable TIPOCAMPO integer;
begin
  for select PK, trim(TABELA), trim(ALIAS), FK_TIPOLOOP, IMPOSTOS from CATALOGOFORMULARIOSEED
      into :TABELA, :NOME, :ALIAS, :LOOP, :IMPOSTOS do
    for select trim(RF.RDB$FIELD_NAME), RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE
        from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
        where RF.RDB$RELATION_NAME = :NOME
        order by RF.RDB$FIELD_POSITION
        into :COLUNA, :POSICAO, :TIPO do
    begin
      TIPOCAMPO = case when TIPO in (14, 37) then 1
                       when TIPO in (7, 8, 10, 16, 27) then 2
                       when TIPO in (12, 35) then 3 end;
      if (TIPOCAMPO is not null and (IMPOSTOS = 'N' or COLUNA similar to
          '%(ICMS|IPI|PIS|COFINS|ISS|FCP|ALIQUOTA|SITUACAOTRIBUTARIA|NATUREZAFISCAL)%')) then
        insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP,
                                                 FK_TIPOCAMPO, NOMEINTERNO, NOMEEXTERNO)
          values (:TABELA * 1000 + :POSICAO + 1, :POSICAO + 1, :TABELA, :TABELA, :LOOP,
                  :TIPOCAMPO, :ALIAS || '.' || :COLUNA, :COLUNA);
    end
end^
set term ; ^

drop table CATALOGOFORMULARIOSEED;
