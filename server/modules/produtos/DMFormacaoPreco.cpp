#include "server/modules/Modulos.h"

// The price formation of a quotation item or of a product, with its
// composition (and the user-defined values of each line) and its phases;
// the product's registered structure and phases to start one from, and the
// composition and phases of another quotation item's formation to copy.
// The user-defined values are bound to their line by its key parameter only:
// a new value's link to its line is the client's to fill.
extern const DefinicaoModulo DMFormacaoPreco{
    .Classe = "TRDMFormacaoPreco",
    .Transacoes = {{"TrFormacaoPreco"}},
    .Atualizacoes = {{.Nome = "updFormacaoPreco", .Tabela = "FORMACAOPRECO"},
                     {.Nome = "updComposicaoFormacaoPreco", .Tabela = "COMPOSICAOFORMACAOPRECO"},
                     {.Nome = "updMD_ComposicaoItem", .Tabela = "MD_COMPOSICAOFORMACAOPRECO"},
                     {.Nome = "updFasesFormacaoPreco", .Tabela = "FASESFORMACAOPRECO"}},
    .Queries =
        {{.Nome = "QFormacaoPreco",
          .Sql = "select F.Pk, F.FK_ItensOrcamento, F.FK_Produtos, F.ValorMaoObra, F.DeducaoMaoObra, F.ValorGGF,\n"
                 "  F.DeducaoGGF, F.MateriaPrima, F.DeducaoMateriaPrima, F.OutrasDespesas, F.PercMargemLucro,\n"
                 "  F.ValorMargemLucro, F.PercImpSobreLucro, F.ValorImpSobreLucro, F.PercComissao, F.ValorComissao,\n"
                 "  F.PercBonificacaoVenda, F.ValorBonificacaoVenda, F.BaseIcms, F.ReducaoIcms, F.AliquotaIcms,\n"
                 "  F.ValorIcms, F.AliquotaIpi, F.ValorIpi, F.AliquotaPis, F.ValorPis, F.AliquotaCofins, F.ValorCofins,\n"
                 "  F.AliquotaIss, F.ValorIss, F.AliquotaSimplesNacional, F.ValorSimplesNacional, F.PrecoVenda,\n"
                 "  F.BaseIcmsSubstTrib, F.ValorIcmsSubstTrib, F.IvaIcmsSubstTrib, F.AliquotaIcmsSubstTrib,\n"
                 "  F.ReducaoIcmsSubstTrib, F.AliquotaDifal, F.ValorDifal, F.AliquotaFCP, F.ValorFCP,\n"
                 "  F.PercMargemNegociacao, F.ValorMargemNegociacao, F.ValorCustoDireto, F.ValorCustoComMargem,\n"
                 "  F.ValorCustoBase, F.CustoTotalCliente, F.VendaParaConsumo\n"
                 "from FormacaoPreco F\n"
                 "where F.FK_ItensOrcamento = :iFK_ItensOrcamento or F.FK_Produtos = :iFK_Produtos",
          .Transacao = "TrFormacaoPreco",
          .Atualizacao = "updFormacaoPreco"},
         {.Nome = "QComposicaoFormacaoPreco",
          .Sql = "select C.Pk, C.FK_GradeProduto, C.FK_UnidadeMedida, C.FK_FormacaoPreco, C.DescricaoProduto,\n"
                 "  C.Quantidade, C.ValorUnitario, C.ValorTotal, U.CodigoUnidade, G.CodigoProduto\n"
                 "from ComposicaoFormacaoPreco C\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "where C.FK_FormacaoPreco = :Pk",
          .Transacao = "TrFormacaoPreco",
          .Atualizacao = "updComposicaoFormacaoPreco",
          .Mestre = "QFormacaoPreco",
          .FieldLink = "FK_FORMACAOPRECO"},
         {.Nome = "QMD_ComposicaoItem",
          .Sql = "select M.Pk, M.FK_CamposMD, M.FK_ComposicaoFormacaoPreco, M.Numerico, M.Data, M.Caracter\n"
                 "from MD_ComposicaoFormacaoPreco M\n"
                 "where M.FK_ComposicaoFormacaoPreco = :Pk",
          .Transacao = "TrFormacaoPreco",
          .Atualizacao = "updMD_ComposicaoItem",
          .Mestre = "QComposicaoFormacaoPreco"},
         {.Nome = "QFasesCustoItensOrcamento",
          .Sql = "select F.Pk, F.FK_FormacaoPreco, F.FK_FasesProducao, F.Codigo, F.Quantidade, F.ValorUnitario,\n"
                 "  F.ValorTotal, F.Observacao, P.Descricao as DescricaoFase, P.CustoHora as ValorCustoFase\n"
                 "from FasesFormacaoPreco F\n"
                 "  left outer join FasesProducao P on P.Pk = F.FK_FasesProducao\n"
                 "where F.FK_FormacaoPreco = :Pk\n"
                 "order by F.Codigo",
          .Transacao = "TrFormacaoPreco",
          .Atualizacao = "updFasesFormacaoPreco",
          .Mestre = "QFormacaoPreco",
          .FieldLink = "FK_FORMACAOPRECO"},
         {.Nome = "QComposicaoProduto",
          .Sql = "select C.FK_GradeProduto, C.Quantidade, C.FK_UnidadeMedida, C.Observacao, G.CodigoProduto,\n"
                 "  G.Descricao, U.CodigoUnidade, P.PrecoCusto\n"
                 "from ComposicaoProduto C\n"
                 "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "where C.FK_Produtos = :FK_Produtos\n"
                 "order by C.Pk"},
         {.Nome = "QFasesProduto",
          .Sql = "select F.Pk, F.FK_FasesProducao, F.Codigo, F.TempoSetup, F.Observacao, F.CustoHora,\n"
                 "  P.Descricao as DescricaoFase\n"
                 "from FasesProducaoProduto F\n"
                 "  inner join FasesProducao P on P.Pk = F.FK_FasesProducao\n"
                 "where F.FK_Produtos = :FK_Produtos\n"
                 "order by F.Codigo"},
         {.Nome = "QCopiaComposicaoItem",
          .Sql = "select C.Pk, C.FK_GradeProduto, C.FK_UnidadeMedida, C.DescricaoProduto, C.Quantidade,\n"
                 "  C.ValorUnitario, C.ValorTotal, U.CodigoUnidade, G.CodigoProduto\n"
                 "from ComposicaoFormacaoPreco C\n"
                 "  inner join FormacaoPreco F on F.Pk = C.FK_FormacaoPreco\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "where F.FK_ItensOrcamento = :iFK_ItemOrcamento\n"
                 "order by C.Pk"},
         {.Nome = "QCopiaMD_ComposicaoItem",
          .Sql = "select M.Pk, M.FK_CamposMD, M.FK_ComposicaoFormacaoPreco, M.Numerico, M.Data, M.Caracter\n"
                 "from MD_ComposicaoFormacaoPreco M\n"
                 "where M.FK_ComposicaoFormacaoPreco = :Pk",
          .Mestre = "QCopiaComposicaoItem",
          .FieldLink = "FK_COMPOSICAOFORMACAOPRECO"},
         {.Nome = "QCopiaFasesItem",
          .Sql = "select C.Pk, C.FK_FasesProducao, C.Codigo, C.Quantidade, C.ValorUnitario, C.ValorTotal,\n"
                 "  C.Observacao, P.Descricao as DescricaoFase, P.CustoHora as ValorCustoFase\n"
                 "from FasesFormacaoPreco C\n"
                 "  inner join FormacaoPreco F on F.Pk = C.FK_FormacaoPreco\n"
                 "  left outer join FasesProducao P on P.Pk = C.FK_FasesProducao\n"
                 "where F.FK_ItensOrcamento = :iFK_ItemOrcamento\n"
                 "order by C.Codigo"}},
    .Provedores = {{.Nome = "dspFormacaoPreco", .DataSet = "QFormacaoPreco"},
                   {.Nome = "dspComposicaoProduto", .DataSet = "QComposicaoProduto", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_Produtos", "PRODUTOS"}}},
                   {.Nome = "dspFasesProduto", .DataSet = "QFasesProduto", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_Produtos", "PRODUTOS"}}},
                   {.Nome = "dspCopiaComposicaoItem", .DataSet = "QCopiaComposicaoItem", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_ItemOrcamento", "ITENSORCAMENTO", {{"FK_ORCAMENTO", "ORCAMENTO"}}}}},
                   {.Nome = "dspCopiaFasesItem", .DataSet = "QCopiaFasesItem", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_ItemOrcamento", "ITENSORCAMENTO", {{"FK_ORCAMENTO", "ORCAMENTO"}}}}}},
};
