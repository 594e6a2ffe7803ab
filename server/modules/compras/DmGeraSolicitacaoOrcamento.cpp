#include "server/modules/Modulos.h"

// The answers of one supplier that wait (situation 1) in no quotation
// request, in the company's quotations, from which a request is made.
extern const DefinicaoModulo DmGeraSolicitacaoOrcamento{
    .Classe = "TRDmGeraSolicitacaoOrcamento",
    .Transacoes = {{"TrGeraSolicitacaoOrcamento"}},
    .Queries = {{.Nome = "qProdutosACotar",
                 .Sql = "select C.Codigo, C.DescricaoProduto, C.DataEmissao, F.Pk, G.CodigoProduto\n"
                        "from FornecedorCotacao F\n"
                        "  join Cotacao C on C.Pk = F.FK_Cotacao\n"
                        "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                        "where F.FK_Entidades = :FK_ENTIDADES\n"
                        "  and C.FK_Empresas = :FK_EMPRESAS\n"
                        "  and F.FK_SituacaoFornecedorCotacao = 1\n"
                        "  and F.FK_SolicitacaoOrcamento is null\n"
                        "order by C.Codigo, F.Pk",
                 .Transacao = "TrGeraSolicitacaoOrcamento"}},
    .Provedores = {{.Nome = "dspGeraSolicitacaoOrcamento", .DataSet = "qProdutosACotar", .SomenteLeitura = true}},
};
