#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

namespace {

// The common filters of the bulk changes over alias P: active products of the
// company scope that are no levels, of the family typed, and of the product
// type and origin unless 0.
std::string FiltroLote() {
  return "where P.Ativo = 'S' and " + EscopoEmpresa("P") + "\n"
         "  and trim(trailing from P.CodigoProduto) not like '%.'\n"
         "  and P.CodigoProduto starting with trim(coalesce(cast(:sCodigoFamiliaProduto as varchar(60)), ''))\n"
         "  and (cast(:iPkTipoProduto as integer) = 0 or P.FK_TipoProduto = :iPkTipoProduto)\n"
         "  and (cast(:iPkOrigemMaterial as integer) = 0 or P.Fk_OrigemMercadoria = :iPkOrigemMaterial)\n";
}

// A flag and value pair: "S" selects the products whose value is missing,
// "N" those whose value is the one given (every product for the value
// Todos), any other flag none.
std::string Par(const std::string& Flag, const std::string& Valor, const std::string& Tipo,
                const std::string& Coluna, const std::string& Falta, const std::string& Todos) {
  const std::string V = "cast(:" + Valor + " as " + Tipo + ")";
  return "  and ((cast(:" + Flag + " as varchar(1)) = 'S' and " + Falta + ")\n"
         "    or (cast(:" + Flag + " as varchar(1)) = 'N' and (" + V + " = " + Todos + " or " + Coluna + " = " + V +
         ")))\n";
}

std::string ParChave(const std::string& Flag, const std::string& Valor, const std::string& Coluna) {
  return Par(Flag, Valor, "integer", Coluna, Coluna + " is null", "0");
}

std::string ParTaxa(const std::string& Flag, const std::string& Valor, const std::string& Coluna) {
  return Par(Flag, Valor, "numeric(9,2)", Coluna, "coalesce(" + Coluna + ", 0) = 0", "0");
}

std::string ParCest() {
  return Par("sSoNaoInformadoCEST", "sCEST", "varchar(9)", "P.CEST", "coalesce(trim(P.CEST), '') = ''",
             "'  .   .  '");
}

std::string FiltroGrupo() {
  return "  and (cast(:iPkGrupoProduto as integer) = 0 or exists(select 1 from GrupoPorProduto G\n"
         "    where G.FK_Produtos = P.Pk and G.FK_GrupoProdutos = :iPkGrupoProduto))\n";
}

std::string FiltroMarca() {
  return "  and (cast(:iPkMarcas as integer) = 0 or P.Fk_Marcas = :iPkMarcas)\n";
}

}  // namespace

