#include "server/modules/Modulos.h"
#include "server/modules/balcao/ConsultasCaixa.h"
#include "server/modules/impressao/DadosFormularios.h"

// The printing of documents on form layouts: the layout with its areas,
// fields, filters and pictures, the catalogue of tables, the few writes of
// printing (the printed mark, the digital authentication, the invoice split
// and its recalculated messages) in the unit of work of TrDesmembraNF, the
// e-mail addresses of an entity, the range lists the selection forms
// offer, and the rows of the catalogue tables the server builds
// (DadosFormularios.h). Only those writes write: every other provider reads.
namespace {

// A range list: the keys and numbers of one kind of document of a company
// between two numbers.
struct ListaFaixa {
  const char* Provedor;
  const char* Query;
  const char* Tabela;
  const char* Numero;
  const char* Condicao;  // further condition, "" for none
  const char* Colunas = "";  // further columns, each after ", "
};

const ListaFaixa ListasFaixa[] = {
    {"dspNotasSelecionadas", "qNotasSelecionadas", "NotaFiscalSaida", "CodigoNota",
     "\n  and FK_SERIENOTA = :FK_SERIENOTA"},
    // A document of a customer or supplier comes with it, which an e-mail of the range must share.
    {"dspPedSaidaSelecionados", "qPedSaidaSelecionados", "PedidoVenda", "NumeroPedidoVenda", "",
     ", FK_ENTIDADES as PkEntidade"},
    {"dspPedEntradaSelecionados", "qPedEntradaSelecionados", "PedidoCompra", "CodigoPedido", "",
     ", FK_ENTIDADES as PkEntidade"},
    {"dspOrcamentosSelecionados", "qOrcamentosSelecionados", "Orcamento", "Codigo", "",
     ", FK_ENTIDADES as PkEntidade"},
    {"dspCotacoesSelecionadas", "qCotacoesSelecionadas", "Cotacao", "Codigo", ""},
    {"dspOrcManutencaoSelecionados", "QOrcManutencaoSelecionados", "OrcamentoManutencao", "Codigo", "",
     ", (select first 1 P.FK_ENTIDADES from ProdutosEmManutencao P\n"
     "   where P.FK_ORCAMENTOMANUTENCAO = OrcamentoManutencao.Pk order by P.Pk) as PkEntidade"},
    {"dspOrdemProducaoSelecionados", "qOrdemProducaoSelecionados", "OrdemProducao", "Codigo", ""},
    {"dspComprovDevolSelecionados", "qComprovDevolSelecionados", "DevolucaoVenda", "Codigo", "",
     ", FK_ENTIDADES as PkEntidade"},
    {"dspPedFaseExternaSelecionadas", "QPedFaseExternaSelecionadas", "PedidoFaseExterna", "Codigo", "",
     ", FK_ENTIDADES as PkEntidade"},
    {"dspRequisicoesSelecionadas", "QRequisicoesSelecionadas", "Requisicao", "Codigo", ""},
    {"dspOrdemPagtoSelecionadas", "QOrdemPagtoSelecionadas", "OrdemPagamento", "Codigo", ""},
};

const char* const SqlConfiguracaoImpressao =
    "select PK, FK_FINALIDADEFORMULARIO, FK_CONFIGURACAOFORMULARIOS, TAMANHOFORMULARIO, LINHASPORPOLEGADA,\n"
    "  LINHAPORTCAT, COLUNAPORTCAT, LINHAFOLHA, COLUNAFOLHA, NFSPRENUMERADA, LOOPVARIAVEL, EjectNoFinal, GRAFICO,\n"
    "  NOMEFONTEFOLHA, CORFONTEFOLHA, TAMANHOFONTEFOLHA, FONTENEGRITOFOLHA, FONTEITALICOFOLHA, FONTESUBLINHADOFOLHA,\n"
    "  NOMEFONTEPCAT, CORFONTEPCAT, TAMANHOFONTEPCAT, FONTENEGRITOPCAT, FONTEITALICOPCAT, FONTESUBLINHADOPCAT,\n"
    "  RETRATO, MARGEMSUPERIOR, MARGEMESQUERDA\n"
    "from ConfiguracaoFormularios\n"
    "where PK = :PK";

const char* const SqlLoopsImpressao =
    "select L.PK, L.FK_CONFIGURACAOFORMULARIOS, L.FK_TIPOLOOP, L.LINHAINICIAL, L.LINHAFINAL, L.QUANTIDADELINHAS,\n"
    "  L.DISTANCIAENTRELINHAS, L.ALTURABANDA, T.DESCRICAO as TIPOLOOP\n"
    "from LoopFormularios L\n"
    "  join TipoLoop T on T.Pk = L.FK_TIPOLOOP\n"
    "where L.FK_CONFIGURACAOFORMULARIOS = :PK\n"
    "order by L.FK_TIPOLOOP, L.PK";

const char* const SqlFiltrosImpressao =
    "select F.Pk, F.Fk_LoopFormularios, F.Fk_TabelasDisponiveis, F.Filtro, T.Caminho\n"
    "from FiltrosLoopFormularios F\n"
    "  left outer join TabelasDisponiveis T on T.Pk = F.Fk_TabelasDisponiveis\n"
    "where F.Fk_LoopFormularios = :PK\n"
    "order by F.Pk";

const char* const SqlImagensImpressao =
    "select I.Pk, I.FK_CONFIGURACAOFORMULARIOS, I.Fk_Imagens, I.Topo, I.Esquerda, I.Altura, I.Largura,\n"
    "  I.FK_TIPOIMAGEM, I.ESPESSURALINHA, I.COR, I.CORBORDA, G.Imagem\n"
    "from ImagensFormularios I\n"
    "  left outer join Imagens G on G.Pk = I.Fk_Imagens\n"
    "where I.FK_CONFIGURACAOFORMULARIOS = :PK\n"
    "order by I.Pk";

const char* const SqlEmailEntidades =
    "select I.EnderecoInternet from EntidadesInternet I\n"
    "where I.FK_Entidades = :iPkEntidade and I.FK_TipoEnderecoInternet = 1\n"
    "  and not exists(select 1 from EntidadesContato C\n"
    "                 where C.Pk = :iPkContato and C.FK_Entidades = :iPkEntidade and coalesce(C.Email, '') <> '')\n"
    "union\n"
    "select cast(C.Email as varchar(200)) from EntidadesContato C\n"
    "where C.Pk = :iPkContato and C.FK_Entidades = :iPkEntidade and coalesce(C.Email, '') <> ''";

const char* const SqlSolicOrcamentos =
    "select F.Pk, C.Codigo, cast(E.Nome as varchar(60)) as Nome, F.FK_Entidades\n"
    "from Cotacao C\n"
    "  join FornecedorCotacao F on F.FK_Cotacao = C.Pk\n"
    "  join Entidades E on E.Pk = F.FK_Entidades\n"
    "where C.Pk = :iFK_Cotacao and C.FK_Empresas = :iFK_Empresas\n"
    "  and F.FK_Entidades = coalesce(nullif(:iFK_Entidades, 0), F.FK_Entidades)\n"
    "order by C.Codigo, F.Pk";

const char* const SqlPreNotas =
    "select P.Pk, P.Codigo\n"
    "from PreNota P\n"
    "where P.Fk_Empresas = :Fk_Empresas and P.Codigo between :CodigoInicial and :codigoFinal\n"
    "  and P.Data >= coalesce(nullif(:dEmissaInicial, date '1899-12-30'), P.Data)\n"
    "  and P.Data <= coalesce(nullif(:dEmissaoFinal, date '1899-12-30'), P.Data)\n"
    "  and (coalesce(:iFk_TipoPagto, 0) = 0 or exists(select 1 from TituloPagarReceber T\n"
    "    where T.FK_PreNota = P.Pk and T.FK_TipoPagamentoRecebimento = :iFk_TipoPagto))\n"
    "order by P.Codigo";

// The printed mark alone, on an invoice that exists.
void ConfereSoNotaEmitida(const TDelta& Delta, TKvDataBase&) {
  ConsultasCaixa::ConfereSoAlteraColunas(Delta, {"NOTAEMITIDA"});
}

DefinicaoModulo Definicao() {
  DefinicaoModulo D{
      .Classe = "TRDMImpressaoFormularios",
      .Transacoes = {{"trImpressaoFormularios"},
                     {"TrDesmembraNF"},
                     {.Nome = "trDadosFormulario", .Parametros = {"read", "read_committed", "rec_version", "nowait"}}},
      .Atualizacoes = {ConsultasCaixa::AtualizacaoSoColunasDaNota("updMarcaNotaEmitida", {"NOTAEMITIDA"}),
                       ConsultasCaixa::AtualizacaoSoColunasDaNota("updCertificacaoDigital", {"AUTENTICACAODIGITAL"}),
                       ConsultasCaixa::AtualizacaoCalculaMensagens()},
      .Queries =
          {{.Nome = "QConfiguracaoFormularios", .Sql = SqlConfiguracaoImpressao, .Transacao = "trImpressaoFormularios"},
           {.Nome = "QLoopFormularios",
            .Sql = SqlLoopsImpressao,
            .Transacao = "trImpressaoFormularios",
            .Mestre = "QConfiguracaoFormularios",
            .FieldLink = "FK_CONFIGURACAOFORMULARIOS"},
           {.Nome = "QCamposFormularioSelecionados",
            .Sql = SqlCamposFormulario,
            .Transacao = "trImpressaoFormularios",
            .Mestre = "QLoopFormularios",
            .FieldLink = "FK_LOOPFORMULARIOS"},
           {.Nome = "qFiltrosLoopFormularios",
            .Sql = SqlFiltrosImpressao,
            .Transacao = "trImpressaoFormularios",
            .Mestre = "QLoopFormularios",
            .FieldLink = "FK_LOOPFORMULARIOS"},
           {.Nome = "QImagensFormularios",
            .Sql = SqlImagensImpressao,
            .Transacao = "trImpressaoFormularios",
            .Mestre = "QConfiguracaoFormularios",
            .FieldLink = "FK_CONFIGURACAOFORMULARIOS"},
           {.Nome = "QTabelasDisponiveis",
            .Sql = "select Pk, Codigo, NomeInterno, FK_TabelaPai, SelectBasico, Loop, FK_FinalidadeCamposMD\n"
                   "from TabelasDisponiveis\n"
                   "where FK_FinalidadeFormulario = :FK_FinalidadeFormulario\n"
                   "order by Pk",
            .Transacao = "trImpressaoFormularios"},
           {.Nome = "qTipoLoop", .Sql = "select Pk, Codigo, Descricao from TipoLoop", .Transacao = "trImpressaoFormularios"},
           {.Nome = "qConfiguracaoDaSerieNota",
            .Sql = "select FK_CONFIGURACAOFORMULARIOS from SerieNota where PK = :PK",
            .Transacao = "trImpressaoFormularios"},
           {.Nome = "qMarcaNotaEmitida",
            .Sql = "select PK, NOTAEMITIDA from NotaFiscalSaida where PK = :PK",
            .Transacao = "trImpressaoFormularios",
            .Atualizacao = "updMarcaNotaEmitida"},
           {.Nome = "qProc_DesmembraNFS",
            .Sql = "select cCodigoNotasGeradas, cPkNotasGeradas\n"
                   "from Proc_DesmembraNotaFiscalSaida(:iPkNotaFiscalSaida, :cItemQuebra)",
            .Transacao = "TrDesmembraNF"},
           {.Nome = "QCertificacaoDigital",
            .Sql = "select PK, CNPJ, CPF, CodigoNota, TotalNotaSaida, BaseIcms, TotalIcms, AutenticacaoDigital\n"
                   "from NotaFiscalSaida where PK = :PK",
            .Transacao = "TrDesmembraNF",
            .Atualizacao = "updCertificacaoDigital"},
           ConsultasCaixa::QCalculaMensagens("TrDesmembraNF"),
           {.Nome = "QEmailEntidades", .Sql = SqlEmailEntidades},
           {.Nome = "qSolicOrcamentosSelecionados", .Sql = SqlSolicOrcamentos},
           {.Nome = "qPreNotasSelecionadas", .Sql = SqlPreNotas},
           {.Nome = "QDadosFormulario", .Transacao = "trDadosFormulario"}},
      .Provedores = {{.Nome = "dspImpressaoFormularios", .DataSet = "QConfiguracaoFormularios", .SomenteLeitura = true},
                     {.Nome = "dspTabelasDisponiveis", .DataSet = "QTabelasDisponiveis", .SomenteLeitura = true},
                     {.Nome = "dspTipoLoop", .DataSet = "qTipoLoop", .SomenteLeitura = true},
                     {.Nome = "dspConfiguracaoDaSerieNota", .DataSet = "qConfiguracaoDaSerieNota", .SomenteLeitura = true},
                     {.Nome = "dspMarcaNotaEmitida",
                      .DataSet = "qMarcaNotaEmitida",
                      .ConfereDelta = ConfereSoNotaEmitida,
                      .ChavesMestre = {{"PK", "NOTAFISCALSAIDA"}}},
                     {.Nome = "dspProc_DesmembraNFS", .DataSet = "qProc_DesmembraNFS"},
                     {.Nome = "dspCertificacaoDigital",
                      .DataSet = "QCertificacaoDigital",
                      .ConfereDelta = ConsultasCaixa::ConfereSoAutenticacao,
                      .ChavesMestre = {{"PK", "NOTAFISCALSAIDA"}}},
                     {.Nome = "dspCalculaMensagens",
                      .DataSet = "QCalculaMensagens",
                      .ConfereDelta = ConsultasCaixa::ConfereSoMensagens,
                      .ChavesMestre = {{.Param = "sPksNota", .Tabela = "NOTAFISCALSAIDA", .Lista = true}}},
                     {.Nome = "dspEmailEntidades", .DataSet = "QEmailEntidades", .SomenteLeitura = true},
                     {.Nome = "dspSolicOrcamentosSelecionados", .DataSet = "qSolicOrcamentosSelecionados", .SomenteLeitura = true},
                     {.Nome = "dspPreNotasSelecionadas", .DataSet = "qPreNotasSelecionadas", .SomenteLeitura = true},
                     {.Nome = "dspDadosFormulario",
                      .DataSet = "QDadosFormulario",
                      .SomenteLeitura = true,
                      .MontaSelect = MontaSelectFormulario}},
  };
  for (const ListaFaixa& L : ListasFaixa) {
    D.Queries.push_back({.Nome = L.Query,
                         .Sql = std::string("select Pk, ") + L.Numero + L.Colunas + "\nfrom " + L.Tabela +
                                "\nwhere FK_EMPRESAS = :FK_EMPRESAS and " + L.Numero +
                                " between :CODIGOINICIAL and :CODIGOFINAL" + L.Condicao + "\norder by " + L.Numero});
    D.Provedores.push_back({.Nome = L.Provedor, .DataSet = L.Query, .SomenteLeitura = true});
  }
  return D;
}

}  // namespace

extern const DefinicaoModulo DMImpressaoFormularios = Definicao();
