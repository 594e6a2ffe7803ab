#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltroOrdensProducao.h"
#include "server/modules/producao/SqlProducao.h"

// The open production orders (and the finished ones when asked) by the
// order filter, each with its origins and its phases with what their
// postings produced and scrapped, and each phase's postings.
extern const DefinicaoModulo DMConProducaoPorFase{
    .Classe = "TRDMConProducaoPorFase",
    .Transacoes = {{"TrConProducaoPorFase"}},
    .Queries = {{.Nome = "QOrdemProducao",
                 .Sql = "select cast(OP.Pk as integer) as Pk, OP.Codigo, OP.DataEmissao, OP.DataLimiteProducao,\n"
                        "  OP.DescricaoProduto, OP.Quantidade, OP.FK_StatusOrdemProducao, G.CodigoProduto,\n"
                        "  (select count(*) from FasesOrdemProducao F where F.FK_OrdemProducao = OP.Pk) as NumeroDeFases\n"
                        "from OrdemProducao OP\n"
                        "  left outer join GradeProduto G on G.Pk = OP.FK_GradeProduto\n"
                        "where " + FiltroOrdensProducao("OP") + "\n"
                        "  and (OP.FK_StatusOrdemProducao = 1\n"
                        "    or (cast(:sIncluiConcluidas as varchar(1)) = 'S' and OP.FK_StatusOrdemProducao = 2))\n"
                        "order by OP.Codigo",
                 .Transacao = "TrConProducaoPorFase"},
                {.Nome = "QOrigemProducao",
                 .Sql = SqlOrigemProducao,
                 .Transacao = "TrConProducaoPorFase",
                 .Mestre = "QOrdemProducao",
                 .FieldLink = "FK_ORDEMPRODUCAO"},
                {.Nome = "QFasesOrdemProducao",
                 .Sql = SqlFasesProducaoConsulta(""),
                 .Transacao = "TrConProducaoPorFase",
                 .Mestre = "QOrdemProducao",
                 .FieldLink = "FK_ORDEMPRODUCAO"},
                {.Nome = "QApontamentoProducao",
                 .Sql = SqlApontamentosProducaoConsulta(""),
                 .Transacao = "TrConProducaoPorFase",
                 .Mestre = "QFasesOrdemProducao",
                 .FieldLink = "FK_FASESORDEMPRODUCAO"}},
    .Provedores = {{.Nome = "dspOrdemProducao", .DataSet = "QOrdemProducao", .SomenteLeitura = true}},
};
