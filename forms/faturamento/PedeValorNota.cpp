#include "forms/faturamento/PedeValorNota.h"

#include <variant>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

bool PedeValorNota(TComponent* Dono, const std::string& Caption, int Decimais, long double Maximo,
                   long double& Valor) {
  std::vector<TValorRotina> Valores{Caption, Decimais, Utf8::Apara(Str(30, 6, false, Maximo)),
                                    Utf8::Apara(Str(30, Decimais, false, Valor))};
  if (AbreRotinaNomeadaValores("AbreAlteraValor", Dono, Valores) == 0) return false;
  Valor = TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(0);
  return true;
}
