#include "server/modules/Modulos.h"

// The fixed code tables and the store settings row, read by the client's
// store data module. The module only reads.
namespace {

struct TTabelaCodigo {
  const char* Provedor;
  const char* Query;
  const char* Tabela;
  const char* Colunas;
  const char* Ordem = nullptr;
};

// Every row of each table, in the database's order unless an order is given.
const TTabelaCodigo TabelasCodigo[] = {
    {"dspTipoEstabelecimento", "QTipoEstabelecimento", "TIPOESTABELECIMENTO", "Codigo, Pk, Descricao", "Codigo"},
    {"dspTipoComissao", "QTipoComissao", "TipoComissao", "Codigo, Pk, Descricao"},
    {"dspOrigemMercadoria", "QOrigemMercadoria", "OrigemMercadoria", "Descricao, Codigo, Pk"},
    {"dspSituacaoEntidade", "QSituacaoEntidade", "SituacaoEntidades", "Codigo, Pk, Descricao"},
    {"dspSituacaoPedido", "QSituacaoPedido", "SituacaoPedido", "Codigo, Pk, Descricao"},
    {"dspTipoCalculoIcms", "QTipoCalculoIcms", "TIPOCALCULOICMS", "Pk, Codigo, Descricao"},
    {"dspTipoEndereco", "QTipoEndereco", "TipoEndereco", "CODIGOTIPOENDERECO, Pk, Descricao"},
    {"dspTipoBloqueioEntidade", "QtipoBloqueioEntidade", "TipoBloqueioEntidades", "Descricao, Codigo, Pk"},
    {"dspTipoEnderecoInternet", "QTipoEnderecoInternet", "TIPOENDERECOINTERNET", "Pk, Descricao, Codigo"},
    {"dspSituacaoTributariaIcms", "QSituacaoTributariaIcms", "SituacaoTributariaIcms", "Codigo, Pk, Descricao"},
    {"dspTipoFrete", "QTipoFrete", "TIPOFRETE", "Pk, Codigo, Descricao"},
    {"dspTipoTelefone", "QTipoTelefone", "TIPOTELEFONE", "CODIGOTIPOTELEFONE, Pk, Descricao"},
    {"dspEstados", "QEstados", "Estados", "Pk, Descricao, SiglaEstados"},
    {"dspTipoConceitoEntidade", "QTipoConceitoEntidade", "TipoConceitoEntidades", "Codigo, Pk, Descricao"},
    {"dspPrioridadeRequisicao", "QPrioridadeRequisicao", "PrioridadeRequisicao", "Codigo, Pk, Descricao"},
    {"dspTipoPagamentoRecebimento", "QTipoPagamentoRecebimento", "TipoPagamentoRecebimento", "Codigo, Pk, Descricao, UsaNoCaixa, UsaNoContasPagar, UsaNoContasReceber, UsaNaBaixaPagar, UsaNaBaixaReceber"},
    {"dspSituacaoRequisicao", "QSituacaoRequisicao", "SITUACAOREQUISICAO", "Codigo, Pk, Descricao"},
    {"dspClassificacaoOpNota", "QClassificacaoOpNota", "ClassificacaoOpNota", "Pk, Codigo, Descricao"},
    {"dspTipoRetornoAtendimento", "QTipoRetornoAtendimento", "TIPORETORNOATENDIMENTO", "Pk, Codigo, Descricao"},
    {"dspEstadoCivil", "QEstadoCivil", "ESTADOCIVIL", "Codigo, Pk, Descricao"},
    {"dspTipoMovtoCaixa", "QTipoMovtoCaixa", "TIPOMOVIMENTOCAIXA", "Pk, Codigo, Descricao"},
    {"dspSituacaoCotacao", "QSituacaoCotacao", "SituacaoCotacao", "Pk, Codigo, Descricao"},
    {"dspTabelasDinamicas", "QTabelasDinamicas", "TabelasDinamicas", "Pk, NomeInterno, NomeExterno, EmUso"},
    {"dspSituacaoTributariaIpi", "QSituacaoTributariaIpi", "SituacaoTributariaIpi", "Codigo, Pk, Descricao"},
    {"dspSituacaoTributariaPisCofins", "QSituacaoTributariaPisCofins", "SituacaoTributariaPisCofins", "Codigo, Pk, Descricao"},
    {"dspMotivoIsencaoIcms", "QMotivoIsencaoIcms", "MotivoIsencaoIcms", "Codigo, Pk, Descricao"},
    {"dspSituacaoTributariaSimples", "QSituacaoTributariaSimples", "SituacaoTributariaSimples", "Codigo, Pk, Descricao"},
    {"dspTipoSaidaProduto", "QTipoSaidaProduto", "TIPOSAIDAPRODUTO", "Pk, Descricao, Codigo"},
    {"dspTipoProduto", "QTipoProduto", "TipoProduto", "Pk, Codigo, Descricao"},
    {"dspParentesco", "QParentesco", "Parentesco", "Codigo, Pk, Descricao"},
    {"dspNacionalidade", "QNacionalidade", "NACIONALIDADE", "Codigo, Pk, Descricao"},
    {"dspTipoSalario", "QTipoSalario", "TIPOSALARIO", "Codigo, Pk, Descricao"},
    {"dspGrauInstrucao", "QGrauInstrucao", "GRAUINSTRUCAO", "Codigo, Pk, Descricao"},
    {"dspTipoOcorrenciaFuncionario", "QTipoOcorrenciaFuncionario", "TipoOcorrenciaFuncionario", "Codigo, Pk, Descricao"},
    {"dspTipoAfastamento", "QTipoAfastamento", "TipoAfastamento", "Codigo, Pk, Descricao"},
    {"dspSituacaoTributariaIss", "QSituacaoTributariaIss", "SITUACAOTRIBUTARIAISS", "Codigo, Pk, Descricao"},
};

// The company with its settings of every area (a missing row leaves its
// fields null), the common settings, and the descriptions they name.
const char* const SqlConfiguracaoLoja =
    "select CC.DiretorioTabelas, CC.CalculaPartilhaIcms, CL.FK_TIPOCALCULOICMSDEFAULT,\n"
    "  CL.FK_OPNOTAFISCALSERVICO, CL.EXIBELIMITECREDITOPEDIDO, CL.EntradaDiferentePedido,\n"
    "  CL.SaidaDiferentePedido, CL.BLOQUEIAPEDIDOSEMLIMITECREDITO, CL.BLOQUEIANOTASEMLIMITECREDITO,\n"
    "  CL.PRODUTOSALDONEGATIVOPEDIDO, CL.PRODUTOSALDONEGATIVONOTA, CL.NOTAENTRADASEMPEDIDO,\n"
    "  CL.NOTASAIDASEMPEDIDO, CL.APROVACAOPEDIDOCOMPRA, CL.APROVACAOPEDIDOVENDA,\n"
    "  CL.LANCARPRODUTOREPETIDONOTAPEDIDO, CL.SABADOUTILENTREGA, CL.DOMINGOUTILENTREGA,\n"
    "  CL.SABADOUTILRECEBIMENTO, CL.DOMINGOUTILRECEBIMENTO, CL.CALCULACOMISSAOPORITEM,\n"
    "  CL.EDITADESCRICAOITEM, CL.GRADEPRODUTO, CL.DESCONTOPORITEM, CL.PRAZOENTREGASAIDA,\n"
    "  CL.PRAZOENTREGAENTRADA, CL.CASASDECIMAISVALORES, CL.CASASDECIMAISQTDEENTRADA,\n"
    "  CL.CASASDECIMAISQTDESAIDA, CL.DATAFATURAMENTO, CL.AGRUPAPRODUTOREPETIDONOTAPEDIDO,\n"
    "  CL.VARIOSVENDEDORESNOTAPEDIDO, CL.ALTERATABELAPRECOLCTO, CL.ALTERATIPOCALCULOICMSLCTO,\n"
    "  CL.VARIOSENDERECOSENTREGA, CL.ARVOREPRODUTO, CL.EDITAQUANTIDADEITEM, CL.EDITAUNIDADEITEM,\n"
    "  CL.EDITAVALORUNITARIOITEM, CL.FK_OPNOTAFISCALORCAMENTO, CL.REATIVARCLIENTESAUTOMATICAMENTE,\n"
    "  CL.LANCARPEDIDOCLIENTEBLOQUEADO, CL.EXIBETELATRIBUTACAOSAIDA, CL.DESCRICAOREDUZIDAENTRADA,\n"
    "  CL.DESCRICAOREDUZIDASAIDA, CL.FK_ClienteDefaultVenda, CL.EmitirPedidoNaGravacao,\n"
    "  CL.EmitirOrcamentoNaGravacao, CL.AliquotaIcmsPadrao, CL.RequerTotalizadorGrupoProdutos,\n"
    "  CL.BloqueiaOrcamSemLimiteCredito, CL.AceitaClienteBloqueadoOrcamento, CL.DadosCompletosChequeCaixa,\n"
    "  CL.SolicitaSenhaDispVenda, CL.ClienteDefaultJuridico, CL.EnderecoReduzidoCliente,\n"
    "  CL.OBRIGATORIOCODALTERNATIVOPROD, CL.ForncedorProdutoObrigatorio, CL.LimitaPrecoVendaPeloCusto,\n"
    "  CL.AcrescimoSobrePrecoCusto, CL.ObrigatorioPrecoCustoProd, CL.ObrigatorioMarkupProduto,\n"
    "  CL.ConfirmaPrecosEmissaoEtiq, CL.UsaCaixa, CL.UsaDadosPessoaFisica, CL.FK_SerieNotaCaixa,\n"
    "  CL.ExibeListaSaldoEstoque, CL.UsaConfirmacaoEntrega, CL.AlteraPrecoAlteraOrcAberto,\n"
    "  CL.FinanceiroPeloPedido, CL.PrecoCustoAlteraPrecoVenda, CL.QtdeDiasValidadeOrcamento,\n"
    "  CL.QtdeDiasPrazoEntregaOrcamento, CL.FK_SituacaoEntidades, CL.FK_CondicaoPagamento,\n"
    "  CL.CaptionReferencia, CL.CaptionLocalExpedicao, CL.CaptionObservacao,\n"
    "  CL.ConfirmaDadosClienteNoPedido, CL.ConfirmaDadosClienteNaNota, CL.EmiteNotaSaidaNaGravacao,\n"
    "  CL.EditaDataPedidoVenda, CL.MaximoItensPorVenda, CL.ExibeSaldoEstoqueVenda,\n"
    "  CL.LancaItensPedidoVendaPorGrade, CL.ApropEstoqueCentroCusto, CL.ApropEstoquePorItemCompra,\n"
    "  CL.ExibeDataFatEntradaSistema, CL.ExibeTelaTributacaoCompra, CL.EmitirPedidoCompraNaGravacao,\n"
    "  CL.FK_SerieNotaServico, CL.TelefoneObrigatorioCliente, CL.EmailObrigatorioCliente,\n"
    "  CL.FK_OpNotaFiscalRemessa, CL.FK_OpNotaFiscalLocacao, CL.FK_OpNotaFiscalRemessaLocacao,\n"
    "  CL.FK_OpNotaFiscalRetornoLocacao, CL.Fk_UnidadeMedidaDefault, CL.FreteSeguroDespAcessBaseIpi,\n"
    "  CL.DescontoForaBaseIpi,\n"
    "  CL.UsaPedidoExpressoNoCaixa, CL.UsaDescontoCaixa, CL.UsaControleChequeCaixa,\n"
    "  CL.UsaControleCartaoCaixa, CL.VendedorObrigatorioPedidoNota, CL.DiasAlertaFinalLocacao,\n"
    "  CL.FK_SerieNotaLocacao, CL.Fk_GradeProdutoLocacao, CF.ALTERARATEIOLANCAMENTO,\n"
    "  CF.UTILIZARATEIOCENTROCUSTO, CF.UTILIZARATEIOAREAS, CF.UTILIZACLASSFINANCEIRA,\n"
    "  CF.IntegraComContabilidade, CF.TamanhoNumeroTitulo, CF.ApropAreaObrigatorio,\n"
    "  CF.ApropCentroCustoObrigatorio, CF.ApropClassFinanObrigatorio, CF.MascaraClassFinanceira,\n"
    "  CF.UsaTipoDocumento, CF.UsaValorDescontoTitulo, CF.UsaValorCreditoTitulo, CP.MateriaPrimaCliente,\n"
    "  CP.UsaFasesProducao, CP.UsaProgramacaoPorFase, CP.ApropriaCompraPorOP, CP.FK_FaseProducaoUnica,\n"
    "  CP.CustoIndiretoPorHorasApontadas, CP.CustoIndiretoCompetencia,\n"
    "  OSM.FK_EstoqueLcto1 as FK_EstoqueSaidaMP, OEM.FK_EstoqueLcto1 as FK_EstoqueEntradaMP,\n"
    "  OPA.FK_EstoqueLcto1 as FK_EstoqueSEntradaProdAcabado, OES.FK_EstoqueLcto1 as Fk_EstoqueSaida,\n"
    "  CG.UtilizaCodigoProdutoCliente, CG.InicioClassFiscalReduzidaNF, CG.TipoTelaProduto,\n"
    "  CG.EmiteEtiqCodBarraInclusaoProd, CG.FK_TipoCodigoBarras, CG.AliquotaPis, CG.AliquotaCofins,\n"
    "  CG.AliquotaIRPJ, CG.AliquotaCSLL, CG.LimiteCreditoPadrao, CG.GeraTituloAntecipacaoPedido,\n"
    "  CG.DestinoCodProdImportaXML, CG.ObrigatorioNCMProduto, CG.CriaEtiquetasPelaQtde,\n"
    "  CE.FK_EstoquePadrao, CE.FK_OpFisicaEstoqueEntrada, CE.FK_OpFisicaEstoqueSaida,\n"
    "  CE.LancaEstoquePorEtiqCodBarra, CE.SugereLoteProdutoNasSaidas, CE.FK_OpFisicaEstoqueRequisicao,\n"
    "  CE.AprovacaoDigitalParaRequisicao, CE.ConsideraEstoqueEmpenhado, CV.EditaValorUnitarioZerado,\n"
    "  CV.UsaCustoItemOrcamento, CV.UsaPrecoVendaCustoItemOrc, CV.FK_TipoFreteVenda,\n"
    "  CV.FK_TabelaPrecoVenda1, CV.FK_TabelaPrecoVenda2, CV.OrdenaItensPorCodigoProduto,\n"
    "  CV.TotalizaPesoNoPedido, CV.LancaPesoPorItemNoPedido, CV.FiltraVendasDoVendedor,\n"
    "  CV.PrazoEntregaEmDiasUteis, CV.TipoTelaPedidoVenda, CV.TipoTelaOrcamento,\n"
    "  CV.VendaExpressaPorTelefone, CV.ExibirObsClienteNoPedido, CV.RepeteDescontoPorItem,\n"
    "  CV.RepassaInfTecnicaNFSaida, CV.RepassaInfTecnicaPedVenda, CV.RepassaInfTecnicaOrcamento,\n"
    "  CV.UsaNumeroSerieVendas, CV.FK_IntegradorMarketplace, CV.QtdePadraoVenda, CV.QtdeMaximaVenda,\n"
    "  CV.ValorUnitarioMaximoVenda, CV.VendaPorMarca, CV.UsaDesmembramentoProduto,\n"
    "  CV.AtribuiVendedorDoCliente, CV.CopiaVendedorEmailCobranca, CV.CorrigeDigitacaoUnidEmbalagem,\n"
    "  CV.PermiteItemComValorZerado, CV.FaturaPorDesmembramento, CV.ExibeObsClienteOrcamento,\n"
    "  CV.ExibeObsClientePedidoVenda, CV.SomaQuantidadeVolumes, CV.CopiaVendedorEmailVendas,\n"
    "  CFT.FormulaDescricaoProduto, CFT.DiretorioNFeArquivosXML, CFT.EditaDataEmissaoNF,\n"
    "  CFT.AtribuiDataSaidaNF, CFT.SobrepoeCodigoRPSPorNFSTitulo, CFT.TotalizaPesoNF,\n"
    "  CFT.EmiteBoletoAposFaturado, CFT.FK_CarteiraContaCorrente, CFT.UsaValorUnitarioCIF,\n"
    "  CFT.ExibeLimiteCreditoNota, CFT.IRCumulativoNFServico, CFT.RepassaMensagemPedidoNota,\n"
    "  CFT.FK_SerieMDFe, CFT.VctoPelaDataSaida, CFT.ControlaDataFaturamento, CFT.AbateIcmsBasePisCofins,\n"
    "  CFT.CalculaBaseIcmsDiferido, CFT.UsaMesReferenciaNFS, CFT.ValorFretePadrao,\n"
    "  CFT.DescontaImpostosZFM, CFT.EditaIncorporaNoTotal, CFT.FreteSeguroDespAcessPisCofins,\n"
    "  CFT.FK_GradeProdutoDevolucao, CFT.FK_OpNotaFiscalDevolucao, CFT.RepassaDetalhamentoInfAdic,\n"
    "  CFT.PedidoVendaNaNFSe, CFT.DetalhaValoresItemNFSe, CCC.Fk_ContaCorrente,\n"
    "  CFT.LimiteRetencaoInss, CFT.ComparacaoLimiteInss, CFT.LimiteRetencaoIr, CFT.ComparacaoLimiteIr,\n"
    "  CFT.LimiteRetencaoPisCofinsCsll, CFT.ComparacaoLimitePisCofinsCsll, CFT.PisoMensalPisCofinsCsll,\n"
    "  CFT.InicioRetencaoPorNota, CFT.AcumulaRetencoesMes,\n"
    "  CCO.LancaFornecAutomaticoCotacao, CT.FK_MoedaReajuste as FK_MoedaReajusteContrato,\n"
    "  CT.FK_MoedaCobranca as FK_MoedaCobrancaContrato, CT.DiaVencimento, CT.FormaCobranca,\n"
    "  CT.MesReferenciaCobranca, CECF.FK_TipoGrade1, CECF.FK_TipoGrade2, CECF.EtiqBalancaIdentificador,\n"
    "  CECF.EtiqBalancaInicioPreco, CECF.EtiqBalancaTamanhoPreco, CECF.EtiqBalancaInicioCodProd,\n"
    "  CECF.EtiqBalancaTamanhoCodProd, TG1.Descricao as DescricaoTipoGrade1,\n"
    "  TG2.Descricao as DescricaoTipoGrade2, TP1.Descricao as DescricaoTabelaPreco1,\n"
    "  TP2.Descricao as DescricaoTabelaPreco2, E.TipoEmpresa, E.SimplesNacional,\n"
    "  UF.SiglaEstados as UFEmpresa, current_date as DATABANCO, FP.Formula as FormulaPrecoNaVenda\n"
    "from Empresas E\n"
    "  left outer join ConfiguracaoComum CC on 1 = 1\n"
    "  left outer join ConfiguracaoLoja CL on CL.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoPCP CP on CP.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoGeral CG on CG.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoEstoque CE on CE.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoVendas CV on CV.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoFaturamento CFT on CFT.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoContratos CT on CT.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoCompras CCO on CCO.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoECF CECF on CECF.FK_Empresas = E.Pk\n"
    "  left outer join ConfiguracaoFinanceiro CF on CF.FK_Empresa = E.Pk\n"
    "  left outer join OpFisicaEstoque OSM on OSM.Pk = CP.Fk_OpFisEstSaidaMP\n"
    "  left outer join OpFisicaEstoque OEM on OEM.Pk = CP.Fk_OpFisEstEntradaMP\n"
    "  left outer join OpFisicaEstoque OPA on OPA.Pk = CP.Fk_OpFisEstEntradaProdAcabado\n"
    "  left outer join OpFisicaEstoque OES on OES.Pk = CE.Fk_OpFisicaEstoqueSaida\n"
    "  left outer join CarteirasContaCorrente CCC on CCC.Pk = CFT.FK_CarteiraContaCorrente\n"
    "  left outer join TiposGrade TG1 on TG1.Pk = CECF.FK_TipoGrade1\n"
    "  left outer join TiposGrade TG2 on TG2.Pk = CECF.FK_TipoGrade2\n"
    "  left outer join TabelaPrecoVenda TP1 on TP1.Pk = CV.FK_TabelaPrecoVenda1\n"
    "  left outer join TabelaPrecoVenda TP2 on TP2.Pk = CV.FK_TabelaPrecoVenda2\n"
    "  left outer join Estados UF on UF.Pk = E.FK_Estados\n"
    "  left outer join Formulas FP on FP.Pk = CV.FK_FormulaPrecoNaVenda\n"
    "where E.Pk = :FK_EMPRESAS";

DefinicaoModulo TabelasEstaticas() {
  DefinicaoModulo D{.Classe = "TRDMTabelasEstaticas", .Transacoes = {{"TrTabelasEstaticas"}}};
  for (const TTabelaCodigo& T : TabelasCodigo) {
    std::string Sql = std::string("select ") + T.Colunas + " from " + T.Tabela;
    if (T.Ordem) Sql += std::string(" order by ") + T.Ordem;
    D.Queries.push_back({.Nome = T.Query, .Sql = Sql, .Transacao = "TrTabelasEstaticas"});
    D.Provedores.push_back({.Nome = T.Provedor, .DataSet = T.Query});
  }
  D.Queries.push_back({.Nome = "QConfiguracaoLoja", .Sql = SqlConfiguracaoLoja, .Transacao = "TrTabelasEstaticas"});
  D.Provedores.push_back({.Nome = "dspConfiguracaoLoja", .DataSet = "QConfiguracaoLoja"});
  return D;
}

}  // namespace

extern const DefinicaoModulo DMTabelasEstaticas = TabelasEstaticas();
