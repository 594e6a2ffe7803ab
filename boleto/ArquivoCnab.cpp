#include "boleto/ArquivoCnab.h"

#include <unistd.h>

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "boleto/Boleto.h"
#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"

// The first byte of a word read from memory is its lowest.
static_assert(std::endian::native == std::endian::little);

namespace {

// Every line of the entry holds a record; Linha counts the lines of the
// remittance up to the entry's last.
void ConfereEntrada(const std::string& Entrada, size_t& Linha) {
  size_t Inicio = 0;
  for (;;) {
    const size_t Fim = Entrada.find("\r\n", Inicio);
    ++Linha;
    if ((Fim == std::string::npos ? Entrada.size() : Fim) == Inicio)
      throw EVEZuException("A linha " + std::to_string(Linha) +
                           " da remessa está vazia: o leiaute do banco não montou o registro.");
    if (Fim == std::string::npos) return;
    Inicio = Fim + 2;
  }
}

char Maiuscula(unsigned char C) {
  return static_cast<char>(C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C);
}

// The text in Windows-1252 with its ASCII letters in capitals, appended to
// Destino in one pass: what AcrescentaWindows1252 and then MaiusculasAscii
// over the bytes written give. Runs of ASCII go sixteen bytes at a time.
void AcrescentaMaiusculasWindows1252(std::string& Destino, std::string_view Texto) {
  using Bytes16 = unsigned char __attribute__((vector_size(16)));
  using Bytes16s = signed char __attribute__((vector_size(16)));
  const size_t Inicio = Destino.size();
  // A character outside ASCII never takes more bytes in Windows-1252.
  Destino.resize(Inicio + Texto.size());
  char* const Saida = Destino.data() + Inicio;
  size_t Lido = 0, Escrito = 0;
  while (Lido < Texto.size()) {
    // Sixteen at a time up to the first byte outside ASCII: all sixteen are
    // written, and those from that byte on written again by what follows
    // (the output never passes what was read).
    while (Texto.size() - Lido >= 16) {
      Bytes16 B;
      std::memcpy(&B, Texto.data() + Lido, 16);
      uint64_t Metades[2];
      std::memcpy(Metades, &B, 16);
      // 'a' to 'z' moved to the 26 lowest signed bytes: one signed comparison.
      const Bytes16s Deslocado =
          reinterpret_cast<Bytes16s>(B + static_cast<unsigned char>(0x80 - 'a'));
      const Bytes16 Minuscula =
          reinterpret_cast<Bytes16>(Deslocado < static_cast<signed char>(-128 + 26));
      const Bytes16 Maiusculas = B - (Minuscula & 0x20);
      std::memcpy(Saida + Escrito, &Maiusculas, 16);
      const uint64_t Altos0 = Metades[0] & 0x8080808080808080u;
      const uint64_t Altos1 = Metades[1] & 0x8080808080808080u;
      if ((Altos0 | Altos1) != 0) {
        const size_t Ascii = Altos0 ? static_cast<size_t>(__builtin_ctzll(Altos0)) / 8
                                    : 8 + static_cast<size_t>(__builtin_ctzll(Altos1)) / 8;
        Lido += Ascii;
        Escrito += Ascii;
        break;
      }
      Lido += 16;
      Escrito += 16;
    }
    if (Lido == Texto.size()) break;
    const unsigned char C = static_cast<unsigned char>(Texto[Lido]);
    if (C < 0x80) {
      Saida[Escrito++] = Maiuscula(C);
      ++Lido;
      continue;
    }
    // U+00A0 to U+00FF, the accented letters among them, are their own byte.
    if ((C == 0xC3 || C == 0xC2) && Lido + 1 < Texto.size()) {
      const unsigned char Segundo = static_cast<unsigned char>(Texto[Lido + 1]);
      if ((Segundo & 0xC0) == 0x80 && (C == 0xC3 || Segundo >= 0xA0)) {
        Saida[Escrito++] = static_cast<char>(C == 0xC3 ? Segundo + 0x40 : Segundo);
        Lido += 2;
        continue;
      }
    }
    const int Byte = ByteWindows1252(Utf8::Proximo(Texto, Lido));
    if (Byte >= 0)
      Saida[Escrito++] = Maiuscula(static_cast<unsigned char>(Byte));
    else if (Byte == SemLugar)
      Saida[Escrito++] = '?';
  }
  Destino.resize(Inicio + Escrito);
}

// Bytes gathered before they are handed to the file.
constexpr size_t TamanhoBloco = 1 << 16;

void Grava(const std::string& Caminho, const std::vector<std::string>& Remessa, bool SemAcentos) {
  size_t Linha = 0;
  for (const std::string& Entrada : Remessa) ConfereEntrada(Entrada, Linha);
  TVEZuArquivoRemessa Arquivo(Caminho, SemAcentos);
  for (const std::string& Entrada : Remessa) Arquivo.Acrescenta(Entrada);
  Arquivo.Conclui();
}

}  // namespace

// "x": the file must be new.
TVEZuArquivoRemessa::TVEZuArquivoRemessa(const std::string& Caminho, bool SemAcentos)
    : FCaminho(Caminho),
      FSemAcentos(SemAcentos),
      FArquivo(std::fopen(Caminho.c_str(), "wbx"), &std::fclose) {
  if (!FArquivo) throw EInOutError("Não foi possível criar o arquivo de remessa " + Caminho);
  // The blocks are already gathered here.
  std::setvbuf(FArquivo.get(), nullptr, _IONBF, 0);
  FBloco.reserve(TamanhoBloco + 1024);
}

