/*
 * Gathers the addresses of the module definitions into one catalogue, built on the first call of
 * CatalogoModulos and shared by its callers. The declarations only make the names known here; the
 * objects themselves are defined elsewhere and are pointed to, not copied. Data flows one way:
 * from the declared names into the braced list, from there into the constructor of
 * TCatalogoModulos, and out as a const reference. The two lists are kept in step by hand, each
 * module being declared once and listed once.
 */
#include "server/modules/Modulos.h"

// The word extern does two things for these constants. It makes the line a mere declaration, where
// a const without it would ask for an initial value here. It also gives the name external linkage,
// which a const at namespace scope lacks by default. The file that defines the module therefore
// has to write extern as well, or see an extern declaration before the definition; otherwise the
// name stays private to that file and the link fails on the address taken below.
extern const DefinicaoModulo DMCadBeneficios;
extern const DefinicaoModulo DMCadAliquotaIcms;
extern const DefinicaoModulo DMCadAliquotasSIMPLES;
extern const DefinicaoModulo DMCadCEST;
extern const DefinicaoModulo DMCadAliquotasReforma;
extern const DefinicaoModulo DMCadClassificacaoTributaria;
extern const DefinicaoModulo DMCadClassificacaoFiscalIPI;
extern const DefinicaoModulo DMCadMensagemPadrao;
extern const DefinicaoModulo DMCadNaturezaFiscal;
extern const DefinicaoModulo DMCadOpNotaFiscal;
extern const DefinicaoModulo DMCadCentroCustos;
extern const DefinicaoModulo DMCadCondicaoPagamento;
extern const DefinicaoModulo DMCadHistoricos;
extern const DefinicaoModulo DMCadMoedas;
extern const DefinicaoModulo DMCadTabelaPreco;
extern const DefinicaoModulo DMConPrecoPorTabela;
// The spelling is part of the link between three places: this declaration, the entry in the list
// and the definition. Changed in the list alone, it stops the compiler at an undeclared name.
// Changed here and in the list but not in the definition, it compiles and then stops the linker. A
// rename has to touch all three together.
extern const DefinicaoModulo DMConPrecosPrduto;
extern const DefinicaoModulo DMConProdutos;
extern const DefinicaoModulo DMFormacaoPreco;
extern const DefinicaoModulo DMSituacaoTributaria;
extern const DefinicaoModulo DMCadCamposMD;
extern const DefinicaoModulo DMCadCargos;
extern const DefinicaoModulo DMCadClientes;
extern const DefinicaoModulo DMCadConfiguracaoFormularios;
extern const DefinicaoModulo DMCadEmpresas;
extern const DefinicaoModulo DMCadFornecedores;
extern const DefinicaoModulo DMCadFuncionarios;
// Begins with Dm where its neighbours begin with DM, and C++ tells the two apart. An entry written
// &DMCadGrupoUsuarios would not compile, as no such name is declared. Copy the case of a name from
// its definition rather than from the lines around it.
extern const DefinicaoModulo DmCadGrupoUsuarios;
extern const DefinicaoModulo DmCadUsuarios;
extern const DefinicaoModulo DMCadFormaConhecimento;
extern const DefinicaoModulo DMCadAssuntoAtendimento;
extern const DefinicaoModulo DMCadAtendimentoCliente;
extern const DefinicaoModulo DMCadEventosCRM;
extern const DefinicaoModulo DMCadPrioridadeExecucao;
extern const DefinicaoModulo DMCadTipoAtendimento;
extern const DefinicaoModulo DMCadTipoEventoCRM;
extern const DefinicaoModulo DmCadCanalContato;
extern const DefinicaoModulo DMCadGrupoEmpresas;
extern const DefinicaoModulo DMCadGrupoEntidade;
extern const DefinicaoModulo DMCadHorarios;
extern const DefinicaoModulo DMCadIntegradorMarketplace;
extern const DefinicaoModulo DMCadPaises;
extern const DefinicaoModulo DMCadProdutos;
extern const DefinicaoModulo DMCadParametrosCodigosCadastros;
// The order of the declarations has no effect on the catalogue; the constructor receives the order
// of the braced list. This name, for example, follows DMCadParametrosCodigosCadastros here but
// DMVendaRemota there. Look a module up by its name in both places, not by its position.
extern const DefinicaoModulo DMCadNotaSaida;
extern const DefinicaoModulo DMCadSerieNota;
extern const DefinicaoModulo DMGeraNotaSaidaPedido;
extern const DefinicaoModulo DMGeraNFSaidaPeloXML;
extern const DefinicaoModulo DMGeraNFEntradaPeloXML;
extern const DefinicaoModulo DMCadOrcamento;
extern const DefinicaoModulo DMCadDevolucaoVendas;
extern const DefinicaoModulo DMCadPedidoFaseExterna;
extern const DefinicaoModulo DMCadOrdemProducao;
extern const DefinicaoModulo DMCadMotivoRefugo;
extern const DefinicaoModulo DMCadMotivoParadaProducao;
extern const DefinicaoModulo DMCadInicioProducao;
extern const DefinicaoModulo DMLctoProducaoEfetuada;
extern const DefinicaoModulo DMCadInsumosConsumidosOP;
extern const DefinicaoModulo DMCadControleQualidade;
extern const DefinicaoModulo DMCadLocacao;
extern const DefinicaoModulo DMCadContratos;
extern const DefinicaoModulo DMCadServicosAvulsos;
extern const DefinicaoModulo DMCadPedidoManutencao;
extern const DefinicaoModulo DMCadOrcamentoManutencao;
extern const DefinicaoModulo DMCadPreNota;
extern const DefinicaoModulo DMConPreNota;
extern const DefinicaoModulo DMImpressaoGuias;
extern const DefinicaoModulo DMConAssistenciaTecnica;
extern const DefinicaoModulo DMConsultasContrato;
extern const DefinicaoModulo DMOperacoesNFSe;
extern const DefinicaoModulo DMEnvioRPS;
extern const DefinicaoModulo DMCadTipoOrcamento;
extern const DefinicaoModulo DMCadMotivoCancelamentoVenda;
extern const DefinicaoModulo DMMudaStatusPedidoVenda;
extern const DefinicaoModulo DMMudaStatusOrcamento;
// A declaration alone puts nothing into the catalogue, and the linker does not ask for an object
// that is declared but not used. If &DMCadPedidoVenda were taken out of the list and this line
// left in place, the program would still build, only without that module in the catalogue. The
// build therefore does not show that an entry was forgotten.
extern const DefinicaoModulo DMCadPedidoVenda;
extern const DefinicaoModulo DMVendaRemota;
extern const DefinicaoModulo DMExportaPedidoVenda;
extern const DefinicaoModulo DMBloqueioClientes;
extern const DefinicaoModulo DMLancaPrecoProduto;
extern const DefinicaoModulo DMLancaPrecoGrade;
extern const DefinicaoModulo DMReajustePreco;
extern const DefinicaoModulo DMAtualizaTabelaPreco;
extern const DefinicaoModulo DMCadQualificacaoProfissional;
extern const DefinicaoModulo DMCadRegiao;
extern const DefinicaoModulo DMCadSindicatos;
extern const DefinicaoModulo DMCadTipoCampoDinamico;
extern const DefinicaoModulo DMCadTipoContato;
extern const DefinicaoModulo DMCadTransportadoras;
extern const DefinicaoModulo DMCadTreinamentos;
extern const DefinicaoModulo DMCadVendedores;
extern const DefinicaoModulo DMConCarteiraPedidosSaida;
extern const DefinicaoModulo DMConClientesPorProduto;
extern const DefinicaoModulo DMConCupomFiscal;
extern const DefinicaoModulo DMConDisponivelVendas;
extern const DefinicaoModulo DMConEntregaPedidoVenda;
extern const DefinicaoModulo DMConLimiteCredito;
extern const DefinicaoModulo DMConMetasVendedor;
extern const DefinicaoModulo DMConNotaSaida;
extern const DefinicaoModulo DMConOrcamento;
extern const DefinicaoModulo DMConPedidoVenda;
extern const DefinicaoModulo DMConProdutosPorCliente;
extern const DefinicaoModulo DMConProdutosPorVendedor;
extern const DefinicaoModulo DMConResumoImpostos;
extern const DefinicaoModulo DMConSituacaoCaixa;
// The stock queries.
extern const DefinicaoModulo DMConMovtoEstoque, DMConItensEstoque, DMConItensEstoqueTerceiros, DMConProdutoPorEstoque,
    DMConPosEstoqueVenda, DMConMovProdOperacao;
