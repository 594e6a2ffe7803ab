#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The grid products of the position's product filters with their balance
// for sale and what the purchase orders still have to receive, both over the
// companies the flag Consolida ("N" or "S") takes; the branch answers only
// when :sConsolidado is that flag.
std::string PosicaoConsolidada(const char* Consolida) {
  const std::string C = Consolida;
  TParametrosProdutoEstoque Nomes;
  Nomes.Empresa = "iFK_Empresas";
  Nomes.GrupoEmpresas = "iFK_GrupoEmpresas";
  Nomes.Fornecedor = "iFK_Fornecedor";
  Nomes.Grupo = "iFK_GrupoProdutos";
  return "select G.CodigoProduto, G.Descricao, U.CodigoUnidade as UnidadeEstoque, G.Pk as FK_GradeProdutos,\n"
         "  (select D.NSaldo from P_SaldoProdutoDisponivelVenda(EM.Pk, G.Pk, null, 'N', '" + C + "') D)\n"
         "    as SaldoDisponivelVendas,\n"
         "  (select K.NSaldoCarteira from P_SaldoCarteiraCompraProduto(EM.Pk, G.Pk, '" + C + "', current_date) K)\n"
         "    as SaldoCarteira\n"
         "from Empresas EM\n"
         "  join Produtos P on " + FiltroProdutoEstoque("P", Nomes) + "\n"
         "  join GradeProduto G on G.FK_Produtos = P.Pk\n"
         "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
         "where EM.Pk = :iFK_Empresas and cast(:sConsolidado as varchar(1)) = '" + C + "'\n"
         "  and (G.Ativo = 'S' or cast(:sInativo as varchar(1)) = 'S')";
}

// The item I's quantity Coluna in the stock unit of its grid product.
std::string NaUnidadeEstoque(const std::string& Coluna) {
  return "(select C.NQuantidadeConvertida\n"
         "    from P_ConverteUnidadeEstoque(I.FK_UnidadeMedida, I.FK_GradeProdutos, " + Coluna + ", 0) C)";
}

}  // namespace

// The grid products by the position's filters with their balance for sale
// and to receive; for one grid product, the open and partly delivered
// purchase orders' items, one row per pair of a planned and a made delivery,
// each with the keys of both so that a total counts each once.
extern const DefinicaoModulo DMConPosicaoCompras{
    .Classe = "TRDMConPosicaoCompras",
    .Transacoes = {{"TrConPosicaoCompras"}},
    .Queries =
        {{.Nome = "QConPosicaoCompras",
          .Sql = PosicaoConsolidada("N") + "\nunion all\n" + PosicaoConsolidada("S") + "\norder by 1, 4",
          .Transacao = "TrConPosicaoCompras"},
         {.Nome = "QConPosicaoComprasItens",
          .Sql = "select P.Pk, P.CodigoPedido, E.Nome, EM.Nome as NomeEmpresa, I.Quantidade, I.ValorUnitario,\n"
                 "  EP.DataPrevista, UC.CodigoUnidade as UnidadeCompra, UE.CodigoUnidade as UnidadeEstoque,\n"
                 "  " + NaUnidadeEstoque("R.QuantidadeEntregue") + " as QuantidadeEntregue,\n"
                 "  " + NaUnidadeEstoque("EP.QuantidadePrevista") + " as QuantidadePrevista,\n"
                 "  I.Pk as FK_ItensPedidoCompra, EP.Pk as FK_EntregaPedidoCompra,\n"
                 "  R.Pk as FK_EntregaPedCompraRealizado\n"
                 "from Empresas EM\n"
                 "  join PedidoCompra P on P.FK_Empresas = EM.Pk\n"
                 "  join ItensPedidoCompra I on I.FK_PedidoCompra = P.Pk\n"
                 "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  join Produtos PR on PR.Pk = G.FK_Produtos\n"
                 "  left join Entidades E on E.Pk = P.FK_Entidades\n"
                 "  left join UnidadeMedida UC on UC.Pk = I.FK_UnidadeMedida\n"
                 "  left join UnidadeMedida UE on UE.Pk = PR.FK_UnidadeEstoque\n"
                 "  left join EntregaPedCompraRealizado R on R.FK_ItensPedidoCompra = I.Pk\n"
                 "  left join EntregaPedidoCompra EP on EP.FK_ItensPedidoCompra = I.Pk\n"
                 "where I.FK_GradeProdutos = :iFk_GradeProdutos and P.FK_SituacaoPedido in (1, 6)\n"
                 "  and " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + SenaoZero("iFK_Fornecedor", "P.FK_Entidades = :iFK_Fornecedor") + "\n"
                 "order by P.CodigoPedido, P.Pk, I.Pk, EP.DataPrevista, EP.Pk, R.Pk",
          .Transacao = "TrConPosicaoCompras"}},
    .Provedores = {{.Nome = "dspConPosicaoCompras", .DataSet = "QConPosicaoCompras", .SomenteLeitura = true},
                   {.Nome = "dspConPosicaoComprasItens",
                    .DataSet = "QConPosicaoComprasItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFk_GradeProdutos", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}}},
};
