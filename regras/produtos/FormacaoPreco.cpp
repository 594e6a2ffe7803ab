#include "regras/produtos/FormacaoPreco.h"

#include <algorithm>
#include <map>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace {

using P = TPassoFormacao;

// Field left → steps run; the IPI rate depends on the final-consumer flag.
const std::map<std::string, std::vector<P>>& TabelaGatilhos() {
  static const std::map<std::string, std::vector<P>> Tabela = [] {
    std::map<std::string, std::vector<P>> T;
    for (const char* C : {"DEDUCAOMATERIAPRIMA", "DEDUCAOMAOOBRA", "VALORGGF", "DEDUCAOGGF"})
      T[C] = {P::CalculaCustoDireto, P::CalculaMargens, P::CalculaCustoBase, P::RecalculaVenda};
    T["OUTRASDESPESAS"] = {P::CalculaCustoBase, P::RecalculaVenda};
    T["PERCMARGEMLUCRO"] = {P::MargemLucro, P::CustoComMargem, P::CalculaBaseVenda, P::RecalculaVenda};
    T["PERCIMPSOBRELUCRO"] = {P::ImpSobreLucro, P::CustoComMargem, P::CalculaBaseVenda, P::RecalculaVenda};
    T["PERCMARGEMNEGOCIACAO"] = {P::MargemNegociacao, P::CustoComMargem, P::CalculaCustoBase, P::RecalculaVenda};
    for (const char* C : {"PERCCOMISSAO", "PERCBONIFICACAOVENDA", "REDUCAOICMS", "ALIQUOTAICMS", "ALIQUOTAPIS",
                          "ALIQUOTACOFINS", "ALIQUOTAISS", "ALIQUOTASIMPLESNACIONAL", "ALIQUOTADIFAL", "ALIQUOTAFCP"})
      T[C] = {P::RecalculaVenda};
    T["IVAICMSSUBSTTRIB"] = {P::BaseSubstTrib, P::ValorSubstTrib, P::CustoTotalCliente};
    T["REDUCAOICMSSUBSTTRIB"] = {P::BaseSubstTrib, P::ValorSubstTrib, P::CustoTotalCliente};
    T["ALIQUOTAICMSSUBSTTRIB"] = {P::ValorSubstTrib, P::CustoTotalCliente};
    T["VENDAPARACONSUMO"] = {P::RecalculaVenda, P::CalculaSubstTribIpi, P::CustoTotalCliente};
    return T;
  }();
  return Tabela;
}

// A share of the price that results, not a markup: base / (100 - perc) × 100 - base.
double SobrePreco(double Base, double Perc) { return Perc > 0 && Perc < 100 ? Base / (100 - Perc) * 100 - Base : 0; }

double Parte(double Valor, double Perc) { return Perc > 0 ? Valor * Perc / 100 : 0; }

}  // namespace

double TCalculoFormacaoPreco::Le(std::string_view Campo) const { return FFormacao.FieldByName(Campo).AsFloat(); }

void TCalculoFormacaoPreco::Grava(std::string_view Campo, double Valor) {
  FFormacao.FieldByName(Campo).SetAsFloat(static_cast<double>(Arredonda(2, Valor)));
}

double TCalculoFormacaoPreco::ParteIpiBaseIcms() const {
  return FFormacao.FieldByName("VendaParaConsumo").AsString() == "S" ? Le("AliquotaIpi") / 100 : 0;
}

double TCalculoFormacaoPreco::SomaAliquotasImpostos() const {
  return Le("AliquotaIcms") * (100 - Le("ReducaoIcms")) / 100 * (1 + ParteIpiBaseIcms()) + Le("AliquotaPis") +
         Le("AliquotaCofins") + Le("AliquotaIss") + Le("AliquotaSimplesNacional") + Le("AliquotaDifal") +
         Le("AliquotaFCP");
}

double TCalculoFormacaoPreco::SomaPercentuaisVenda() const {
  return Le("PercComissao") + Le("PercBonificacaoVenda");
}

double TCalculoFormacaoPreco::PrecoBruto() const {
  const double Divisor = 100 - SomaAliquotasImpostos() - SomaPercentuaisVenda();
  if (Divisor <= 0) return 0;  // refused on entry; a stored record may still hold it
  return static_cast<double>(Arredonda(2, Le("ValorCustoBase") / Divisor * 100));
}

