#include "regras/impostos/ParametrosReforma.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace CalculoReforma {

namespace {

std::string Texto(TClientDataSet& D, const char* Coluna) { return Utf8::Apara(D.FieldByName(Coluna).AsString()); }

}  // namespace

std::vector<TAliquotaReforma> LeAliquotasReforma(TClientDataSet& Linhas) {
  std::vector<TAliquotaReforma> Aliquotas;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    Aliquotas.push_back({.Ano = Linhas.FieldByName("ANO").AsInteger(),
                         .Tributo = Texto(Linhas, "TRIBUTO"),
                         .ClasseIS = Texto(Linhas, "CLASSEIS"),
                         .Aliquota = Linhas.FieldByName("ALIQUOTA").AsCurrency()});
  return Aliquotas;
}

std::vector<TClassificacaoTributaria> LeClassificacoesTributarias(TClientDataSet& Linhas) {
  std::vector<TClassificacaoTributaria> Classificacoes;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    Classificacoes.push_back({.CST = Texto(Linhas, "CST"),
                              .cClassTrib = Texto(Linhas, "CODIGO"),
                              .Reducao = Texto(Linhas, "REDUCAO") == "S",
                              .Diferimento = Texto(Linhas, "DIFERIMENTO") == "S",
                              .pRedIBS = Linhas.FieldByName("PERCREDUCAOIBS").AsCurrency(),
                              .pRedCBS = Linhas.FieldByName("PERCREDUCAOCBS").AsCurrency(),
                              .pDif = Linhas.FieldByName("PERCDIFERIMENTO").AsCurrency()});
  return Classificacoes;
}

TClassificacaoTributaria ClassificacaoDoItem(const std::vector<TClassificacaoTributaria>& Classificacoes,
                                             std::string_view CST, std::string_view cClassTrib) {
  const auto Registrada = std::find_if(Classificacoes.begin(), Classificacoes.end(),
                                       [&](const TClassificacaoTributaria& C) { return C.cClassTrib == cClassTrib; });
  TClassificacaoTributaria C = Registrada != Classificacoes.end() ? *Registrada : TClassificacaoTributaria{};
  C.CST = std::string(CST);
  C.cClassTrib = std::string(cClassTrib);
  return C;
}

std::optional<Currency> AliquotaReformaVigente(const std::vector<TAliquotaReforma>& Aliquotas, int Ano,
                                               std::string_view Tributo) {
  const auto Linha = std::find_if(Aliquotas.begin(), Aliquotas.end(), [&](const TAliquotaReforma& A) {
    return A.Ano == Ano && A.Tributo == Tributo && A.ClasseIS.empty();
  });
  if (Linha == Aliquotas.end()) return std::nullopt;
  return Linha->Aliquota;
}

}  // namespace CalculoReforma
