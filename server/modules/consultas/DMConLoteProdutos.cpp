#include "server/modules/Modulos.h"
#include "server/modules/consultas/ProdutosLoteSerie.h"

// Where a lot went: the lot-controlled variants, their lots with the total
// balance, the stocks of the company or group with the lot's balance in
// each (null where it has none) and the lot's movements in one stock.
extern const DefinicaoModulo DMConLoteProdutos{
    .Classe = "TRDMConLoteProdutos",
    .Queries =
        {{.Nome = "QProdutos",
          .Sql = ProdutosLoteSerie("ControlaLoteProduto") + "\n"
                 "  and " + SenaoZero("iFK_GradeProduto", "G.Pk = :iFK_GradeProduto") + "\n"
                 "  and " + SenaoZero("iFK_LoteProduto", "exists(select 1 from LoteProduto L where L.Pk = :iFK_LoteProduto\n"
                                                        "    and L.FK_Empresas = :iFK_Empresas and L.FK_GradeProduto = G.Pk)") + "\n"
                 "order by G.CodigoProduto, G.Pk"},
         {.Nome = "QLoteProduto",
          .Sql = "select L.Pk, L.Numero, L.Validade, L.Observacao,\n"
                 "  (select sum(V.Saldo) from V_SaldoLoteProduto V where V.FK_LoteProduto = L.Pk) as Saldo\n"
                 "from LoteProduto L\n"
                 "where L.FK_Empresas = :iFK_Empresas and L.FK_GradeProduto = :iFK_GradeProduto\n"
                 "  and " + SenaoZero("iFK_LoteProduto", "L.Pk = :iFK_LoteProduto") + "\n"
                 "  and " + Periodo("L.Validade", "dValidadeInicial", "dValidadeFinal") + "\n"
                 "order by L.Numero, L.Pk"},
         {.Nome = "QMovtoLoteProduto",
          .Sql = std::string("select L.Pk, L.DataLancamento, L.Documento, M.EntradaSaida, M.Quantidade, M.FK_LoteProduto,\n  ") +
                 OrigensMovto + "\n"
                 "from MovtoLoteProduto M\n"
                 "  join LancamentoEstoque L on L.Pk = M.FK_LancamentoEstoque\n"
                 "where M.FK_LoteProduto = :iFK_LoteProduto and M.FK_Estoque = :iFK_Estoque\n"
                 "  and " + Periodo("L.DataLancamento", "dMovtoInicial", "dMovtoFinal") + "\n"
                 "order by L.DataLancamento, M.EntradaSaida, M.Pk"},
         // The lot's condition is the join's, so that a stock holding only
         // other lots is still listed, with a null balance.
         {.Nome = "QEstoques",
          .Sql = "select E.Pk, E.CodigoEstoque, E.Descricao, V.Saldo\n"
                 "from Estoque E\n"
                 "  left join V_SaldoLoteProduto V on V.FK_Estoque = E.Pk and V.FK_LoteProduto = :iFK_LoteProduto\n"
                 "where E.Pk = :iFK_Estoque or E.FK_Empresas = :iFK_Empresas or E.FK_GrupoEmpresas = :iFK_GrupoEmpresas\n"
                 "order by E.CodigoEstoque, E.Pk"}},
    .Provedores = {{.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspLoteProduto", .DataSet = "QLoteProduto", .SomenteLeitura = true},
                   {.Nome = "dspMovtoLoteProduto",
                    .DataSet = "QMovtoLoteProduto",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_LoteProduto", "LOTEPRODUTO"}, {"iFK_Estoque", "ESTOQUE"}}},
                   {.Nome = "dspEstoques",
                    .DataSet = "QEstoques",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_LoteProduto", "LOTEPRODUTO"}, {"iFK_Estoque", "ESTOQUE"}}}},
};
