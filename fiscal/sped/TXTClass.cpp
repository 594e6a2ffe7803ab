#include "fiscal/sped/TXTClass.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "fiscal/sped/MascaraNumero.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

double ValorNumerico(const TNumeroOpcional& Valor) {
  if (std::holds_alternative<std::monostate>(Valor)) return 0;
  if (const double* Numero = std::get_if<double>(&Valor)) return *Numero;
  throw EVEZuTXTClassErro("Parâmetro \"Value\" não possui um valor numérico.");
}

namespace {

// The value with Decimais decimals and no separator, written at the end of
// Texto: 12.5 with 2 gives "1250", -0.05 gives "-005". Rounded half away
// from zero at the fourth decimal at most; further decimals are zeros.
std::string_view DecimaisImplicitos(Currency Valor, int Decimais, char (&Texto)[64]) {
  if (Decimais < 0) Decimais = 0;
  const int Casas = Decimais > 4 ? 4 : Decimais;
  const int64_t Unidades = Valor.Unidades();
  uint64_t Magnitude =
      Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades) : static_cast<uint64_t>(Unidades);
  // Divisions by constants, made multiplications by the compiler.
  switch (Casas) {
    case 0: Magnitude = (Magnitude + 5000) / 10000; break;
    case 1: Magnitude = (Magnitude + 500) / 1000; break;
    case 2: Magnitude = (Magnitude + 50) / 100; break;
    case 3: Magnitude = (Magnitude + 5) / 10; break;
    default: break;
  }
  const bool Negativo = Unidades < 0 && Magnitude != 0;
  char* const Fim = Texto + 1 + 20 + (Decimais - Casas < 40 ? Decimais - Casas : 40);
  char* Inicio = Texto + 21;
  std::fill(Inicio, Fim, '0');
  int Escritos = 0;
  do {
    *--Inicio = static_cast<char>('0' + Magnitude % 10);
    Magnitude /= 10;
    ++Escritos;
  } while (Magnitude > 0 || Escritos <= Casas);
  if (Negativo) *--Inicio = '-';
  return {Inicio, static_cast<size_t>(Fim - Inicio)};
}

[[noreturn]] void FalhaArquivo(const std::string& Acao, const std::string& NomeArquivo,
                               int Erro = errno) {
  throw std::system_error(Erro, std::generic_category(),
                          "Não foi possível " + Acao + " o arquivo \"" + NomeArquivo + "\"");
}

// As Utf8::Apara, without a copy.
std::string_view Aparado(std::string_view Texto) {
  const auto Branco = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
  while (!Texto.empty() && Branco(Texto.front())) Texto.remove_prefix(1);
  while (!Texto.empty() && Branco(Texto.back())) Texto.remove_suffix(1);
  return Texto;
}

// The Tamanho bytes at A and at B are the same. Up to 16 bytes, as masks are,
// the first and the last eight (or four) of each are compared, overlapping.
bool MesmosBytes(const char* A, const char* B, size_t Tamanho) {
  const auto Le8 = [](const char* P) {
    uint64_t V;
    std::memcpy(&V, P, 8);
    return V;
  };
  const auto Le4 = [](const char* P) {
    uint32_t V;
    std::memcpy(&V, P, 4);
    return V;
  };
  if (Tamanho > 16) return std::memcmp(A, B, Tamanho) == 0;
  if (Tamanho >= 8)
    return ((Le8(A) ^ Le8(B)) | (Le8(A + Tamanho - 8) ^ Le8(B + Tamanho - 8))) == 0;
  if (Tamanho >= 4)
    return ((Le4(A) ^ Le4(B)) | (Le4(A + Tamanho - 4) ^ Le4(B + Tamanho - 4))) == 0;
  for (size_t I = 0; I < Tamanho; ++I)
    if (A[I] != B[I]) return false;
  return true;
}

// Bytes gathered before they are handed to the file.
constexpr size_t TamanhoBloco = 1 << 16;

}  // namespace

TVEZuTXTClass::TVEZuTXTClass() = default;
TVEZuTXTClass::~TVEZuTXTClass() = default;

void TVEZuTXTClass::AtribuiNomeArquivo(const std::string& Valor) {
  FechaArquivo();
  FNomeArquivo = Valor;
}

