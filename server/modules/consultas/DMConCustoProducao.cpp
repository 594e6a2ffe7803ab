#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltroOrdensProducao.h"
#include "server/modules/producao/SqlProducao.h"

// The cost of production orders by the order filter (any status): each
// order with the unit indirect cost of its product's latest monthly cost row
// dated on or before the order's end (else the end of its last phase's last
// posting; none gives no cost) and the quantity its last phase produced, its origins, its phases with the
// hourly cost and the posted time, each phase's postings with their stop
// time and labour and employees, its input lines with their incoming
// invoice, and its other expenses.
extern const DefinicaoModulo DMConCustoProducao{
    .Classe = "TRDMConCustoProducao",
    .Transacoes = {{"TrConCustoProducao"}},
    .Queries =
        {{.Nome = "QOrdemProducao",
          .Sql =
              "select cast(OP.Pk as integer) as Pk, OP.Codigo, OP.DataEmissao, OP.DataLimiteProducao,\n"
              "  OP.DescricaoProduto, OP.Quantidade, OP.FK_StatusOrdemProducao, G.CodigoProduto,\n"
              "  S.Descricao as StatusOP,\n"
              "  (select first 1 C.CustoIndireto from CustoProducaoProduto C\n"
              "    where C.FK_Empresas = OP.FK_Empresas and C.FK_Produtos = G.FK_Produtos\n"
              "      and C.Data <= coalesce(OP.DataTermino, (select max(A.DataTermino) from ApontamentoProducao A\n"
              "        where A.FK_FasesOrdemProducao = (select U.iPkUltimaFase from P_UltimaFaseProducao(OP.Pk) U)))\n"
              "    order by C.Data desc, C.Pk desc) as CustoIndireto,\n"
              "  (select Q.nQuantidadeProduzida from P_QtdeProduzidaOP(OP.Pk) Q) as QtdeProduzida\n"
              "from OrdemProducao OP\n"
              "  left outer join GradeProduto G on G.Pk = OP.FK_GradeProduto\n"
              "  left outer join StatusOrdemProducao S on S.Pk = OP.FK_StatusOrdemProducao\n"
              "where " +
              FiltroOrdensProducao("OP") +
              "\n"
              "order by OP.Codigo",
          .Transacao = "TrConCustoProducao"},
         {.Nome = "QOrigemProducao",
          .Sql = SqlOrigemProducao,
          .Transacao = "TrConCustoProducao",
          .Mestre = "QOrdemProducao",
          .FieldLink = "FK_ORDEMPRODUCAO"},
         {.Nome = "QFasesOrdemProducao",
          .Sql = SqlFasesProducaoConsulta(",\n  " + SqlCustoHoraFase("F", "G") +
                                          " as CustoHora,\n"
                                          "  (select H.tTotalHoras from P_HorasApontadasProducao(0, F.Pk, 0) H)"
                                          " as TTotalHoras,\n"
                                          "  (select H.iTotalSegundos from P_HorasApontadasProducao(0, F.Pk, 0) H)"
                                          " as iTotalSegundos"),
          .Transacao = "TrConCustoProducao",
          .Mestre = "QOrdemProducao",
          .FieldLink = "FK_ORDEMPRODUCAO"},
         {.Nome = "QApontamentoProducao",
          .Sql = SqlApontamentosProducaoConsulta(
              ",\n"
              "  (select T.tHora from PROC_KV_SEGUNDOSTOHORA((select coalesce(sum(S.iSegundos), 0)\n"
              "    from ParadaProducao P cross join PROC_KV_HORATOSEGUNDOS(P.Tempo) S\n"
              "    where P.FK_ApontamentoProducao = A.Pk)) T) as TempoParada,\n"
              "  coalesce((select sum(abs(FA.ValorCustoTotal)) from FuncionariosApontamento FA\n"
              "    where FA.FK_ApontamentoProducao = A.Pk), 0) as ValorCustoTotal"),
          .Transacao = "TrConCustoProducao",
          .Mestre = "QFasesOrdemProducao",
          .FieldLink = "FK_FASESORDEMPRODUCAO"},
         {.Nome = "QFuncionariosApontamento",
          .Sql = SqlFuncionariosApontamento,
          .Transacao = "TrConCustoProducao",
          .Mestre = "QApontamentoProducao",
          .FieldLink = "FK_APONTAMENTOPRODUCAO"},
         {.Nome = "QInsumosConsumidos",
          .Sql =
              "select cast(I.Pk as integer) as Pk, I.FK_FasesOrdemProducao, I.Quantidade, I.Ajuste, I.EntradaSaida,\n"
              "  I.Data, I.PrecoCusto, G.CodigoProduto, G.Descricao, U.CodigoUnidade,\n"
              "  cast(NF.Pk as integer) as PkNota, NF.CodigoNota, IN_.DescricaoProduto as DescricaoProdutoNF\n"
              "from InsumosConsumidos I\n"
              "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
              "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
              "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
              "  left outer join ItensNotaEntrada IN_ on IN_.Pk = I.FK_ItensNotaEntrada\n"
              "  left outer join NotaFiscalEntrada NF on NF.Pk = IN_.FK_NotaFiscalEntrada\n"
              "where I.FK_FASESORDEMPRODUCAO = :Pk\n"
              "order by I.Data, I.Pk",
          .Transacao = "TrConCustoProducao",
          .Mestre = "QFasesOrdemProducao",
          .FieldLink = "FK_FASESORDEMPRODUCAO"},
         {.Nome = "QOutrasDespesas",
          .Sql = SqlOutrasDespesas,
          .Transacao = "TrConCustoProducao",
          .Mestre = "QFasesOrdemProducao",
          .FieldLink = "FK_FASESORDEMPRODUCAO"}},
    .Provedores = {{.Nome = "dspOrdemProducao", .DataSet = "QOrdemProducao", .SomenteLeitura = true}},
};
