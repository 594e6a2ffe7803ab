#include "server/modules/Modulos.h"
#include "server/modules/cadastros/SegredosConfiguracao.h"

// The company's configuration rows, one provider per table, each by
// :FK_EMPRESAS (one row per company, held by the tables' unique keys), and
// the common row. The billing row shows the bank account of its wallet, read
// only. The columns other routines keep (the billing date, the federal
// contingency, the receipt settings) are written when a row is inserted,
// never on a save that changes it. The credentials are stored encrypted and
// answered masked; the screens that sign, transmit or mail read them in
// clear through the library's credentials (RDMLib.cpp), for a company of the user.

extern const DefinicaoModulo DMConfiguracaoLoja{
    .Classe = "TRDMConfiguracaoLoja",
    .UsuarioBanco = TUsuarioBanco::Configuracoes,
    .Transacoes = {{"trConfiguracao"}},
    .Atualizacoes = {{.Nome = "updConfiguracaoLoja", .Tabela = "CONFIGURACAOLOJA", .SoNaInclusao = {"DATAFATURAMENTO"}},
                     {.Nome = "updConfiguracaoGeral", .Tabela = "CONFIGURACAOGERAL"},
                     {.Nome = "updConfiguracaoProducao", .Tabela = "CONFIGURACAOPCP"},
                     {.Nome = "updConfiguracaoVendas", .Tabela = "CONFIGURACAOVENDAS"},
                     {.Nome = "updConfiguracaoFaturamento",
                      .Tabela = "CONFIGURACAOFATURAMENTO",
                      .SoNaInclusao = {"CONTINGENCIAFEDERALSCAN"}},
                     {.Nome = "updConfiguracaoContratos", .Tabela = "CONFIGURACAOCONTRATOS"},
                     {.Nome = "updConfiguracaoECF",
                      .Tabela = "CONFIGURACAOECF",
                      .SoNaInclusao = {"LINHASAIGNORARPOUCOPAPEL", "IMPRIMEVENDEDORCUPOM", "IDENTIFICAVENDEDORCUPOM"}},
                     {.Nome = "updConfiguracaoEstoque", .Tabela = "CONFIGURACAOESTOQUE"},
                     {.Nome = "updConfiguracaoSPED", .Tabela = "CONFIGURACAOSPED"},
                     {.Nome = "updConfiguracaoCompras", .Tabela = "CONFIGURACAOCOMPRAS"},
                     {.Nome = "updConfiguracaoComum", .Tabela = "CONFIGURACAOCOMUM"}},
    .Queries = {{.Nome = "QConfiguracaoLoja",
                 .Sql = "select PK, FK_CLIENTEDEFAULTVENDA, FK_CONDICAOPAGAMENTO, FK_CONTACORRENTESANGRIA,\n"
                        "  FK_EMPRESAS, FK_GRADEPRODUTOLOCACAO, FK_HISTORICOLOCACAO, FK_OPNOTAFISCALLOCACAO,\n"
                        "  FK_OPNOTAFISCALORCAMENTO, FK_OPNOTAFISCALREMESSA, FK_OPNOTAFISCALREMESSALOCACAO,\n"
                        "  FK_OPNOTAFISCALRETORNOLOCACAO, FK_OPNOTAFISCALSERVICO, FK_RATEIOAREASEMPRESACAIXA,\n"
                        "  FK_SERIENOTACAIXA, FK_SERIENOTALOCACAO, FK_SERIENOTASERVICO, FK_SITUACAOENTIDADES,\n"
                        "  FK_TABELAPRECOECF, FK_TIPOCALCULOICMSDEFAULT, FK_UNIDADEMEDIDADEFAULT,\n"
                        "  ACEITACLIENTEBLOQUEADOORCAMENTO, ACRESCIMOSOBREPRECOCUSTO,\n"
                        "  AGRUPAPRODUTOREPETIDONOTAPEDIDO, ALIQUOTAICMSPADRAO, ALTERAPRECOALTERAORCABERTO,\n"
                        "  ALTERATABELAPRECOLCTO, ALTERATIPOCALCULOICMSLCTO, APROPESTOQUECENTROCUSTO,\n"
                        "  APROPESTOQUEPORITEMCOMPRA, APROVACAOPEDIDOCOMPRA, APROVACAOPEDIDOVENDA, ARVOREPRODUTO,\n"
                        "  ATRELAVENDEDORCLIENTEORCAMENTO, ATRELAVENDEDORCLIENTEPEDIDO, ATRIBUTOGRADEUSAREDUZIDA,\n"
                        "  BLOQUEIANOTASEMLIMITECREDITO, BLOQUEIAORCAMSEMLIMITECREDITO,\n"
                        "  BLOQUEIAPEDIDOSEMLIMITECREDITO, CALCULACOMISSAOPORITEM, CANCPEDIDOCANCORCAMENTO,\n"
                        "  CAPTIONLOCALEXPEDICAO, CAPTIONOBSERVACAO, CAPTIONREFERENCIA, CASASDECIMAISQTDEENTRADA,\n"
                        "  CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES, CLIENTEDEFAULTJURIDICO,\n"
                        "  CONFIRMADADOSCLIENTENANOTA, CONFIRMADADOSCLIENTENOPEDIDO, CONFIRMAPRECOSEMISSAOETIQ,\n"
                        "  DADOSCOMPLETOSCHEQUECAIXA, DATAFATURAMENTO, DESCONTOPORITEM, DESCRATRIBUTOGRADE,\n"
                        "  DESCRATRIBUTOGRADEREDUZIDA, DESCRICAOREDUZIDAENTRADA, DESCRICAOREDUZIDASAIDA,\n"
                        "  DESCRTIPOATRIBUTOGRADE, DESCRTIPOATRIBUTOGRADEREDUZIDA, DIASALERTAFINALLOCACAO,\n"
                        "  DOMINGOUTILENTREGA, DOMINGOUTILRECEBIMENTO, EDITADATAPEDIDOVENDA, EDITADESCRICAOITEM,\n"
                        "  EDITAQUANTIDADEITEM, EDITAUNIDADEITEM, EDITAVALORUNITARIOITEM, EMAILOBRIGATORIOCLIENTE,\n"
                        "  EMITENOTASAIDANAGRAVACAO, EMITIRORCAMENTONAGRAVACAO, EMITIRPEDIDOCOMPRANAGRAVACAO,\n"
                        "  EMITIRPEDIDONAGRAVACAO, ENDERECOREDUZIDOCLIENTE, ENTRADADIFERENTEPEDIDO,\n"
                        "  EXIBEDATAFATENTRADASISTEMA, EXIBELIMITECREDITOPEDIDO, EXIBESALDOESTOQUEVENDA,\n"
                        "  EXIBETELATRIBUTACAOCOMPRA, EXIBETELATRIBUTACAOSAIDA, FINANCEIROPELOPEDIDO,\n"
                        "  FORNCEDORPRODUTOOBRIGATORIO, FRETESEGURODESPACESSBASEIPI, GRADEPRODUTO, GRADESEQUENCIAL,\n"
                        "  LANCAITENSPEDIDOVENDAPORGRADE, LANCARPEDIDOCLIENTEBLOQUEADO,\n"
                        "  LANCARPRODUTOREPETIDONOTAPEDIDO, LIMITAPRECOVENDAPELOCUSTO, MAXIMOITENSPORVENDA,\n"
                        "  NOTAENTRADASEMPEDIDO, NOTASAIDASEMPEDIDO, OBRIGATORIOCODALTERNATIVOPROD,\n"
                        "  OBRIGATORIOMARKUPPRODUTO, OBRIGATORIOPRECOCUSTOPROD, PESQLISTASALDOESTOQINICIOEXPR,\n"
                        "  PRAZOENTREGAENTRADA, PRAZOENTREGASAIDA, PRECOCUSTOALTERAPRECOVENDA,\n"
                        "  PRODUTOSALDONEGATIVONOTA, PRODUTOSALDONEGATIVOPEDIDO, QTDEDIASPRAZOENTREGAORCAMENTO,\n"
                        "  QTDEDIASVALIDADEORCAMENTO, REATIVARCLIENTESAUTOMATICAMENTE, REATIVARCLIENTESORCAMENTO,\n"
                        "  REQUERTOTALIZADORGRUPOPRODUTOS, SABADOUTILENTREGA, SABADOUTILRECEBIMENTO,\n"
                        "  SAIDADIFERENTEPEDIDO, SANGRIAOBRIGATORIA, SOLICITASENHADISPVENDA,\n"
                        "  TELEFONEOBRIGATORIOCLIENTE, TIPOATRIBUTOGRADEUSAREDUZIDA, USACAIXA,\n"
                        "  USACONFIRMACAOENTREGA, USACONTROLECARTAOCAIXA, USACONTROLECHEQUECAIXA,\n"
                        "  USADADOSPESSOAFISICA, USADESCONTOCAIXA, USAPEDIDOEXPRESSONOCAIXA, VALORLIMITESANGRIA,\n"
                        "  VARIOSENDERECOSENTREGA, VARIOSVENDEDORESNOTAPEDIDO, VENDEDOROBRIGATORIOPEDIDONOTA\n"
                        "from ConfiguracaoLoja\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoLoja"},
                {.Nome = "QConfiguracaoGeral",
                 .Sql = "select PK, FK_EMPRESAS, FK_TIPOCODIGOBARRAS, ALIQUOTACOFINS, ALIQUOTACSLL,\n"
                        "  ALIQUOTAINSSFATURAMENTO, ALIQUOTAIRPJ, ALIQUOTAPIS, CRIAETIQUETASPELAQTDE,\n"
                        "  DESTINOCODPRODIMPORTAXML, EMAILENVIOXMLLOTE, EMITEETIQCODBARRAINCLUSAOPROD,\n"
                        "  GERATITULOANTECIPACAOPEDIDO, INICIOCLASSFISCALREDUZIDANF, LIMITECREDITOPADRAO,\n"
                        "  OBRIGATORIONCMPRODUTO, TIPOTELAPRODUTO, UTILIZACODIGOPRODUTOCLIENTE\n"
                        "from ConfiguracaoGeral\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoGeral"},
                {.Nome = "QConfiguracaoProducao",
                 .Sql = "select PK, FK_EMPRESAS, FK_FASEPRODUCAOUNICA, FK_OPFISESTENTRADAMP,\n"
                        "  FK_OPFISESTENTRADAMP3OS, FK_OPFISESTENTRADAPRODACABADO, FK_OPFISESTENTRADARESIDUOS,\n"
                        "  FK_OPFISESTSAIDAMP, FK_OPFISESTSAIDAMP3OS, APROPRIACOMPRAPOROP, CUSTOINDIRETOCOMPETENCIA,\n"
                        "  CUSTOINDIRETOPORHORASAPONTADAS, DIASPARALIMITEBENEFICAMENTO, MATERIAPRIMACLIENTE,\n"
                        "  USAFASESPRODUCAO, USAPROGRAMACAOPORFASE\n"
                        "from ConfiguracaoPCP\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoProducao"},
                {.Nome = "QConfiguracaoVendas",
                 .Sql = "select PK, FK_EMPRESAS, FK_FORMULAPRECONAVENDA, FK_INTEGRADORMARKETPLACE,\n"
                        "  FK_OPNOTAFISCALENTRADAORCAMENTO, FK_TABELAPRECOVENDA1, FK_TABELAPRECOVENDA2,\n"
                        "  FK_TIPOFRETEVENDA, ATRIBUIVENDEDORDOCLIENTE, COPIAVENDEDOREMAILCOBRANCA,\n"
                        "  COPIAVENDEDOREMAILVENDAS, CORRIGEDIGITACAOUNIDEMBALAGEM, DIASBLOQUEIOPORINADIMPLENCIA,\n"
                        "  EDITAVALORUNITARIOZERADO, EXIBEOBSCLIENTEORCAMENTO, EXIBEOBSCLIENTEPEDIDOVENDA,\n"
                        "  EXIBIROBSCLIENTENOPEDIDO, FATURAPORDESMEMBRAMENTO, FILTRAVENDASDOVENDEDOR,\n"
                        "  LANCAPESOPORITEMNOPEDIDO, ORDENAITENSPORCODIGOPRODUTO, PERMITEITEMCOMVALORZERADO,\n"
                        "  PRAZOENTREGAEMDIASUTEIS, QTDEMAXIMAVENDA, QTDEPADRAOVENDA, REPASSAINFTECNICANFSAIDA,\n"
                        "  REPASSAINFTECNICAORCAMENTO, REPASSAINFTECNICAPEDVENDA, REPETEDESCONTOPORITEM,\n"
                        "  SOMAQUANTIDADEVOLUMES, TIPOTELAORCAMENTO, TIPOTELAPEDIDOVENDA, TOTALIZAPESONOPEDIDO,\n"
                        "  USACUSTOITEMORCAMENTO, USADESMEMBRAMENTOPRODUTO, USANUMEROSERIEVENDAS,\n"
                        "  USAPRECOVENDACUSTOITEMORC, VALORUNITARIOMAXIMOVENDA, VENDAEXPRESSAPORTELEFONE,\n"
                        "  VENDAPORMARCA\n"
                        "from ConfiguracaoVendas\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoVendas"},
                {.Nome = "QConfiguracaoFaturamento",
                 .Sql = "select F.PK, F.FK_CARTEIRACONTACORRENTE, F.FK_EMPRESAS, F.FK_GRADEPRODUTODEVOLUCAO,\n"
                        "  F.FK_OPNOTAFISCALDEVOLUCAO, F.FK_SERIEMDFE, F.ABATEICMSBASEPISCOFINS,\n"
                        "  F.AMBIENTEPRODUCAONFE, F.ARQUIVOLOGONFE, F.ATRIBUIDATASAIDANF, F.CALCULABASEICMSDIFERIDO,\n"
                        "  F.CONTINGENCIAFEDERALSCAN, F.CONTROLADATAFATURAMENTO, F.DESCONTAIMPOSTOSZFM,\n"
                        "  F.DETALHAVALORESITEMNFSE, F.DIRETORIOARQUIVODANFE, F.DIRETORIOARQUIVODANFSE,\n"
                        "  F.DIRETORIOGNREARQUIVOSXML, F.DIRETORIOMDFEARQUIVOSXML, F.DIRETORIONFEARQUIVOSXML,\n"
                        "  F.DIRETORIONFSEARQUIVOSXML, F.EDITADATAEMISSAONF, F.EDITAINCORPORANOTOTAL,\n"
                        "  F.EMAILADICIONALNFE, F.EMITEBOLETOAPOSFATURADO, F.EMITIRNFEFORMULARIOSEGURANCA,\n"
                        "  F.ENVIAREMAILAOTRANSMITIRNFE, F.EXIBELIMITECREDITONOTA, F.FORMATODANFE,\n"
                        "  F.FORMULADESCRICAOPRODUTO, F.FORMULARIOSEGURANCANFE, F.FRETESEGURODESPACESSPISCOFINS,\n"
                        "  F.GERAIPINAOTRIBUTADOXML, F.GERALOTEPRODUTOXML, F.IRCUMULATIVONFSERVICO, F.NFEPROXYHOST,\n"
                        "  F.NFEPROXYPASS, F.NFEPROXYPORT, F.NFEPROXYUSER, F.NFSECNPJPREFEITURA,\n"
                        "  F.NFSENOMEPREFEITURA, F.NFSEWSCHAVEACESSO, F.NFSEWSCHAVEAUTORIZ, F.NFSEWSFRASESECR,\n"
                        "  F.NFSEWSSENHA, F.NFSEWSUSER, F.NUMEROCERTIFICADODIGITAL, F.NUMEROVIASDANFE,\n"
                        "  F.PEDIDOCOMPRANANFE, F.PEDIDOVENDANANFE, F.PEDIDOVENDANANFSE,\n"
                        "  F.PESSOASAUTORIZADASOBTERXML, F.REGIAONANFE, F.REPASSADETALHAMENTOINFADIC,\n"
                        "  F.REPASSAMENSAGEMPEDIDONOTA, F.SALVARDANFECOMNOMECLIENTE, F.SENHACERTIFICADODIGITAL,\n"
                        "  F.SOBREPOECODIGORPSPORNFSTITULO, F.TAMANHOCODIGOPRODUTONODANFE, F.TEXTOMARCADAGUADANFE,\n"
                        "  F.TOTALIZAPESONF, F.TOTALTRIBUTOSNFE, F.USACLASSFISCALREDUZIDA, F.USAMESREFERENCIANFS,\n"
                        "  F.USAVALORUNITARIOCIF, F.VALORFRETEPADRAO, F.VCTOPELADATASAIDA, F.VENDEDORNANFE,\n"
                        "  F.LIMITERETENCAOINSS, F.COMPARACAOLIMITEINSS, F.LIMITERETENCAOIR, F.COMPARACAOLIMITEIR,\n"
                        "  F.LIMITERETENCAOPISCOFINSCSLL, F.COMPARACAOLIMITEPISCOFINSCSLL, F.PISOMENSALPISCOFINSCSLL,\n"
                        "  F.INICIORETENCAOPORNOTA, F.ACUMULARETENCOESMES,\n"
                        "  C.FK_CONTACORRENTE\n"
                        "from ConfiguracaoFaturamento F\n"
                        "  left outer join CarteirasContaCorrente C on C.PK = F.FK_CARTEIRACONTACORRENTE\n"
                        "where F.FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoFaturamento",
                 .Segredos = SegredosConfiguracaoFaturamento()},
                {.Nome = "QConfiguracaoContratos",
                 .Sql = "select PK, FK_EMPRESAS, FK_HISTORICO, FK_MOEDACOBRANCA, FK_MOEDAREAJUSTE, DIAVENCIMENTO,\n"
                        "  FORMACOBRANCA, MESREFERENCIACOBRANCA, TIPOCOMPLEMENTODESCRICAO\n"
                        "from ConfiguracaoContratos\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoContratos"},
                {.Nome = "QConfiguracaoECF",
                 .Sql = "select PK, FK_EMPRESAS, FK_IMAGENSLOGOSAT, FK_OPFISICAESTOQUEECF, FK_TIPOGRADE1,\n"
                        "  FK_TIPOGRADE2, ETIQBALANCAIDENTIFICADOR, ETIQBALANCAINICIOCODPROD,\n"
                        "  ETIQBALANCAINICIOPRECO, ETIQBALANCATAMANHOCODPROD, ETIQBALANCATAMANHOPRECO,\n"
                        "  IDENTIFICAVENDEDORCUPOM, IMPRIMEEXTRATOEMUMALINHA, IMPRIMEVENDEDORCUPOM,\n"
                        "  LARGURABOBINASAT, LINHASAIGNORARPOUCOPAPEL, MSGFIMCUPOMFISCAL, NUMEROVIASEXTRATOSAT,\n"
                        "  PERCACRESCIMOPADRAONOCAIXA, USAACRESCIMONOCAIXA, USACREDITONOCAIXA\n"
                        "from ConfiguracaoECF\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoECF"},
                {.Nome = "QConfiguracaoEstoque",
                 .Sql = "select PK, FK_EMPRESAS, FK_ESTOQUEPADRAO, FK_OPFISICAESTOQDEVOLDEFEITO,\n"
                        "  FK_OPFISICAESTOQDEVOLUCAOVENDA, FK_OPFISICAESTOQUEENTRADA, FK_OPFISICAESTOQUEREQUISICAO,\n"
                        "  FK_OPFISICAESTOQUESAIDA, APROVACAODIGITALPARAREQUISICAO, CONSIDERAESTOQUEEMPENHADO,\n"
                        "  LANCAESTOQUEPORETIQCODBARRA, MANTEMESTOQUECANCDEVOLUCAO, PERIODOAPURACAOINVENTARIO,\n"
                        "  SUGERELOTEPRODUTONASSAIDAS\n"
                        "from ConfiguracaoEstoque\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoEstoque"},
                {.Nome = "QConfiguracaoSPED",
                 .Sql = "select PK, FK_EMPRESAS, FK_TIPOCONTRIBUINTEIPI, BAIRROCONTADOR, CEPCONTADOR, CNPJCONTADOR,\n"
                        "  CODIGOMUNICIPIOCONTADOR, COMPLEMENTOCONTADOR, CPFCONTADOR, CRCCONTADOR, E116_COD_REC,\n"
                        "  EMAILCONTADOR, ENDERECOCONTADOR, FAXCONTADOR, NOMECONTADOR, NUMEROCONTADOR,\n"
                        "  PERFILSPEDFISCAL, R0110_COD_INC_TRIB, R0110_COD_TIPO_CONT, R0110_IND_APRO_CRED,\n"
                        "  R0110_IND_REG_CUM, RC170_IND_APUR, TELEFONECONTADOR\n"
                        "from ConfiguracaoSPED\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoSPED"},
                {.Nome = "QConfiguracaoCompras",
                 .Sql = "select PK, FK_EMPRESAS, ATUALIZAVALORESSTPRODUTO, DIRETORIOARQUIVOSXMLENTRADA,\n"
                        "  LANCAFORNECAUTOMATICOCOTACAO\n"
                        "from ConfiguracaoCompras\n"
                        "where FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoCompras"},
                {.Nome = "QConfiguracaoComum",
                 .Sql = "select PK, CALCULAPARTILHAICMS, DIRETORIOSCHEMAS, DIRETORIOTABELAS, ENVIOEMAILCONTA,\n"
                        "  ENVIOEMAILHOST, ENVIOEMAILNOME, ENVIOEMAILPORTA, ENVIOEMAILSENHA, ENVIOEMAILUSASSL,\n"
                        "  ENVIOEMAILUSATLS, ENVIOEMAILUSUARIO, PREFIXODIRETORIODFE\n"
                        "from ConfiguracaoComum",
                 .Transacao = "trConfiguracao",
                 .Atualizacao = "updConfiguracaoComum",
                 .Segredos = {"CONFIGURACAOCOMUM.ENVIOEMAILSENHA"}}},
    .Provedores = {{.Nome = "dspConfiguracaoLoja", .DataSet = "QConfiguracaoLoja"},
                   {.Nome = "dspConfiguracaoGeral", .DataSet = "QConfiguracaoGeral"},
                   {.Nome = "dspConfiguracaoProducao", .DataSet = "QConfiguracaoProducao"},
                   {.Nome = "dspConfiguracaoVendas", .DataSet = "QConfiguracaoVendas"},
                   {.Nome = "dspConfiguracaoFaturamento", .DataSet = "QConfiguracaoFaturamento"},
                   {.Nome = "dspConfiguracaoContratos", .DataSet = "QConfiguracaoContratos"},
                   {.Nome = "dspConfiguracaoECF", .DataSet = "QConfiguracaoECF"},
                   {.Nome = "dspConfiguracaoEstoque", .DataSet = "QConfiguracaoEstoque"},
                   {.Nome = "dspConfiguracaoSPED", .DataSet = "QConfiguracaoSPED"},
                   {.Nome = "dspConfiguracaoCompras", .DataSet = "QConfiguracaoCompras"},
                   {.Nome = "dspConfiguracaoCiomum", .DataSet = "QConfiguracaoComum"}},
};
