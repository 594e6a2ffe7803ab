#include "server/modules/Modulos.h"

// The production phases of one product, each with the components it
// consumes. The components are bound to the phase by its key parameter
// only: a new component's link to its phase is the client's to fill.
extern const DefinicaoModulo DMCadFasesProducaoProdutos{
    .Classe = "TRDMCadFasesProducaoProduto",
    .Transacoes = {{"TrFaseProducao"}},
    .Atualizacoes = {{.Nome = "updFasesProducaoProduto", .Tabela = "FASESPRODUCAOPRODUTO"},
                     {.Nome = "updComposicaoProduto", .Tabela = "COMPOSICAOPRODUTO"}},
    .Queries = {{.Nome = "QFasesProducaoProduto",
                 .Sql = "select F.Pk, F.FK_Produtos, F.FK_FasesProducao, F.Codigo, F.Observacao, F.TempoDuracao,\n"
                        "  F.TempoStart, P.Descricao as DescricaoFasesProducao\n"
                        "from FasesProducaoProduto F\n"
                        "  left outer join FasesProducao P on P.Pk = F.FK_FasesProducao\n"
                        "where F.FK_Produtos = :FK_Produtos",
                 .Transacao = "TrFaseProducao",
                 .Atualizacao = "updFasesProducaoProduto"},
                {.Nome = "QComposicaoProduto",
                 .Sql = "select C.Pk, C.FK_Produtos, C.FK_GRADEPRODUTO, C.QUANTIDADE, C.PercentualPerda,\n"
                        "  C.FK_FasesProducaoProduto, G.CODIGOPRODUTO, G.Descricao as DESCRICAOPRODUTOS,\n"
                        "  G.CODIGOBARRA, G.DESCRICAOALTERNATIVA, P.PrecoCusto\n"
                        "from ComposicaoProduto C\n"
                        "  left outer join GradeProduto G on G.Pk = C.FK_GRADEPRODUTO\n"
                        "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                        "where C.FK_FasesProducaoProduto = :Pk",
                 .Transacao = "TrFaseProducao",
                 .Atualizacao = "updComposicaoProduto",
                 .Mestre = "QFasesProducaoProduto"}},
    .Provedores = {{.Nome = "dspFasesProducaoProduto", .DataSet = "QFasesProducaoProduto"}},
};
