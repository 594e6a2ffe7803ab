#include "regras/produtos/CodigosFiscais.h"

namespace {

std::string Apara(const std::string& Texto) {
  const size_t Inicio = Texto.find_first_not_of(' ');
  if (Inicio == std::string::npos) return {};
  return Texto.substr(Inicio, Texto.find_last_not_of(' ') - Inicio + 1);
}

}  // namespace

std::string ConfereCodigoNCM(const std::string& Codigo) {
  std::string Digitos;
  for (char C : Codigo)
    if (C != '.') Digitos += C;
  if (Apara(Digitos) == "99") return {};
  if (Digitos.size() < 8 || Digitos.find(' ') != std::string::npos) return "Código inválido";
  return {};
}

std::string ConfereClassFiscalReduzida(const std::string& Reduzida, bool PreImpressa, const std::string& Inicio) {
  const std::string R = Apara(Reduzida), I = Apara(Inicio);
  if (R.empty() || PreImpressa || I.empty() || R >= I) return {};
  return "Os Códigos de Classificação Fiscal Reduzida menores que \"" + I +
         "\" estão configurados como pré-impressos no Formulário de Nota Fiscal";
}

std::string ConfereCodigoNatureza(const std::string& Codigo) {
  const std::string Inicio = Codigo.substr(0, 5);
  if (Inicio.size() < 5 || Inicio.find(' ') != std::string::npos) return "Código Inválido.";
  if (std::string("123567").find(Codigo[0]) == std::string::npos)
    return "As Naturezas Fiscais devem ser iniciadas com 1, 2 ou 3 para entradas, ou 5, 6 ou 7 para saídas.";
  return {};
}

bool NaturezaDeEntrada(const std::string& Codigo) { return !Codigo.empty() && Codigo.substr(0, 1) < "5"; }

bool PedeProximoCodigoNatureza(const std::string& Codigo) {
  const std::string C = Apara(Codigo);
  return !C.empty() && C.back() == '.';
}
