/*
 * Turns the codes and amounts of an invoice file into the situation codes, rates, shares and unit
 * costs recorded for it. The functions keep no state and can be called in any order;
 * SituacaoIcmsDigitada picks between the two private CST and CSOSN conversions, while the
 * PIS/COFINS and IPI rules read their codes through NumeroDoCodigo, so "1" and "01" count as the
 * same. A code that fits no case raises no error: it falls to a default, gives an empty text or
 * passes through unchanged.
 */
#include "regras/faturamento/NotaPeloXML.h"

#include <cctype>
#include <map>

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasNotaPeloXML {

namespace {

// The code's digits as a number; none for an empty or non-numeric code.
std::optional<int> NumeroDoCodigo(const std::string& Codigo) {
  // Four digits at most keep N within 9999, so the sum below cannot overflow; a longer code counts
  // as not numeric.
  if (Codigo.empty() || Codigo.size() > 4) return std::nullopt;
  int N = 0;
  for (char C : Codigo) {
    // The cast matters because isdigit is undefined for negative values, which the bytes of
    // accented letters can be.
    if (!std::isdigit(static_cast<unsigned char>(C))) return std::nullopt;
    N = N * 10 + (C - '0');
  }
  return N;
}

std::string CsosnDoCst(const std::string& Cst) {
  static const std::map<std::string, std::string> Tabela{
      {"00", "101"}, {"10", "201"}, {"20", "101"}, {"30", "203"}, {"40", "103"}, {"41", "400"},
      {"50", "300"}, {"51", "300"}, {"60", "500"}, {"70", "201"}, {"90", "900"}};
  const auto I = Tabela.find(Cst);
  // The search is by exact text, so "0" or "000" is not found and gives "900", as "90" does.
  return I == Tabela.end() ? "900" : I->second;
}

std::string CstDoCsosn(const std::string& Csosn, bool Importacao) {
  if (Csosn == "500") return "60";
  if (Csosn == "900") return "90";
  return Importacao ? "00" : "41";
}

}  // namespace

std::string SituacaoIcmsDigitada(bool EmpresaSimples, const std::string& CrtEmitente, bool OperacaoImportacao,
                                 const std::string& Cst, const std::string& Csosn) {
  const bool EmitenteSimples = CrtEmitente == "1";
  if (!EmpresaSimples) return EmitenteSimples ? CstDoCsosn(Csosn, OperacaoImportacao) : Cst;
  // On an import the codes of the file are not read at all, whoever the issuer is.
  if (OperacaoImportacao) return "900";
  return EmitenteSimples ? Csosn : CsosnDoCst(Cst);
}

std::string ConverteCstPisCofinsEntrada(const std::string& Cst) {
  // The -1 of a code that is not a number matches no case and so ends in "99".
  switch (NumeroDoCodigo(Cst).value_or(-1)) {
    case 1: case 2: case 3: case 4: return "70";
    case 5: return "75";
    case 6: return "73";
    case 7: return "71";
    case 8: return "74";
    case 9: return "72";
    case 49: return "98";
    default: return "99";
  }
}

std::string SituacaoIpiDigitada(const std::string& CrtEmitente, bool OperacaoImportacao, const std::string& CstIpi) {
  if (CrtEmitente == "1" && !OperacaoImportacao) return "3";
  const std::optional<int> Cst = NumeroDoCodigo(CstIpi);
  if (!Cst) return "";
  // "53" gives "03" and "50" gives "00", while "03" stays "03".
  return StrZero(2, 0, *Cst >= 50 ? *Cst - 50 : *Cst);
}

int TipoFretePeloModFrete(const std::string& ModFrete) {
  if (ModFrete == "0") return 1;
  if (ModFrete == "1") return 2;
  if (ModFrete == "2") return 3;
  return 9;
}

std::optional<double> AliquotaII(double ValorII, double BaseII) {
  if (ValorII == 0 || BaseII == 0) return std::nullopt;
  return static_cast<double>(Arredonda(0, static_cast<long double>(ValorII) / BaseII * 100));
}

std::string PrefixoNatureza(bool NoBrasil, bool MesmoEstado, bool Entrada) {
  if (!NoBrasil) return Entrada ? "3" : "7";
  if (MesmoEstado) return Entrada ? "1" : "5";
  return Entrada ? "2" : "6";
}

std::vector<TDecimal> RateiaAFRMMItens(const TDecimal& ValorAFRMM, const std::vector<TItemAFRMM>& Itens) {
  constexpr int Casas = 2;
  // One zero per item from the start, so that the result keeps the items' positions even for those
  // skipped below.
  std::vector<TDecimal> Partes(Itens.size(), TDecimal(0, Casas));
  if (ValorAFRMM.EhZero()) return Partes;
  TDecimal Total;
  int N = 0;
  for (const TItemAFRMM& I : Itens)
    if (I.IncorporaNoTotal) {
      Total += I.ValorTotal;
      ++N;
    }
  const TDecimal& A = ValorAFRMM;
  TDecimal Dado;
  int J = 0;
  for (size_t K = 0; K < Itens.size(); ++K) {
    if (!Itens[K].IncorporaNoTotal) continue;
    ++J;
    TDecimal Parte = A - Dado;
    // The last counted item takes what is left, which absorbs the rounding: 10.00 over three equal
    // items gives 3.33, 3.33 and 3.34.
    if (J != N && A > Dado) {
      const TDecimal Estimada = Total.EhZero() ? TDecimal::Quociente(A, TDecimal(N, 0), Casas)
                                               : TDecimal::Proporcao(A, Itens[K].ValorTotal, Total, Casas);
      // An estimate that would use up the remainder is replaced by the remainder itself, so no
      // later share turns negative: 0.03 over five equal items gives 0.01 three times and then 0.
      if (A > Dado + Estimada) Parte = Estimada;
    }
    Partes[K] = Parte.ComEscala(Casas);
    Dado += Partes[K];
  }
  return Partes;
}

TDecimal CustoUnitarioProdutoXML(const TCustoItemXML& I, bool Entrada, bool Importacao) {
  // The quantity is tested here because it is the divisor below.
  if (!Entrada || I.Quantidade.EhZero()) return TDecimal(0, CasasCustoProdutoXML);
  TDecimal Soma = I.ValorTotal + I.ValorIpi + I.ValorIcmsSubstTrib + I.Frete + I.Seguro + I.DespAcessoria - I.Desconto;
  if (Importacao)
    Soma += I.ValorIcms + I.ValorPis + I.ValorCofins + I.ValorII + I.DespesasAduaneiras + I.ValorIOF + I.ValorAFRMM;
  return TDecimal::Quociente(Soma, I.Quantidade, CasasCustoProdutoXML);
}

int ChaveSituacaoIcmsProdutoXML(bool EmitenteSimples, int ChaveDoLookup, int SituacaoDoItem) {
  if (!EmitenteSimples) return ChaveDoLookup;
  if (SituacaoDoItem >= 4 && SituacaoDoItem <= 6) return 2;
  if (SituacaoDoItem == 7) return 5;
  if (SituacaoDoItem == 8) return 6;
  if (SituacaoDoItem == 9) return 9;
  return 1;
}

}  // namespace RegrasNotaPeloXML
