/*
 * Turns remittance entries into Windows-1252 bytes on disk and reads return files back as UTF-8
 * lines. TVEZuRemessa passes what a layout gives to a vector or to a TVEZuArquivoRemessa, which
 * converts it into FBloco, adds CR LF and hands the block to the file once it holds 64 KiB. The
 * last entry is remembered in whatever form it was at hand and becomes readable text when Ultima
 * asks for it. Conclui must end a successful run, as the destructor otherwise removes the file.
 */
#include "boleto/ArquivoCnab.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "boleto/ComponenteBoleto.h"
#include "fiscal/core/CaixaAscii.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

[[noreturn]] void LinhaVazia(size_t Linha) {
  throw EVEZuException("A linha " + std::to_string(Linha) +
                       " da remessa está vazia: o leiaute do banco não montou o registro.");
}

// Every line of the entry holds a record; Linha counts the lines of the
// remittance up to the entry's last.
void ConfereEntrada(const std::string& Entrada, size_t& Linha) {
  // An entry carries no line end after its last line. "A\r\n\r\nB" is refused at its second line,
  // and "A\r\n" too, since the text after the final CR LF counts as an empty line.
  size_t Inicio = 0;
  for (;;) {
    const size_t Fim = Entrada.find("\r\n", Inicio);
    ++Linha;
    if ((Fim == std::string::npos ? Entrada.size() : Fim) == Inicio) LinhaVazia(Linha);
    if (Fim == std::string::npos) return;
    Inicio = Fim + 2;
  }
}

// Bytes gathered before they are handed to the file.
constexpr size_t TamanhoBloco = 1 << 16;

// All entries are checked before the constructor creates the file, so an empty line leaves nothing
// on disk. If a later step raises, the destructor of Arquivo removes what was begun.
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
  // An existing file also ends here. The destructor does not run for an object whose constructor
  // raised, so that file is not removed.
  if (!FArquivo) throw EInOutError("Não foi possível criar o arquivo de remessa " + Caminho);
  // The blocks are already gathered here.
  std::setvbuf(FArquivo.get(), nullptr, _IONBF, 0);
}

TVEZuArquivoRemessa::TVEZuArquivoRemessa(const TComponenteBoleto& Boleto, const std::string& Caminho)
    : TVEZuArquivoRemessa(Caminho, Boleto.RemoveAcentosArqRemessa) {}

// FArquivo is null once Conclui has released it, and the finished file then stays. The error_code
// form of remove keeps a failed removal from raising out of a destructor.
TVEZuArquivoRemessa::~TVEZuArquivoRemessa() {
  if (!FArquivo) return;
  FArquivo.reset();
  std::error_code Erro;
  std::filesystem::remove(FCaminho, Erro);
}

void TVEZuArquivoRemessa::Acrescenta(std::string Entrada) {
  ConfereEntrada(Entrada, FLinhas);
  // Converted into the block: the bytes never grow.
  const auto Escreve = [this](std::string_view Texto) {
    FBloco.Usado =
        static_cast<size_t>(EscreveWindows1252(Lugar(Texto.size()), Texto) - FBloco.Bytes.data());
  };
  if (FSemAcentos)
    Escreve(RetiraAcentos(Entrada));
  else
    Escreve(Entrada);
  // The text is kept as given, so Ultima returns its accents even when the file received plain
  // letters.
  Guarda(std::move(Entrada), cxComoEsta);
}

void TVEZuArquivoRemessa::AcrescentaMaiusculas(std::string Entrada) {
  // Without accents the capitals come first, as the accents are taken off
  // what the layout gave.
  if (FSemAcentos) {
    // MaiusculasAscii leaves "é" alone, so "José" becomes "JOSé" here and "JOSe" in the file.
    // Acrescenta does the checking and keeping, hence the return before FLinhas could count the
    // lines twice.
    Acrescenta(MaiusculasAscii(std::move(Entrada)));
    return;
  }
  ConfereEntrada(Entrada, FLinhas);
  // A character outside ASCII never takes more bytes in Windows-1252.
  char* const Saida = Lugar(Entrada.size());
  FBloco.Usado =
      static_cast<size_t>(EscreveMaiusculasWindows1252(Saida, Entrada) - FBloco.Bytes.data());
  Guarda(std::move(Entrada), cxAscii);
}

