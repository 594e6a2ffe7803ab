#include "regras/produtos/GeracaoGrade.h"

#include <algorithm>
#include <cstdlib>

namespace {

void Combina(const std::vector<TTipoGradeProduto>& Tipos, size_t Nivel, const TConfigDescricaoGrade& C,
             TCombinacaoGrade Parcial, std::vector<TCombinacaoGrade>& Saida) {
  if (Nivel == Tipos.size()) {
    Saida.push_back(std::move(Parcial));
    return;
  }
  const TTipoGradeProduto& T = Tipos[Nivel];
  for (const TAtributoGrade& A : T.Atributos) {
    TCombinacaoGrade P = Parcial;
    P.Sufixo += Preenche(A.Codigo, T.Tamanho);
    if (C.TipoNaDescricao) P.Descricao += " " + (C.TipoReduzidoNaDescricao ? T.DescricaoReduzida : T.Descricao);
    if (C.AtributoNaDescricao)
      P.Descricao += " " + (C.AtributoReduzidoNaDescricao ? A.DescricaoReduzida : A.Descricao);
    if (C.TipoNaDescricaoReduzida) P.DescricaoReduzida += " " + T.DescricaoReduzida;
    if (C.AtributoNaDescricaoReduzida) P.DescricaoReduzida += " " + A.DescricaoReduzida;
    P.Chaves.push_back(A.Chave);
    Combina(Tipos, Nivel + 1, C, std::move(P), Saida);
  }
}

}  // namespace

std::vector<TCombinacaoGrade> CombinacoesGrade(std::vector<TTipoGradeProduto> Tipos,
                                               const TConfigDescricaoGrade& Config, const std::string& Descricao,
                                               const std::string& DescricaoReduzida) {
  std::vector<TCombinacaoGrade> Saida;
  if (Tipos.empty()) return Saida;
  std::stable_sort(Tipos.begin(), Tipos.end(),
                   [](const TTipoGradeProduto& A, const TTipoGradeProduto& B) { return A.Codigo < B.Codigo; });
  for (TTipoGradeProduto& T : Tipos)
    std::stable_sort(T.Atributos.begin(), T.Atributos.end(),
                     [](const TAtributoGrade& A, const TAtributoGrade& B) { return A.Descricao < B.Descricao; });
  Combina(Tipos, 0, Config, {.Descricao = Descricao, .DescricaoReduzida = DescricaoReduzida}, Saida);
  return Saida;
}

std::string ChaveCombinacao(const std::vector<int>& Chaves) {
  std::vector<std::string> Textos;
  for (int C : Chaves) Textos.push_back(std::to_string(C));
  std::sort(Textos.begin(), Textos.end());
  std::string R;
  for (const std::string& T : Textos) R += T + ";";
  return R;
}

int64_t NumeroDoItem(const std::string& CodigoItem, size_t TamanhoCodigoProduto) {
  if (CodigoItem.size() <= TamanhoCodigoProduto + 1) return 0;
  return std::atoll(CodigoItem.substr(TamanhoCodigoProduto + 1).c_str());
}

int64_t NumeroDoCodigoBarras(const std::string& BarrasItem, size_t TamanhoBarrasProduto, size_t Digitos) {
  if (BarrasItem.size() <= TamanhoBarrasProduto) return 0;
  return std::atoll(BarrasItem.substr(TamanhoBarrasProduto, Digitos).c_str());
}

std::string Preenche(int64_t Numero, int Digitos) {
  std::string T = std::to_string(Numero);
  if (static_cast<int>(T.size()) < Digitos) T.insert(0, static_cast<size_t>(Digitos) - T.size(), '0');
  return T;
}
