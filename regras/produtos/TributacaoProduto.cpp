#include "regras/produtos/TributacaoProduto.h"

namespace TributacaoProduto {

TCamposIcms CamposIcms(int S) {
  return {.Aliquota = (S >= 1 && S <= 4) || (S >= 8 && S <= 10),
          .Diferido = S == 8,
          .Reducao = S == 3 || S == 9 || S == 10,
          .Substituicao = S == 2 || S == 4 || S == 10};
}

bool AliquotaIpiUsavel(int Situacao) { return Situacao == 1; }

bool AliquotaPisCofinsUsavel(int S) { return (S >= 1 && S <= 3) || S == 5; }

bool AliquotaIIUsavel(int Origem) { return Origem != 1; }

bool CalculoPorAliquota(int Tipo) { return Tipo == 1 || Tipo == 3; }

bool CalculoPorSubstituicao(int Tipo) { return Tipo == 3 || Tipo == 4; }

bool EnquadramentoIpiCompativel(int Codigo, const std::string& Grupo) {
  const auto Comeca = [&Grupo](const char* Palavra) { return Grupo.rfind(Palavra, 0) == 0; };
  switch (Codigo) {
    case 2: return Comeca("Isenção");
    case 4: return Comeca("Imunidade");
    case 5: return Comeca("Suspensão");
    default: return !Comeca("Isenção") && !Comeca("Imunidade") && !Comeca("Suspensão");
  }
}

double ConteudoImportacao(double Parcela, double Preco) { return Preco == 0 ? 0 : Parcela / Preco * 100; }

}  // namespace TributacaoProduto