void TVEZuArquivoRemessa::AcrescentaMaiusculasLatinas(std::string Entrada) {
  if (FSemAcentos) {
    // Here the accented letters are capitals before they lose their accents: "José" becomes "JOSÉ"
    // and then "JOSE".
    Acrescenta(Utf8::Maiusculas(Entrada));
    return;
  }
  ConfereEntrada(Entrada, FLinhas);
  // Converted, then put in capitals as the code page's bytes.
  char* const Saida = Lugar(Entrada.size());
  char* const Fim = EscreveWindows1252(Saida, Entrada);
  // The capitals are made in place, byte for byte, so Fim still marks the end of the entry.
  MaiusculasWindows1252(Saida, static_cast<size_t>(Fim - Saida));
  FBloco.Usado = static_cast<size_t>(Fim - FBloco.Bytes.data());
  Guarda(std::move(Entrada), cxLatinas);
}

// Lugar calls this when the room is short, so the block never shrinks. The first size is 65536 +
// 1024 = 66560 bytes; with 65000 used, an entry of 2000 makes it 67000.
void TVEZuArquivoRemessa::Cresce(size_t Bytes) {
  // Made whole at once, the first time, so the records' room is there.
  FBloco.Bytes.resize(std::max(FBloco.Usado + Bytes, TamanhoBloco + 1024));
}

// Runs after the entry's bytes are in the block. The previous FUltima moves to FReserva before it
// is replaced, so NovaEntrada can lend its storage. FUltimaNoBloco is cleared before Entrega,
// which would otherwise overwrite FUltima with bytes from the block.
void TVEZuArquivoRemessa::Guarda(std::string&& Entrada, TCaixaUltima Maiusculas) {
  Poe("\r\n");
  ++FEntradas;
  FReserva = std::move(FUltima);
  FUltima = std::move(Entrada);
  FUltimaMaiusculas = Maiusculas;
  FUltimaNoBloco = std::string::npos;
  FUltimaWindows = false;
  if (FBloco.Usado >= TamanhoBloco) Entrega();
}

void TVEZuArquivoRemessa::ConcluiEntrada(size_t Inicio, size_t Linhas) {
  // A count of zero still advances by one, so the message names the line where the record was
  // expected.
  FLinhas += std::max<size_t>(Linhas, 1);
  if (FBloco.Usado == Inicio) LinhaVazia(FLinhas);
  // Measured before the CR LF is added, so the line end is not part of what Ultima returns.
  FTamanhoUltima = FBloco.Usado - Inicio;
  Poe("\r\n");
  ++FEntradas;
  // FUltima keeps an older text from here until Ultima or Entrega fills it from the block. The
  // position must be set before Entrega runs, or the entry's bytes would be lost with the block.
  FUltimaNoBloco = Inicio;
  FUltimaMaiusculas = cxComoEsta;
  FUltimaWindows = false;
  if (FBloco.Usado >= TamanhoBloco) Entrega();
}

std::string TVEZuArquivoRemessa::NovaEntrada() {
  std::string Entrada = std::move(FReserva);
  Entrada.clear();
  return Entrada;
}

// Resolves the pending form once: the marks are reset, so a second call returns FUltima as it
// stands. The reference holds until the next entry or Recomeca changes FUltima.
const std::string& TVEZuArquivoRemessa::Ultima() const {
  if (FUltimaNoBloco != std::string::npos) {
    FUltima = Windows1252ParaUtf8(
        std::string_view(FBloco.Bytes).substr(FUltimaNoBloco, FTamanhoUltima));
    FUltimaNoBloco = std::string::npos;
  } else if (FUltimaWindows) {
    FUltima = Windows1252ParaUtf8(FUltima);
    FUltimaWindows = false;
  }
  if (FUltimaMaiusculas == cxAscii) MaiusculasAscii(FUltima.data(), FUltima.size());
  if (FUltimaMaiusculas == cxLatinas) FUltima = Utf8::Maiusculas(FUltima);
  FUltimaMaiusculas = cxComoEsta;
  return FUltima;
}

void TVEZuArquivoRemessa::Recomeca() {
  FBloco.Usado = 0;
  FUltima.clear();
  FUltimaMaiusculas = cxComoEsta;
  FUltimaNoBloco = std::string::npos;
  FUltimaWindows = false;
  FEntradas = 0;
  FLinhas = 0;
  // The stream has no buffer, so nothing pending can reach the file after the cut. Without the
  // seek, the next write would land at the old offset and leave a gap of zero bytes before it.
  if (::ftruncate(::fileno(FArquivo.get()), 0) != 0 || std::fseek(FArquivo.get(), 0, SEEK_SET) != 0)
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + FCaminho);
}

