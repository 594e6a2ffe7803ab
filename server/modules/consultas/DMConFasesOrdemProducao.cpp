#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"
#include "server/modules/producao/SqlProducao.h"

// The company's production orders by their filters, an order's phases with
// what their postings produced and scrapped, and a phase's schedule and
// postings.
extern const DefinicaoModulo DMConFasesOrdemProducao{
    .Classe = "TRDMConFasesOrdemProducao",
    .Transacoes = {{"TrConFasesOrdemProducao"}},
    .Queries =
        {{.Nome = "QOrdemProducao",
          .Sql = "select cast(OP.Pk as integer) as Pk, OP.FK_GradeProduto, OP.FK_Empresas, OP.Codigo, OP.DataEmissao,\n"
                 "  OP.Quantidade, OP.DataLimiteProducao, OP.DescricaoProduto, OP.FK_ComposicaoOrdemProducao,\n"
                 "  G.FK_Produtos, G.CodigoProduto, U.CodigoUnidade, S.Descricao as DescricaoStatusOrdemProducao\n"
                 "from OrdemProducao OP\n"
                 "  left outer join GradeProduto G on G.Pk = OP.FK_GradeProduto\n"
                 "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                 "  left outer join StatusOrdemProducao S on S.Pk = OP.FK_StatusOrdemProducao\n"
                 "where OP.FK_Empresas = :iFK_Empresas\n"
                 "  and " + Periodo("OP.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                 "  and " + Periodo("OP.DataLimiteProducao", "dLimiteInicial", "dLimiteFinal") + "\n"
                 "  and " + SenaoZero("iFK_StatusOP", "OP.FK_StatusOrdemProducao = :iFK_StatusOP") + "\n"
                 "  and " + SenaoZero("iFK_OrdemProducao", "OP.Pk = :iFK_OrdemProducao") + "\n"
                 "  and " + SenaoZero("iFK_GradeProduto", "OP.FK_GradeProduto = :iFK_GradeProduto") + "\n"
                 "  and " + SenaoZero("iFK_FaseProducao", "exists(select 1 from FasesOrdemProducao F\n"
                                      "    where F.FK_OrdemProducao = OP.Pk and F.FK_FasesProducao = :iFK_FaseProducao)") + "\n"
                 "  and " + SenaoZero("iFK_PedidoVenda", "exists(select 1 from OrigemProducao R\n"
                                      "    join EntregaPedidoVenda EP on EP.Pk = R.FK_EntregaPedidoVenda\n"
                                      "    join ItensPedidoVenda IP on IP.Pk = EP.FK_ItensPedidoVenda\n"
                                      "    where R.FK_OrdemProducao = OP.Pk and IP.FK_PedidoVenda = :iFK_PedidoVenda)") + "\n"
                 "order by OP.Codigo",
          .Transacao = "TrConFasesOrdemProducao"},
         // Each posting's produced quantity is summed once, whatever scrap
         // rows it has.
         {.Nome = "QFasesOrdemProducao",
          .Sql = "select cast(F.Pk as integer) as Pk, F.Codigo, F.FaseExterna, FP.Descricao,\n"
                 "  S.Descricao as DescricaoStatusFaseProducao,\n"
                 "  coalesce((select sum(abs(A.QuantidadeProduzida)) from ApontamentoProducao A\n"
                 "    where A.FK_FasesOrdemProducao = F.Pk), 0) as QuantidadeProduzida,\n"
                 "  coalesce((select sum(abs(RF.Quantidade)) from ApontamentoProducao A\n"
                 "    join RefugoProducao RF on RF.FK_ApontamentoProducao = A.Pk\n"
                 "    where A.FK_FasesOrdemProducao = F.Pk), 0) as QuantidadeRefugo\n"
                 "from FasesOrdemProducao F\n"
                 "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
                 "  left outer join StatusFaseProducao S on S.Pk = F.FK_StatusFaseProducao\n"
                 "where F.FK_OrdemProducao = :iFK_OrdemProducao\n"
                 "  and " + SenaoZero("iFK_FasesProducao", "F.FK_FasesProducao = :iFK_FasesProducao") + "\n"
                 "order by F.Codigo, F.Pk",
          .Transacao = "TrConFasesOrdemProducao"},
         {.Nome = "QProgramacaoProducao",
          .Sql = "select P.Codigo, P.DataPrevista, P.PrevisaoTermino, P.QuantidadePrevista from ProgramacaoProducao P\n"
                 "where P.FK_FasesOrdemProducao = :iFK_FasesOrdemProducao\n"
                 "order by P.Codigo, P.Pk",
          .Transacao = "TrConFasesOrdemProducao"},
         {.Nome = "QApontamentoProducao",
          .Sql = "select A.DataInicio, A.HoraInicio, A.DataTermino, A.HoraTermino, A.QuantidadeProduzida, A.Observacao,\n"
                 "  (select N.sNomes from P_NomesFuncionariosApontamento(A.Pk) N) as NomesFuncionarios,\n"
                 "  coalesce((select sum(RF.Quantidade) from RefugoProducao RF\n"
                 "    where RF.FK_ApontamentoProducao = A.Pk), 0) as QuantidadeRefugo\n"
                 "from ApontamentoProducao A\n"
                 "where A.FK_FasesOrdemProducao = :iFK_FasesOrdemProducao\n"
                 "order by A.DataInicio, A.HoraInicio, A.Pk",
          .Transacao = "TrConFasesOrdemProducao"}},
    .Provedores = {{.Nome = "dspOrdemProducao", .DataSet = "QOrdemProducao", .SomenteLeitura = true},
                   {.Nome = "dspFasesOrdemProducao",
                    .DataSet = "QFasesOrdemProducao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_OrdemProducao", "ORDEMPRODUCAO"}}},
                   {.Nome = "dspProgramacaoProducao",
                    .DataSet = "QProgramacaoProducao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {ChaveDaFase("iFK_FasesOrdemProducao")}},
                   {.Nome = "dspApontamentoProducao",
                    .DataSet = "QApontamentoProducao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {ChaveDaFase("iFK_FasesOrdemProducao")}}},
};