double TCalculoFormacaoPreco::SomaTotais(TClientDataSet* Linhas) {
  if (!Linhas || !Linhas->Active()) return 0;
  double Soma = 0;
  const TBookmark Marca = Linhas->GetBookmark();
  Linhas->DisableControls();
  for (Linhas->First(); !Linhas->Eof(); Linhas->Next()) Soma += Linhas->FieldByName("ValorTotal").AsFloat();
  if (Linhas->BookmarkValid(Marca)) Linhas->GotoBookmark(Marca);
  Linhas->EnableControls();
  return Soma;
}

void TCalculoFormacaoPreco::CalculaTotalLinha(TClientDataSet& Linhas) {
  Linhas.FieldByName("ValorTotal")
      .SetAsFloat(Linhas.FieldByName("Quantidade").AsFloat() * Linhas.FieldByName("ValorUnitario").AsFloat());
}

void TCalculoFormacaoPreco::Executa(const std::vector<TPassoFormacao>& Passos) {
  for (TPassoFormacao Passo : Passos) Executa(Passo);
}

void TCalculoFormacaoPreco::Executa(TPassoFormacao Passo) {
  switch (Passo) {
    case P::TotalizaCustos:
      Grava("MateriaPrima", SomaTotais(FComposicao));
      Grava("ValorMaoObra", SomaTotais(FFases));
      Executa({P::CalculaCustoDireto, P::CalculaMargens, P::CalculaBaseVenda, P::RecalculaVenda});
      break;
    case P::CalculaCustoDireto:
      Grava("ValorCustoDireto", Le("MateriaPrima") - Le("DeducaoMateriaPrima") + Le("ValorMaoObra") -
                                    Le("DeducaoMaoObra") + Le("ValorGGF") - Le("DeducaoGGF"));
      break;
    case P::CalculaMargens:
      Executa({P::MargemLucro, P::ImpSobreLucro, P::MargemNegociacao, P::CustoComMargem});
      break;
    case P::MargemLucro:
      Grava("ValorMargemLucro", SobrePreco(Le("ValorCustoDireto"), Le("PercMargemLucro")));
      break;
    case P::ImpSobreLucro:
      Grava("ValorImpSobreLucro", Parte(Le("ValorMargemLucro"), Le("PercImpSobreLucro")));
      break;
    case P::MargemNegociacao:
      Grava("ValorMargemNegociacao",
            SobrePreco(Le("ValorCustoDireto") + Le("ValorMargemLucro") + Le("ValorImpSobreLucro"),
                       Le("PercMargemNegociacao")));
      break;
    case P::CustoComMargem:
      Grava("ValorCustoComMargem", Le("ValorCustoDireto") + Le("ValorMargemLucro") + Le("ValorImpSobreLucro") +
                                       Le("ValorMargemNegociacao"));
      break;
    case P::CalculaCustoBase:
      Grava("ValorCustoBase", Le("ValorCustoComMargem") + Le("OutrasDespesas"));
      break;
    case P::CalculaBaseVenda: {
      Executa(P::CalculaCustoBase);
      const double Preco = PrecoBruto();
      Grava("ValorComissao", Parte(Preco, Le("PercComissao")));
      Grava("ValorBonificacaoVenda", Parte(Preco, Le("PercBonificacaoVenda")));
      break;
    }
    case P::CalculaImpostos: {
      const double Preco = PrecoBruto();
      Grava("BaseIcms", SimplesNacional ? 0 : (1 + ParteIpiBaseIcms()) * Preco * (1 - Le("ReducaoIcms") / 100));
      Grava("ValorIcms", Parte(Le("BaseIcms"), Le("AliquotaIcms")));
      for (const char* Imposto : {"Pis", "Cofins", "Difal", "FCP", "Iss", "SimplesNacional"})
        Grava(std::string("Valor") + Imposto, Parte(Preco, Le(std::string("Aliquota") + Imposto)));
      Grava("PrecoVenda", Le("ValorCustoBase") + Le("ValorComissao") + Le("ValorBonificacaoVenda") + Le("ValorIcms") +
                              Le("ValorPis") + Le("ValorCofins") + Le("ValorDifal") + Le("ValorFCP") +
                              Le("ValorIss") + Le("ValorSimplesNacional"));
      Executa(P::CalculaSubstTribIpi);
      break;
    }
    case P::CalculaSubstTribIpi:
      Executa({P::BaseSubstTrib, P::ValorSubstTrib, P::ValorIpi, P::CustoTotalCliente});
      break;
    case P::BaseSubstTrib: {
      const double Iva = Le("IvaIcmsSubstTrib");
      Grava("BaseIcmsSubstTrib",
            Iva != 0 ? (1 - Le("ReducaoIcmsSubstTrib") / 100) * PrecoBruto() * (1 + Iva / 100) : 0);
      break;
    }
    case P::ValorSubstTrib: {
      // Without an ST base there is no ST to pay, whatever the rates.
      const double Base = Le("BaseIcmsSubstTrib");
      Grava("ValorIcmsSubstTrib", Le("AliquotaIcmsSubstTrib") > 0 && Base != 0
                                      ? Base * Le("AliquotaIcmsSubstTrib") / 100 -
                                            PrecoBruto() * CalcAliquotaIcmsOpPropria / 100
                                      : 0);
      break;
    }
    case P::ValorIpi:
      Grava("ValorIpi", Parte(PrecoBruto(), Le("AliquotaIpi")));
      break;
    case P::CustoTotalCliente:
      Grava("CustoTotalCliente", Le("PrecoVenda") + Le("ValorIcmsSubstTrib") + Le("ValorIpi"));
      break;
    case P::RecalculaVenda:
      Executa({P::CalculaBaseVenda, P::CalculaImpostos});
      break;
  }
}