void TVEZuArquivoRemessa::Entrega() {
  if (FUltimaNoBloco != std::string::npos) {
    // The block is about to be reused, so the last entry's bytes are copied out first. They are
    // still Windows-1252, which FUltimaWindows records for Ultima.
    FUltima.assign(FBloco.Bytes, FUltimaNoBloco, FTamanhoUltima);
    FUltimaNoBloco = std::string::npos;
    FUltimaWindows = true;
  }
  if (std::fwrite(FBloco.Bytes.data(), 1, FBloco.Usado, FArquivo.get()) != FBloco.Usado)
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + FCaminho);
  FBloco.Usado = 0;
}

void TVEZuArquivoRemessa::Conclui() {
  Entrega();
  // Releasing the pointer first keeps the destructor from closing the file again or deleting a
  // finished one. A failed close must therefore remove the file here. Nothing may be appended
  // afterwards, as FArquivo is null.
  if (std::fclose(FArquivo.release()) != 0) {
    std::error_code Erro;
    std::filesystem::remove(FCaminho, Erro);
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + FCaminho);
  }
}

// FAlteravel is set by the constructor that takes a non-const vector, which also sets FLinhas, so
// the pointer is not null when the assertion holds.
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

void TVEZuRemessa::AcrescentaMaiusculasLatinas(std::string Entrada) {
  if (FArquivo)
    FArquivo->AcrescentaMaiusculasLatinas(std::move(Entrada));
  else
    Alteravel().push_back(Utf8::Maiusculas(Entrada));
}

// The lambda holds references to the arguments, which is enough because AcrescentaRegistro runs it
// before returning. It may run a second time, on a line, when the record was irregular in the
// block.
void TVEZuRemessa::AcrescentaCamposLatinas(size_t Tamanho, std::span<const TCampoCnab> Primeiros,
                                           std::initializer_list<TCampoCnab> Campos) {
  auto Monta = [&](TVEZuRegistroCnab& Registro) {
    EscreveCampos(Registro, Tamanho, Primeiros, Campos);
  };
  AcrescentaRegistro<true>(Tamanho, Monta);
}

std::string TVEZuRemessa::NovaEntrada() {
  return FArquivo ? FArquivo->NovaEntrada() : std::string();
}

// Entrada must not be the reference back() returned: for a file, Recomeca clears that very text
// before the copies are made.
void TVEZuRemessa::assign(size_t Quantidade, const std::string& Entrada) {
  if (!FArquivo) {
    Alteravel().assign(Quantidade, Entrada);
    return;
  }
  FArquivo->Recomeca();
  for (size_t I = 0; I < Quantidade; ++I) FArquivo->Acrescenta(Entrada);
}

const std::string& TVEZuRemessa::back() const {
  assert(!empty());
  if (FArquivo) return FArquivo->Ultima();
  // The end of an initializer_list is a pointer, so [-1] is its last element; on an empty list it
  // would point before the start.
  return FLinhas ? FLinhas->back() : FLista.end()[-1];
}

void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa) {
  Grava(Caminho, Remessa, false);
}

void GravaArquivoRemessa(const TComponenteBoleto& Boleto, const std::string& Caminho,
                         const std::vector<std::string>& Remessa) {
  Grava(Caminho, Remessa, Boleto.RemoveAcentosArqRemessa);
}

std::vector<std::string> LeArquivoRetorno(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  if (!Arquivo) throw EInOutError("Não foi possível ler o arquivo de retorno " + Caminho);
  const std::string Conteudo{std::istreambuf_iterator<char>(Arquivo),
                             std::istreambuf_iterator<char>()};
  std::vector<std::string> Linhas;
  // A line end at the very end of the file adds no empty line, while a blank line in between is
  // kept: "A\n\nB\n" gives "A", "" and "B".
  for (size_t Inicio = 0; Inicio < Conteudo.size();) {
    size_t Fim = Conteudo.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Conteudo.size();
    std::string Linha = Conteudo.substr(Inicio, Fim - Inicio);
    // Only one CR before the LF is dropped; others stay in the line.
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    Linhas.push_back(Windows1252ParaUtf8(Linha));
    Inicio = Fim + 1;
  }
  return Linhas;
}
