/*
 * Puts text and box objects on a container of the report layer and returns a reference to each, so
 * that the caller can go on setting what the parameters do not cover. The two text builders share
 * one template and differ only in the class they create; the remaining functions prepare the
 * strings such objects show.
 */
#include "fiscal/impressao/DesenhoDFe.h"

namespace DesenhoDFe {

namespace {

// T needs Texto, Fonte and Alinhamento, which is why boxes do not come through here. The strings
// are taken by value and moved on, sparing a second copy.
template <class T>
T& Cria(Rel::TContainer& Dono, std::string Nome, double X, double Y, double L, double A,
        std::string Conteudo, double Pontos, bool Negrito, Rel::TAlinhamento Alinhamento) {
  T& R = Dono.Adiciona<T>(std::move(Nome), X, Y, L, A);
  R.Texto = std::move(Conteudo);
  R.Fonte.Tamanho = Pontos;
  R.Fonte.Negrito = Negrito;
  R.Alinhamento = Alinhamento;
  return R;
}

}  // namespace

Rel::TRotulo& Texto(Rel::TContainer& Dono, std::string Nome, double X, double Y, double L, double A,
                    std::string Conteudo, double Pontos, bool Negrito, Rel::TAlinhamento Alinhamento) {
  return Cria<Rel::TRotulo>(Dono, std::move(Nome), X, Y, L, A, std::move(Conteudo), Pontos, Negrito,
                            Alinhamento);
}

Rel::TMemo& Memo(Rel::TContainer& Dono, std::string Nome, double X, double Y, double L, double A,
                 std::string Conteudo, double Pontos, bool Negrito, Rel::TAlinhamento Alinhamento) {
  return Cria<Rel::TMemo>(Dono, std::move(Nome), X, Y, L, A, std::move(Conteudo), Pontos, Negrito,
                          Alinhamento);
}

Rel::TCaixa& Caixa(Rel::TContainer& Dono, double X, double Y, double L, double A) {
  return Dono.Adiciona<Rel::TCaixa>("", X, Y, L, A);
}

std::string JuntaLinhas(const std::vector<std::string>& Linhas) {
  std::string Texto;
  // The break is added only once Texto holds something: "A", "", "B" gives A, a blank line and B,
  // with no break at the end.
  for (const std::string& L : Linhas) Texto += (Texto.empty() ? "" : "\n") + L;
  return Texto;
}

std::string DataHora(TDateTime Data) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", Data); }

}  // namespace DesenhoDFe
