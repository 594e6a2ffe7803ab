/*
 * Builds the product code mask from its levels, and derives, completes and checks barcodes. The
 * barcode functions share the same type numbers: 2 is EAN13, 3 EAN8, 4 DUN14 and 1 anything else.
 * Rejected barcodes are reported through Mensagem as well as by the return value.
 */
#include "regras/produtos/CodigoProduto.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"

void MontaMascaraProduto(const std::vector<TNivelMascaraProduto>& Niveis, std::string& Mascara) {
  if (Niveis.empty()) return;
  Mascara.clear();
  for (const TNivelMascaraProduto& Nivel : Niveis) {
    // The separator replaces the last character of the level before, so that level's size includes
    // it: sizes 3 and 4, the second alphanumeric, give "99.XXXX".
    if (!Mascara.empty()) Mascara.back() = '.';
    Mascara.append(static_cast<size_t>(std::max(Nivel.Tamanho, 0)), Nivel.AlfaNumerico == "S" ? 'X' : '9');
  }
}

int TipoCodigoBarras(const std::string& Codigo) {
  // Lengths count the check digit, so a 12-digit code without one is type 1.
  switch (Utf8::Tamanho(Utf8::Apara(Codigo))) {
    case 8: return 3;
    case 13: return 2;
    case 14: return 4;
    default: return 1;
  }
}

std::string CompletaCodigoBarras(int Tipo, const std::string& Codigo) {
  const struct {
    size_t Digitos;
    const char* Nome;
    int (*Digito)(const std::string&);
  } Tipos[] = {{12, "EAN13", DigitoEan13}, {7, "EAN8", DigitoEan8}, {13, "DUN14", DigitoDun14}};
  // Guards the table index below, which is the type less 2.
  if (Tipo < 2 || Tipo > 4) return Codigo;
  const auto& T = Tipos[Tipo - 2];
  if (Utf8::Tamanho(Codigo) > T.Digitos) {
    Mensagem("Código de Barras com tamanho superior a " + std::to_string(T.Digitos) + " para o tipo " + T.Nome, 1);
    return {};
  }
  // The digit is computed over the zero-padded code, but the result keeps the code as given. The
  // length test above keeps this subtraction from wrapping around.
  const std::string Completo = std::string(T.Digitos - Utf8::Tamanho(Codigo), '0') + Codigo;
  return Codigo + std::to_string(T.Digito(Completo));
}

bool ValidaDigitoCodigoBarras(int Tipo, int64_t Valor) {
  if (Valor == 0 || Tipo == 1) return true;
  const struct {
    size_t Tamanho;
    const char* Nome;
    int (*Digito)(const std::string&);
  } Ean13{13, "EAN13", DigitoEan13}, Ean8{8, "EAN8", DigitoEan8}, Dun14{14, "DUN14", DigitoDun14};
  const auto& T = Tipo == 2 ? Ean13 : Tipo == 3 ? Ean8 : Dun14;
  std::string Texto = std::to_string(Valor);
  // A number has lost its leading zeros; they are restored so each digit falls on its proper
  // position.
  if (Texto.size() < T.Tamanho) Texto.insert(0, T.Tamanho - Texto.size(), '0');
  if (T.Digito(Texto.substr(0, Texto.size() - 1)) == Texto.back() - '0') return true;
  Mensagem(std::string("Código de Barras com dígito ") + T.Nome + " inválido", 1);
  return false;
}

std::string CodigoBarrasDoCodigo(const std::string& Codigo, const std::vector<bool>& Compoe) {
  std::string Resultado, Parte;
  size_t Nivel = 0;
  const auto Fecha = [&] {
    // Levels beyond the end of Compoe are left out. The level advances even when its part is
    // skipped: "01.234.5" with true, false, true gives "015".
    if (Nivel < Compoe.size() && Compoe[Nivel]) Resultado += Parte;
    Parte.clear();
    ++Nivel;
  };
  for (char C : Codigo) {
    if (C == '.') Fecha();
    else Parte += C;
  }
  // The last level has no dot after it and is closed here.
  if (!Parte.empty()) Fecha();
  return Utf8::Apara(Resultado);
}
