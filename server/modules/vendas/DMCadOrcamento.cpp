#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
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
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrOrcamento",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// A level of the cost build-up in its transaction; without FieldLink the
// client fills the row's link to its master.
DefinicaoQuery NivelCusto(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre = "",
                          const char* FieldLink = "") {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrCustoItemOrcamento",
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

// A cost build-up's composition line with its unit and product codes (Mais:
// the columns beyond those the copy reads).
std::string SqlComposicaoCusto(const char* Mais, const std::string& Condicao) {
  return std::string("select C.Pk, C.FK_GradeProduto, C.FK_UnidadeMedida, C.FK_CustoItemOrcamento,\n"
                     "  C.DescricaoProduto, C.Quantidade, C.ValorCustoUnitario, C.ValorCustoTotal") + Mais + ",\n"
         "  U.CodigoUnidade, G.CodigoProduto\n"
         "from ComposicaoItemOrcamento C\n"
         "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
         "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n" + Condicao + "\n"
         "order by C.Pk";
}

// The user-defined values of a composition line.
const char* const SqlMDComposicaoCusto =
    "select M.Pk, M.FK_CamposMD, M.FK_ComposicaoItensOrcamento, M.Numerico, M.Data, M.Caracter\n"
    "from MD_ComposicaoItensOrcamento M\n"
    "where M.FK_COMPOSICAOITENSORCAMENTO = :Pk";

// The production phases of a composition line.
const char* const SqlFasesComposicaoCusto =
    "select F.Pk, F.FK_ComposicaoItemOrcamento, F.FK_FasesProducao, F.Codigo, F.Quantidade, F.ValorUnitario,\n"
    "  F.ValorTotal, F.Observacao, P.Descricao as DescricaoFase, P.CustoHora as ValorCustoFase\n"
    "from FasesComposicaoItensOrcamento F\n"
    "  left outer join FasesProducao P on P.Pk = F.FK_FasesProducao\n"
    "where F.FK_COMPOSICAOITEMORCAMENTO = :Pk\n"
    "order by F.Codigo";

}  // namespace

extern const DefinicaoModulo DMCadOrcamento{
    .Classe = "TRDMCadOrcamento",
    .Transacoes = {{"TrOrcamento"}, {"TrCustoItemOrcamento"}, {"TrDuplicaOrcamento"}},
    .Atualizacoes = {{.Nome = "updOrcamento", .Tabela = "ORCAMENTO"},
                     {.Nome = "updItensOrcamento", .Tabela = "ITENSORCAMENTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
                     {.Nome = "updMD_ItensOrcamento", .Tabela = "MD_ITENSORCAMENTO"},
                     {.Nome = "updDesmembroItens", .Tabela = "DESMEMBROITENSORCAMENTO"},
                     {.Nome = "updDefinicaoPagto", .Tabela = "DEFINICAOPAGTOORCAMENTO"},
                     {.Nome = "updCustoItemOrcamento", .Tabela = "CUSTOITEMORCAMENTO"},
                     {.Nome = "updComposicaoItemOrcamento", .Tabela = "COMPOSICAOITEMORCAMENTO"},
                     {.Nome = "updMD_ComposicaoItem", .Tabela = "MD_COMPOSICAOITENSORCAMENTO"},
                     {.Nome = "updFasesCustoItensOrcamento", .Tabela = "FASESCOMPOSICAOITENSORCAMENTO"},
                     {.Nome = "updMD_CustoItemOrcamento", .Tabela = "MD_CUSTOITEMORCAMENTO"}},
    .Queries =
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
                          "FK_ORCAMENTO"),
         // A cost row of an item without quotation or customer is not
         // answered.
         NivelCusto("QCustoItemOrcamento", "updCustoItemOrcamento",
                    "select C.Pk, C.FK_ItensOrcamento, C.PercentualAcrescimo, C.ValorAcrescimo,\n"
                    "  C.PercentualImpostos, C.ValorImpostos, C.ValorTotal, C.ValorFechado, C.ValorMercadorias,\n"
                    "  C.CustoMercadorias, C.ValorFases, I.DescricaoProduto, I.CodigoItem, I.Quantidade,\n"
                    "  O.DataEmissao, O.Codigo, E.Nome\n"
                    "from CustoItemOrcamento C\n"
                    "  inner join ItensOrcamento I on I.Pk = C.FK_ItensOrcamento\n"
                    "  inner join Orcamento O on O.Pk = I.FK_Orcamento\n"
                    "  inner join Entidades E on E.Pk = O.FK_Entidades\n"
                    "where C.FK_ItensOrcamento = :iFK_ItensOrcamento"),
         NivelCusto("QComposicaoItemOrcamento", "updComposicaoItemOrcamento",
                    SqlComposicaoCusto(", C.GeraOrdemProducao", "where C.FK_CustoItemOrcamento = :Pk"),
                    "QCustoItemOrcamento"),
         NivelCusto("QMD_ComposicaoItem", "updMD_ComposicaoItem", SqlMDComposicaoCusto, "QComposicaoItemOrcamento",
                    "FK_COMPOSICAOITENSORCAMENTO"),
         NivelCusto("QFasesCustoItensOrcamento", "updFasesCustoItensOrcamento", SqlFasesComposicaoCusto,
                    "QComposicaoItemOrcamento", "FK_COMPOSICAOITEMORCAMENTO"),
         NivelCusto("QMD_CustoItemOrcamento", "updMD_CustoItemOrcamento",
                    "select M.Pk, M.FK_CamposMD, M.FK_CustoItemOrcamento, M.Numerico, M.Data, M.Caracter\n"
                    "from MD_CustoItemOrcamento M\n"
                    "where M.FK_CUSTOITEMORCAMENTO = :Pk",
                    "QCustoItemOrcamento"),
         {.Nome = "QCopiaComposicaoItem",
          .Sql = SqlComposicaoCusto("", "  inner join CustoItemOrcamento CI on CI.Pk = C.FK_CustoItemOrcamento\n"
                                        "where CI.FK_ItensOrcamento = :iFK_ItemOrcamento"),
          .Transacao = "TrCustoItemOrcamento"},
         {.Nome = "QCopiaMD_ComposicaoItem",
          .Sql = SqlMDComposicaoCusto,
          .Transacao = "TrCustoItemOrcamento",
          .Mestre = "QCopiaComposicaoItem",
          .FieldLink = "FK_COMPOSICAOITENSORCAMENTO"},
         {.Nome = "QCopiaFases",
          .Sql = SqlFasesComposicaoCusto,
          .Transacao = "TrCustoItemOrcamento",
          .Mestre = "QCopiaComposicaoItem",
          .FieldLink = "FK_COMPOSICAOITEMORCAMENTO"},
         {.Nome = "QDuplicaOrcamento",
          .Sql = "select iPkOrcamentoGerado from P_DuplicaOrcamento(:iPkOrcamentoOrigem)",
          .Transacao = "TrDuplicaOrcamento"}},
    .Provedores = {{.Nome = "dspCadOrcamento", .DataSet = "QOrcamento"},
                   {.Nome = "dspCustoItemOrcamento", .DataSet = "QCustoItemOrcamento"},
                   {.Nome = "dspCopiaComposicaoItem", .DataSet = "QCopiaComposicaoItem", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_ItemOrcamento", "ITENSORCAMENTO", {{"FK_ORCAMENTO", "ORCAMENTO"}}}}},
                   {.Nome = "dspDuplicaOrcamento", .DataSet = "QDuplicaOrcamento"}},
};
