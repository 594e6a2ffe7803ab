#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The product P in a group of the group type, unless 0.
std::string TipoGrupoProdutoPorEstoque() {
  return SenaoZero("iFk_TipoGrupo", "exists(select 1 from GrupoPorProduto GP\n"
                                    "    join GrupoProdutos GR on GR.Pk = GP.FK_GrupoProdutos\n"
                                    "    where GP.FK_Produtos = P.Pk and GR.FK_TiposGrupoProdutos = :iFk_TipoGrupo)");
}

// The grid item G of the grid attribute, unless 0.
std::string AtributoGradeProdutoPorEstoque() {
  return SenaoZero("iFk_AtributoGrade", "exists(select 1 from ComposicaoGradeProduto C\n"
                                        "    join AtributosGradePossiviesProduto A on A.Pk = C.FK_AtributosGradePossiveisProdu\n"
                                        "    where C.FK_GradeProduto = G.Pk and A.FK_AtributosTiposGrade = :iFk_AtributoGrade)");
}

}  // namespace

// The balance in one stock (of the company or, consolidated, of its group)
// at a base date of every active grid item of the filters, listed by the
// balance kinds asked: positive, zero, negative; read in packets, each row
// with the balance and value totals of them all.
extern const DefinicaoModulo DMConProdutoPorEstoque{
    .Classe = "TRDMConProdutoPorEstoque",
    .Transacoes = {{"TrConProdutoPorEstoque"}},
    .Queries = {{.Nome = "QConProdutoPorEstoque",
                 .Sql = "select G.CodigoProduto, G.Descricao, P.MinimoEstoque, P.MaximoEstoque, P.PrecoCusto,\n"
                        "  U.CodigoUnidade, S.NSaldoAtualFisico as SaldoAtual, S.NPrecoMedio as PrecoMedio,\n"
                        "  S.NValorTotalEstoque as ValorEstoquePrecoMedio,\n"
                        "  sum(S.NSaldoAtualFisico) over () as SaldoDaConsulta,\n"
                        "  sum(S.NValorTotalEstoque) over () as ValorDaConsulta\n"
                        "from GradeProduto G\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                        "  left join P_SaldoEstoqueProduto(:iFk_Estoque, :iFk_Empresas, G.Pk,\n"
                        "    nullif(cast(:dDataBase as date), date '1899-12-30'), 'N', :cConsolidado) S on 1 = 1\n"
                        "where P.Ativo = 'S' and G.Ativo = 'S'\n"
                        "  and " + FiltroProdutoEstoque("P", {.Fornecedor = "iFk_Entidades", .Grupo = "iFk_Grupo"}) + "\n"
                        "  and " + TipoGrupoProdutoPorEstoque() + "\n"
                        "  and " + AtributoGradeProdutoPorEstoque() + "\n"
                        "  and ((cast(:sSaldoDisp as varchar(1)) = 'S' and S.NSaldoAtualFisico > 0)\n"
                        "    or (cast(:sSaldoZero as varchar(1)) = 'S' and S.NSaldoAtualFisico = 0)\n"
                        "    or (cast(:sSaldoNegativo as varchar(1)) = 'S' and S.NSaldoAtualFisico < 0))\n"
                        "order by G.CodigoProduto, G.Pk",
                 .Transacao = "TrConProdutoPorEstoque"}},
    .Provedores = {{.Nome = "dspConProdutoPorEstoque",
                    .DataSet = "QConProdutoPorEstoque",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFk_Estoque", "ESTOQUE"}}}},
};
