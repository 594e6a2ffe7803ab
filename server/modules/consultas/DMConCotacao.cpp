#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The quotation item I of the grid product asked for (unless 0) and with the
// text in its description.
std::string ItemCotacaoFiltrado(const std::string& I) {
  return ItemDescritoComChaves(I + ".DescricaoProduto", {{"iFK_GradeProduto", I + ".FK_GradeProduto"}});
}

// A supplier's answer R with its supplier row F, the supplier's name and the
// answer's status.
const std::string ColunasResposta =
    "R.Quantidade, R.ValorUnitario, R.AliquotaIpi, R.ValorTotal, R.QuantidadeAprovada,\n"
    "  S.Descricao as DescricaoStatusCotacao";

}  // namespace

// The quotations of a company or its group by the query's filters, each with
// an item that passes the product filters (and, with a supplier, that
// supplier invited); their items and supplier rows, each supplier's answers
// per item and each item's answers per supplier.
extern const DefinicaoModulo DMConCotacao{
    .Classe = "TRDMConCotacao",
    .Transacoes = {{"TrConCotacao"}},
    .Queries =
        {{.Nome = "QCotacao",
          .Sql = "select C.Pk, C.Codigo, C.DataEmissao, C.Observacao, C.DataLimite, U.Nome as UsuarioCotacao\n"
                 "from Empresas EM\n"
                 "  join Cotacao C on C.FK_Empresas = EM.Pk\n"
                 "  left join Usuarios U on U.Pk = C.FK_Usuarios\n"
                 "where " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + SenaoZero("iFK_Cotacao", "C.Pk = :iFK_Cotacao") + "\n"
                 "  and " + SenaoZero("iFK_Usuarios", "C.FK_Usuarios = :iFK_Usuarios") + "\n"
                 "  and " + Periodo("C.DataEmissao", "dEmissaoIni", "dEmissaoFim") + "\n"
                 "  and " + Periodo("C.DataLimite", "dLimiteIni", "dLimiteFim") + "\n"
                 "  and exists(select 1 from ItensCotacao IC where IC.FK_Cotacao = C.Pk\n"
                 "    and " + ItemCotacaoFiltrado("IC") + ")\n"
                 "  and " + SenaoZero("iFK_Entidades", "exists(select 1 from FornecedorCotacao FC\n"
                                                       "    where FC.FK_Cotacao = C.Pk and FC.FK_Entidades = :iFK_Entidades)") + "\n"
                 "order by C.DataEmissao, C.Codigo, C.Pk",
          .Transacao = "TrConCotacao"},
         {.Nome = "QFornecedorCotacao",
          .Sql = "select F.Pk, F.NumeroOrcamento, F.Contato, F.DataValidade, F.FK_Entidades, E.Nome as Fornecedor\n"
                 "from FornecedorCotacao F\n"
                 "  left join Entidades E on E.Pk = F.FK_Entidades\n"
                 "where F.FK_Cotacao = :iFK_Cotacao\n"
                 "  and " + SenaoZero("iFK_Entidades", "F.FK_Entidades = :iFK_Entidades") + "\n"
                 "order by E.Nome, F.Pk"},
         {.Nome = "QItensCotacao",
          .Sql = "select I.Pk, I.CodigoItem, I.DescricaoProduto, I.Quantidade, I.Observacao, G.CodigoProduto,\n"
                 "  G.FK_Produtos\n"
                 "from ItensCotacao I\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "where I.FK_Cotacao = :iFK_Cotacao\n"
                 "  and " + ItemCotacaoFiltrado("I") + "\n"
                 "order by I.CodigoItem, I.Pk"},
         // The answers of the supplier row :iFK_FornecedorCotacao, which must
         // be of the quotation read.
         {.Nome = "QItensFornecedor",
          .Sql = "select I.CodigoItem, I.DescricaoProduto, G.CodigoProduto, G.FK_Produtos, " + ColunasResposta + "\n"
                 "from ItensCotacao I\n"
                 "  join ItensFornecedorCotacao R on R.FK_ItensCotacao = I.Pk\n"
                 "    and R.FK_FornecedorCotacao = :iFK_FornecedorCotacao\n"
                 "  join FornecedorCotacao F on F.Pk = R.FK_FornecedorCotacao and F.FK_Cotacao = I.FK_Cotacao\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "  left join StatusCotacao S on S.Pk = R.FK_StatusCotacao\n"
                 "where I.FK_Cotacao = :iFK_Cotacao\n"
                 "  and " + ItemCotacaoFiltrado("I") + "\n"
                 "order by I.CodigoItem, I.Pk"},
         // The answers to the item :iFK_ItensCotacao, which must be of the
         // quotation read.
         {.Nome = "QFornecedorItens",
          .Sql = "select F.Pk, F.NumeroOrcamento, F.Contato, F.DataValidade, F.FK_Entidades, E.Nome as Fornecedor,\n"
                 "  " + ColunasResposta + "\n"
                 "from ItensFornecedorCotacao R\n"
                 "  join ItensCotacao I on I.Pk = R.FK_ItensCotacao\n"
                 "  join FornecedorCotacao F on F.Pk = R.FK_FornecedorCotacao\n"
                 "  left join Entidades E on E.Pk = F.FK_Entidades\n"
                 "  left join StatusCotacao S on S.Pk = R.FK_StatusCotacao\n"
                 "where R.FK_ItensCotacao = :iFK_ItensCotacao and I.FK_Cotacao = :iFK_Cotacao\n"
                 "  and " + SenaoZero("iFK_Entidades", "F.FK_Entidades = :iFK_Entidades") + "\n"
                 "order by E.Nome, F.Pk"}},
    .Provedores = {{.Nome = "dspCotacao", .DataSet = "QCotacao", .SomenteLeitura = true},
                   {.Nome = "dspFornecedorCotacao",
                    .DataSet = "QFornecedorCotacao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Cotacao", "COTACAO"}}},
                   {.Nome = "dspItensCotacao",
                    .DataSet = "QItensCotacao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Cotacao", "COTACAO"}}},
                   {.Nome = "dspItensFornecedor",
                    .DataSet = "QItensFornecedor",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Cotacao", "COTACAO"}}},
                   {.Nome = "dspFornecedorItens",
                    .DataSet = "QFornecedorItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Cotacao", "COTACAO"}}}},
};
