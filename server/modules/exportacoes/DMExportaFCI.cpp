#include "server/modules/Modulos.h"

namespace {

const std::string EscopoProdutosFCI =
    "(P.FK_GrupoEmpresas = (select GE.FK_GrupoEmpresas from Empresas GE where GE.Pk = :FK_Empresas)\n"
    "    or P.FK_Empresas = :FK_Empresas)";

}  // namespace

// What the FCI file of a company reads: the company's data, and one row
// per grid item of its products whose latest FCI values (P_DadosProdutosFCI,
// today) have an import content above 0 and no code yet. The answer's
// import writes each product's FCI rows of the company, nested under the
// products of its scope.
extern const DefinicaoModulo DMExportaFCI{
    .Classe = "TRDMExportaFCI",
    .Transacoes = {{"TrRetorno"}, {"TrEnvio"}},
    .Atualizacoes = {{.Nome = "updProdutosRetorno", .Tabela = "PRODUTOS"},
                     {.Nome = "updProdutosFCI", .Tabela = "PRODUTOSFCI"}},
    .Queries =
        {{.Nome = "QEmpresasEnvio",
          .Sql = "select E.CNPJ, E.Nome, E.InscrEstad, E.Endereco, E.Numero, E.Complemento, E.Cep, E.Municipio,\n"
                 "  S.SiglaEstados\n"
                 "from Empresas E\n"
                 "  left join Estados S on S.Pk = E.FK_Estados\n"
                 "where E.Pk = :iFK_Empresas",
          .Transacao = "TrEnvio"},
         {.Nome = "QProdutosEnvio",
          .Sql = "select P.Descricao, G.CodigoProduto, G.CodigoBarra, C.Codigo as CodigoClassFiscalIpi,\n"
                 "  P.FK_TipoCodigoBarras, UF.Abreviatura, D.nPrecoMedioVendasInterestadual,\n"
                 "  D.nValorParcelaImportada, D.nConteudoImportacao\n"
                 "from Produtos P\n"
                 "  left join P_DadosProdutosFCI(P.Pk, :FK_Empresas, current_date, 'S', 'S') D on 1 = 1\n"
                 "  join GradeProduto G on G.FK_Produtos = P.Pk\n"
                 "  left join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIpi\n"
                 "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                 "  left join UnidadeMedidaFCI UF on UF.Pk = U.FK_UnidadeMedidaFCI\n"
                 "where " +
                 EscopoProdutosFCI +
                 "\n  and D.nConteudoImportacao > 0 and coalesce(D.sCodigoFCI, '') = ''\n"
                 "order by G.CodigoProduto, G.Pk",
          .Transacao = "TrEnvio"},
         {.Nome = "QProdutosRetorno",
          .Sql = "select P.Pk, P.CodigoProduto, P.FK_OrigemMercadoria, P.FK_SituacaoTributariaIcms\n"
                 "from Produtos P\n"
                 "where (P.FK_GrupoEmpresas = :FK_GRUPOEMPRESAS or P.FK_Empresas = :FK_EMPRESAS)\n"
                 "order by P.CodigoProduto, P.Pk",
          .Transacao = "TrRetorno",
          .Atualizacao = "updProdutosRetorno"},
         {.Nome = "QProdutosFCI",
          .Sql = "select F.Pk, F.FK_Produtos, F.FK_Empresas, F.Data, F.ValorParcelaImportada,\n"
                 "  F.PrecoMedioVendasInterestadual, F.CodigoFCI, F.IndicadorValidacao, F.ConteudoImportacao\n"
                 "from ProdutosFCI F\n"
                 "where F.FK_PRODUTOS = :Pk\n"
                 "order by F.Pk",
          .Transacao = "TrRetorno",
          .Atualizacao = "updProdutosFCI",
          .Mestre = "QProdutosRetorno",
          .FieldLink = "FK_PRODUTOS"}},
    .Provedores = {{.Nome = "dspEmpresasEnvio", .DataSet = "QEmpresasEnvio", .SomenteLeitura = true},
                   {.Nome = "dspProdutosEnvio", .DataSet = "QProdutosEnvio", .SomenteLeitura = true},
                   {.Nome = "dspProdutosRetorno", .DataSet = "QProdutosRetorno"}},
};
