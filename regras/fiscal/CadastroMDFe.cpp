#include "regras/fiscal/CadastroMDFe.h"

#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

constexpr std::string_view PontuacaoCadastroMDFe = ",./-()";

// The integer value of the digits De..Ate (from 1) of the key without punctuation.
int DigitosDaChave(std::string_view Chave, size_t De, size_t Ate) {
  const std::string Limpa = RetiraCaracteres(Chave, PontuacaoCadastroMDFe);
  if (Limpa.size() < Ate) return 0;
  int Valor = 0;
  for (size_t I = De - 1; I < Ate; ++I) {
    if (Limpa[I] < '0' || Limpa[I] > '9') return 0;
    Valor = Valor * 10 + (Limpa[I] - '0');
  }
  return Valor;
}

}  // namespace

bool PlacaValida(std::string_view Placa) { return RetiraCaracteres(Placa, PontuacaoCadastroMDFe).size() == 7; }

bool ChaveDocumentoValida(std::string_view Chave) {
  const size_t Tamanho = RetiraCaracteres(Chave, " .").size();
  return Tamanho == 0 || Tamanho == 44;
}

int ModeloDaChave(std::string_view Chave) { return DigitosDaChave(Chave, 21, 22); }

std::string TipoDocumentoDaChave(std::string_view Chave) {
  switch (ModeloDaChave(Chave)) {
    case 55: return "NF-e";
    case 57: return "CT-e";
    case 58: return "MDF-e";
    default: return "";
  }
}

int NumeroDaChave(std::string_view Chave) { return DigitosDaChave(Chave, 26, 34); }
