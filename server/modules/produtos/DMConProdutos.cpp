/*
 * Builds the SQL of eight read-only queries about products, suppliers, brands and groups, all run
 * in one transaction and each published through its own provider. The four queries that list
 * products share two pieces: the company condition and the filter text that a helper assembles
 * from parameter names. Each of them adds its own key condition or join, and leaves out the
 * helper's filter for the same key. The SQL is put together when the module constant is
 * initialised, so the shared company string has to stay defined above it in this file.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The products of the company :iFK_Empresas or its group :iFK_GrupoEmpresas.
const std::string ProdutosDaEmpresa = "(P.FK_Empresas = :iFK_Empresas or P.FK_GrupoEmpresas = :iFK_GrupoEmpresas)";

// The common product filters over the product alias P, each named by its
// parameter; an empty name leaves that filter out.
struct FiltrosProdutos {
  // Names are given without the leading colon, which is added where the SQL needs it. Inativos has
  // to be set: unlike the other three it isn't tested for being empty, and an empty one would
  // leave a bare colon in the SQL. Callers use designated initialisers, so they must keep this
  // declaration order, and a member they omit stays empty.
  std::string Inativos, Marca, Grupo, Fornecedor;
};

// Returns conditions joined by "and", with no leading "where" or "and" and no trailing newline, so
// the caller supplies "and" before it and the "order by" after it. The query must have Produtos
// under the alias P. The parameters sCodigoFamilia and iFK_TipoProduto are in every result,
// whatever F holds. With Inativos "sInativos" the text opens with "(P.Ativo = 'S' or :sInativos =
// 'S')": the value 'S' lets inactive products through, and the parentheses keep that "or" from
// splitting the conditions that follow.
std::string FiltraProdutos(const FiltrosProdutos& F) {
  std::string Sql = "(P.Ativo = 'S' or :" + F.Inativos + " = 'S')\n"
                    "  and P.CodigoProduto starting with :sCodigoFamilia\n"
                    "  and " + SenaoZero("iFK_TipoProduto", "P.FK_TipoProduto = :iFK_TipoProduto");
  // The same name goes in twice, bare as the first argument and with a colon inside the condition,
  // so both refer to one parameter. The listing by brand leaves Marca empty because its own where
  // clause already fixes P.FK_Marcas.
  if (!F.Marca.empty()) Sql += "\n  and " + SenaoZero(F.Marca, "P.FK_Marcas = :" + F.Marca);
  // Works on the product key as a condition, since this text lands in the where clause and can't
  // add a join. The listing by group leaves Grupo empty, as it joins GrupoPorProduto and fixes the
  // group there.
  if (!F.Grupo.empty()) Sql += "\n  and " + FiltroGrupoProduto(F.Grupo, "P.Pk");
  // The argument order is the reverse of the group filter's: product key first, then the parameter
  // name. The listing by supplier leaves Fornecedor empty because it already joins
  // FornecedorProduto on the chosen supplier.
  if (!F.Fornecedor.empty()) Sql += "\n  and " + FiltroFornecedor("P.Pk", F.Fornecedor);
  return Sql;
}

}  // namespace

// Products by supplier, suppliers of a product, products by brand and by
// group, each with the common product filters; the products, the suppliers
// and the product groups of the company or its group (brands are every
// company's).
extern const DefinicaoModulo DMConProdutos{
    .Classe = "TRDMConProdutos",
    .Transacoes = {{"TrConProdutos"}},
    .Queries =
        {{.Nome = "QConFornecedor",
          .Sql = "select E.Pk, E.Codigo, E.Nome, G.Descricao as DescricaoGrupo\n"
                 "from Entidades E\n"
                 "  left outer join GrupoEntidades G on G.Pk = E.FK_GrupoEntidadesFornecedor\n"
                 "where E.Fornecedor = 'S'\n"
                 "  and (E.FK_Empresas = :FK_Empresas or E.FK_GrupoEmpresas = :FK_GrupoEmpresas)\n"
                 "  and " + SenaoZero("iFk_Entidades", "E.Pk = :iFk_Entidades") + "\n"
                 "  and " + SenaoZero("iFk_GrupoFornecedor", "E.FK_GrupoEntidadesFornecedor = :iFk_GrupoFornecedor") +
                 "\norder by E.Nome",
          .Transacao = "TrConProdutos"},
         {.Nome = "QConProdutosFornecedor",
          .Sql = "select P.Pk, P.CodigoProduto, P.Descricao, F.Referencia, F.DataUltimaCompra, F.MinimoFornecido,\n"
                 "  F.PrecoUltimaCompra\n"
                 "from Produtos P\n"
                 "  join FornecedorProduto F on F.FK_Produtos = P.Pk\n"
                 "where F.FK_Entidades = :iFk_Entidades\n"
                 "  and " + ProdutosDaEmpresa + "\n"
                 "  and " + FiltraProdutos({.Inativos = "sInativos", .Marca = "iFK_Marcas", .Grupo = "iFK_GrupoProdutos"}) +
                 "\norder by P.CodigoProduto",
          .Transacao = "TrConProdutos"},
         {.Nome = "QConProdutos",
          .Sql = "select P.CodigoProduto, P.Descricao, P.PrecoCusto, P.MinimoEstoque, P.MaximoEstoque, P.Pk\n"
                 "from Produtos P\n"
                 "where " + ProdutosDaEmpresa + "\n"
                 "  and exists(select 1 from GradeProduto GR where GR.FK_Produtos = P.Pk)\n"
                 "  and " + FiltraProdutos({.Inativos = "sInativo", .Marca = "iFK_Marcas", .Grupo = "iFK_GrupoProdutos",
                                            .Fornecedor = "iFk_Entidades"}) +
                 "\norder by P.CodigoProduto",
          .Transacao = "TrConProdutos"},
         {.Nome = "QConFornecedorProduto",
          .Sql = "select E.Codigo, E.Nome, F.Referencia, F.DataUltimaCompra, F.MinimoFornecido, F.PrecoUltimaCompra,\n"
                 "  E.Pk\n"
                 "from FornecedorProduto F\n"
                 "  join Entidades E on E.Pk = F.FK_Entidades\n"
                 "where F.FK_Produtos = :iPk_Produto\n"
                 "  and " + SenaoZero("iFK_Entidades", "E.Pk = :iFK_Entidades") + "\n"
                 "  and " + SenaoZero("iFk_GrupoFornecedor", "E.FK_GrupoEntidadesFornecedor = :iFk_GrupoFornecedor") +
                 "\norder by E.Nome",
          .Transacao = "TrConProdutos"},
         {.Nome = "QConMarcas",
          .Sql = "select M.Pk, M.Codigo, M.Descricao\n"
                 "from Marcas M\n"
                 "where " + SenaoZero("iFK_Marcas", "M.Pk = :iFK_Marcas") + "\norder by M.Codigo",
          .Transacao = "TrConProdutos"},
         {.Nome = "QConProdutosPorMarca",
          .Sql = "select P.Pk, P.CodigoProduto, P.Descricao\n"
                 "from Produtos P\n"
                 "where P.FK_Marcas = :iFK_Marcas\n"
                 "  and " + ProdutosDaEmpresa + "\n"
                 "  and " + FiltraProdutos({.Inativos = "sInativos", .Grupo = "iFK_GrupoProdutos",
                                            .Fornecedor = "iFk_Entidades"}) +
                 "\norder by P.CodigoProduto",
          .Transacao = "TrConProdutos"},
         {.Nome = "QConGrupoProdutos",
          .Sql = "select G.Pk, G.Codigo, G.Descricao, T.Nome as NomeTipoGrupo\n"
                 "from GrupoProdutos G\n"
                 "  left outer join TiposGrupoProduto T on T.Pk = G.FK_TiposGrupoProdutos\n"
                 "where (G.FK_Empresas = :iFK_Empresas or G.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                 "  and " + SenaoZero("iFK_GrupoProdutos", "G.Pk = :iFK_GrupoProdutos") + "\norder by G.Codigo",
          .Transacao = "TrConProdutos"},
         {.Nome = "QProdutosPorGrupo",
          .Sql = "select P.Pk, P.CodigoProduto, P.Descricao\n"
                 "from Produtos P\n"
                 "  join GrupoPorProduto GP on GP.FK_Produtos = P.Pk\n"
                 "where GP.FK_GrupoProdutos = :iFK_GrupoProdutos\n"
                 "  and " + ProdutosDaEmpresa + "\n"
                 "  and " + FiltraProdutos({.Inativos = "sInativos", .Marca = "iFK_Marcas",
                                            .Fornecedor = "iFk_Entidades"}) +
                 "\norder by P.CodigoProduto",
          .Transacao = "TrConProdutos"}},
    .Provedores = {{.Nome = "dspConFornecedor", .DataSet = "QConFornecedor", .SomenteLeitura = true},
                   {.Nome = "dspConProdutosFornecedor",
                    .DataSet = "QConProdutosFornecedor",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFk_Entidades", "ENTIDADES"}}},
                   {.Nome = "dspConProdutos", .DataSet = "QConProdutos", .SomenteLeitura = true},
                   {.Nome = "dspConFornecedorProduto",
                    .DataSet = "QConFornecedorProduto",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPk_Produto", "PRODUTOS"}}},
                   {.Nome = "dspConMarcas", .DataSet = "QConMarcas", .SomenteLeitura = true},
                   {.Nome = "dspConProdutosPorMarca", .DataSet = "QConProdutosPorMarca", .SomenteLeitura = true},
                   {.Nome = "dspConGrupoProdutos", .DataSet = "QConGrupoProdutos", .SomenteLeitura = true},
                   {.Nome = "dspConProdutosPorGrupo",
                    .DataSet = "QProdutosPorGrupo",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_GrupoProdutos", "GRUPOPRODUTOS"}}}},
};
