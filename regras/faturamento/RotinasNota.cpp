/*
 * Expands the bracketed macros of a text, writes values as interpreter literals, builds an
 * invoice's MD5 authentication and tells whether an address has been started. Macro values and
 * address fields come from callbacks, so the caller decides where they are read from. The
 * authentication goes from TextoAutenticacaoDigital, which lays the data out in fixed widths,
 * through CalculaMD5Hex to the grouping in AutenticacaoDigital. Changing a width, the order of the
 * parts or the code page changes the digests.
 */
#include "regras/faturamento/RotinasNota.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Resumo.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasRotinasNota {

namespace {

const std::string InicioMacro = "[[", FimMacro = "]]";

std::string SemCaracteres(std::string Texto, const std::string& Retirar) {
  std::erase_if(Texto, [&](char C) { return Retirar.find(C) != std::string::npos; });
  return Texto;
}

bool Branco(const std::string& Texto) { return Texto.find_first_not_of(" \t\r\n") == std::string::npos; }

// The value with two decimals in 13 characters, the point dropped.
std::string ValorAutenticacao(long double Valor) { return SemCaracteres(StrZero(13, 2, Valor), "."); }

std::string BytesWindows1252(const std::string& Texto) {
  std::string Bytes;
  for (size_t Pos = 0; Pos < Texto.size();) {
    // Proximo moves Pos past the character it decodes; the loop has no other step.
    const int Byte = ByteWindows1252(Utf8::Proximo(Texto, Pos));
    // Raising keeps a replaced or dropped character from silently giving the digest of another
    // text.
    if (Byte < 0) throw std::invalid_argument("Caractere sem código na página 1252: " + Texto);
    Bytes += static_cast<char>(Byte);
  }
  return Bytes;
}

}  // namespace

TMacrosExpandidas ExpandeMacros(const std::string& Texto, const TAvaliaMacro& Avalia) {
  TMacrosExpandidas Resultado;
  std::string Resto = Texto;
  for (;;) {
    const size_t Inicio = Resto.find(InicioMacro);
    if (Inicio == std::string::npos) {
      Resultado.Texto += Resto;
      return Resultado;
    }
    // The search starts after the opening marker, so "[[]]" yields an empty expression.
    const size_t Fim = Resto.find(FimMacro, Inicio + InicioMacro.size());
    if (Fim == std::string::npos) {
      Resultado.Texto += Resto;
      Resultado.FimEncontrado = false;
      return Resultado;
    }
    // In "a[[X]]b" Inicio is 1 and Fim is 4, which gives one character from position 3.
    const std::string Expressao = Resto.substr(Inicio + InicioMacro.size(), Fim - Inicio - InicioMacro.size());
    Resultado.Texto += Resto.substr(0, Inicio);
    if (!Branco(Expressao)) Resultado.Texto += Avalia(Expressao);
    // Scanning goes on after the macro and not over its value, so a "[[" inside a value is not
    // expanded again.
    Resto = Resto.substr(Fim + FimMacro.size());
  }
}

std::string LiteralNumero(long double Valor) {
  return Utf8::Apara(Str(30, 2, false, Arredonda(2, Valor)));
}

std::string LiteralTexto(const std::string& Texto) { return "\"" + Texto + "\""; }

std::string LiteralPercentualImpostos(long double Impostos, long double Servicos, long double Mercadorias,
                                      long double Desconto) {
  const long double Base = Servicos + Mercadorias - Desconto;
  // The half-cent margin catches a denominator that cancels out but leaves a floating-point
  // residue. Taxes of 18 on 100 + 50 - 30 give 15.00.
  if (Impostos == 0 || std::fabs(Base) < 0.005L) return "0";
  return LiteralNumero(Impostos / Base * 100);
}

std::string CalculaMD5Hex(const std::string& Texto) {
  static const char Digitos[] = "0123456789abcdef";
  std::string Hex;
  for (const unsigned char Byte : CalculaResumo(BytesWindows1252(Texto), dgstMD5)) {
    // The high half of the byte comes first: 0xA5 is written "a5".
    Hex += Digitos[Byte >> 4];
    Hex += Digitos[Byte & 0x0F];
  }
  return Hex;
}

std::string TextoAutenticacaoDigital(const TDadosAutenticacao& Dados) {
  std::string Documento = SemCaracteres(Dados.PessoaJuridica ? Dados.Cnpj : Dados.Cpf, "./-");
  // A CPF of 11 digits gains three zeros in front and an empty document becomes 14 zeros.
  if (Documento.size() < 14) Documento.insert(0, 14 - Documento.size(), '0');
  // The values carry no separator, so only their fixed widths keep them apart: 1234.50 becomes
  // 000000123450.
  return Documento + StrZero(9, 0, static_cast<long double>(Dados.CodigoNota)) + ValorAutenticacao(Dados.TotalNota) +
         ValorAutenticacao(Dados.BaseIcms) + ValorAutenticacao(Dados.TotalIcms);
}

std::string AutenticacaoDigital(const TDadosAutenticacao& Dados) {
  const std::string Hex = CalculaMD5Hex(TextoAutenticacaoDigital(Dados));
  std::string Grupos;
  for (size_t I = 0; I < Hex.size(); I += 4) Grupos += (I ? "." : "") + Hex.substr(I, 4);
  return Grupos;
}

bool CampoEnderecoVazio(const std::string& Campo, const std::string& Valor) {
  const std::string Nome = Utf8::Maiusculas(Campo);
  // The blank test comes first, so blank text never reaches the conversion to a number.
  if (Nome == "CODIGOMUNICIPIO") return Branco(Valor) || StrToInteiro(Valor) == 0;
  if (Nome == "CEP" || Nome == "CNPJENTREGA") return Branco(SemCaracteres(Valor, "./-"));
  return Branco(Valor);
}

bool EnderecoIniciado(const TValorEndereco& Valor, int TipoEndereco) {
  // The hyphen is dropped first, as a CEP holding nothing but its mask is not a filled one.
  if (!Branco(SemCaracteres(Valor("CEP"), "-"))) return true;
  for (const char* Campo : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "UF"})
    if (!Branco(Valor(Campo))) return true;
  if (!CampoEnderecoVazio("CODIGOMUNICIPIO", Valor("CodigoMunicipio"))) return true;
  return (TipoEndereco == 4 || TipoEndereco == 5) && !Branco(SemCaracteres(Valor("CNPJEntrega"), "./-"));
}

}  // namespace RegrasRotinasNota
