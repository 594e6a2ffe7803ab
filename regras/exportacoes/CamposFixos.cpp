/*
 * Turns texts and decimals into fields for fixed-width and delimited export lines. Pure ASCII text
 * takes a byte-wise path, and other text goes through Windows-1252 to the character-wise PadR and
 * PadL. The number functions differ in what a value that is too long brings: an exception naming
 * the field, a field full of "#", or the loss of its leading digits.
 */
#include "regras/exportacoes/CamposFixos.h"

#include "platform/base/Codificacao.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

[[noreturn]] void CampoNaoCabe(std::string_view Campo, int Largura) {
  throw ECampoExportacao(std::string(Campo), "O valor do campo " + std::string(Campo) + " não cabe em " +
                                                 std::to_string(Largura) + " posições.");
}

// The digits of the value at Decimais with "-" before them when negative, no point.
std::string DigitosDoValor(const TDecimal& Valor, int Decimais) {
  std::string Texto = Valor.ComEscala(Decimais).ParaTexto();
  std::erase(Texto, '.');
  return Texto;
}

bool SoAscii(std::string_view Texto) {
  for (unsigned char C : Texto)
    if (C >= 0x80) return false;
  return true;
}

}  // namespace

std::string QuebrasComoBranco(std::string_view Texto, std::string_view Outros) {
  std::string R;
  R.reserve(Texto.size());
  for (size_t I = 0; I < Texto.size(); ++I) {
    const char C = Texto[I];
    // In a CR LF pair the LF is skipped while C still holds the CR, so "a\r\nb" gives "a b" with
    // one blank.
    if (C == '\r' && I + 1 < Texto.size() && Texto[I + 1] == '\n') ++I;
    R += (C == '\r' || C == '\n' || Outros.find(C) != std::string_view::npos) ? ' ' : C;
  }
  return R;
}

std::string TextoWindows1252(std::string_view Texto) {
  if (SoAscii(Texto)) return std::string(Texto);
  // The way there and back keeps UTF-8 but leaves only characters that Windows-1252 can hold.
  return Windows1252ParaUtf8(Utf8ParaWindows1252(Texto));
}

// ASCII texts are padded and cut by bytes, each byte a character.
std::string TextoFixo(std::string_view Texto, int Largura) {
  if (!SoAscii(Texto)) return PadR(TextoWindows1252(Texto), Largura, U' ');
  // Largura must not be negative, as the cast would turn it into a huge count.
  std::string R(Texto.substr(0, static_cast<size_t>(Largura)));
  R.append(static_cast<size_t>(Largura) - R.size(), ' ');
  return R;
}

std::string ZerosEsquerda(std::string_view Texto, int Largura) {
  if (!SoAscii(Texto)) return PadL(TextoWindows1252(Texto), Largura, U'0');
  const size_t L = static_cast<size_t>(Largura);
  // The end of the text is what stays: "12345" in 3 gives "345".
  if (Texto.size() >= L) return std::string(Texto.substr(Texto.size() - L));
  std::string R(L - Texto.size(), '0');
  R.append(Texto);
  return R;
}

std::string NumeroFixo(const TDecimal& Valor, int Largura, int Decimais, std::string_view Campo) {
  std::string Digitos = DigitosDoValor(Valor, Decimais);
  if (Digitos.size() > static_cast<size_t>(Largura)) CampoNaoCabe(Campo, Largura);
  // The check above keeps this difference from going below zero. 12.5 in 6 with 2 decimals becomes
  // "1250" and then "001250".
  Digitos.insert(0, Largura - Digitos.size(), '0');
  return Digitos;
}

std::string InteiroFixo(int64_t Valor, int Largura, std::string_view Campo) {
  return NumeroFixo(TDecimal(Valor, 0), Largura, 0, Campo);
}

std::string NumeroVirgula(const TDecimal& Valor, int Largura, int Decimais, std::string_view Campo) {
  std::string Texto = Valor.ComEscala(Decimais).ParaTexto();
  for (char& C : Texto)
    if (C == '.') C = ',';
  if (Texto.size() > static_cast<size_t>(Largura)) CampoNaoCabe(Campo, Largura);
  return Texto;
}

std::string InteiroOuCerquilhas(int64_t Valor, int Largura) {
  std::string Texto = std::to_string(Valor);
  // Tested before ZerosEsquerda, which would cut instead: 123 in 2 gives "##", not "23".
  if (Texto.size() > static_cast<size_t>(Largura)) return std::string(static_cast<size_t>(Largura), '#');
  return ZerosEsquerda(Texto, Largura);
}

std::string ValorOuCerquilhas(const TDecimal& Valor, int Largura, int Decimais) {
  std::string Texto = Valor.ComEscala(Decimais).ParaTexto();
  const size_t L = static_cast<size_t>(Largura);
  if (Texto.size() > L) return std::string(L, '#');
  Texto.insert(0, L - Texto.size(), ' ');
  return Texto;
}

std::string NumeroCortadoEsquerda(const TDecimal& Valor, int Largura, int Decimais) {
  // 12345.67 in 5 with 2 decimals becomes "1234567" and is cut to "34567"; a minus sign counts as
  // one of the characters.
  return ZerosEsquerda(DigitosDoValor(Valor, Decimais), Largura);
}