const TMascaraNumero& TVEZuTXTClass::MascaraLida(std::string_view Texto) const {
  // Masks are a few bytes: compared in place, the sizes first.
  const auto Igual = [Texto](const TMascaraNumero* M) {
    const std::string& T = M->Texto();
    return T.size() == Texto.size() && MesmosBytes(T.data(), Texto.data(), T.size());
  };
  if (FUltimaMascara && Igual(FUltimaMascara)) return *FUltimaMascara;
  for (const auto& M : FMascaras)
    if (Igual(M.get())) return *(FUltimaMascara = M.get());
  return *(FUltimaMascara = FMascaras.emplace_back(std::make_unique<TMascaraNumero>(Texto)).get());
}

std::vector<std::string> TVEZuTXTClass::Linhas() const {
  std::vector<std::string> Resultado;
  Resultado.reserve(FFimLinhas.size());
  size_t Inicio = 0;
  for (const size_t Fim : FFimLinhas) {
    Resultado.emplace_back(FLinhas, Inicio, Fim - Inicio);
    Inicio = Fim + 2;
  }
  return Resultado;
}

void TVEZuTXTClass::LimpaLinhas() {
  FLinhas.clear();
  FFimLinhas.clear();
}

int TVEZuTXTClass::AdicionaLinha(std::string_view Linha, bool FechaDelimitador) {
  const std::string_view Conteudo = TrimString ? Aparado(Linha) : Linha;
  if (Conteudo.empty()) return -1;
  FLinhas += Conteudo;
  if (FechaDelimitador) FLinhas += Delimitador;
  FFimLinhas.push_back(FLinhas.size());
  FLinhas += "\r\n";
  const int Indice = static_cast<int>(FFimLinhas.size()) - 1;
  if (FLinhasBuffer > 0 && FFimLinhas.size() >= static_cast<size_t>(FLinhasBuffer)) GravaBuffer();
  return Indice;
}

int TVEZuTXTClass::AdicionaLinhaReusa(std::string&& Linha, bool FechaDelimitador) {
  const int Indice = AdicionaLinha(std::string_view(Linha), FechaDelimitador);
  if (Linha.capacity() > FReservaLinha.capacity()) FReservaLinha = std::move(Linha);
  return Indice;
}

// Room for the fields of a long line, so that it grows without reallocating.
std::string TVEZuTXTClass::CampoRegistro(std::string_view Registro) const {
  std::string Campo = std::move(FReservaLinha);
  Campo.clear();
  Campo.reserve(256);
  AcrescentaRegistro(Campo, Registro);
  return Campo;
}

TLinhaTXT TVEZuTXTClass::Linha(std::string_view Registro) const {
  return TLinhaTXT(*this, CampoRegistro(Registro));
}

std::string TVEZuTXTClass::CampoTexto(std::string_view Valor, int Tamanho, char Preenche,
                                      bool Nulo) const {
  std::string Campo;
  AcrescentaTexto(Campo, Valor, Tamanho, Preenche, Nulo);
  return Campo;
}

std::string TVEZuTXTClass::CampoInteiro(int64_t Valor, int Tamanho, bool Nulo,
                                        char Preenche) const {
  std::string Campo;
  AcrescentaInteiro(Campo, Valor, Tamanho, Nulo, Preenche);
  return Campo;
}

std::string TVEZuTXTClass::CampoData(TDateTime Valor, std::string_view Mascara, bool Nulo) const {
  std::string Campo;
  AcrescentaData(Campo, Valor, Mascara, Nulo);
  return Campo;
}

std::string TVEZuTXTClass::CampoValor(Currency Valor, int Tamanho, int Decimais, bool Nulo,
                                      char Preenche, std::string_view Mascara) const {
  std::string Campo;
  AcrescentaValor(Campo, Valor, Tamanho, Decimais, Nulo, Preenche, Mascara);
  return Campo;
}

void TVEZuTXTClass::AcrescentaRegistro(std::string& Linha, std::string_view Registro) const {
  AcrescentaDelimitador(Linha);
  Linha += Registro;
}