std::vector<TPassoFormacao> TCalculoFormacaoPreco::PassosDoCampo(std::string_view Campo) const {
  const std::string Nome = Utf8::Maiusculas(Campo);
  if (Nome == "ALIQUOTAIPI") {
    if (FFormacao.FieldByName("VendaParaConsumo").AsString() == "S")
      return {P::RecalculaVenda, P::CalculaSubstTribIpi, P::CustoTotalCliente};
    return {P::ValorIpi, P::CustoTotalCliente};
  }
  const auto& Tabela = TabelaGatilhos();
  const auto It = Tabela.find(Nome);
  return It == Tabela.end() ? std::vector<P>{} : It->second;
}

std::string TCalculoFormacaoPreco::Recusa(std::string_view Campo) const {
  const std::string Nome = Utf8::Maiusculas(Campo);
  if (Nome == "PERCMARGEMLUCRO" && Le("PercMargemLucro") >= 100)
    return "A margem de lucro deve ser menor que 100%.";
  if (Nome == "PERCMARGEMNEGOCIACAO" && Le("PercMargemNegociacao") >= 100)
    return "A margem de negociação deve ser menor que 100%.";
  static const std::vector<std::string> EntramNoDivisor = {
      "PERCCOMISSAO", "PERCBONIFICACAOVENDA", "REDUCAOICMS", "ALIQUOTAICMS",  "ALIQUOTAPIS",      "ALIQUOTACOFINS",
      "ALIQUOTAISS",  "ALIQUOTASIMPLESNACIONAL", "ALIQUOTADIFAL", "ALIQUOTAFCP", "ALIQUOTAIPI", "VENDAPARACONSUMO"};
  if (std::find(EntramNoDivisor.begin(), EntramNoDivisor.end(), Nome) != EntramNoDivisor.end() &&
      SomaAliquotasImpostos() + SomaPercentuaisVenda() >= 100)
    return "A soma das alíquotas de impostos e dos percentuais de venda deve ser menor que 100%.";
  return {};
}

std::string TCalculoFormacaoPreco::CampoDeixado(std::string_view Campo, const TValor& ValorAoEntrar) {
  TField& F = FFormacao.FieldByName(Campo);
  if (ComparaValores(F.Value(), ValorAoEntrar) == 0) return {};
  const std::vector<P> Passos = PassosDoCampo(Campo);
  if (Passos.empty()) return {};
  if (std::string Motivo = Recusa(Campo); !Motivo.empty()) {
    F.SetValue(ValorAoEntrar);
    return Motivo;
  }
  Executa(Passos);
  return {};
}