// The product registration: one product (or all of the company scope) with
// its detail tables as one nested packet, the code tree and the next code,
// the barcode and grid settings, the attribute links of grid items, and the
// services and bulk changes of the product tools.
extern const DefinicaoModulo DMCadProdutos{
    .Classe = "TRDMCadProdutos",
    .Transacoes = {{"trProdutos"},
                   {"TrCalculaValoresFCI"},
                   {"TrAlteraNCMProduto"},
                   {"trAlteraCESTPeloNCM"},
                   {"TrSelGradeProduto"},
                   {"TrCustoProducaoProduto"}},
    .Atualizacoes =
        {{.Nome = "updProdutos", .Tabela = "PRODUTOS"},
         {.Nome = "updGrupoPorProdutos", .Tabela = "GRUPOPORPRODUTO"},
         {.Nome = "updOpNotaProduto", .Tabela = "OPNOTAPRODUTO"},
         {.Nome = "updComposicaoProduto", .Tabela = "COMPOSICAOPRODUTO"},
         {.Nome = "updFornecedorProduto", .Tabela = "FORNECEDORPRODUTO"},
         {.Nome = "updGradesPossiveis", .Tabela = "GRADESPOSSIVEISPRODUTO"},
         {.Nome = "updAtributosPossiveis", .Tabela = "ATRIBUTOSGRADEPOSSIVIESPRODUTO"},
         {.Nome = "updGradeProduto", .Tabela = "GRADEPRODUTO"},
         // The attribute link is written afterwards, through dspComposicaoGradeProduto.
         {.Nome = "updComposicaoGradeProduto",
          .Tabela = "COMPOSICAOGRADEPRODUTO",
          .Insere = "insert into COMPOSICAOGRADEPRODUTO (PK, FK_GRADEPRODUTO) values (:PK, :FK_GRADEPRODUTO)",
          .Altera = "update COMPOSICAOGRADEPRODUTO set PK = :PK, FK_GRADEPRODUTO = :FK_GRADEPRODUTO\n"
                    "where PK = :OLD_PK"},
         {.Nome = "updPrecoVenda", .Tabela = "PRECOVENDA"},
         {.Nome = "updConversaoUnidade", .Tabela = "CONVERSAOUNIDADEPRODUTO"},
         {.Nome = "updDocumentos", .Tabela = "DOCUMENTOSPRODUTO"},
         {.Nome = "updClienteProduto", .Tabela = "CLIENTEPRODUTO"},
         {.Nome = "updPrecoVendaProduto", .Tabela = "PRECOVENDAPORCLIENTE"},
         {.Nome = "updFerramentas", .Tabela = "FERRAMENTASPRODUTO"},
         {.Nome = "updProdutosFCI", .Tabela = "PRODUTOSFCI"},
         {.Nome = "updFaseProducao", .Tabela = "FASESPRODUCAOPRODUTO"},
         {.Nome = "updMedidasProduto", .Tabela = "MEDIDASPRODUTO"},
         {.Nome = "updDadosProdutoEmpresa", .Tabela = "DADOSPRODUTOEMPRESA"},
         {.Nome = "updProdutosCombustivel", .Tabela = "PRODUTOSCOMBUSTIVEL"},
         {.Nome = "updMD_Produtos", .Tabela = "MD_PRODUTOS"},
         {.Nome = "updInsumosBeneficiamento", .Tabela = "INSUMOSPOSSIVEISBENEFICIAMENTO"},
         // Never inserts: both statements link the existing row, found by the key it had
         // (an inserted row's key is the one it had).
         {.Nome = "updComposicaoGradeProdutoAux",
          .Tabela = "COMPOSICAOGRADEPRODUTO",
          .Insere = "update COMPOSICAOGRADEPRODUTO\n"
                    "set PK = :PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU = :FK_ATRIBUTOSGRADEPOSSIVEISPRODU\n"
                    "where PK = :PK",
          .Altera = "update COMPOSICAOGRADEPRODUTO\n"
                    "set PK = :PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU = :FK_ATRIBUTOSGRADEPOSSIVEISPRODU\n"
                    "where PK = :OLD_PK"},
         {.Nome = "updLctoEstoque", .Tabela = "LANCAMENTOESTOQUE"},
         {.Nome = "updCobrancaServicos", .Tabela = "COBRANCASERVICOS"},
         {.Nome = "updAlteracaoProdutosLote", .Tabela = "PRODUTOS"},
         {.Nome = "updAlteraNCMProduto", .Tabela = "PRODUTOS"},
         {.Nome = "udpAlteraCESTPorNCM", .Tabela = "PRODUTOS"},
         {.Nome = "updCadClassificacaoFiscalIPI", .Tabela = "CLASSIFICACAOFISCALIPI"}},
    .Queries =
        {// The product packet.
         {.Nome = "QProdutos",
          .Sql = "select P.PK, P.CODIGOPRODUTO, P.FK_OrigemMercadoria, P.FK_SituacaoTributariaIcms, P.FK_UNIDADECOMPRA,\n"
                 "  P.FK_EMPRESAS, P.FK_GRUPOEMPRESAS, P.REFERENCIA, P.CODIGOBARRA, P.DESCRICAO,\n"
                 "  P.DESCRICAOALTERNATIVA, P.MINIMOESTOQUE, P.MAXIMOESTOQUE, P.PESOLIQUIDOKG, P.PESOBRUTOKG,\n"
                 "  P.PRECOCUSTO, P.MARGEMSUBSTRIBUTARIA, P.FK_CLASSIFICACAOFISCALIPI, P.ALIQUOTAIPI, P.DATACADASTRO,\n"
                 "  P.ALIQUOTAICMS, P.REDUCAOICMS, P.REDUCAOICMSST, P.ATIVO, P.FK_UNIDADESAIDA, P.FK_UNIDADEESTOQUE,\n"
                 "  P.FK_MARCAS, P.InicioPromocao, P.TerminoPromocao, P.PrecoPromocional, P.MultiploParaVenda,\n"
                 "  P.Localizacao, P.TributadoInss, P.PercDescontoMaximo, P.Observacao, P.MinimoParaProducao,\n"
                 "  P.InformacoesTecnicas, P.FK_CamposMD, P.FK_SituacaoTributariaIpi, P.FK_TipoCalculoPisCofins,\n"
                 "  P.FK_SituacaoTributariaPis, P.FK_SituacaoTributariaCofins, P.AliquotaPis, P.AliquotaCofins,\n"
                 "  P.CSTIBSCBS, P.CClassTrib, P.ClasseIS,\n"
                 "  P.ValorUnitarioPis, P.ValorUnitarioCofins, P.AliquotaII, P.CodigoServico, P.FK_TipoCodigoBarras,\n"
                 "  P.FK_MensagemPadrao, P.ControlaLoteProduto, P.ControlaNumeroSerie, P.FK_TipoProduto,\n"
                 "  P.FabricacaoPropria, P.ControlaEstoque, P.CEST, P.FK_EnquadramentoIpi, P.QtdeAmostrasQualidade,\n"
                 "  P.QtdeEmbalagem, P.FK_UnidadeEmbalagem, P.PercIcmsDiferido, P.Dimensao,\n"
                 "  P.FK_TipoDetalhamentoProduto, P.ProduzidoEscalaRelevante, P.PrecoMinimo, P.FK_UnidadePedido,\n"
                 "  P.UsaModelagemDinamica, P.PercentualDesmembro, P.QtdeProduzidaPorOperacao,\n"
                 "  P.CodigoBarraEmbalagem, P.Fk_TipoCodigoBarrasEmbalagem, P.FatorCustoIndiretoProducao,\n"
                 "  P.CalculaComissao,\n"
                 "  M.Descricao as DescricaoMarca, C.Codigo as ClassificaoFiscal, C.ClassFiscalReduzida,\n"
                 "  V.Valor as PrecoVenda1\n"
                 "from Produtos P\n"
                 "  left outer join Marcas M on M.Pk = P.FK_Marcas\n"
                 "  left outer join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIPI\n"
                 "  left outer join PrecoVenda V on V.FK_Produtos = P.Pk\n"
                 "    and V.Fk_TabelaPrecoVenda = :iFK_TabelaPrecoVenda1\n"
                 "where " + ChaveOuTodas("P") + "\n"
                 "  and (P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS or P.FK_EMPRESAS = :FK_EMPRESAS)",
          .Transacao = "trProdutos",
          .Atualizacao = "updProdutos"},
         {.Nome = "QGrupoPorProduto",
          .Sql = "select GP.Pk, GP.Fk_GrupoProdutos, GP.FK_Produtos, G.Codigo as CODIGOGRUPOPRODUTOS,\n"
                 "  G.Descricao as DESCRICAOGRUPOPRODUTOS, G.TOTALIZADOR, G.FK_TiposGrupoProdutos,\n"
                 "  T.Nome as DescricaoTipoGrupo\n"
                 "from GrupoPorProduto GP\n"
                 "  left outer join GrupoProdutos G on G.Pk = GP.Fk_GrupoProdutos\n"
                 "  left outer join TiposGrupoProduto T on T.Pk = G.FK_TiposGrupoProdutos\n"
                 "where GP.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updGrupoPorProdutos",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QOpNotaProduto",
          .Sql = "select O.Pk, O.FK_Produtos, O.FK_OPNOTAFISCAL, O.FK_NATUREZALOCAL, O.FK_NATUREZAINTERESTADUAL,\n"
                 "  O.FK_NATUREZAINTERNACIONAL, O.FK_NATUREZACONSUMIDOR, O.FK_NATUREZAZFM,\n"
                 "  O.FK_NaturezaEstadualSTrib, O.FK_NaturezaInterEstadualSTrib,\n"
                 "  N.CodigoOpNota as CODIGOOPNOTA, N.Descricao as DESCRICAOOPNOTA\n"
                 "from OpNotaProduto O\n"
                 "  left outer join OpNotaFiscal N on N.Pk = O.FK_OPNOTAFISCAL\n"
                 "where O.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updOpNotaProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QComposicaoProduto",
          .Sql = "select C.Pk, C.FK_Produtos, C.FK_GradeProduto, C.Quantidade, C.PercentualPerda,\n"
                 "  C.FK_FasesProducaoProduto, C.FK_UnidadeMedida, C.Observacao,\n"
                 "  G.CodigoProduto, G.Descricao as DESCRICAOPRODUTOS, G.CodigoBarra, G.DescricaoAlternativa,\n"
                 "  P.PrecoCusto, F.Descricao as DescricaoFase, U.CodigoUnidade\n"
                 "from ComposicaoProduto C\n"
                 "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left outer join FasesProducaoProduto FP on FP.Pk = C.FK_FasesProducaoProduto\n"
                 "  left outer join FasesProducao F on F.Pk = FP.FK_FasesProducao\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "where C.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updComposicaoProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QFornecedorProduto",
          .Sql = "select F.Pk, F.FK_Produtos, F.FK_Entidades, F.Referencia, F.DataUltimaCompra, F.PrecoUltimaCompra,\n"
                 "  F.DataUltimaCotacao, F.PrecoUltimaCotacao, F.MinimoFornecido, F.AliquotaIPI, F.DiasParaEntrega,\n"
                 "  F.Fk_SituacaoTributariaIPI, F.Fk_SituacaoTributariaICMS, F.IvaSubstTrib, F.FornecedorPadrao,\n"
                 "  E.Codigo as CodigoFornecedor, E.Nome as NomeFornecedor\n"
                 "from FornecedorProduto F\n"
                 "  left outer join Entidades E on E.Pk = F.FK_Entidades\n"
                 "where F.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updFornecedorProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         // The grid items and their composition come before the possible grids, so that the
         // composition rows of a removed attribute are deleted before its row.
         {.Nome = "QGradeProduto",
          .Sql = "select G.Pk, G.FK_Produtos, G.CodigoProduto, G.CodigoBarra, G.Descricao, G.DescricaoAlternativa,\n"
                 "  G.Ativo, G.Referencia\n"
                 "from GradeProduto G\n"
                 "where G.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updGradeProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QComposicaoGradeProduto",
          .Sql = "select C.Pk, C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU, C.FK_GradeProduto\n"
                 "from COMPOSICAOGRADEPRODUTO C\n"
                 "where C.FK_GradeProduto = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updComposicaoGradeProduto",
          .Mestre = "QGradeProduto",
          .FieldLink = "FK_GRADEPRODUTO"},
         {.Nome = "QGradesPossiveis",
          .Sql = "select GP.Pk, GP.FK_PRODUTO, GP.FK_TIPOSGRADE, T.Codigo, T.Descricao, T.DESCRICAOREDUZIDA,\n"
                 "  T.TAMATRIBUTOCODIGOPRODUTO\n"
                 "from GRADESPOSSIVEISPRODUTO GP\n"
                 "  join TIPOSGRADE T on T.Pk = GP.FK_TIPOSGRADE\n"
                 "where GP.FK_PRODUTO = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updGradesPossiveis",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTO"},
         {.Nome = "QAtributosPossiveis",
          .Sql = "select AP.Pk, AP.FK_ATRIBUTOSTIPOSGRADE, AP.FK_GRADESPOSSIVEISPRODUTO, A.Codigo, A.Descricao,\n"
                 "  A.DESCRICAOREDUZIDA\n"
                 "from ATRIBUTOSGRADEPOSSIVIESPRODUTO AP\n"
                 "  join ATRIBUTOSTIPOSGRADE A on A.Pk = AP.FK_ATRIBUTOSTIPOSGRADE\n"
                 "where AP.FK_GRADESPOSSIVEISPRODUTO = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updAtributosPossiveis",
          .Mestre = "QGradesPossiveis",
          .FieldLink = "FK_GRADESPOSSIVEISPRODUTO"},
         {.Nome = "QPrecoVenda",
          .Sql = "select V.PERCENTUALCOMISSAO, V.DataAtualizacao, V.Valor, V.MargemLucro, V.Fk_TabelaPrecoVenda,\n"
                 "  V.FK_Produtos, V.Pk, V.TIPOATUALIZACAO,\n"
                 "  T.CodigoTabelaPreco as CODIGOTABELAPRECO, T.Descricao as DESCRICAOTABELAPRECO\n"
                 "from PrecoVenda V\n"
                 "  join TABELAPRECOVENDA T on T.Pk = V.Fk_TabelaPrecoVenda\n"
                 "where V.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updPrecoVenda",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QConversaoUnidade",
          .Sql = "select C.Pk, C.FK_Produtos, C.FK_UnidadeMedida, C.Fator, C.MultiplicacaoDivisao,\n"
                 "  U.CodigoUnidade, U.Descricao as DescricaoUnidade\n"
                 "from ConversaoUnidadeProduto C\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "where C.FK_Produtos = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updConversaoUnidade",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QDocumentos",
          .Sql = "select D.Pk, D.FK_Produtos, D.Descricao, D.Arquivo, D.NumeroImagem\n"
                 "from DocumentosProduto D\n"
                 "where D.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updDocumentos",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QClienteProduto",
          .Sql = "select C.Pk, C.FK_Produtos, C.FK_Entidades, C.CodigoProdutoCliente, C.Observacao, C.Revisao,\n"
                 "  C.DescricaoProdutoCliente, E.Nome\n"
                 "from ClienteProduto C\n"
                 "  join Entidades E on E.Pk = C.FK_Entidades\n"
                 "where C.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updClienteProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QPrecoVendaCliente",
          .Sql = "select V.Pk, V.FK_ClienteProduto, V.FK_Empresas, V.PrecoVenda\n"
                 "from PrecoVendaPorCliente V\n"
                 "where V.FK_CLIENTEPRODUTO = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updPrecoVendaProduto",
          .Mestre = "QClienteProduto",
          .FieldLink = "FK_CLIENTEPRODUTO"},
         {.Nome = "QFerramentas",
          .Sql = "select F.Pk, F.FK_Produtos, F.FK_Ferramentas, F.FK_FasesProducaoProduto, F.Observacao,\n"
                 "  T.Codigo, T.Descricao, T.CodigoInterno\n"
                 "from FerramentasProduto F\n"
                 "  left outer join Ferramentas T on T.Pk = F.FK_Ferramentas\n"
                 "where F.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updFerramentas",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QProdutosFCI",
          .Sql = "select F.Pk, F.FK_Produtos, F.FK_Empresas, F.Data, F.ValorParcelaImportada,\n"
                 "  F.PrecoMedioVendasInterestadual, F.CodigoFCI, F.IndicadorValidacao, F.ConteudoImportacao\n"
                 "from ProdutosFCI F\n"
                 "where F.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updProdutosFCI",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QFaseProducao",
          .Sql = "select F.Pk, F.Codigo, F.FK_FasesProducao, F.FK_Produtos, F.TempoSetup, F.Observacao,\n"
                 "  F.ProducaoHora, F.Procedimento, F.FaseExterna, F.CustoHora, F.IntervaloInspecao,\n"
                 "  F.FatorConversao, P.Descricao as DescricaoFase\n"
                 "from FasesProducaoProduto F\n"
                 "  join FasesProducao P on P.Pk = F.FK_FasesProducao\n"
                 "where F.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updFaseProducao",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QMedidasProduto",
          .Sql = "select M.Pk, M.FK_Produtos, M.FK_Medidas, M.Minimo, M.Maximo, M.Ideal, M.AvaliaNaQualidade,\n"
                 "  M.Observacao, D.Descricao as DescricaoMedida\n"
                 "from MedidasProduto M\n"
                 "  join Medidas D on D.Pk = M.FK_Medidas\n"
                 "where M.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updMedidasProduto",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QDadosProdutoEmpresa",
          .Sql = "select D.Pk, D.FK_Produtos, D.FK_Empresas, D.BaseIcmsSTAnterior, D.PercIcmsSTAnterior,\n"
                 "  D.ValorIcmsSTAnterior, D.BaseFCPSTAnterior, D.PercfCPSTAnterior, D.ValorFCPSTAnterior,\n"
                 "  D.ValorIcmsSubstituto\n"
                 "from DadosProdutoEmpresa D\n"
                 "where D.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updDadosProdutoEmpresa",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QProdutosCombustivel",
          .Sql = "select C.Pk, C.FK_Produtos, C.CodigoANP, C.DescricaoANP, C.PercGLP, C.PercGNN, C.PercGNI,\n"
                 "  C.CodigoDiferimentoAlcool, C.AliquotaCIDE, C.ValorPartida\n"
                 "from ProdutosCombustivel C\n"
                 "where C.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updProdutosCombustivel",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QMD_Produtos",
          .Sql = "select M.Pk, M.FK_Produtos, M.FK_CamposMD, M.Numerico, M.Caracter, M.Data\n"
                 "from MD_Produtos M\n"
                 "where M.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updMD_Produtos",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QInsumosBeneficiamento",
          .Sql = "select I.Pk, I.FK_Produtos, I.FK_GradeProduto, G.CodigoProduto, G.Descricao\n"
                 "from InsumosPossiveisBeneficiamento I\n"
                 "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "where I.FK_PRODUTOS = :Pk",
          .Transacao = "trProdutos",
          .Atualizacao = "updInsumosBeneficiamento",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},

         // The code tree and the next code.
         {.Nome = "QListaNiveisProduto",
          .Sql = "select N.codigoproduto, N.descricao, P.codigoproduto as CodigoPai\n"
                 "from Produtos N\n"
                 "  left outer join Produtos P on P.Pk = N.fk_produtonivelpai\n"
                 "where " + EscopoEmpresa("N") + "\n"
                 "  and trim(trailing from N.codigoproduto) like '%.'\n"
                 "order by N.codigoproduto"},
         {.Nome = "QPaiCodigoProduto",
          .Sql = "select Result from PROC_PAICODIGOPRODUTO(:CodigoProduto, :FK_Empresas, :FK_GrupoEmpresas)"},
         {.Nome = "QProximoCodigoProduto",
          .Sql = "select * from Proc_ProximoCodigoProduto(:FK_Empresas, :FK_GrupoEmpresas, :cCodigoNivelProduto)"},

         // Settings.
         {.Nome = "QConfigCodigoBarra",
          .Sql = "select N.Codigo, N.CompoeCodigoBarra, M.TamanhoGrade, C.GradeSequencial\n"
                 "from MascaraProduto M\n"
                 "  join NivelMascaraProduto N on N.FK_MascaraProduto = M.Pk\n"
                 "  join ConfiguracaoLoja C on C.FK_Empresas = :FK_Empresas\n"
                 "where " + EscopoEmpresa("M") + "\n"
                 "order by M.Pk, N.Codigo"},
         {.Nome = "QConfigGeracaoGrade",
          .Sql = "select C.DESCRATRIBUTOGRADE, C.DESCRATRIBUTOGRADEREDUZIDA, C.DESCRTIPOATRIBUTOGRADE,\n"
                 "  C.DESCRTIPOATRIBUTOGRADEREDUZIDA, C.ATRIBUTOGRADEUSAREDUZIDA, C.TIPOATRIBUTOGRADEUSAREDUZIDA\n"
                 "from CONFIGURACAOLOJA C\n"
                 "where C.FK_EMPRESAS = :FK_EMPRESAS"},

         // The attribute links of grid items: an always-empty selection the client fills.
         {.Nome = "QComposicaoGradeProdutoAux",
          .Sql = "select C.PK, C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU\n"
                 "from COMPOSICAOGRADEPRODUTO C\n"
                 "where 1 = 0",
          .Transacao = "trProdutos",
          .Atualizacao = "updComposicaoGradeProdutoAux"},

         // Product services.
         {.Nome = "QDuplicaProduto",
          .Sql = "select iNewPkProduto from Proc_DuplicaProduto(:iPkProduto, :sNovoCodigo, :sNovaDescricao)"},
         {.Nome = "QConComponentesProduto",
          .Sql = "select C.Quantidade, G.FK_Produtos as PkComponente, G.CodigoProduto, G.Descricao, U.CodigoUnidade\n"
                 "from ComposicaoProduto C\n"
                 "  join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "where C.FK_Produtos = :Pk",
          .Transacao = "trProdutos"},
         {.Nome = "QLctoEstoque",
          .Sql = "select L.Pk, L.FK_Empresas, L.FK_GradeProdutos, L.Documento, L.FK_OpFisicaEstoque,\n"
                 "  L.DataLancamento, L.FK_UnidadeMedida, L.Quantidade, L.ValorUnitario, L.Observacao, L.ValorTotal\n"
                 "from LancamentoEstoque L\n"
                 "where 1 = 0",
          .Transacao = "trProdutos",
          .Atualizacao = "updLctoEstoque"},
         {.Nome = "qSaldoDisponivelVendaGrade",
          .Sql = "select iPk_GradeProduto, SaldoDisponivelVendas\n"
                 "from Proc_SaldoDisponivelVendasGrade(:iFK_Empresa, :iFK_Produtos, :iFK_TabelaPrecoVenda, 'N', 'N')",
          .Transacao = "trProdutos"},
         {.Nome = "qBuscaPrecoVenda",
          .Sql = "select nPreco, sDescricao from P_BuscaPrecoVenda(:iPkEmpresa, :nCodigo)",
          .Transacao = "trProdutos"},
         {.Nome = "QCalculaValoresFCI",
          .Sql = "select cResult from P_CalculaValoresFCI(:iFK_Empresas, :iFK_GrupoEmpresas, :dProcessamento)",
          .Transacao = "TrCalculaValoresFCI"},
         {.Nome = "QCobrancaServicos",
          .Sql = "select C.Pk, C.FK_Produtos, C.Janeiro, C.Fevereiro, C.Marco, C.Abril, C.Maio, C.Junho, C.Julho,\n"
                 "  C.Agosto, C.Setembro, C.Outubro, C.Novembro, C.Dezembro\n"
                 "from CobrancaServicos C\n"
                 "where C.FK_Produtos = :iFK_Produtos",
          .Transacao = "trProdutos",
          .Atualizacao = "updCobrancaServicos"},
         {.Nome = "QSelGradeProduto",
          .Sql = "select G.Pk, G.CodigoProduto, G.Descricao, G.DescricaoAlternativa, P.PrecoCusto,\n"
                 "  P.Fk_TipoCodigoBarras,\n"
                 "  (select PrecoProduto from P_PrecoVendaProduto(:iFK_Empresas, G.Pk, :iFK_TabelaPrecoVenda,\n"
                 "    :iFK_Entidades, :dDataBase)) as PrecoVenda\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "where G.Ativo = 'S'\n"
                 "  and (cast(:iFK_Produtos as integer) = 0 or G.FK_Produtos = :iFK_Produtos)\n"
                 "  and (cast(:iFK_Marcas as integer) = 0 or P.FK_Marcas = :iFK_Marcas)\n"
                 "order by G.CodigoProduto",
          .Transacao = "TrSelGradeProduto"},
         {.Nome = "QCustoProducaoProduto",
          .Sql = "select C.Pk, C.FK_Empresas, C.FK_Usuarios, C.FK_Produtos, C.Data, C.DataAtualizacao,\n"
                 "  C.HoraAtualizacao, C.CustoIndireto, C.CustoMO, C.CustoMP, C.OutrasDespesas, C.CustoDiretoFase,\n"
                 "  C.QuantidadeProduzida, U.Nome as NomeUsuario\n"
                 "from CustoProducaoProduto C\n"
                 "  left outer join Usuarios U on U.Pk = C.FK_Usuarios\n"
                 "where C.FK_Produtos = :iFK_Produtos and C.FK_Empresas = :iFK_Empresas\n"
                 "order by C.Data desc",
          .Transacao = "TrCustoProducaoProduto"},

         // Bulk changes.
         {.Nome = "qAlteracaoProdutosLote",
          .Sql = "select P.Pk, P.CodigoProduto, P.CodigoBarra, P.Descricao, P.DescricaoAlternativa, P.Referencia,\n"
                 "  P.FK_TipoProduto, P.Fk_SituacaoTributariaICMS, P.CEST, P.Fk_SituacaoTributariaIPI,\n"
                 "  P.Fk_SituacaoTributariaPIS, P.Fk_SituacaoTributariaCOFINS, P.Fk_Marcas, P.Fk_OrigemMercadoria,\n"
                 "  P.Fk_ClassificacaoFiscalIPI, P.AliquotaIPI, P.AliquotaICMS, P.ReducaoICMS,\n"
                 "  P.MargemSubsTributaria, P.AliquotaPIS, P.AliquotaCOFINS, P.AliquotaII, P.Fk_UnidadeCompra,\n"
                 "  P.Fk_UnidadeSaida, P.FK_UnidadeEstoque, P.FabricacaoPropria, P.MinimoParaProducao,\n"
                 "  P.PrecoCusto, P.MinimoEstoque, P.MaximoEstoque, P.InicioPromocao, P.TerminoPromocao,\n"
                 "  P.PrecoPromocional, P.DataCadastro,\n"
                 "  U.CodigoUnidade, T.Codigo as CodigoTipoProduto, SI.Codigo as CodigoSTICMS,\n"
                 "  SP.Codigo as CodigoSTIPI, PI.Codigo as CodigoSTPIS, CO.Codigo as CodigoSTCOFINS,\n"
                 "  M.Descricao as Marca, O.Codigo as CodigoOrigemMercadoria, C.Codigo as CodigoClassFisIPI\n"
                 "from Produtos P\n"
                 "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                 "  left outer join TipoProduto T on T.Pk = P.FK_TipoProduto\n"
                 "  left outer join SituacaoTributariaIcms SI on SI.Pk = P.Fk_SituacaoTributariaICMS\n"
                 "  left outer join SituacaoTributariaIpi SP on SP.Pk = P.Fk_SituacaoTributariaIPI\n"
                 "  left outer join SituacaoTributariaPisCofins PI on PI.Pk = P.Fk_SituacaoTributariaPIS\n"
                 "  left outer join SituacaoTributariaPisCofins CO on CO.Pk = P.Fk_SituacaoTributariaCOFINS\n"
                 "  left outer join Marcas M on M.Pk = P.Fk_Marcas\n"
                 "  left outer join OrigemMercadoria O on O.Pk = P.Fk_OrigemMercadoria\n"
                 "  left outer join ClassificacaoFiscalIpi C on C.Pk = P.Fk_ClassificacaoFiscalIPI\n" +
                 FiltroLote() + FiltroGrupo() +
                 "  and (coalesce(cast(:sDescricaoProduto as varchar(60)), '') = ''\n"
                 "    or P.DescricaoAlternativa containing :sDescricaoProduto)\n"
                 "  and (cast(:iPkUnidadeMedida as integer) = 0 or P.FK_UnidadeEstoque = :iPkUnidadeMedida)\n"
                 "  and (cast(:iPkSituacaoTributariaIcms as integer) = 0\n"
                 "    or P.Fk_SituacaoTributariaICMS = :iPkSituacaoTributariaIcms)\n"
                 "  and (cast(:iPkSituacaoTributariaIpi as integer) = 0\n"
                 "    or P.Fk_SituacaoTributariaIPI = :iPkSituacaoTributariaIpi)\n"
                 "  and (cast(:iPkSituacaoTributariaPis as integer) = 0\n"
                 "    or P.Fk_SituacaoTributariaPIS = :iPkSituacaoTributariaPis)\n"
                 "  and (cast(:iPkSituacaoTributariaCofins as integer) = 0\n"
                 "    or P.Fk_SituacaoTributariaCOFINS = :iPkSituacaoTributariaCofins)\n"
                 "  and (cast(:iFK_Entidades as integer) = 0 or exists(select 1 from FornecedorProduto F\n"
                 "    where F.FK_Produtos = P.Pk and F.FK_Entidades = :iFK_Entidades))\n" +
                 ParChave("sSoNaoInformadoMarca", "iPkMarcas", "P.Fk_Marcas") +
                 ParChave("sSoNaoInformadoClassFiscal", "iPkClassFiscal", "P.Fk_ClassificacaoFiscalIPI") +
                 ParTaxa("sSoNaoInformadoAliqII", "dAliquotaII", "P.AliquotaII") +
                 ParTaxa("sSoNaoInformadoAliqICMS", "dAliquotaICMS", "P.AliquotaICMS") +
                 ParTaxa("sSoNaoInformadoRedICMS", "dReducaoICMS", "P.ReducaoICMS") +
                 ParTaxa("sSoNaoInformadoIVA", "dIVASubTribICMS", "P.MargemSubsTributaria") + ParCest() +
                 ParTaxa("sSoNaoInformadoAliqIPI", "dAliquotaIPI", "P.AliquotaIPI") +
                 ParTaxa("sSoNaoInformadoAliqPIS", "dAliquotaPIS", "P.AliquotaPIS") +
                 ParTaxa("sSoNaoInformadoAliqCOFINS", "dAliquotaCOFINS", "P.AliquotaCOFINS") +
                 "order by P.DescricaoAlternativa, P.CodigoProduto",
          .Transacao = "trProdutos",
          .Atualizacao = "updAlteracaoProdutosLote"},
         {.Nome = "QAlteraNCMProduto",
          .Sql = "select P.Pk, P.CodigoProduto, P.CodigoBarra, P.Descricao, P.Fk_ClassificacaoFiscalIPI,\n"
                 "  C.Codigo as CodigoClassFisIPI\n"
                 "from Produtos P\n"
                 "  left outer join ClassificacaoFiscalIpi C on C.Pk = P.Fk_ClassificacaoFiscalIPI\n" +
                 FiltroLote() + FiltroMarca() + FiltroGrupo() +
                 ParChave("sSoNaoInformadoClassFiscal", "iPkClassFiscal", "P.Fk_ClassificacaoFiscalIPI") +
                 "order by P.CodigoProduto",
          .Transacao = "TrAlteraNCMProduto",
          .Atualizacao = "updAlteraNCMProduto"},
         {.Nome = "qAlteraCESTPorNCM",
          .Sql = "select P.Pk, P.CodigoProduto, P.CodigoBarra, P.Descricao, P.CEST, C.Codigo as CodigoClassFisIPI,\n"
                 "  (select first 1 E.Descricao from CEST E where E.Codigo = P.CEST) as DescricaoCEST\n"
                 "from Produtos P\n"
                 "  left outer join ClassificacaoFiscalIpi C on C.Pk = P.Fk_ClassificacaoFiscalIPI\n" +
                 FiltroLote() + FiltroMarca() + FiltroGrupo() +
                 "  and (cast(:iPkClassFiscal as integer) = 0 or P.Fk_ClassificacaoFiscalIPI = :iPkClassFiscal)\n"
                 "  and (cast(:sSoInformadoNCM as varchar(1)) = 'N' or P.Fk_ClassificacaoFiscalIPI is not null)\n" +
                 ParCest() + "order by P.CodigoProduto",
          .Transacao = "trAlteraCESTPeloNCM",
          .Atualizacao = "udpAlteraCESTPorNCM"},
         {.Nome = "QCadClassificacaoFiscalIPI",
          .Sql = "select C.Pk, C.Codigo, C.Descricao, C.FK_OrigemMercadoria, C.FK_SituacaoTributariaIcms,\n"
                 "  C.FK_SituacaoTributariaIpi, C.FK_SituacaoTributariaPis, C.FK_SituacaoTributariaCofins,\n"
                 "  cast((select first 1 N.Descricao from NCM N where N.Codigo = C.Codigo) as varchar(500))\n"
                 "    as DescricaoNCM\n"
                 "from ClassificacaoFiscalIpi C",
          .Transacao = "TrAlteraNCMProduto",
          .Atualizacao = "updCadClassificacaoFiscalIPI"}},
    .Provedores = {{.Nome = "dspCadProdutos", .DataSet = "QProdutos"},
                   {.Nome = "dspListaNiveisProdutos", .DataSet = "QListaNiveisProduto"},
                   {.Nome = "dspPaiCodigoProduto", .DataSet = "QPaiCodigoProduto"},
                   {.Nome = "dspProximoCodigoProduto", .DataSet = "QProximoCodigoProduto"},
                   {.Nome = "dspConfigCodigoBarra", .DataSet = "QConfigCodigoBarra"},
                   {.Nome = "dspConfigGeracaoGrade", .DataSet = "QConfigGeracaoGrade"},
                   {.Nome = "dspComposicaoGradeProduto", .DataSet = "QComposicaoGradeProdutoAux"},
                   {.Nome = "dspDuplicaProduto", .DataSet = "QDuplicaProduto"},
                   {.Nome = "dspConComponentesProduto", .DataSet = "QConComponentesProduto"},
                   {.Nome = "dspCadLctoEstoque", .DataSet = "QLctoEstoque"},
                   {.Nome = "dspSaldoDisponivelVendaGrade", .DataSet = "qSaldoDisponivelVendaGrade"},
                   {.Nome = "dspBuscaPrecoVenda", .DataSet = "qBuscaPrecoVenda"},
                   {.Nome = "dspCalculaValoresFCI",
                    .DataSet = "QCalculaValoresFCI",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"CalculaValoresFCI"}},
                   {.Nome = "dspCobrancaServicos",
                    .DataSet = "QCobrancaServicos",
                    .ChavesMestre = {{"iFK_Produtos", "PRODUTOS"}}},
                   {.Nome = "dspSelGradeProduto", .DataSet = "QSelGradeProduto"},
                   {.Nome = "dspCustoProducaoProduto", .DataSet = "QCustoProducaoProduto"},
                   {.Nome = "dspAlteracaoProdutosLote", .DataSet = "qAlteracaoProdutosLote"},
                   {.Nome = "dspAlteraNCMProduto", .DataSet = "QAlteraNCMProduto"},
                   {.Nome = "dspAlteraCESTPorNCM", .DataSet = "qAlteraCESTPorNCM"},
                   {.Nome = "dspCadClassificacaoFiscalIPI", .DataSet = "QCadClassificacaoFiscalIPI"}},
};
