#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The import of the items of a supplier's NF-e: one product (or all of the
// company scope) with its group links, price rows and grid items, and the
// unit and NCM class an item names, each in a transaction of its own.
extern const DefinicaoModulo DMImportaProdutosPeloXML{
    .Classe = "TRDMImportaProdutosPeloXML",
    .Transacoes = {{"trProdutos"}, {"TrClassificacaoFiscalIPI"}, {"TrUnidadeFisica"}},
    .Atualizacoes = {{.Nome = "updProdutos", .Tabela = "PRODUTOS"},
                     {.Nome = "updGrupoPorProdutos", .Tabela = "GRUPOPORPRODUTO"},
                     {.Nome = "updPrecoVenda", .Tabela = "PRECOVENDA"},
                     {.Nome = "updGradeProduto", .Tabela = "GRADEPRODUTO"},
                     {.Nome = "updUnidadeFisica", .Tabela = "UNIDADEMEDIDA"},
                     {.Nome = "updCadClassificacaoFiscalIPI", .Tabela = "CLASSIFICACAOFISCALIPI"}},
    .Queries =
        {{.Nome = "QProdutos",
          .Sql = "select P.PK, P.CODIGOPRODUTO, P.FK_OrigemMercadoria, P.FK_SituacaoTributariaIcms, P.FK_UNIDADECOMPRA,\n"
                 "  P.FK_Empresas, P.FK_GrupoEmpresas, P.REFERENCIA, P.CODIGOBARRA, P.Descricao,\n"
                 "  P.DESCRICAOALTERNATIVA, P.MINIMOESTOQUE, P.MAXIMOESTOQUE, P.PESOLIQUIDOKG, P.PESOBRUTOKG,\n"
                 "  P.PRECOCUSTO, P.MargemSubsTributaria, P.FK_ClassificacaoFiscalIPI, P.AliquotaIpi, P.DATACADASTRO,\n"
                 "  P.AliquotaIcms, P.ReducaoIcms, P.ATIVO, P.FK_UNIDADESAIDA, P.FK_UNIDADEESTOQUE, P.FK_Marcas,\n"
                 "  P.InicioPromocao, P.TerminoPromocao, P.PrecoPromocional, P.MultiploParaVenda, P.Localizacao,\n"
                 "  P.TributadoInss, P.PercDescontoMaximo, P.Observacao, P.MinimoParaProducao,\n"
                 "  P.InformacoesTecnicas, P.FK_CamposMD, P.FK_SituacaoTributariaIpi, P.FK_SituacaoTributariaPis,\n"
                 "  P.FK_SituacaoTributariaCofins, P.AliquotaPis, P.AliquotaCofins, P.AliquotaII, P.CodigoServico,\n"
                 "  P.FK_TipoCodigoBarras, P.FK_MensagemPadrao, P.ControlaLoteProduto, P.ControlaNumeroSerie,\n"
                 "  P.FK_TipoProduto, P.FabricacaoPropria, P.ControlaEstoque, P.CEST, P.FK_EnquadramentoIpi,\n"
                 "  P.QtdeAmostrasQualidade, P.QtdeEmbalagem, P.UsaModelagemDinamica,\n"
                 "  M.Descricao as DescricaoMarca, C.Codigo as ClassificaoFiscal, C.ClassFiscalReduzida\n"
                 "from Produtos P\n"
                 "  left outer join Marcas M on M.Pk = P.FK_Marcas\n"
                 "  left outer join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIPI\n"
                 "where " + ChaveOuTodas("P") + "\n"
                 "  and " + EscopoEmpresa("P"),
          .Transacao = "trProdutos",
          .Atualizacao = "updProdutos"},
         {.Nome = "QGrupoPorProduto",
          .Sql = "select GP.Pk, GP.FK_GRUPOPRODUTOS, GP.FK_PRODUTOS, G.Codigo as CODIGOGRUPOPRODUTOS,\n"
                 "  G.TOTALIZADOR, G.Descricao as DESCRICAOGRUPOPRODUTOS, G.FK_TiposGrupoProdutos,\n"
                 "  T.Nome as DescricaoTipoGrupo\n"
                 "from GrupoPorProduto GP\n"
                 "  left outer join GrupoProdutos G on G.Pk = GP.FK_GrupoProdutos\n"
                 "  left outer join TiposGrupoProduto T on T.Pk = G.FK_TiposGrupoProdutos\n"
                 "where GP.FK_PRODUTOS = :Pk\n"
                 "order by GP.Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updGrupoPorProdutos",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QPrecoVenda",
          .Sql = "select V.Pk, V.FK_TABELAPRECOVENDA, V.FK_PRODUTOS, V.PERCENTUALCOMISSAO, V.DATAATUALIZACAO, V.VALOR,\n"
                 "  V.MargemLucro, V.TIPOATUALIZACAO,\n"
                 "  T.CodigoTabelaPreco as CODIGOTABELAPRECO, T.Descricao as DESCRICAOTABELAPRECO\n"
                 "from PrecoVenda V\n"
                 "  join TabelaPrecoVenda T on T.Pk = V.FK_TabelaPrecoVenda\n"
                 "where V.FK_PRODUTOS = :Pk\n"
                 "order by T.CodigoTabelaPreco",
          .Transacao = "trProdutos",
          .Atualizacao = "updPrecoVenda",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QGradeProduto",
          .Sql = "select G.Pk, G.FK_PRODUTOS, G.CODIGOPRODUTO, G.CODIGOBARRA, G.Descricao, G.DESCRICAOALTERNATIVA,\n"
                 "  G.ATIVO, G.REFERENCIA\n"
                 "from GradeProduto G\n"
                 "where G.FK_PRODUTOS = :Pk\n"
                 "order by G.Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updGradeProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QUnidadeFisica",
          .Sql = "select U.Pk, U.FK_Empresas, U.FK_GrupoEmpresas, U.FK_UnidadeMedidaFCI, U.CodigoUnidade, U.Descricao\n"
                 "from UnidadeMedida U\n"
                 "where U.CodigoUnidade = :sCodigoUnidade\n"
                 "  and " + EscopoEmpresa("U"),
          .Transacao = "TrUnidadeFisica",
          .Atualizacao = "updUnidadeFisica"},
         {.Nome = "QCadClassificacaoFiscalIPI",
          .Sql = "select C.Pk, C.Codigo, C.Descricao, C.ClassFiscalReduzida, C.AliquotaIcms, C.ReducaoIcms,\n"
                 "  C.AliquotaIpi, C.MargemSubsTributaria, C.FK_OrigemMercadoria, C.FK_SituacaoTributariaIcms,\n"
                 "  C.PreImpressaNaNota, C.FK_SituacaoTributariaIpi, C.FK_SituacaoTributariaPis,\n"
                 "  C.FK_SituacaoTributariaCofins, C.AliquotaPis, C.AliquotaCofins, C.AliquotaPisImportacao,\n"
                 "  C.AliquotaCofinsImportacao, C.AliquotaII\n"
                 "from ClassificacaoFiscalIpi C\n"
                 "where C.Codigo = :sCodigo",
          .Transacao = "TrClassificacaoFiscalIPI",
          .Atualizacao = "updCadClassificacaoFiscalIPI"}},
    .Provedores = {{.Nome = "dspCadProdutos", .DataSet = "QProdutos"},
                   {.Nome = "dspCadUnidadeFisica", .DataSet = "QUnidadeFisica"},
                   {.Nome = "dspCadClassificacaoFiscalIPI", .DataSet = "QCadClassificacaoFiscalIPI"}},
};
