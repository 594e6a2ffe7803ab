#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The grid items of the company scope with the product filters, and the
// prices of one of them in the tables where it has a positive price today.
extern const DefinicaoModulo DMConPrecosPrduto{
    .Classe = "TRDMConPrecosPrduto",
    .Transacoes = {{"TrConPrecoProdutos"}},
    .Queries =
        {{.Nome = "QConPrecoProdutos",
          .Sql = "select G.CodigoProduto, G.Descricao, G.Pk, G.FK_Produtos\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "where (P.FK_Empresas = :iFK_Empresas or P.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                 "  and (G.Ativo = 'S' or :sIncluiInativos = 'S')\n"
                 "  and G.CodigoProduto starting with :sCodigoFamilia\n"
                 "  and ((:sComercializado = 'S' and P.FK_TipoProduto in (1, 5))\n"
                 "    or (:sServico = 'S' and P.FK_TipoProduto = 10))\n"
                 "  and " + SenaoZero("iFK_Marca", "P.FK_Marcas = :iFK_Marca") + "\n"
                 "  and " + FiltroGrupoProduto("iFk_GrupoProdutos", "P.Pk") + "\n"
                 "  and " + FiltroFornecedor("P.Pk") + "\norder by G.CodigoProduto",
          .Transacao = "TrConPrecoProdutos"},
         {.Nome = "QConPrecoProdutosTabelas",
          .Sql = "select T.CodigoTabelaPreco, T.Descricao, V.PrecoProduto, V.DataAtualizacao as Atualizacao,\n"
                 "  V.PercComissao\n"
                 "from Empresas E\n"
                 "  join TabelaPrecoVenda T on T.FK_Empresas = E.Pk or T.FK_GrupoEmpresas = E.FK_GrupoEmpresas\n"
                 "  cross join P_PrecoVendaProduto(E.Pk, :IFK_GradeProduto, T.Pk, null, current_date) V\n"
                 "where E.Pk = :iFK_Empresas\n"
                 "  and T.CodigoTabelaPreco between :iCodTabIni and :iCodTabFim\n"
                 "  and V.PrecoProduto > 0\n"
                 "order by T.CodigoTabelaPreco",
          .Transacao = "TrConPrecoProdutos"}},
    .Provedores = {{.Nome = "dspConPrecoProdutos", .DataSet = "QConPrecoProdutos", .SomenteLeitura = true},
                   {.Nome = "dspConPrecoProdutosTabelas",
                    .DataSet = "QConPrecoProdutosTabelas",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"IFK_GradeProduto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}}},
};