void TVEZuTXTClass::AcrescentaTexto(std::string& Linha, std::string_view Valor, int Tamanho,
                                    char Preenche, bool Nulo) const {
  AcrescentaDelimitador(Linha);
  if (Nulo && Valor.empty()) return;
  // Most fields: a text with no width, on a writer that leaves it as it is.
  if (Tamanho <= 0 && !ReplaceDelimitador) {
    Linha += TrimString ? Aparado(Valor) : Valor;
    return;
  }
  std::string SemDelimitador;
  if (ReplaceDelimitador && !Delimitador.empty() && Valor.find(Delimitador) != Valor.npos) {
    SemDelimitador = Valor;
    for (size_t P = SemDelimitador.find(Delimitador); P != std::string::npos;
         P = SemDelimitador.find(Delimitador, P))
      SemDelimitador.erase(P, Delimitador.size());
    Valor = SemDelimitador;
  }
  if (TrimString) Valor = Aparado(Valor);
  if (Tamanho <= 0) {
    Linha += Valor;
    return;
  }
  const size_t Caracteres = Utf8::Tamanho(Valor);
  const size_t Largura = static_cast<size_t>(Tamanho);
  if (Caracteres > Largura) {
    Linha += Utf8::Copia(Valor, 0, Largura);
    return;
  }
  Linha.append(Largura - Caracteres, Preenche);
  Linha += Valor;
}

void TVEZuTXTClass::AcrescentaInteiro(std::string& Linha, int64_t Valor, int Tamanho, bool Nulo,
                                      char Preenche) const {
  if (Nulo && Valor == 0) {
    AcrescentaDelimitador(Linha);
    return;
  }
  char Texto[24];
  const auto Fim = std::to_chars(Texto, Texto + sizeof Texto, Valor).ptr;
  AcrescentaTexto(Linha, std::string_view(Texto, static_cast<size_t>(Fim - Texto)), Tamanho,
                  Preenche);
}

void TVEZuTXTClass::AcrescentaData(std::string& Linha, TDateTime Valor, std::string_view Mascara,
                                   bool Nulo) const {
  AcrescentaDelimitador(Linha);
  if (Nulo && Valor == 0) return;
  if (Mascara != "ddmmyyyy") {
    Linha += FormatDateTime(Mascara, Valor);
    return;
  }
  const TDataDecomposta D = DecodeDate(Valor);
  char Texto[8];
  const auto Digitos = [&](char* Destino, int Numero, int Quantidade) {
    for (int I = Quantidade - 1; I >= 0; --I, Numero /= 10) Destino[I] = static_cast<char>('0' + Numero % 10);
  };
  Digitos(Texto, D.Dia, 2);
  Digitos(Texto + 2, D.Mes, 2);
  Digitos(Texto + 4, D.Ano, 4);
  Linha.append(Texto, sizeof Texto);
}

void TVEZuTXTClass::AcrescentaValor(std::string& Linha, Currency Valor, int Tamanho, int Decimais,
                                    bool Nulo, char Preenche, std::string_view Mascara) const {
  const std::string_view Formato = Mascara.empty() ? std::string_view(CurMascara) : Mascara;
  if (Nulo && Valor == Currency()) {
    AcrescentaDelimitador(Linha);
    return;
  }
  if (!Formato.empty() && Formato != "#") {
    AcrescentaDelimitador(Linha);
    MascaraLida(Formato).Formata(Valor, Linha);
    return;
  }
  char Texto[64];
  const std::string_view Digitos = DecimaisImplicitos(Valor, Decimais, Texto);
  if (Nulo) {
    AcrescentaInteiro(Linha, LeInteiro64(Digitos), Tamanho, true, Preenche);
    return;
  }
  AcrescentaTexto(Linha, Digitos, Tamanho, Preenche);
}

std::string TVEZuTXTClass::CampoDecimal(double Valor, int Decimais, bool Nulo) const {
  std::string Campo;
  AcrescentaDecimal(Campo, Valor, Decimais, Nulo);
  return Campo;
}

std::string TVEZuTXTClass::CampoDecimalOpcional(const TNumeroOpcional& Valor, int Decimais) const {
  std::string Campo;
  AcrescentaDecimalOpcional(Campo, Valor, Decimais);
  return Campo;
}

std::string TVEZuTXTClass::CampoValorOpcional(const TNumeroOpcional& Valor, int Tamanho,
                                              std::string_view Mascara, char Preenche,
                                              int Decimais) const {
  std::string Campo;
  AcrescentaValorOpcional(Campo, Valor, Tamanho, Mascara, Preenche, Decimais);
  return Campo;
}

