#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The product export layouts, one key or all, with their pieces; and the
// product data they export: one row per variant of the products of the
// company or its group (the group read from the company's row), the
// company and the price table joined to every product, with the first
// group, the approximate tax percentages of the company's state, the price
// of the table today and the stock available for sale.
extern const DefinicaoModulo DMCadConfigExportacaoProdutos{
    .Classe = "TRDMCadConfigExportacaoProdutos",
    .Transacoes = {{"TrConfigExportacaoProdutos"}},
    .Atualizacoes = {{.Nome = "updConfigExportacaoProdutos", .Tabela = "CONFIGEXPORTACAOPRODUTOS"},
                     {.Nome = "updCamposExportacaoProduto", .Tabela = "CAMPOSEXPORTACAOPRODUTO"}},
    .Queries =
        {{.Nome = "QConfigExportacaoProdutos",
          .Sql = "select C.Pk, C.Codigo, C.Descricao, C.NomeArquivo, C.CaminhoArquivo\n"
                 "from ConfigExportacaoProdutos C\n"
                 "where " + ChaveOuTodas("C"),
          .Transacao = "TrConfigExportacaoProdutos",
          .Atualizacao = "updConfigExportacaoProdutos"},
         {.Nome = "QCamposExportacaoProduto",
          .Sql = "select F.Pk, F.Ordem, F.Campo, F.TextoFixo, F.Calculado, F.FK_ConfigExportacaoProdutos\n"
                 "from CamposExportacaoProduto F\n"
                 "where F.FK_ConfigExportacaoProdutos = :Pk",
          .Transacao = "TrConfigExportacaoProdutos",
          .Atualizacao = "updCamposExportacaoProduto",
          .Mestre = "QConfigExportacaoProdutos",
          .FieldLink = "FK_CONFIGEXPORTACAOPRODUTOS"},
         {.Nome = "QDadosProdutos",
          .Sql = "select G.CodigoProduto, G.CodigoBarra, G.Descricao, G.DescricaoAlternativa, G.Referencia,\n"
                 "  P.InformacoesTecnicas, P.Observacao, P.PesoBrutoKG, P.PesoLiquidoKG, P.Dimensao,\n"
                 "  P.InicioPromocao, P.TerminoPromocao, P.PrecoPromocional, P.AliquotaIcms, P.ReducaoIcms,\n"
                 "  P.AliquotaPis, P.AliquotaCofins, P.FK_TipoCodigoBarras as TipoCodigoBarra, P.CEST,\n"
                 "  P.QtdeEmbalagem, U.CodigoUnidade, O.Codigo as CodigoOrigemMercadoria,\n"
                 "  SI.Codigo as CodigoCSTIcms, CSTPis.Codigo as CodigoCSTPis, CSTCofins.Codigo as CodigoCSTCofins,\n"
                 "  CF.Codigo as CodigoClassFiscal, M.Descricao as Marca,\n"
                 "  I.nPercFederal as TotalImpostosFederal, I.nPercEstadual as TotalImpostosEstadual,\n"
                 "  I.nPercMunicipal as TotalImpostosMunicipal, I.nPercTotal as TotalImpostos,\n"
                 "  V.PrecoProduto, V.PrecoProdutoMoeda, GPR.Codigo as CodigoGrupo,\n"
                 "  GPR.Descricao as DescricaoGrupoProduto, S.nSaldo as SaldoEstoque\n"
                 "from Empresas E\n"
                 "  join TabelaPrecoVenda T on T.Pk = :iFK_TabelaPrecoVenda\n"
                 "  join Produtos P on P.FK_Empresas = E.Pk or P.FK_GrupoEmpresas = E.FK_GrupoEmpresas\n"
                 "  join GradeProduto G on G.FK_Produtos = P.Pk\n"
                 "  left outer join Marcas M on M.Pk = P.FK_Marcas\n"
                 "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                 "  left outer join ClassificacaoFiscalIpi CF on CF.Pk = P.FK_ClassificacaoFiscalIpi\n"
                 "  left outer join OrigemMercadoria O on O.Pk = P.FK_OrigemMercadoria\n"
                 "  left outer join SituacaoTributariaIcms SI on SI.Pk = P.FK_SituacaoTributariaIcms\n"
                 "  left outer join SituacaoTributariaPisCofins CSTPis on CSTPis.Pk = P.FK_SituacaoTributariaPis\n"
                 "  left outer join SituacaoTributariaPisCofins CSTCofins on CSTCofins.Pk = P.FK_SituacaoTributariaCofins\n"
                 "  left outer join GrupoProdutos GPR on GPR.Pk = (select first 1 GG.FK_GrupoProdutos\n"
                 "    from GrupoPorProduto GG where GG.FK_Produtos = P.Pk order by GG.Pk)\n"
                 "  left outer join Proc_PercTotaisImpostos(P.Pk, E.FK_Estados) I on 1 = 1\n"
                 "  left outer join P_PrecoVendaProduto(E.Pk, G.Pk, T.Pk, 0, current_date) V on 1 = 1\n"
                 "  left outer join P_SaldoProdutoDisponivelVenda(E.Pk, G.Pk, T.Pk, 'S', 'N') S on 1 = 1\n"
                 "where E.Pk = :iFk_Empresas\n"
                 "  and (P.Ativo = 'S' or :sIncluiInativos = 'S')\n"
                 "  and G.CodigoProduto starting with :sCodigoFamiliaProduto\n"
                 "  and " + SenaoZero("iPkMarcas", "P.FK_Marcas = :iPkMarcas") + "\n"
                 "  and " + SenaoZero("iPkUnidade", "P.FK_UnidadeEstoque = :iPkUnidade") + "\n"
                 "  and " + FiltroGrupoProduto("iPkGrupoProduto", "P.Pk") + "\n"
                 "  and (:sSomenteComPreco = 'N' or V.PrecoProduto > 0)\n"
                 "  and (:sSomenteComSaldo = 'N' or S.nSaldo > 0)\n"
                 "order by G.CodigoProduto"}},
    .Provedores = {{.Nome = "dspConfigExportacaoProdutos", .DataSet = "QConfigExportacaoProdutos"},
                   {.Nome = "dspDadosProdutos", .DataSet = "QDadosProdutos", .SomenteLeitura = true}},
};