// From here on each declaration names one module again; in the one above, a single extern const
// covers six names, and each of them still needs its own entry in the list.
extern const DefinicaoModulo DMConfiguracaoLoja;
extern const DefinicaoModulo DMDataFaturamento;
extern const DefinicaoModulo DMImportaProduto;
extern const DefinicaoModulo DMImportaProdutosPeloXML;
extern const DefinicaoModulo DMImpressaoFormularios;
extern const DefinicaoModulo DMLimpaMovimentoBase;
extern const DefinicaoModulo DMManEndEntrega;
extern const DefinicaoModulo DMOperacoesDFe;
// The transport manifests and the vehicles.
extern const DefinicaoModulo DMCadMDF;
extern const DefinicaoModulo DmCadVeiculos;
extern const DefinicaoModulo DMExportaSPED;
extern const DefinicaoModulo DMManEnderecosEntidade;
extern const DefinicaoModulo DMPerfilCliente;
extern const DefinicaoModulo DMPesqEntidadeCnpjCpf;
// Taking the address in the list is also what ties a definition to the program. Were the
// definitions linked from a static library, the linker would pull in an object file only when
// something refers to a name in it, and for a module that nothing else mentions that reference is
// the entry below.
extern const DefinicaoModulo DMProcedures;
extern const DefinicaoModulo DMTabelasEstaticas;
extern const DefinicaoModulo DMUtilitarios;
extern const DefinicaoModulo DMCaixaExpresso;
extern const DefinicaoModulo DMCadCaixa;
extern const DefinicaoModulo DMCadAdmCartao;
extern const DefinicaoModulo DMCadTipoMvtoUsuarioCaixa;
extern const DefinicaoModulo DMSelecaoOperacoesCaixa;
extern const DefinicaoModulo DMLancamentoCaixa;
extern const DefinicaoModulo DmCadContasIntegracaoContabil;
extern const DefinicaoModulo DMCadEstoques;
extern const DefinicaoModulo DMCadFasesProducao;
extern const DefinicaoModulo DMCadFasesProducaoProdutos;
extern const DefinicaoModulo DMCadFerramentas;
extern const DefinicaoModulo DMCadFormulas;
extern const DefinicaoModulo DMCadMascaraProdutos;
extern const DefinicaoModulo DMCadConfigExportacaoProdutos;
extern const DefinicaoModulo DMCadGrupoProdutos;
extern const DefinicaoModulo DMCadMarcas;
extern const DefinicaoModulo DMCadMedidas;
extern const DefinicaoModulo DMCadOpFisicaEstoque;
extern const DefinicaoModulo DMCadTiposGrade;
extern const DefinicaoModulo DMCadTiposGrupoProduto;
extern const DefinicaoModulo DMCadUnidadeFisica;
extern const DefinicaoModulo DMCadValorizacaoEstoque;
extern const DefinicaoModulo DMImpressaoEtiquetas;
extern const DefinicaoModulo DMLctoInventario;
extern const DefinicaoModulo DMCadLctoEstoque;
extern const DefinicaoModulo DmRecalculoSaldoEstoque;
extern const DefinicaoModulo DmCadFechamentoInventario;
extern const DefinicaoModulo DMCadLoteProduto;
extern const DefinicaoModulo DMCadNumeroSerieProduto;
extern const DefinicaoModulo DMCadRequisicao;
extern const DefinicaoModulo DMControleRequisicao;
extern const DefinicaoModulo DMConRequisicao;
extern const DefinicaoModulo DMConLoteProdutos;
extern const DefinicaoModulo DMConNumeroSerieProduto;
extern const DefinicaoModulo DmConPrevisaoEstoque;
extern const DefinicaoModulo DMSelecaoAtributosGrade;
extern const DefinicaoModulo DMSelecaoGruposProduto;
// The prefix of a name decides nothing: this one starts with neither DM nor Dm and is listed like
// the rest. What admits a module is its type, const DefinicaoModulo, together with its entry in
// the list.
extern const DefinicaoModulo RDMLib;
extern const DefinicaoModulo DMCadAreasEmpresa;
extern const DefinicaoModulo DMCadBancos;
extern const DefinicaoModulo DMCadBoletos;
extern const DefinicaoModulo DMConTitulosPendente;
extern const DefinicaoModulo DMSelDuplicatas;
extern const DefinicaoModulo DMCadClassFinanceira;
extern const DefinicaoModulo DMCadNivelaAreas;
extern const DefinicaoModulo DMCadRateioAreas;
extern const DefinicaoModulo DMCadRateioCentroCustos;
extern const DefinicaoModulo DMCadGNRE;
extern const DefinicaoModulo DMCadDistribuicaoDFe;
extern const DefinicaoModulo DMCadCartaCorrecao;
extern const DefinicaoModulo DMCadExpedicaoNota;
extern const DefinicaoModulo DMCadCancelamentoNota;
extern const DefinicaoModulo DMCobrancaBoletos;
extern const DefinicaoModulo DMCadNotaEntrada;
extern const DefinicaoModulo DMConNotaEntrada;
extern const DefinicaoModulo DMConCotacao;
// Differs from DMCadPedidoCompra, declared further down, by two letters. Both have the same type,
// so writing one in place of the other in the list compiles and links: the constructor would get
// one address twice and the other not at all. The compiler does not look for repeated entries, so
// check a new one against the whole list.
extern const DefinicaoModulo DMConPedidoCompra;
extern const DefinicaoModulo DMConPosicaoCompras;
extern const DefinicaoModulo DMConCarteiraPedidoEntrada;
extern const DefinicaoModulo DMConEntregaPedidoCompra;
extern const DefinicaoModulo DMGeraNotaEntradaPedido;
extern const DefinicaoModulo DMExportaSintegra;
extern const DefinicaoModulo DMExportaREDF;
extern const DefinicaoModulo DmExportacaoFiscalFoli;
extern const DefinicaoModulo DMExportacaoFiscalContmatic;
extern const DefinicaoModulo DMExportaNFComunicacao;
extern const DefinicaoModulo DMExportaFCI;
extern const DefinicaoModulo DMCadPedidoCompra;
extern const DefinicaoModulo DMMudaStatusPedidoCompra;
extern const DefinicaoModulo DMCadRequisicaoCompra;
extern const DefinicaoModulo DMCadCotacao;
extern const DefinicaoModulo DMGeraPedidoCotacao;
extern const DefinicaoModulo DMConFasesOrdemProducao;
extern const DefinicaoModulo DMApuraCustoProduto;
extern const DefinicaoModulo DMConProducaoPorFase;
extern const DefinicaoModulo DMConCustoProducao;
extern const DefinicaoModulo DmConProducaoDosPedidos;
extern const DefinicaoModulo DMLancaPrecoMarkup;
extern const DefinicaoModulo DMAprovacaoCotacao;
extern const DefinicaoModulo DMAprovacaoPedidoVenda;
extern const DefinicaoModulo DMAprovacaoPedidoCompra;
extern const DefinicaoModulo DmLancaCotacao;
extern const DefinicaoModulo DmCadProgramacaoEntrega;
extern const DefinicaoModulo DmCadTipoEmbalagem;
extern const DefinicaoModulo DMCadSolicitacaoOrcamento;
extern const DefinicaoModulo DMConNecessidadeCompra;
extern const DefinicaoModulo RDMDevolucaoNFSaida;
extern const DefinicaoModulo DMIntegracaoVendasRemotas;
extern const DefinicaoModulo DmGeraSolicitacaoOrcamento;
extern const DefinicaoModulo DMGeraOrcamentoPeloPedido;
extern const DefinicaoModulo DMManComissaoPedido;
extern const DefinicaoModulo DMManPrazoEntraga;
extern const DefinicaoModulo DMManComissaoNota;
extern const DefinicaoModulo DMManEntregaPedVendaRealizado;
extern const DefinicaoModulo DMManEntregaPedCompraRealizado;
// A new module takes two edits here: a declaration among these lines and an entry with its & in
// the list. The declaration has to stay outside any namespace, as the definition does; the same
// name inside a namespace would be a different object, and the link would fail.
extern const DefinicaoModulo DMFaturamentoPedVenda;

