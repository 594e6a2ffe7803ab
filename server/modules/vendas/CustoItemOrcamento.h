#pragma once
// The cost build-up of a sales quotation item (its cost row with the user
// fields, composition lines with theirs and their production phases) and
// the composition to copy from another item, served by the sales and the
// maintenance quotation modules alike. A read names an item of a quotation
// of the session's companies; a written cost row belongs to its item's.
#include <string>
#include <vector>

#include "server/core/DefinicaoModulo.h"

// A level of the cost build-up in its transaction; without FieldLink the
// client fills the row's link to its master.
inline DefinicaoQuery NivelCustoItemOrcamento(const char* Nome, const char* Atualizacao, std::string Sql,
                                              const char* Mestre = "", const char* FieldLink = "") {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrCustoItemOrcamento",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// A cost build-up's composition line with its unit and product codes (Mais:
// the columns beyond those the copy reads).
inline std::string SqlComposicaoCustoItem(const char* Mais, const std::string& Condicao) {
  return std::string(
             "select C.Pk, C.FK_GradeProduto, C.FK_UnidadeMedida, C.FK_CustoItemOrcamento,\n"
             "  C.DescricaoProduto, C.Quantidade, C.ValorCustoUnitario, C.ValorCustoTotal") +
         Mais +
         ",\n"
         "  U.CodigoUnidade, G.CodigoProduto\n"
         "from ComposicaoItemOrcamento C\n"
         "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
         "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n" +
         Condicao +
         "\n"
         "order by C.Pk";
}

// The user-defined values of a composition line.
inline constexpr const char* SqlMDComposicaoCustoItem =
    "select M.Pk, M.FK_CamposMD, M.FK_ComposicaoItensOrcamento, M.Numerico, M.Data, M.Caracter\n"
    "from MD_ComposicaoItensOrcamento M\n"
    "where M.FK_COMPOSICAOITENSORCAMENTO = :Pk";

// The production phases of a composition line.
inline constexpr const char* SqlFasesComposicaoCustoItem =
    "select F.Pk, F.FK_ComposicaoItemOrcamento, F.FK_FasesProducao, F.Codigo, F.Quantidade, F.ValorUnitario,\n"
    "  F.ValorTotal, F.Observacao, P.Descricao as DescricaoFase, P.CustoHora as ValorCustoFase\n"
    "from FasesComposicaoItensOrcamento F\n"
    "  left outer join FasesProducao P on P.Pk = F.FK_FasesProducao\n"
    "where F.FK_COMPOSICAOITEMORCAMENTO = :Pk\n"
    "order by F.Codigo";

inline std::vector<DefinicaoAtualizacao> AtualizacoesCustoItemOrcamento() {
  return {{.Nome = "updCustoItemOrcamento",
           .Tabela = "CUSTOITEMORCAMENTO",
           .Mestres = {{"FK_ITENSORCAMENTO", "ITENSORCAMENTO"}}},
          {.Nome = "updComposicaoItemOrcamento",
           .Tabela = "COMPOSICAOITEMORCAMENTO",
           .Mestres = {{"FK_CUSTOITEMORCAMENTO", "CUSTOITEMORCAMENTO"}}},
          {.Nome = "updMD_ComposicaoItem", .Tabela = "MD_COMPOSICAOITENSORCAMENTO"},
          {.Nome = "updFasesCustoItensOrcamento", .Tabela = "FASESCOMPOSICAOITENSORCAMENTO"},
          {.Nome = "updMD_CustoItemOrcamento",
           .Tabela = "MD_CUSTOITEMORCAMENTO",
           .Mestres = {{"FK_CUSTOITEMORCAMENTO", "CUSTOITEMORCAMENTO"}}}};
}

inline std::vector<DefinicaoQuery> QueriesCustoItemOrcamento() {
  return {
      // A cost row of an item without quotation or customer is not
      // answered.
      NivelCustoItemOrcamento(
          "QCustoItemOrcamento", "updCustoItemOrcamento",
          "select C.Pk, C.FK_ItensOrcamento, C.PercentualAcrescimo, C.ValorAcrescimo,\n"
          "  C.PercentualImpostos, C.ValorImpostos, C.ValorTotal, C.ValorFechado, C.ValorMercadorias,\n"
          "  C.CustoMercadorias, C.ValorFases, I.DescricaoProduto, I.CodigoItem, I.Quantidade,\n"
          "  O.DataEmissao, O.Codigo, E.Nome\n"
          "from CustoItemOrcamento C\n"
          "  inner join ItensOrcamento I on I.Pk = C.FK_ItensOrcamento\n"
          "  inner join Orcamento O on O.Pk = I.FK_Orcamento\n"
          "  inner join Entidades E on E.Pk = O.FK_Entidades\n"
          "where C.FK_ItensOrcamento = :iFK_ItensOrcamento"),
      NivelCustoItemOrcamento("QComposicaoItemOrcamento", "updComposicaoItemOrcamento",
                              SqlComposicaoCustoItem(", C.GeraOrdemProducao", "where C.FK_CustoItemOrcamento = :Pk"),
                              "QCustoItemOrcamento"),
      NivelCustoItemOrcamento("QMD_ComposicaoItem", "updMD_ComposicaoItem", SqlMDComposicaoCustoItem,
                              "QComposicaoItemOrcamento", "FK_COMPOSICAOITENSORCAMENTO"),
      NivelCustoItemOrcamento("QFasesCustoItensOrcamento", "updFasesCustoItensOrcamento", SqlFasesComposicaoCustoItem,
                              "QComposicaoItemOrcamento", "FK_COMPOSICAOITEMORCAMENTO"),
      NivelCustoItemOrcamento("QMD_CustoItemOrcamento", "updMD_CustoItemOrcamento",
                              "select M.Pk, M.FK_CamposMD, M.FK_CustoItemOrcamento, M.Numerico, M.Data, M.Caracter\n"
                              "from MD_CustoItemOrcamento M\n"
                              "where M.FK_CUSTOITEMORCAMENTO = :Pk",
                              "QCustoItemOrcamento"),
      {.Nome = "QCopiaComposicaoItem",
       .Sql = SqlComposicaoCustoItem("",
                                     "  inner join CustoItemOrcamento CI on CI.Pk = C.FK_CustoItemOrcamento\n"
                                     "where CI.FK_ItensOrcamento = :iFK_ItemOrcamento"),
       .Transacao = "TrCustoItemOrcamento"},
      {.Nome = "QCopiaMD_ComposicaoItem",
       .Sql = SqlMDComposicaoCustoItem,
       .Transacao = "TrCustoItemOrcamento",
       .Mestre = "QCopiaComposicaoItem",
       .FieldLink = "FK_COMPOSICAOITENSORCAMENTO"},
      {.Nome = "QCopiaFases",
       .Sql = SqlFasesComposicaoCustoItem,
       .Transacao = "TrCustoItemOrcamento",
       .Mestre = "QCopiaComposicaoItem",
       .FieldLink = "FK_COMPOSICAOITEMORCAMENTO"}};
}

inline std::vector<DefinicaoProvedor> ProvedoresCustoItemOrcamento() {
  const std::vector<DefinicaoLigacao> ItemDoOrcamento{{"FK_ORCAMENTO", "ORCAMENTO"}};
  return {{.Nome = "dspCustoItemOrcamento",
           .DataSet = "QCustoItemOrcamento",
           .ChavesMestre = {{"iFK_ItensOrcamento", "ITENSORCAMENTO", ItemDoOrcamento}}},
          {.Nome = "dspCopiaComposicaoItem",
           .DataSet = "QCopiaComposicaoItem",
           .SomenteLeitura = true,
           .ChavesMestre = {{"iFK_ItemOrcamento", "ITENSORCAMENTO", ItemDoOrcamento}}}};
}

// A module's own list with the cost build-up's between its parts.
template <class T>
std::vector<T> ComCustoItemOrcamento(std::vector<T> Antes, const std::vector<T>& Custo,
                                     const std::vector<T>& Depois = {}) {
  Antes.insert(Antes.end(), Custo.begin(), Custo.end());
  Antes.insert(Antes.end(), Depois.begin(), Depois.end());
  return Antes;
}
