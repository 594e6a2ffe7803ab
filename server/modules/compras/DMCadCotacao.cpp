#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/compras/LigacaoRequisicao.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The supplier quotation as one nest (header, the suppliers asked, the items
// with each supplier's price row) and what its form reads around it: the
// known suppliers of a product, the pending requisitions that become items
// and the confirmation of the price rows' supplier links.
namespace {

DefinicaoQuery DetalheCotacao(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                              const char* FieldLink) {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrCotacao",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

const std::string SqlCotacao =
    "select C.Pk, C.FK_Empresas, C.FK_Usuarios, C.Codigo, C.DataEmissao, C.Observacao, C.DataLimite,\n"
    "  U.Nome as UsuarioCotacao\n"
    "from Cotacao C\n"
    "  left outer join Usuarios U on U.Pk = C.FK_Usuarios\n"
    "where " + ChaveOuTodas("C") + "\n"
    "  and C.FK_Empresas = :FK_Empresas";

const char* const SqlFornecedorCotacao =
    "select F.Pk, F.FK_Cotacao, F.FK_Entidades, F.FK_CondicaoPagamento, F.FK_EntidadesContato, F.NumeroOrcamento,\n"
    "  F.Contato, F.Observacao, F.DataValidade, E.Nome as Fornecedor,\n"
    "  CP.Descricao as DescricaoCondicaoPagamento\n"
    "from FornecedorCotacao F\n"
    "  left outer join Entidades E on E.Pk = F.FK_Entidades\n"
    "  left outer join CondicaoPagamento CP on CP.Pk = F.FK_CondicaoPagamento\n"
    "where F.FK_COTACAO = :Pk\n"
    "order by E.Nome, F.Pk";

const char* const SqlItensCotacao =
    "select I.Pk, I.FK_Cotacao, I.FK_GradeProduto, I.CodigoItem, I.DescricaoProduto, I.Quantidade, I.Observacao,\n"
    "  G.CodigoProduto\n"
    "from ItensCotacao I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "where I.FK_COTACAO = :Pk\n"
    "order by I.CodigoItem";

// The supplier's name and the status's description are shown only.
const char* const SqlItensFornecedorCotacao =
    "select IFC.Pk, IFC.FK_ItensCotacao, IFC.FK_FornecedorCotacao, IFC.FK_StatusCotacao, IFC.Quantidade,\n"
    "  IFC.ValorUnitario, IFC.AliquotaIpi, IFC.ValorTotal, IFC.QuantidadeAprovada, IFC.Observacao,\n"
    "  E.Nome as Fornecedor, S.Descricao as DescricaoStatus\n"
    "from ItensFornecedorCotacao IFC\n"
    "  left outer join StatusCotacao S on S.Pk = IFC.FK_StatusCotacao\n"
    "  left outer join FornecedorCotacao F on F.Pk = IFC.FK_FornecedorCotacao\n"
    "  left outer join Entidades E on E.Pk = F.FK_Entidades\n"
    "where IFC.FK_ITENSCOTACAO = :Pk\n"
    "order by IFC.Pk";

// The registrations of the suppliers of a variant's product.
const char* const SqlFornecedoresProduto =
    "select FP.FK_Entidades, FP.MinimoFornecido, FP.DataUltimaCompra, FP.PrecoUltimaCompra, FP.DataUltimaCotacao,\n"
    "  FP.PrecoUltimaCotacao, FP.AliquotaIpi, FP.DiasParaEntrega\n"
    "from FornecedorProduto FP\n"
    "  join GradeProduto G on G.FK_Produtos = FP.FK_Produtos\n"
    "where G.Pk = :iFK_GradeProduto\n"
    "order by FP.FK_Entidades";

// The company's requisitions neither quoted nor ordered, by limit date (the
// empty date leaves it open), product, brand and group (0: any).
const std::string SqlRequisicaoCompraCotacao =
    "select R.Pk, R.FK_CentroCusto, R.FK_Usuarios, R.FK_GradeProduto, R.Codigo, R.Data, R.DataLimite,\n"
    "  R.Quantidade, R.DescricaoProduto, R.Observacao, R.FK_ItensCotacao\n"
    "from RequisicaoCompra R\n"
    "  join GradeProduto G on G.Pk = R.FK_GradeProduto\n"
    "  join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "where R.FK_Empresas = :iFK_Empresas\n"
    "  and R.FK_ItensCotacao is null and R.FK_ItensPedidoCompra is null\n"
    "  and (coalesce(cast(:iFK_GradeProduto as integer), 0) = 0 or R.FK_GradeProduto = :iFK_GradeProduto)\n"
    "  and (coalesce(cast(:dLimite as date), date '1899-12-30') = date '1899-12-30' or R.DataLimite <= :dLimite)\n"
    "  and (coalesce(cast(:iFK_Marca as integer), 0) = 0 or PR.FK_Marcas = :iFK_Marca)\n"
    "  and " + FiltroGrupoProduto("iFK_GrupoProduto", "PR.Pk", true) + "\n"
    "order by R.Codigo";

// The quotation links requisitions to its items; a requisition is linked
// only to an item of a quotation of its own company.
const TLigacaoRequisicao LigacaoRequisicaoCotacao{
    .Coluna = "FK_ITENSCOTACAO",
    .SqlOutraEmpresa = "select 1 from ITENSCOTACAO I\n"
                       "  join COTACAO C on C.PK = I.FK_COTACAO\n"
                       "where I.PK = :ITEM and not exists (select 1 from REQUISICAOCOMPRA R\n"
                       "  where R.PK = :REQUISICAO and R.FK_EMPRESAS = C.FK_EMPRESAS)",
    .SoExistentes = "A cotação somente liga requisições existentes aos seus itens.",
    .OutraEmpresa = "A requisição somente é ligada a um item de cotação da sua empresa."};

void RequisicaoLigadaACotacaoDaEmpresa(const TDelta& Delta, TKvDataBase& Banco) {
  ConfereLigacaoRequisicao(LigacaoRequisicaoCotacao, Delta, Banco);
}

}  // namespace

// The suppliers' nest comes before the items' in the packet, so a save
// writes the supplier rows before the price rows that name them. A price
// row keeps the supplier row it was created with.
extern const DefinicaoModulo DMCadCotacao{
    .Classe = "TRDMCadCotacao",
    .Transacoes = {{"TrCotacao"}, {"TrFornecedoresProduto"}},
    .Atualizacoes = {{.Nome = "updCotacao", .Tabela = "COTACAO"},
                     {.Nome = "updFornecedorCotacao", .Tabela = "FORNECEDORCOTACAO"},
                     {.Nome = "updItensCotacao", .Tabela = "ITENSCOTACAO"},
                     {.Nome = "updItensFornecedorCotacao",
                      .Tabela = "ITENSFORNECEDORCOTACAO",
                      .SoNaInclusao = {"FK_FORNECEDORCOTACAO"}},
                     {.Nome = "updRequisicaoCompra", .Tabela = "REQUISICAOCOMPRA"}},
    .Queries = {{.Nome = "QCotacao", .Sql = SqlCotacao, .Transacao = "TrCotacao", .Atualizacao = "updCotacao"},
                DetalheCotacao("QFornecedorCotacao", "updFornecedorCotacao", SqlFornecedorCotacao, "QCotacao",
                               "FK_COTACAO"),
                DetalheCotacao("QItensCotacao", "updItensCotacao", SqlItensCotacao, "QCotacao", "FK_COTACAO"),
                DetalheCotacao("QItensFornecedorCotacao", "updItensFornecedorCotacao", SqlItensFornecedorCotacao,
                               "QItensCotacao", "FK_ITENSCOTACAO"),
                {.Nome = "QFornecedoresProduto", .Sql = SqlFornecedoresProduto, .Transacao = "TrFornecedoresProduto"},
                {.Nome = "QRequisicaoCompra",
                 .Sql = SqlRequisicaoCompraCotacao,
                 .Transacao = "TrCotacao",
                 .Atualizacao = "updRequisicaoCompra"},
                {.Nome = "QAjustaItensFornecedorCotacao",
                 .Sql = "select iResult from P_AjustaItensFornecedorCotacao(:sLista)",
                 .Transacao = "TrCotacao"}},
    .Provedores = {{.Nome = "dspCadCotacao", .DataSet = "QCotacao"},
                   {.Nome = "dspFornecedoresProduto", .DataSet = "QFornecedoresProduto", .SomenteLeitura = true},
                   {.Nome = "dspRequisicaoCompra",
                    .DataSet = "QRequisicaoCompra",
                    .ConfereDelta = RequisicaoLigadaACotacaoDaEmpresa},
                   // Run by the quotation's save, in its transaction, before the commit.
                   {.Nome = "dspAjustaItensFornecedorCotacao",
                    .DataSet = "QAjustaItensFornecedorCotacao",
                    .Operacao = TipoDireito::Inclui}},
};