void TVEZuTXTClass::AcrescentaDecimal(std::string& Linha, double Valor, int Decimais,
                                      bool Nulo) const {
  AcrescentaDelimitador(Linha);
  if (Nulo && Valor == 0) return;
  const size_t Inicio = Linha.size();
  Linha += TextoDecimal(Valor, Decimais < 1 ? 0 : Decimais);
  if (const size_t Ponto = Linha.find('.', Inicio); Ponto != std::string::npos) Linha[Ponto] = ',';
}

void TVEZuTXTClass::AcrescentaDecimalOpcional(std::string& Linha, const TNumeroOpcional& Valor,
                                              int Decimais) const {
  if (std::holds_alternative<std::monostate>(Valor)) {
    AcrescentaDelimitador(Linha);
    return;
  }
  AcrescentaDecimal(Linha, ValorNumerico(Valor), Decimais);
}

void TVEZuTXTClass::AcrescentaValorOpcional(std::string& Linha, const TNumeroOpcional& Valor,
                                            int Tamanho, std::string_view Mascara, char Preenche,
                                            int Decimais) const {
  if (std::holds_alternative<std::monostate>(Valor)) {
    AcrescentaDelimitador(Linha);
    return;
  }
  AcrescentaValor(Linha, Currency::DeReal(ValorNumerico(Valor)), Tamanho, Decimais, false, Preenche,
                  Mascara);
}

void TVEZuTXTClass::Confere(bool Condicao, const std::string& Mensagem) const {
  if (!Condicao && OnError) OnError(Mensagem);
}

void TVEZuTXTClass::ConfereFmt(bool Condicao, std::string_view Padrao,
                               std::initializer_list<std::string_view> Argumentos) const {
  if (Condicao) return;
  std::string Mensagem;
  const std::string_view* Argumento = Argumentos.begin();
  for (size_t I = 0; I < Padrao.size(); ++I) {
    if (Padrao.compare(I, 2, "%s") == 0 && Argumento != Argumentos.end()) {
      Mensagem += *Argumento++;
      ++I;
    } else {
      Mensagem += Padrao[I];
    }
  }
  Confere(false, Mensagem);
}

void TVEZuTXTClass::GravaBuffer() {
  if (FNomeArquivo.empty()) throw EVEZuTXTClassErro("\"NomeArquivo\" não especificado");
  if (!FArquivo) {
    FArquivo.reset(std::fopen(FNomeArquivo.c_str(), "ab"));
    if (!FArquivo) FalhaArquivo("abrir", FNomeArquivo);
  }
  const auto Entrega = [&] {
    if (std::fwrite(FSaida.data(), 1, FSaida.size(), FArquivo.get()) != FSaida.size()) {
      const int Erro = errno;
      FechaArquivo();
      FalhaArquivo("gravar", FNomeArquivo, Erro);
    }
    FSaida.clear();
  };
  FSaida.clear();
  const auto Continuacao = [&](size_t Pos) {
    return (static_cast<unsigned char>(FLinhas[Pos]) & 0xC0) == 0x80;
  };
  // Blocks end where a character starts.
  for (size_t Inicio = 0, Fim; Inicio < FLinhas.size(); Inicio = Fim) {
    Fim = std::min(Inicio + TamanhoBloco, FLinhas.size());
    while (Fim < FLinhas.size() && Inicio + TamanhoBloco - Fim < 3 && Continuacao(Fim)) --Fim;
    AcrescentaWindows1252(FSaida, std::string_view(FLinhas).substr(Inicio, Fim - Inicio));
    Entrega();
  }
  if (std::fflush(FArquivo.get()) != 0) {
    const int Erro = errno;
    FechaArquivo();
    FalhaArquivo("gravar", FNomeArquivo, Erro);
  }
  if (FLinhasBuffer > 0) LimpaLinhas();
}

void TVEZuTXTClass::FechaArquivo() { FArquivo.reset(); }

void TVEZuTXTClass::ApagaArquivo() {
  LimpaLinhas();
  FechaArquivo();
  if (!FNomeArquivo.empty() && std::remove(FNomeArquivo.c_str()) != 0 && errno != ENOENT)
    FalhaArquivo("apagar", FNomeArquivo);
}
