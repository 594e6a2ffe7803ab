#include "regras/estoque/LancamentoPorReferencia.h"

#include <algorithm>

#include "platform/base/Texto.h"

namespace LancamentoReferencia {

namespace {

bool MesmoPreco(const TDecimal& A, const TDecimal& B, int Decimais) {
  return A.ComEscala(Decimais) == B.ComEscala(Decimais);
}

bool MesmaReferencia(const std::string& A, const std::string& B) {
  return Utf8::Maiusculas(Utf8::Apara(A)) == Utf8::Maiusculas(Utf8::Apara(B));
}

bool Contem(const std::vector<int>& Chaves, int Chave) {
  return std::find(Chaves.begin(), Chaves.end(), Chave) != Chaves.end();
}

// The key every variant has; 0 when they differ.
template <class F>
int Comum(const std::vector<TVariante>& Variantes, F Chave) {
  const int Primeira = Chave(Variantes.front());
  for (const TVariante& V : Variantes)
    if (Chave(V) != Primeira) return 0;
  return Primeira;
}

}  // namespace

std::string Descricao(const std::string& Grupo, const std::string& Marca, const std::string& Atributo1,
                      const std::string& Atributo2) {
  std::string Texto = Grupo + " " + Marca + " " + Atributo1 + " " + Atributo2;
  Texto.erase(Texto.find_last_not_of(' ') + 1);
  return Texto;
}

bool LinhaRepetida(const TLinha& Linha, const std::vector<TLinha>& Outras, int Decimais) {
  return std::any_of(Outras.begin(), Outras.end(), [&](const TLinha& O) {
    return Utf8::Apara(O.Referencia) == Utf8::Apara(Linha.Referencia) && O.Marca == Linha.Marca &&
           O.Grupo == Linha.Grupo && O.Atributo1 == Linha.Atributo1 && O.Atributo2 == Linha.Atributo2 &&
           MesmoPreco(O.PrecoCusto, Linha.PrecoCusto, Decimais) && MesmoPreco(O.PrecoVenda, Linha.PrecoVenda, Decimais);
  });
}

std::optional<TVariante> VarianteDaLinha(const TLinha& Linha, const std::vector<TVariante>& Variantes, int Decimais) {
  for (const TVariante& V : Variantes) {
    if (!MesmaReferencia(V.Referencia, Linha.Referencia) || V.Marca != Linha.Marca || !Contem(V.Grupos, Linha.Grupo))
      continue;
    if (!MesmoPreco(V.PrecoCusto, Linha.PrecoCusto, Decimais) || !MesmoPreco(V.PrecoVenda, Linha.PrecoVenda, Decimais))
      continue;
    if ((Linha.Atributo1 && !Contem(V.Composicao, Linha.Atributo1)) ||
        (Linha.Atributo2 && !Contem(V.Composicao, Linha.Atributo2)))
      continue;
    return V;
  }
  return std::nullopt;
}

TLinha PreenchidaPelaReferencia(const TLinha& Linha, const std::vector<TVariante>& Variantes, int Decimais) {
  TLinha Preenchida = Linha;
  if (Variantes.empty()) return Preenchida;
  const int Marca = Comum(Variantes, [](const TVariante& V) { return V.Marca; });
  const int Classificacao = Comum(Variantes, [](const TVariante& V) { return V.ClassificacaoFiscal; });
  // A variant's product may be in several groups: its first one.
  const int Grupo = Comum(Variantes, [](const TVariante& V) { return V.Grupos.empty() ? 0 : V.Grupos.front(); });
  if (!Preenchida.Marca) Preenchida.Marca = Marca;
  if (!Preenchida.Grupo) Preenchida.Grupo = Grupo;
  if (!Preenchida.ClassificacaoFiscal) Preenchida.ClassificacaoFiscal = Classificacao;
  if (Marca && Grupo) {
    if (Preenchida.PrecoCusto.EhZero()) Preenchida.PrecoCusto = Variantes.back().PrecoCusto.ComEscala(Decimais);
    if (Preenchida.PrecoVenda.EhZero()) Preenchida.PrecoVenda = Variantes.back().PrecoVenda.ComEscala(Decimais);
  }
  return Preenchida;
}

std::string UltimaFamilia(const std::string& Prefixo, const std::string& ProximaFamilia) {
  if (ProximaFamilia.size() < Prefixo.size() + 2 || ProximaFamilia.compare(0, Prefixo.size(), Prefixo) != 0 ||
      ProximaFamilia.back() != '.')
    return "";
  std::string Nivel = ProximaFamilia.substr(Prefixo.size(), ProximaFamilia.size() - Prefixo.size() - 1);
  if (Nivel.empty() || !std::all_of(Nivel.begin(), Nivel.end(), [](char C) { return C >= '0' && C <= '9'; }))
    return "";
  if (Nivel.find_first_not_of('0') == std::string::npos) return "";
  // Decremented in place, keeping the level's width.
  for (auto C = Nivel.rbegin(); C != Nivel.rend(); ++C) {
    if (*C != '0') {
      --*C;
      break;
    }
    *C = '9';
  }
  if (Nivel.find_first_not_of('0') == std::string::npos) return "";
  return Prefixo + Nivel + ".";
}

}  // namespace LancamentoReferencia
