#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The spreadsheet import: every product of the company scope with its price
// rows, group links and grid items, and the tables an import may extend.
extern const DefinicaoModulo DMImportaProduto{
    .Classe = "TRDMImportaProduto",
    .Transacoes = {{"trProdutos"}},
    .Atualizacoes =
        {{.Nome = "updProdutos", .Tabela = "PRODUTOS"},
         // Writes the columns read only: a stored commission is kept.
         {.Nome = "updPrecoVenda", .Tabela = "PRECOVENDA"},
         {.Nome = "updGradeProduto", .Tabela = "GRADEPRODUTO"},
         {.Nome = "updMarcas", .Tabela = "MARCAS"},
         {.Nome = "updGrupoProdutos", .Tabela = "GRUPOPRODUTOS"},
         {.Nome = "updUnidadeMedida", .Tabela = "UNIDADEMEDIDA"},
         {.Nome = "updClassificacaoFiscalIPI", .Tabela = "CLASSIFICACAOFISCALIPI"}},
    .Queries =
        {{.Nome = "QProdutos",
          .Sql = "select P.Pk, P.CODIGOPRODUTO, P.Fk_OrigemMercadoria, P.Fk_SituacaoTributariaICMS,\n"
                 "  P.FK_UNIDADECOMPRA, P.Fk_Empresas, P.Fk_GrupoEmpresas, P.REFERENCIA, P.CODIGOBARRA, P.Descricao,\n"
                 "  P.DESCRICAOALTERNATIVA, P.MINIMOESTOQUE, P.MAXIMOESTOQUE, P.PESOLIQUIDOKG, P.PESOBRUTOKG,\n"
                 "  P.PRECOCUSTO, P.MargemSubsTributaria, P.FK_CLASSIFICACAOFISCALIPI, P.AliquotaIPI,\n"
                 "  P.DATACADASTRO, P.AliquotaICMS, P.ReducaoICMS, P.REDUCAOICMSST, P.ATIVO, P.FK_UNIDADESAIDA,\n"
                 "  P.FK_UNIDADEESTOQUE, P.FK_MARCAS, P.InicioPromocao, P.TerminoPromocao, P.PrecoPromocional,\n"
                 "  P.MultiploParaVenda, P.Localizacao, P.TributadoInss, P.PercDescontoMaximo, P.Observacao,\n"
                 "  P.MinimoParaProducao, P.InformacoesTecnicas, P.FK_CamposMD, P.Fk_SituacaoTributariaIPI,\n"
                 "  P.FK_TipoCalculoPisCofins, P.Fk_SituacaoTributariaPIS, P.Fk_SituacaoTributariaCOFINS,\n"
                 "  P.AliquotaPis, P.AliquotaCofins, P.ValorUnitarioPis, P.ValorUnitarioCofins, P.AliquotaII,\n"
                 "  P.CodigoServico, P.FK_TipoCodigoBarras, P.FK_MensagemPadrao, P.ControlaLoteProduto,\n"
                 "  P.ControlaNumeroSerie, P.FK_TipoProduto, P.FabricacaoPropria, P.ControlaEstoque, P.CEST,\n"
                 "  P.FK_EnquadramentoIpi, P.QtdeAmostrasQualidade, P.QtdeEmbalagem, P.FK_UnidadeEmbalagem,\n"
                 "  P.PercIcmsDiferido, P.Dimensao, P.FK_TipoDetalhamentoProduto, P.ProduzidoEscalaRelevante,\n"
                 "  P.PrecoMinimo, P.FK_UnidadePedido, P.UsaModelagemDinamica\n"
                 "from Produtos P\n"
                 "where " + EscopoEmpresa("P") + "\n"
                 "order by P.CodigoProduto",
          .Transacao = "trProdutos",
          .Atualizacao = "updProdutos"},
         {.Nome = "QPrecoVenda",
          .Sql = "select V.Pk, V.FK_TABELAPRECOVENDA, V.FK_PRODUTOS, V.VALOR, V.MargemLucro, V.TIPOATUALIZACAO,\n"
                 "  V.DATAATUALIZACAO\n"
                 "from PrecoVenda V\n"
                 "  join TabelaPrecoVenda T on T.Pk = V.FK_TabelaPrecoVenda\n"
                 "where V.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updPrecoVenda",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         // No update object: the provider's own statements, every field read in the condition.
         {.Nome = "QGrupoPorProduto",
          .Sql = "select GP.Pk, GP.FK_GRUPOPRODUTOS, GP.FK_PRODUTOS\n"
                 "from GrupoPorProduto GP\n"
                 "where GP.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QGradeProduto",
          .Sql = "select G.Pk, G.FK_PRODUTOS, G.CODIGOPRODUTO, G.CODIGOBARRA, G.Descricao, G.DESCRICAOALTERNATIVA,\n"
                 "  G.ATIVO, G.REFERENCIA\n"
                 "from GradeProduto G\n"
                 "where G.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updGradeProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QMarcas",
          .Sql = "select M.Pk, M.Codigo, M.Descricao from Marcas M order by M.Codigo",
          .Transacao = "trProdutos",
          .Atualizacao = "updMarcas"},
         {.Nome = "QGrupoProdutos",
          .Sql = "select G.Pk, G.Fk_Empresas, G.Fk_GrupoEmpresas, G.Codigo, G.Descricao, G.Totalizador\n"
                 "from GrupoProdutos G\n"
                 "where " + EscopoEmpresa("G") + "\n"
                 "order by G.Codigo",
          .Transacao = "trProdutos",
          .Atualizacao = "updGrupoProdutos"},
         {.Nome = "QUnidadeMedida",
          .Sql = "select U.Pk, U.Fk_GrupoEmpresas, U.Fk_Empresas, U.CodigoUnidade, U.Descricao\n"
                 "from UnidadeMedida U\n"
                 "where " + EscopoEmpresa("U") + "\n"
                 "order by U.CodigoUnidade",
          .Transacao = "trProdutos",
          .Atualizacao = "updUnidadeMedida"},
         {.Nome = "QClassificacaoFiscalIPI",
          .Sql = "select C.Pk, C.Codigo, C.Descricao, C.ClassFiscalReduzida, C.PreImpressaNaNota,\n"
                 "  C.MargemSubsTributaria, C.ReducaoICMS, C.AliquotaICMS, C.AliquotaPis, C.AliquotaCofins,\n"
                 "  C.AliquotaIPI, C.AliquotaII, C.Fk_SituacaoTributariaICMS, C.Fk_SituacaoTributariaPIS,\n"
                 "  C.Fk_SituacaoTributariaCOFINS, C.Fk_SituacaoTributariaIPI, C.Fk_OrigemMercadoria\n"
                 "from ClassificacaoFiscalIPI C\n"
                 "order by C.Codigo",
          .Transacao = "trProdutos",
          .Atualizacao = "updClassificacaoFiscalIPI"}},
    .Provedores = {{.Nome = "dspProdutos", .DataSet = "QProdutos"},
                   {.Nome = "dspMarcas", .DataSet = "QMarcas"},
                   {.Nome = "dspGrupoProdutos", .DataSet = "QGrupoProdutos"},
                   {.Nome = "dspUnidadeMedida", .DataSet = "QUnidadeMedida"},
                   {.Nome = "dspClassificacaoFiscalIPI", .DataSet = "QClassificacaoFiscalIPI"}},
};
