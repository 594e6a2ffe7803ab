/*
 * Builds, as static data, the definition by which the server reads and writes quotations; the only
 * work done here is joining strings and lists. The parts find one another by name: a provider
 * names its data set, a query names its transaction, its update and its master, and the update
 * names the table written. A read starts at the header, whose key selects the items and the
 * payment plan, and an item's key then selects that item's own details. The levels of the nest
 * share one transaction, so an edit is kept or dropped as a whole, while duplication runs in
 * another.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/vendas/CustoItemOrcamento.h"
#include "server/modules/vendas/DetalhesItemVenda.h"
#include "server/modules/vendas/NiveisVenda.h"

// The quotation as one nest (header, items with their serial numbers, user
// fields and breakdown, and the payment plan), the cost build-up of a
// quotation item with the composition to copy from another item, and the
// quotation's duplication.
namespace {

// A nested level of the quotation in its transaction.
DefinicaoQuery DetalheOrcamento(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                const char* FieldLink) {
  // The transaction is fixed here because a level reading in another one could miss a header or
  // item that is not yet committed. Mestre names the query one level up, and FieldLink the column
  // of this level that holds that query's key: for an item with Pk 31, the user fields query gets
  // :Pk = 31 and returns the rows whose FK_ITENSORCAMENTO is 31. Designated initializers must
  // follow the order of the members in the struct, so a new one cannot go just anywhere.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrOrcamento",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The quotations of one company the session's user has a right to: one key
// or all, and those of one seller unless Fk_Vendedor is 0.
const std::string SqlOrcamento =
    "select O.Pk, O.Fk_Vendedores, O.Fk_Empresas, O.Fk_Entidades, O.Fk_EntidadesTransportadora, O.Fk_TabelaPreco,\n"
    "  O.Fk_CondicaoPagamento, O.FK_MotivoCancelamentoVenda, O.FK_Marcas, O.Codigo, O.DataEmissao,\n"
    "  O.DataValidade, O.ValorBruto, O.PercDesconto, O.ValorDesconto, O.TotalPagar, O.Mensagem,\n"
    "  O.Fk_OpNotaFiscal, O.Fk_SituacaoOrcamento, O.FK_Usuarios, O.Observacao, O.Referencia, O.LocalExpedicao,\n"
    "  O.NumeroParcelas, O.Fk_TipoPagamentoRecebimento, O.FK_EntidadesContato, O.Contato,\n"
    "  O.QuantidadeDiasEntrega, O.Arquivo, O.BaseIcms, O.ValorIcms, O.BaseIpi, O.ValorIpi, O.Fk_TipoFrete,\n"
    "  O.Referente, O.ValorFrete, O.ValorSeguro, O.DepartamentoContato, O.ObsPrazoEntrega, O.Garantia,\n"
    "  O.Fk_TipoOrcamento, O.CodigoOrcamentoVendedor, O.BaseIcmsSubstTrib, O.ValorIcmsSubstTrib, O.BaseFCPST,\n"
    "  O.ValorFCPST, O.PesoLiquido, O.PesoBruto, O.Volumes, O.Especie,\n"
    "  E.Codigo as CodigoCliente, E.Nome as NomeCliente, E.CNPJ as CNPJCliente,\n"
    "  S.Descricao as DescricaoSituacaoOrcamento, V.Nome as NomeVendedor, U.Nome as NomeUsuarios,\n"
    "  (select cResult from Proc_PedidosOrcamento(O.Pk)) as PedidosOrcamento\n"
    "from Orcamento O\n"
    "  left outer join Entidades E on E.Pk = O.Fk_Entidades\n"
    "  left outer join SituacaoOrcamento S on S.Pk = O.Fk_SituacaoOrcamento\n"
    "  left outer join Vendedor V on V.Pk = O.Fk_Vendedores\n"
    "  left outer join Usuarios U on U.Pk = O.FK_Usuarios\n"
    "where " + ChaveOuTodas("O") + "\n"
    "  and O.FK_Empresas = :FK_Empresas\n"
    "  and (select cResult from Proc_DireitoEmpresa(:PkSistema, :PKUsuario, :FK_Empresas)) = 'S'\n"
    "  and (cast(:Fk_Vendedor as integer) = 0 or O.Fk_Vendedores = :Fk_Vendedor)";

}  // namespace

// ComCustoItemOrcamento is called for the updates, the queries and the providers, and the three
// calls must stay in step: a query refers to its update, and a provider to its query, by text that
// the compiler does not check. SqlOrcamento has to stay above this definition, since objects of
// one source file are initialised in the order they stand and the string would otherwise be read
// before it is built. QDuplicaOrcamento selects from a procedure, so fetching its row is what
// makes the copy, and iPkOrcamentoGerado brings back the new key.
extern const DefinicaoModulo DMCadOrcamento{
    .Classe = "TRDMCadOrcamento",
    .Transacoes = {{"TrOrcamento"}, {"TrCustoItemOrcamento"}, {"TrDuplicaOrcamento"}},
    .Atualizacoes = ComCustoItemOrcamento<DefinicaoAtualizacao>(
        {{.Nome = "updOrcamento", .Tabela = "ORCAMENTO"},
         {.Nome = "updItensOrcamento", .Tabela = "ITENSORCAMENTO"},
         {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
         {.Nome = "updMD_ItensOrcamento", .Tabela = "MD_ITENSORCAMENTO"},
         {.Nome = "updDesmembroItens", .Tabela = "DESMEMBROITENSORCAMENTO"},
         {.Nome = "updDefinicaoPagto", .Tabela = "DEFINICAOPAGTOORCAMENTO"}},
        AtualizacoesCustoItemOrcamento()),
    .Queries = ComCustoItemOrcamento<DefinicaoQuery>(
        {{.Nome = "QOrcamento", .Sql = SqlOrcamento, .Transacao = "TrOrcamento", .Atualizacao = "updOrcamento"},
         DetalheOrcamento("QItensOrcamento", "updItensOrcamento", SqlItensOrcamento, "QOrcamento", "FK_ORCAMENTO"),
         DetalheOrcamento("QMovtoNumeroSerie", "updMovtoNumeroSerie", SqlNumeroSerie("FK_ItensOrcamento"),
                          "QItensOrcamento", "FK_ITENSORCAMENTO"),
         DetalheOrcamento("QMD_ItensOrcamento", "updMD_ItensOrcamento",
                          "select cast(M.Pk as integer) as Pk, M.FK_ItensOrcamento, M.FK_CamposMD, M.Numerico,\n"
                          "  M.Caracter, M.Data\n"
                          "from MD_ItensOrcamento M\n"
                          "where M.FK_ITENSORCAMENTO = :Pk",
                          "QItensOrcamento", "FK_ITENSORCAMENTO"),
         DetalheOrcamento("QDesmembroItens", "updDesmembroItens",
                          SqlDesmembro("DesmembroItensOrcamento", "FK_ItensOrcamento"), "QItensOrcamento",
                          "FK_ITENSORCAMENTO"),
         DetalheOrcamento("QDefinicaoPagto", "updDefinicaoPagto", SqlDefinicaoPagtoOrcamento, "QOrcamento",
                          "FK_ORCAMENTO")},
        QueriesCustoItemOrcamento(),
        {{.Nome = "QDuplicaOrcamento",
          .Sql = "select iPkOrcamentoGerado from P_DuplicaOrcamento(:iPkOrcamentoOrigem)",
          .Transacao = "TrDuplicaOrcamento"}}),
    .Provedores = ComCustoItemOrcamento<DefinicaoProvedor>(
        {{.Nome = "dspCadOrcamento", .DataSet = "QOrcamento"}}, ProvedoresCustoItemOrcamento(),
        {{.Nome = "dspDuplicaOrcamento", .DataSet = "QDuplicaOrcamento"}}),
};
