#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The invoice operations of the company scope with their default natures,
// retention rates and tax switches.
extern const DefinicaoModulo DMCadOpNotaFiscal{
    .Classe = "TRDMCadOpNotaFiscal",
    .Transacoes = {{"TrOpNotaFiscal"}},
    .Atualizacoes = {{.Nome = "updOpNotaFiscal", .Tabela = "OPNOTAFISCAL"}},
    .Queries = {{.Nome = "QOpNotaFiscal",
                 .Sql = "select O.PK, O.FK_EMPRESAS, O.FK_GRUPOEMPRESAS, O.FK_CLASSIFICACAOOPNOTA, O.FK_FinalidadeEmissaoNF,\n"
                        "  O.FK_HISTORICO, O.FK_NATUREZALOCAL, O.FK_NATUREZAINTERESTADUAL, O.FK_NATUREZAINTERNACIONAL,\n"
                        "  O.FK_NATUREZACONSUMIDOR, O.FK_NaturezaZFM, O.FK_NaturezaEstadualSTrib,\n"
                        "  O.FK_NaturezaInterEstadualSTrib, O.CODIGOOPNOTA, O.DESCRICAO, O.TIPO, O.PERCENTUALIR,\n"
                        "  O.PERCENTUALISS, O.PERCENTUALINSS, O.PERCENTUALPIS, O.PERCENTUALCOFINS, O.PERCENTUALCSLL,\n"
                        "  O.CODIGOSERVICO, O.CALCULAICMS, O.CALCULAIPI, O.CalculaIcmsSubstTrib, O.CalculaPis,\n"
                        "  O.CalculaCofins, O.CalculaII, O.GERAFINANCEIRO, O.ParcelamentoObrigatorio,\n"
                        "  O.FinanceiroPeloCaixa, O.CONTROLAEXPEDICAO, O.ATUALIZAULTIMACOMPRAPRODUTO,\n"
                        "  O.DEFINEPARCELAMENTOPEDIDO, O.OperacaoBeneficiamento, O.OperacaoVenda, O.RetemISS,\n"
                        "  O.EmissaoEmNotaPropria, O.AbateEquiptosVTRetencaoInss, O.OperacaoImportacao,\n"
                        "  O.RecalculoAutomaticoImpostos, O.EntradaAssistTecnica, O.FK_SituacaoTributariaIss,\n"
                        "  O.BasePisCofinsManual, O.EntradaParaOrcamento, O.SolicitaClienteFornecedor,\n"
                        "  O.PrecoMedioValorUnitario, O.ControlaEstoqueTerceiros, O.CodigoTributacaoMunicipio,\n"
                        "  O.FK_OpNotaFiscalServConjugada, O.CalculaPartilhaIcms\n"
                        "from OpNotaFiscal O\n"
                        "where " + ChaveOuTodas("O") + "\n"
                        "  and " + EscopoEmpresa("O"),
                 .Transacao = "TrOpNotaFiscal",
                 .Atualizacao = "updOpNotaFiscal"}},
    .Provedores = {{.Nome = "dspCadOpNotaFiscal", .DataSet = "QOpNotaFiscal"}},
};