// Returns the same object on each call. The first call builds it; C++ makes threads that arrive
// meanwhile wait for the end of the construction, so callers need no lock to obtain it. Should the
// constructor throw, the exception reaches the caller and the next call tries again. The caller
// does not own the result and, as the reference is const, reads it without changing it.
const TCatalogoModulos& CatalogoModulos() {
  // The braced list ends with this statement, but the addresses in it stay good, since they point
  // to objects that live as long as the program. None of them can be null. An address can be taken
  // before its object is initialised, so a first call made while another file's static objects are
  // being built could hand over definitions whose own run-time initialisation is still to come;
  // after main has started this cannot happen.
  static const TCatalogoModulos Catalogo(
      {&DMCadCamposMD, &DMCadEmpresas, &DmCadUsuarios, &DmCadGrupoUsuarios, &DMCadFornecedores, &DMCadFormaConhecimento, &DMCadGrupoEmpresas,
       &DMCadGrupoEntidade,
       &DMCadIntegradorMarketplace, &DMCadPaises, &DMCadProdutos, &DMCadParametrosCodigosCadastros, &DMCadRegiao,
       &DMCadTipoCampoDinamico, &DMCadTipoContato, &DMConfiguracaoLoja, &DMDataFaturamento, &DMImpressaoFormularios,
       &DMLimpaMovimentoBase, &DMCadBeneficios, &DMCadCargos, &DMCadFuncionarios, &DMCadHorarios,
       &DMCadQualificacaoProfissional, &DMCadSindicatos, &DMCadTreinamentos, &DMCadConfiguracaoFormularios,
       &DMProcedures, &DMTabelasEstaticas, &DmCadContasIntegracaoContabil, &RDMLib,
       &DMCadClientes, &DMPerfilCliente, &DMManEnderecosEntidade, &DMManEndEntrega, &DMPesqEntidadeCnpjCpf,
       &DMConClientesPorProduto, &DMConCupomFiscal, &DMConDisponivelVendas, &DMConLimiteCredito, &DMConMetasVendedor, &DMConNotaSaida, &DMConProdutosPorCliente,
       &DMConProdutosPorVendedor, &DMConResumoImpostos, &DMConSituacaoCaixa,
       &DMConPedidoVenda, &DMConCarteiraPedidosSaida, &DMConEntregaPedidoVenda, &DMConOrcamento,
       &DMCadAliquotaIcms, &DMCadAliquotasReforma, &DMCadAliquotasSIMPLES, &DMCadCEST, &DMCadClassificacaoTributaria,
       &DMCadClassificacaoFiscalIPI, &DMCadMensagemPadrao,
       &DMCadNaturezaFiscal, &DMCadOpNotaFiscal, &DMSituacaoTributaria, &DMCadCentroCustos, &DMCadHistoricos,
       &DMCadMoedas, &DMCadTabelaPreco, &DMConPrecoPorTabela, &DMConPrecosPrduto, &DMConProdutos, &DMFormacaoPreco,
       &DMCadEstoques, &DMCadFasesProducao, &DMCadFasesProducaoProdutos, &DMCadFerramentas, &DMCadFormulas, &DMCadMascaraProdutos, &DMCadGrupoProdutos,
       &DMCadMarcas, &DMCadMedidas, &DMCadOpFisicaEstoque, &DMCadTiposGrade, &DMCadTiposGrupoProduto,
       &DMCadConfigExportacaoProdutos,
       &DMImportaProduto, &DMImportaProdutosPeloXML,
       &DMCadUnidadeFisica, &DMCadValorizacaoEstoque, &DMImpressaoEtiquetas, &DMLctoInventario, &DMSelecaoAtributosGrade, &DMSelecaoGruposProduto,
       &DMCadLctoEstoque, &DmRecalculoSaldoEstoque, &DmCadFechamentoInventario, &DMCadLoteProduto, &DMCadNumeroSerieProduto,
       &DMCadRequisicao, &DMConRequisicao,
       &DMControleRequisicao,
       &DMConLoteProdutos, &DMConNumeroSerieProduto, &DmConPrevisaoEstoque,
       &DMConMovtoEstoque, &DMConItensEstoque, &DMConItensEstoqueTerceiros, &DMConProdutoPorEstoque, &DMConPosEstoqueVenda, &DMConMovProdOperacao,
       &DMCadTransportadoras, &DMCadVendedores, &DMUtilitarios,
       &DMCaixaExpresso, &DMCadCaixa,
       &DMCadAdmCartao,
       &DMCadTipoMvtoUsuarioCaixa, &DMSelecaoOperacoesCaixa,
       &DMLancamentoCaixa,
       &DMCadAssuntoAtendimento, &DMCadAtendimentoCliente, &DMCadEventosCRM, &DMCadPrioridadeExecucao,
       &DMCadTipoAtendimento, &DMCadTipoEventoCRM, &DmCadCanalContato, &DMCadPedidoVenda,
       &DMCadOrcamento, &DMCadDevolucaoVendas, &DMCadTipoOrcamento, &DMCadMotivoCancelamentoVenda,
       &DMMudaStatusPedidoVenda, &DMMudaStatusOrcamento, &DMVendaRemota, &DMCadNotaSaida, &DMCadSerieNota, &DMGeraNotaSaidaPedido, &DMGeraNFSaidaPeloXML, &DMOperacoesDFe, &DMCadMDF, &DmCadVeiculos, &DMCadCondicaoPagamento,
       &DMExportaSPED,
       &DMCadNivelaAreas, &DMCadAreasEmpresa, &DMCadRateioAreas, &DMCadRateioCentroCustos, &DMCadClassFinanceira, &DMCadBancos,
       &DMConTitulosPendente, &DMSelDuplicatas, &DMCadBoletos, &DMCobrancaBoletos,
       &DMCadGNRE, &DMCadDistribuicaoDFe, &DMCadCartaCorrecao, &DMCadCancelamentoNota, &DMCadPedidoFaseExterna, &DMCadLocacao,
       &DMOperacoesNFSe,
       &DMEnvioRPS,
       &DMCadPedidoManutencao,
       &DMCadOrcamentoManutencao,
       &DMCadPreNota,
       &DMConPreNota,
       &DMImpressaoGuias,
       &DMConAssistenciaTecnica,
       &DMConsultasContrato,
       &DMCadContratos,
       &DMCadServicosAvulsos,
       &DMCadExpedicaoNota,
       &DMCadNotaEntrada, &DMConNotaEntrada, &DMGeraNotaEntradaPedido,
       &DMGeraNFEntradaPeloXML,
       &DMConCotacao, &DMConPedidoCompra, &DMConPosicaoCompras, &DMConCarteiraPedidoEntrada, &DMConEntregaPedidoCompra,
       &DMExportaSintegra, &DMExportaREDF, &DMExportaNFComunicacao,
       &DmExportacaoFiscalFoli, &DMExportacaoFiscalContmatic,
       &DMExportaFCI,
       &DMCadOrdemProducao, &DMCadMotivoRefugo, &DMCadMotivoParadaProducao,
       &DMCadPedidoCompra, &DMMudaStatusPedidoCompra,
       &DMCadRequisicaoCompra,
       &DMCadCotacao,
       &DMGeraPedidoCotacao,
       &DMLancaPrecoMarkup,
       &DMAprovacaoCotacao,
       &DMAprovacaoPedidoVenda, &DMAprovacaoPedidoCompra,
       &DmLancaCotacao,
       &DmCadProgramacaoEntrega, &DmCadTipoEmbalagem,
       &DMCadSolicitacaoOrcamento,
       &DMConNecessidadeCompra,
       &RDMDevolucaoNFSaida,
       &DMIntegracaoVendasRemotas,
       &DmGeraSolicitacaoOrcamento,
       &DMCadInicioProducao, &DMLctoProducaoEfetuada, &DMCadInsumosConsumidosOP, &DMCadControleQualidade,
       &DMConFasesOrdemProducao,
       &DMApuraCustoProduto,
       &DMConProducaoPorFase, &DMConCustoProducao,
       &DmConProducaoDosPedidos,
       &DMExportaPedidoVenda, &DMBloqueioClientes,
       &DMLancaPrecoProduto, &DMLancaPrecoGrade, &DMReajustePreco, &DMAtualizaTabelaPreco,
       &DMGeraOrcamentoPeloPedido,
       &DMManComissaoPedido, &DMManComissaoNota,
       &DMManPrazoEntraga,
       &DMManEntregaPedVendaRealizado, &DMManEntregaPedCompraRealizado,
       &DMFaturamentoPedVenda});
  // The reference stays good until static objects are destroyed at exit, in the reverse order of
  // their construction. A static object completed before the first call here outlives the
  // catalogue, so its destructor must not use it.
  return Catalogo;
}