TVEZuArquivoRemessa::TVEZuArquivoRemessa(const TVEZuBoleto& Boleto, const std::string& Caminho)
    : TVEZuArquivoRemessa(Caminho, Boleto.RemoveAcentosArqRemessa) {}

TVEZuArquivoRemessa::~TVEZuArquivoRemessa() {
  if (!FArquivo) return;
  FArquivo.reset();
  std::error_code Erro;
  std::filesystem::remove(FCaminho, Erro);
}

void TVEZuArquivoRemessa::Acrescenta(std::string Entrada) {
  ConfereEntrada(Entrada, FLinhas);
  if (FSemAcentos)
    AcrescentaWindows1252(FBloco, RetiraAcentos(Entrada));
  else
    AcrescentaWindows1252(FBloco, Entrada);
  Guarda(std::move(Entrada), false);
}

void TVEZuArquivoRemessa::AcrescentaMaiusculas(std::string Entrada) {
  // Without accents the capitals come first, as the accents are taken off
  // what the layout gave.
  if (FSemAcentos) {
    Acrescenta(MaiusculasAscii(std::move(Entrada)));
    return;
  }
  ConfereEntrada(Entrada, FLinhas);
  AcrescentaMaiusculasWindows1252(FBloco, Entrada);
  Guarda(std::move(Entrada), true);
}

void TVEZuArquivoRemessa::Guarda(std::string&& Entrada, bool Maiusculas) {
  FBloco += "\r\n";
  ++FEntradas;
  FReserva = std::move(FUltima);
  FUltima = std::move(Entrada);
  FUltimaMaiusculas = Maiusculas;
  if (FBloco.size() >= TamanhoBloco) Entrega();
}

std::string TVEZuArquivoRemessa::NovaEntrada() {
  std::string Entrada = std::move(FReserva);
  Entrada.clear();
  return Entrada;
}

const std::string& TVEZuArquivoRemessa::Ultima() const {
  if (FUltimaMaiusculas) {
    MaiusculasAscii(FUltima.data(), FUltima.size());
    FUltimaMaiusculas = false;
  }
  return FUltima;
}

void TVEZuArquivoRemessa::Recomeca() {
  FBloco.clear();
  FUltima.clear();
  FUltimaMaiusculas = false;
  FEntradas = 0;
  FLinhas = 0;
  if (::ftruncate(::fileno(FArquivo.get()), 0) != 0 || std::fseek(FArquivo.get(), 0, SEEK_SET) != 0)
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + FCaminho);
}

void TVEZuArquivoRemessa::Entrega() {
  if (std::fwrite(FBloco.data(), 1, FBloco.size(), FArquivo.get()) != FBloco.size())
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + FCaminho);
  FBloco.clear();
}

void TVEZuArquivoRemessa::Conclui() {
  Entrega();
  if (std::fclose(FArquivo.release()) != 0) {
    std::error_code Erro;
    std::filesystem::remove(FCaminho, Erro);
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + FCaminho);
  }
}

std::vector<std::string>& TVEZuRemessa::Alteravel() {
  assert(FAlteravel);
  // Made of a vector that is not const.
  return const_cast<std::vector<std::string>&>(*FLinhas);
}

void TVEZuRemessa::push_back(std::string Entrada) {
  if (FArquivo)
    FArquivo->Acrescenta(std::move(Entrada));
  else
    Alteravel().push_back(std::move(Entrada));
}

void TVEZuRemessa::AcrescentaMaiusculas(std::string Entrada) {
  if (FArquivo)
    FArquivo->AcrescentaMaiusculas(std::move(Entrada));
  else
    Alteravel().push_back(MaiusculasAscii(std::move(Entrada)));
}

std::string TVEZuRemessa::NovaEntrada() {
  return FArquivo ? FArquivo->NovaEntrada() : std::string();
}

void TVEZuRemessa::assign(size_t Quantidade, const std::string& Entrada) {
  if (!FArquivo) {
    Alteravel().assign(Quantidade, Entrada);
    return;
  }
  FArquivo->Recomeca();
  for (size_t I = 0; I < Quantidade; ++I) FArquivo->Acrescenta(Entrada);
}

size_t TVEZuRemessa::size() const {
  if (FArquivo) return FArquivo->Entradas();
  return FLinhas ? FLinhas->size() : FLista.size();
}

const std::string& TVEZuRemessa::back() const {
  assert(!empty());
  if (FArquivo) return FArquivo->Ultima();
  return FLinhas ? FLinhas->back() : FLista.end()[-1];
}

void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa) {
  Grava(Caminho, Remessa, false);
}

void GravaArquivoRemessa(const TVEZuBoleto& Boleto, const std::string& Caminho,
                         const std::vector<std::string>& Remessa) {
  Grava(Caminho, Remessa, Boleto.RemoveAcentosArqRemessa);
}

std::vector<std::string> LeArquivoRetorno(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  if (!Arquivo) throw EInOutError("Não foi possível ler o arquivo de retorno " + Caminho);
  const std::string Conteudo{std::istreambuf_iterator<char>(Arquivo),
                             std::istreambuf_iterator<char>()};
  std::vector<std::string> Linhas;
  for (size_t Inicio = 0; Inicio < Conteudo.size();) {
    size_t Fim = Conteudo.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Conteudo.size();
    std::string Linha = Conteudo.substr(Inicio, Fim - Inicio);
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    Linhas.push_back(Windows1252ParaUtf8(Linha));
    Inicio = Fim + 1;
  }
  return Linhas;
}
