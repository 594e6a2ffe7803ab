/*
 * Supplies the select statements used around orders, invoices, their customers, operations, series
 * and the import of XML documents, as one constant list. An entry pairs a dotted name with its
 * SQL, the DM names it is listed for and, in many cases, the tables its key parameters refer to.
 * Most queries fetch a few columns by key; the others search by code, choose one row by a ranking,
 * or gather several tables into a single row. Rules such as company scope, address preference and
 * fallback order live in the SQL text itself, so changing a string here changes the rule.
 */
#include "Lib/consultas/ConsultasTelas.h"

// Builds the list on the first call and returns the same object on later ones. Parameter names in
// an entry's fourth part must be spelled as in its SQL, so renaming :CLIENTE, for example, means
// changing both. Where a rule is written in two entries they have to move together:
// TributacaoDoCliente and LocalDoCliente both rank addresses of type 2 first, type 1 next and the
// rest last, then by lowest PK. A customer with addresses of types 1, 3 and 2 therefore gets the
// type 2 one in both.
const std::vector<DefinicaoConsultaTela>& ConsultasFaturamento() {
  // Queries that start from RDB$DATABASE, Firebird's one-row table, use left joins so that a
  // missing operation or customer gives null columns rather than no row. SequencialEntidades ranks
  // a company's numbering 0, its group's 1 and the general one 2, and "first 1" takes the lowest.
  // ProximoCodigoEntidade turns a highest code of 41 into 42, and no codes at all into 1.
  // NotaSaidaDaChaveNFe names its index in the plan, so the statement cannot be prepared if that
  // index is dropped or renamed. In CodigosReformaItem both cases test CSTIBSCBS, which keeps
  // CCLASSTRIB from the same source as the CST.
  static const std::vector<DefinicaoConsultaTela> Consultas{
      {"Faturamento.ModeloDaSerie",
       "select M.CODIGO from SERIENOTA S join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL"
       " where S.PK = :SERIE",
       {"DMCadNotaSaida"},
       {{"SERIE", "SERIENOTA"}}},
      {"Faturamento.TipoCalculoIcmsDoCliente",
       "select first 1 CONSUMIDORFINAL, CONTRIBUINTEICMS from CLIENTES where FK_ENTIDADES = :CLIENTE",
       {"DMCadPedidoVenda", "DMCadOrcamento", "DMCadNotaSaida"},
       {{"CLIENTE", "ENTIDADES"}}},
      {"Faturamento.ComissaoDoVendedor",
       "select V.CODIGO, V.NOME, V.PERCENTUALCOMISSAO, V.SOMAPERCCOMISSAOPRODUTO, V.FK_TIPOCOMISSAO, T.DESCRICAO"
       " from VENDEDOR V left join TIPOCOMISSAO T on T.PK = V.FK_TIPOCOMISSAO where V.PK = :PK",
       {"DMCadPedidoVenda", "DMCadNotaSaida", "DMManComissaoPedido", "DMManComissaoNota"},
       {{"PK", "VENDEDOR"}}},
      {"Faturamento.ModeloDocumentoPorCodigo",
       "select PK from MODELODOCUMENTOFISCAL where CODIGO = :CODIGO",
       {"DMCadSerieNota"}},
      {"Faturamento.FinanceiroDoCliente",
       "select C.FK_TIPOPAGAMENTORECEBIMENTO, E.FK_CONDICAOPAGAMENTO,"
       " (select first 1 CC.PK from CENTROCUSTO CC where CC.FK_ENTIDADES = E.PK and"
       " (CC.FK_EMPRESAS = :FK_EMPRESAS or CC.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS) order by CC.PK) as PKCENTROCUSTO"
       " from ENTIDADES E left join CLIENTES C on C.FK_ENTIDADES = E.PK where E.PK = :PK",
       {"DMCadNotaSaida", "DMCadPreNota"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.ValorMoeda",
       "select NVALOR from P_VALORMOEDA(:MOEDA, :DATA)",
       {"DMCadNotaSaida"}},
      {"Faturamento.Historico",
       "select DESCRICAO, FK_CLASSFINANCEIRA, FK_CENTROCUSTO, FK_AREASEMPRESA, FK_RATEIOCENTROCUSTO,"
       " FK_RATEIOAREASEMPRESA from HISTORICO where PK = :PK",
       {"DMCadNotaSaida", "DMCadPreNota"},
       {{"PK", "HISTORICO"}}},
      {"Faturamento.TransportadoraDoCliente",
       "select E.FK_ENTIDADESTRANSPORTADORA, C.MENSAGEMFISCAL from ENTIDADES E"
       " left outer join CLIENTES C on C.FK_ENTIDADES = E.PK where E.PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.LimiteCreditoDoCliente",
       "select NOME, LIMITECREDITO from ENTIDADES where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.PaisDoCliente",
       "select FK_PAISES from ENTIDADES where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.DadosDoClienteDoPedido",
       "select E.FK_ENTIDADESTRANSPORTADORA, E.FK_CONDICAOPAGAMENTO, C.MENSAGEMFISCAL, C.FK_MOTIVOISENCAOICMS"
       " from ENTIDADES E left outer join CLIENTES C on C.FK_ENTIDADES = E.PK where E.PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.ImpostosNaPrimeiraParcela",
       "select ICMSST1APARCELA, IPI1APARCELA from CONDICAOPAGAMENTO where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "CONDICAOPAGAMENTO"}}},
      {"Faturamento.FatorConversaoUnidade",
       "select NFATOR from P_FATORCONVERSAOUNIDADEMEDIDA(:UNIDADE, :ESTOQUE, :GRADE)",
       {"DMCadNotaSaida", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.EstoqueDaNatureza",
       "select O.FK_ESTOQUELCTO1, O.PRIMEIROLANCAMENTO, O.PERMITENEGATPRIMEIRO, O.PERMITENEGATSEGUNDO"
       " from NATUREZAFISCAL N join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE where N.PK = :PK",
       {"DMCadNotaSaida",
        "DMCadNotaEntrada", "DMGeraNFEntradaPeloXML"},
       {{"PK", "NATUREZAFISCAL"}}},
      {"Faturamento.ConversaoDaUnidade",
       "select count(*) as N from GRADEPRODUTO G where G.PK = :GRADE and (exists (select 1 from"
       " CONVERSAOUNIDADEPRODUTO C where C.FK_PRODUTOS = G.FK_PRODUTOS and C.FK_UNIDADEMEDIDA = :UNIDADE and"
       " C.FATOR <> 0) or exists (select 1 from CONVERSAOUNIDADEMEDIDA C where C.FATOR <> 0 and"
       " ((C.FK_UNIDADEACRESCIDA = :UNIDADE and C.FK_UNIDADEREDUZIDA = :ESTOQUE) or"
       " (C.FK_UNIDADEREDUZIDA = :UNIDADE and C.FK_UNIDADEACRESCIDA = :ESTOQUE))))",
       {"DMCadNotaSaida"},
       {{"GRADE", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}, {"UNIDADE", "UNIDADEMEDIDA"}, {"ESTOQUE", "UNIDADEMEDIDA"}}},
      {"Faturamento.SequencialDaSerie",
       "select SEQUENCIAL from SERIENOTA where PK = :SERIE",
       {"DMGeraNotaSaidaPedido"},
       {{"SERIE", "SERIENOTA"}}},
      {"Faturamento.TaxasAdministradora",
       "select A.QTDEDIASCREDITO, A.QTDEDIASDEBITO, A.PERCTAXADEBITO,\n"
       "  (select T.NPERCTAXACREDITO from P_TAXAADMCARTAOCREDITO(A.PK, :NUMEROPARCELAS) T) as PERCTAXACREDITO\n"
       "from ADMCARTAOCREDITO A where A.PK = :PK",
       {"DMConTitulosPendente",
        "DMCaixaExpresso",
        "DMLancamentoCaixa"},
       {{"PK", "ADMCARTAOCREDITO"}}},
      {"Faturamento.OperacaoDoXml",
       "select TIPO, GERAFINANCEIRO, FK_FINALIDADEEMISSAONF, OPERACAOBENEFICIAMENTO, PARCELAMENTOOBRIGATORIO,"
       " FK_HISTORICO, OPERACAOIMPORTACAO, SOLICITACLIENTEFORNECEDOR from OPNOTAFISCAL where PK = :PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Faturamento.NotaSaidaDaChaveNFe",
       // By the key's index alone: with the company's as well every lookup would walk all its invoices.
       "select first 1 PK from NOTAFISCALSAIDA where FK_EMPRESAS = :FK_EMPRESAS and CHAVENFE = :CHAVE"
       " plan (NOTAFISCALSAIDA index (IX_NOTAFISCALSAIDA_CHAVENFE))",
       {"DMGeraNFSaidaPeloXML"}},
      {"Faturamento.SequencialEntidades",
       "select first 1 P.SEQUENCIAL from PARAMETRONUMERACAO P join TIPOCADASTRO T on T.PK = P.FK_TIPOCADASTRO"
       " where T.DESCRICAO = 'CLIENTES/FORNECEDORES' and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO or"
       " (P.FK_EMPRESAS is null and P.FK_GRUPOEMPRESAS is null))"
       " order by iif(P.FK_EMPRESAS = :EMPRESA, 0, iif(P.FK_GRUPOEMPRESAS = :GRUPO, 1, 2))",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ProximoCodigoEntidade",
       "select coalesce(max(CODIGO), 0) + 1 as CODIGO from ENTIDADES"
       " where FK_EMPRESAS = :EMPRESA or FK_GRUPOEMPRESAS = :GRUPO",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.SolicitaClienteFornecedor",
       "select SOLICITACLIENTEFORNECEDOR from OPNOTAFISCAL where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Faturamento.ModeloDaSeriePorPk",
       "select M.Codigo from SerieNota S join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal"
       " where S.Pk = :Pk",
       {},
       {{"Pk", "SERIENOTA"}}},
      {"Faturamento.ProdutoDoItemXml",
       "select G.FK_PRODUTOS, P.FK_UNIDADEESTOQUE, P.FK_MARCAS, P.CONTROLAESTOQUE, P.CONTROLALOTEPRODUTO,"
       " P.CONTROLANUMEROSERIE, U.CODIGOUNIDADE from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
       " left outer join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE where G.PK = :PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"},
       {{"PK", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Faturamento.ComissaoDoProduto",
       "select P.CALCULACOMISSAO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = :GRADE",
       {"DMCadNotaSaida"},
       {{"GRADE", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Faturamento.ConsumidorFinalDoCliente",
       "select first 1 CONSUMIDORFINAL from CLIENTES where FK_ENTIDADES = :PK order by PK",
       {"DMGeraNFSaidaPeloXML"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.DescricaoHistorico",
       "select DESCRICAO from HISTORICO where PK = :PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"},
       {{"PK", "HISTORICO"}}},
      {"Faturamento.NotaReferenciada",
       "select N.CODIGONOTA, N.DATAEMISSAO, N.TOTALNOTASAIDA, N.CHAVENFE, S.SERIENOTAFISCAL,"
       " M.CODIGO as CODIGOMODELODF from NOTAFISCALSAIDA N left join SERIENOTA S on S.PK = N.FK_SERIENOTA"
       " left join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL where N.PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "NOTAFISCALSAIDA"}}},
      {"Faturamento.EntidadePorCnpj",
       "select first 1 PK from ENTIDADES where CNPJ = :CNPJ and (FK_EMPRESAS = :FK_EMPRESAS"
       " or FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS) order by PK",
       {"DMCadNotaSaida"}},
      {"Faturamento.PapeisDaEntidade",
       "select CLIENTE, TRANSPORTADORA from ENTIDADES where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.NomeDaEntidade",
       "select NOME from ENTIDADES where PK = :PK",
       {"DMConTitulosPendente", "DMCadProdutos"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.CondicaoPagamento",
       "select NUMEROPARCELAS, PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, ICMSST1APARCELA, IPI1APARCELA"
       " from CONDICAOPAGAMENTO where PK = :PK",
       {"DMCadNotaSaida", "DMCadPreNota"},
       {{"PK", "CONDICAOPAGAMENTO"}}},
      // Which invoices a maintenance order's operation makes.
      {"Faturamento.ClassificacaoDaOperacao",
       "select FK_CLASSIFICACAOOPNOTA from OPNOTAFISCAL where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Faturamento.TributacaoDaOperacao",
       "select OPERACAOIMPORTACAO, CALCULAICMSSUBSTTRIB, CALCULAPARTILHAICMS, OPERACAOVENDA, FK_FINALIDADEEMISSAONF,"
       " BASEPISCOFINSMANUAL, PERCENTUALPIS, PERCENTUALCOFINS, RECALCULOAUTOMATICOIMPOSTOS, CALCULAII, CALCULAICMS,"
       " CALCULAIPI, CALCULAPIS, CALCULACOFINS from OPNOTAFISCAL where PK = :PK",
       {"DMCadNotaSaida", "DMCaixaExpresso"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Faturamento.AliquotasReforma",
       "select ANO, TRIBUTO, CLASSEIS, ALIQUOTA from ALIQUOTAREFORMA order by ANO, TRIBUTO, CLASSEIS",
       {"DMCadNotaSaida", "DMCadPedidoVenda"}},
      {"Faturamento.ClassificacoesTributarias",
       "select CODIGO, CST, REDUCAO, DIFERIMENTO, PERCREDUCAOIBS, PERCREDUCAOCBS, PERCDIFERIMENTO"
       " from CLASSIFICACAOTRIBUTARIA where FK_EMPRESAS = :FK_EMPRESAS order by CODIGO, PK",
       {"DMCadNotaSaida", "DMCadPedidoVenda"}},
      {"Faturamento.InicioReformaSimples",
       "select INICIOIBSCBSSIMPLES from EMPRESAS where PK = :FK_EMPRESAS",
       {"DMCadNotaSaida", "DMCadPedidoVenda"}},
      // The item's IBS/CBS codes: the state rule of its NCM for the operation's
      // states, else its nature's, else its product's; the product's IS class.
      {"Faturamento.CodigosReformaItem",
       "select"
       " case when nullif(trim(S.CSTIBSCBS), '') is not null then S.CSTIBSCBS"
       "   when nullif(trim(N.CSTIBSCBS), '') is not null then N.CSTIBSCBS else P.CSTIBSCBS end as CSTIBSCBS,"
       " case when nullif(trim(S.CSTIBSCBS), '') is not null then S.CCLASSTRIB"
       "   when nullif(trim(N.CSTIBSCBS), '') is not null then N.CCLASSTRIB else P.CCLASSTRIB end as CCLASSTRIB,"
       " P.CLASSEIS"
       " from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
       " left join NATUREZAFISCAL N on N.PK = :NATUREZA"
       " left join PROC_ESTADOSOPERACAO(:FK_EMPRESAS, :OPERACAO, :ENTIDADE) E on 1 = 1"
       " left join PROC_LINHAICMSPRODUTO(G.PK, E.IESTADOORIGEM, E.IESTADODESTINO) L on 1 = 1"
       " left join SITUACAOTRIBUTARIAICMSPORESTADO S on S.PK = L.IPKLINHA"
       " where G.PK = :GRADE",
       {"DMCadNotaSaida", "DMCadPedidoVenda"},
       {{"GRADE", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}},
        {"NATUREZA", "NATUREZAFISCAL"},
        {"OPERACAO", "OPNOTAFISCAL"},
        {"ENTIDADE", "ENTIDADES"}}},
      {"Faturamento.TributacaoDoCliente",
       "select E.FK_PAISES, E.PESSOAJURIDICA, E.CPF, E.INSCRICAOESTADUAL, E.SIMPLESNACIONAL, C.CONSUMIDORFINAL,"
       " C.CONTRIBUINTEICMS, C.FK_MOTIVOISENCAOICMS, EE.FK_ESTADOS, ES.SIGLAESTADOS, ES.DIFALBASEDUPLA,"
       " ES.FCPNABASEDUPLA"
       " from ENTIDADES E left join CLIENTES C on C.FK_ENTIDADES = E.PK"
       " left join ENTIDADESENDERECOS EE on EE.PK = (select first 1 X.PK from ENTIDADESENDERECOS X"
       "   where X.FK_ENTIDADES = E.PK order by iif(X.FK_TIPOENDERECOS = 2, 0, iif(X.FK_TIPOENDERECOS = 1, 1, 2)), X.PK)"
       " left join ESTADOS ES on ES.PK = EE.FK_ESTADOS"
       " where E.PK = :PK",
       {"DMCadNotaSaida", "DMCaixaExpresso"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.ClienteDaNota",
       "select E.FK_SITUACAO, E.FK_TIPOBLOQUEIO, E.OBSERVACAOBLOQUEIO, B.DESCRICAO as TIPOBLOQUEIO,"
       " E.FK_TABELAPRECOVENDA, E.FK_ENTIDADESTRANSPORTADORA, E.FK_CONDICAOPAGAMENTO,"
       " C.FK_TIPOFRETE, C.FK_TIPOPAGAMENTORECEBIMENTO, C.FK_MOTIVOISENCAOICMS, C.MENSAGEMFISCAL"
       " from ENTIDADES E left outer join TIPOBLOQUEIOENTIDADES B on B.PK = E.FK_TIPOBLOQUEIO"
       " left outer join CLIENTES C on C.FK_ENTIDADES = E.PK where E.PK = :CLIENTE",
       {"DMCadNotaSaida"},
       {{"CLIENTE", "ENTIDADES"}}},
      {"Faturamento.OutraNotaComONumero",
       "select first 1 PK from NOTAFISCALSAIDA where FK_EMPRESAS = :EMPRESA and FK_SERIENOTA = :SERIE"
       " and CODIGONOTA = :NUMERO and PK <> :PK",
       {"DMCadNotaSaida"},
       {{"SERIE", "SERIENOTA"}}},
      // The latest RPS time of a day's RPS of the series numbered below :RPS, and the earliest above it.
      {"Faturamento.HoraRPSAnterior",
       "select max(HORAEMISSAORPS) as HORA from NOTAFISCALSAIDA where FK_SERIENOTA = :SERIE"
       " and DATAEMISSAORPS = :DATA and CODIGORPS > 0 and CODIGORPS < :RPS and PK <> :PK",
       {"DMCadNotaSaida"},
       {{"SERIE", "SERIENOTA"}}},
      {"Faturamento.HoraRPSPosterior",
       "select min(HORAEMISSAORPS) as HORA from NOTAFISCALSAIDA where FK_SERIENOTA = :SERIE"
       " and DATAEMISSAORPS = :DATA and CODIGORPS > :RPS and PK <> :PK",
       {"DMCadNotaSaida"},
       {{"SERIE", "SERIENOTA"}}},
      {"Faturamento.Serie",
       "select S.SEQUENCIAL, S.FK_CONFIGURACAOFORMULARIOS, S.SERIERPS, M.CODIGO from SERIENOTA S"
       " left outer join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL where S.PK = :SERIE",
       {"DMCadNotaSaida"},
       {{"SERIE", "SERIENOTA"}}},
      {"Faturamento.MotivoIsencaoDoCliente",
       "select first 1 FK_MOTIVOISENCAOICMS from CLIENTES where FK_ENTIDADES = :CLIENTE",
       {"DMCadNotaSaida"},
       {{"CLIENTE", "ENTIDADES"}}},
      {"Faturamento.RetencoesDaOperacao",
       "select PERCENTUALINSS, ABATEEQUIPTOSVTRETENCAOINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS,"
       " PERCENTUALCSLL, RETEMISS, PERCENTUALISS, RECALCULOAUTOMATICOIMPOSTOS from OPNOTAFISCAL where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "OPNOTAFISCAL"}}},
      // What the invoice's totals read of its operation, its customer and its title's terms, in one row.
      {"Faturamento.OperacaoEClienteDosTotais",
       "select O.PERCENTUALINSS, O.ABATEEQUIPTOSVTRETENCAOINSS, O.PERCENTUALIR, O.PERCENTUALPIS,"
       " O.PERCENTUALCOFINS, O.PERCENTUALCSLL, O.RETEMISS, O.RECALCULOAUTOMATICOIMPOSTOS, O.PK as PKOPERACAO,"
       " E.PESSOAJURIDICA, E.FK_PAISES, E.PK as PKENTIDADE, C.ICMSST1APARCELA, C.IPI1APARCELA from RDB$DATABASE"
       " left join OPNOTAFISCAL O on O.PK = :OPERACAO left join ENTIDADES E on E.PK = :ENTIDADE"
       " left join CONDICAOPAGAMENTO C on C.PK = :CONDICAO",
       {"DMCadNotaSaida"},
       {{"OPERACAO", "OPNOTAFISCAL"}, {"ENTIDADE", "ENTIDADES"}, {"CONDICAO", "CONDICAOPAGAMENTO"}}},
      // What a pre-invoice's totals read of its operation and its customer, in one row.
      {"Faturamento.OperacaoEClienteDaPreNota",
       "select O.PERCENTUALINSS, O.PERCENTUALIR, O.PERCENTUALPIS, O.PERCENTUALCOFINS, O.PERCENTUALCSLL,"
       " O.RETEMISS, E.PESSOAJURIDICA, E.SIMPLESNACIONAL from RDB$DATABASE"
       " left join OPNOTAFISCAL O on O.PK = :OPERACAO left join ENTIDADES E on E.PK = :ENTIDADE",
       {"DMCadPreNota"},
       {{"OPERACAO", "OPNOTAFISCAL"}, {"ENTIDADE", "ENTIDADES"}}},
      // The ISS rate a pre-invoice takes from its operation.
      {"Faturamento.IssDaOperacaoDaPreNota",
       "select PERCENTUALISS from OPNOTAFISCAL where PK = :PK",
       {"DMCadPreNota"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Faturamento.PessoaEPaisDaEntidade",
       "select PESSOAJURIDICA, FK_PAISES from ENTIDADES where PK = :PK",
       {"DMCadNotaSaida"},
       {{"PK", "ENTIDADES"}}},
      // The country and the state of the delivery address, else the main one, else any.
      {"Faturamento.LocalDoCliente",
       "select E.FK_PAISES, (select first 1 X.FK_ESTADOS from ENTIDADESENDERECOS X"
       " where X.FK_ENTIDADES = E.PK order by iif(X.FK_TIPOENDERECOS = 2, 0, iif(X.FK_TIPOENDERECOS = 1, 1, 2)), X.PK) as FK_ESTADOS"
       " from ENTIDADES E where E.PK = :CLIENTE",
       {"DMCadNotaSaida"},
       {{"CLIENTE", "ENTIDADES"}}},
      // The whole operation: the invoice form reads many of its settings.
      {"Faturamento.OperacaoDaNota",
       "select * from OPNOTAFISCAL where PK = :PK",
       {"DMCadNotaSaida", "DMCadPreNota"},
       {{"PK", "OPNOTAFISCAL"}}},
      // A grid item by its code among the products of the company, of its group or of none.
      {"Faturamento.GradePeloCodigo.CODIGOBARRA",
       "select first 1 G.PK, G.CODIGOPRODUTO, G.DESCRICAO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
       " where G.CODIGOBARRA = :CODIGO and (P.FK_EMPRESAS = :FK_EMPRESAS or coalesce(P.FK_EMPRESAS, 0) = 0"
       " and (P.FK_GRUPOEMPRESAS is null or P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS))"
       " order by G.PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.GradePeloCodigo.CODIGOPRODUTO",
       "select first 1 G.PK, G.CODIGOPRODUTO, G.DESCRICAO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
       " where G.CODIGOPRODUTO = :CODIGO and (P.FK_EMPRESAS = :FK_EMPRESAS or coalesce(P.FK_EMPRESAS, 0) = 0"
       " and (P.FK_GRUPOEMPRESAS is null or P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS))"
       " order by G.PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      // The first key of each table of the XML's codes, by its code's column.
      {"Faturamento.ChaveDoCodigo.ESTADOS.SIGLAESTADOS", "select first 1 PK from ESTADOS where SIGLAESTADOS = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.PAISES.CODIGOBACEN", "select first 1 PK from PAISES where CODIGOBACEN = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.UNIDADEMEDIDA.CODIGOUNIDADE", "select first 1 PK from UNIDADEMEDIDA where CODIGOUNIDADE = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.ORIGEMMERCADORIA.CODIGO", "select first 1 PK from ORIGEMMERCADORIA where CODIGO = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.SITUACAOTRIBUTARIASIMPLES.CODIGO", "select first 1 PK from SITUACAOTRIBUTARIASIMPLES where CODIGO = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.SITUACAOTRIBUTARIAICMS.CODIGO", "select first 1 PK from SITUACAOTRIBUTARIAICMS where CODIGO = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.SITUACAOTRIBUTARIAIPI.CODIGO", "select first 1 PK from SITUACAOTRIBUTARIAIPI where CODIGO = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.ENQUADRAMENTOIPI.CODIGO", "select first 1 PK from ENQUADRAMENTOIPI where CODIGO = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.ChaveDoCodigo.SITUACAOTRIBUTARIAPISCOFINS.CODIGO", "select first 1 PK from SITUACAOTRIBUTARIAPISCOFINS where CODIGO = :VALOR order by PK",
       {"DMGeraNFSaidaPeloXML", "DMGeraNFEntradaPeloXML"}},
      {"Faturamento.CodigoDaEntidade", "select CODIGO from ENTIDADES where PK = :PK", {"DMSelDuplicatas"},
       {{"PK", "ENTIDADES"}}},
      {"Faturamento.CodigoDaNota", "select CODIGONOTA as CODIGO from NOTAFISCALSAIDA where PK = :PK",
       {"DMSelDuplicatas"},
       {{"PK", "NOTAFISCALSAIDA"}}},
  };
  // The last families in the list, GradePeloCodigo and ChaveDoCodigo, need one entry per column
  // because SQL parameters can stand for values but not for table or column names; the end of each
  // name repeats the column its SQL filters on. In GradePeloCodigo "and" binds tighter than "or":
  // a product of the company matches whatever its group, while one with a null or zero company
  // must also have no group or the given one. With :FK_EMPRESAS 3, a product of company 5 is left
  // out even if the group is the same.
  return Consultas;
}
