/*
 * Formats delimited lines field by field, gathers them in one memory buffer and appends that to a
 * file in Windows-1252. A TLinhaTXT writes either straight into the writer's buffer, just past the
 * finished lines, or into a string of its own; Destaca turns the first kind into the second before
 * other lines take that place. The end of each finished line is kept in FFimLinhas, and once the
 * count reaches FGravaEm, GravaBuffer runs. The Campo methods of the writer run the same field
 * code on a separate line. A file name must be set before GravaBuffer runs, or it throws.
 */
#include "fiscal/sped/TXTClass.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/base/Algarismos.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

// No value gives a default TDecimal; whatever is neither empty nor a TDecimal throws. Callers for
// which empty means an empty field test for it first.
TDecimal ValorNumerico(const TNumeroOpcional& Valor) {
  if (std::holds_alternative<std::monostate>(Valor)) return {};
  if (const TDecimal* Numero = std::get_if<TDecimal>(&Valor)) return *Numero;
  throw EVEZuTXTClassErro("Parâmetro \"Value\" não possui um valor numérico.");
}

std::string TextoDecimalTXT(const TDecimal& Valor, int Casas) {
  Casas = std::clamp(Casas, 0, TDecimal::EscalaMaxima);
  // Decimals are added as text, so that no value overflows on the way.
  std::string Numero = (Valor.Escala() > Casas ? Valor.ComEscala(Casas) : Valor).ParaTexto();
  // Only missing decimals are added here: 12.5 with 2 places lacks one and becomes "12,50", while
  // 7 has no point yet, so it gets one and two zeros, "7,00".
  const int Faltam = Casas - std::min(Valor.Escala(), Casas);
  if (Faltam > 0 && Valor.Escala() == 0) Numero += '.';
  Numero.append(static_cast<size_t>(Faltam), '0');
  if (const size_t Ponto = Numero.find('.'); Ponto != std::string::npos) Numero[Ponto] = ',';
  return Numero;
}

namespace {

// The value with Decimais decimals and no separator, written at the end of
// Texto: 12.5 with 2 gives "1250", -0.05 gives "-005". Rounded half away
// from zero at the fourth decimal at most; further decimals are zeros.
std::string_view DecimaisImplicitos(Currency Valor, int Decimais, char (&Texto)[64]) {
  if (Decimais < 0) Decimais = 0;
  const int Casas = Decimais > 4 ? 4 : Decimais;
  const int64_t Unidades = Valor.Unidades();
  // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it as
  // signed would overflow.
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
  // A value that rounds to zero loses its sign: -0.004 with 2 decimals is -40 units, (40 + 50) /
  // 100 is 0, and the text is "000".
  const bool Negativo = Unidades < 0 && Magnitude != 0;
  // One place for the sign, 20 for the digits of a uint64_t and at most 40 for extra zeros make 61
  // of the 64 bytes. The digits are written backwards from Texto + 21, and the zeros lie after
  // them.
  char* const Fim = Texto + 1 + 20 + (Decimais - Casas < 40 ? Decimais - Casas : 40);
  char* Inicio = Texto + 21;
  std::fill(Inicio, Fim, '0');
  int Escritos = 0;
  do {
    *--Inicio = static_cast<char>('0' + Magnitude % 10);
    // The loop goes on until there is one digit more than Casas, so a small value keeps its
    // leading zeros: 0.05 with 2 decimals leaves 5 and gives "005".
    Magnitude /= 10;
    ++Escritos;
  } while (Magnitude > 0 || Escritos <= Casas);
  if (Negativo) *--Inicio = '-';
  return {Inicio, static_cast<size_t>(Fim - Inicio)};
}

// Erro defaults to errno as it stands at the call. A caller that closes the file first must save
// errno before and pass it, since closing may change it.
[[noreturn]] void FalhaArquivo(const std::string& Acao, const std::string& NomeArquivo,
                               int Erro = errno) {
  throw std::system_error(Erro, std::generic_category(),
                          "Não foi possível " + Acao + " o arquivo \"" + NomeArquivo + "\"");
}

// A field written into a line of its own.
template <class F>
std::string CampoSo(const TVEZuTXTClass& Escritor, F Escreve) {
  TLinhaTXT Linha(Escritor);
  Escreve(Linha);
  return Linha.Fim();
}

// Bytes gathered before they are handed to the file.
constexpr size_t TamanhoBloco = 1 << 16;

}  // namespace

TVEZuTXTClass::TVEZuTXTClass() = default;
TVEZuTXTClass::~TVEZuTXTClass() = default;

void TVEZuTXTClass::AtribuiNomeArquivo(const std::string& Valor) {
  // The old file is closed so that the next GravaBuffer opens the new name. Lines still in the
  // buffer are kept and go to the new file.
  FechaArquivo();
  FNomeArquivo = Valor;
}

// Finds a mask already read, or reads and keeps it. Up to 16 bytes, the length and the two words
// settle the match; a longer text is also compared whole.
const TMascaraNumero& TVEZuTXTClass::ProcuraMascara(std::string_view Texto, uint64_t Inicio,
                                                    uint64_t Fim) const {
  for (const TMascaraLida& M : FMascaras)
    if (M.Tamanho == Texto.size() && M.Inicio == Inicio && M.Fim == Fim &&
        (Texto.size() <= 16 || M.Mascara->Texto() == Texto)) {
      FUltimaMascara = &M;
      return *M.Mascara;
    }
  // Each mask is held by a unique_ptr, so the reference returned here stays good when FMascaras
  // grows later.
  FUltimaMascara = &FMascaras.emplace_back(
      TMascaraLida{Texto.size(), Inicio, Fim, std::make_unique<TMascaraNumero>(Texto)});
  return *FUltimaMascara->Mascara;
}

const TMascaraNumero* TVEZuTXTClass::LeMascaraPadrao(uint64_t Inicio, uint64_t Fim) const {
  // CurMascara is read again only when it differs from the copy kept at the last read, the cheap
  // tests coming before the whole text. FPadraoLido forces the first read, even of an empty mask.
  if (!FPadraoLido || CurMascara.size() != FPadraoDe.size() || Inicio != FPadraoInicio ||
      Fim != FPadraoFim || CurMascara != FPadraoDe) {
    FPadrao = MascaraDe(CurMascara);
    FPadraoDe = CurMascara;
    FPadraoInicio = Inicio;
    FPadraoFim = Fim;
    FPadraoLido = true;
  }
  return FPadrao;
}

// Makes room for Bytes past FUsado and keeps the finished lines plus the Escritos bytes of a line
// being written after them. The storage moves, so pointers into the old buffer are void
// afterwards. With 10 lines in 1000 bytes and a LinhasBuffer of 1000, the estimate is 100 * 1000 /
// 4 * 5, or 125000 bytes.
void TVEZuTXTClass::Amplia(size_t Bytes, size_t Escritos) {
  size_t Capacidade = std::max(FCapacidade * 2, FUsado + Bytes + 256);
  // A buffer of LinhasBuffer lines, once its first lines tell their size,
  // is made for all of them, up to 64 MB (a LinhasBuffer may be far above
  // the lines a file has), so that it is seldom grown and copied again.
  const size_t Linhas = FQuantasLinhas;
  if (const size_t Limite = static_cast<size_t>(FLinhasBuffer); Linhas >= 8 && Linhas < Limite)
    Capacidade = std::max(Capacidade, std::min(FUsado / Linhas * Limite / 4 * 5, size_t{64} << 20) +
                                          Bytes + 256);
  FCapacidade = Capacidade;
  std::unique_ptr<char[]> Novo(new char[FCapacidade]);
  // The first call has no old buffer, and memcpy must not be given a null pointer even for zero
  // bytes.
  if (FUsado + Escritos > 0) std::memcpy(Novo.get(), FLinhas.get(), FUsado + Escritos);
  FLinhas = std::move(Novo);
}

// Moves the line being written out of the buffer into its own string, so that the place past
// FUsado is free for another line. Its size and text are taken while its pointers still show the
// buffer; only then is it pointed at FTexto. Without such a line nothing happens.
void TVEZuTXTClass::Destaca() {
  if (!FEmCurso) return;
  TLinhaTXT& L = *FEmCurso;
  L.FTexto = std::move(FReservaLinha);
  L.FTexto.assign(L.FInicio, L.Tamanho());
  L.ApontaTexto(L.FTexto.size());
  L.FNoBuffer = nullptr;
  FEmCurso = nullptr;
}

// Fills the slot of a day in a small cache indexed by the low five bits. 32 days in a row have
// slots of their own, while days 45000 and 45032 share slot 8 and replace each other, which is why
// EscreveDia compares the stored Dia before using the text.
const TVEZuTXTClass::TDiaEscrito& TVEZuTXTClass::GuardaDia(long Dia) const {
  TDiaEscrito& Escrito = FDias[Dia & 31];
  // Its pieces two digits at a time.
  const TDataDecomposta D = DataDoDia(Dia);
  EscreveParDeDigitos(Escrito.Texto, static_cast<uint64_t>(D.Dia));
  EscreveParDeDigitos(Escrito.Texto + 2, static_cast<uint64_t>(D.Mes));
  EscreveParDeDigitos(Escrito.Texto + 4, static_cast<uint64_t>(D.Ano / 100));
  EscreveParDeDigitos(Escrito.Texto + 6, static_cast<uint64_t>(D.Ano % 100));
  Escrito.Dia = Dia;
  return Escrito;
}

[[gnu::always_inline]] inline void TVEZuTXTClass::EscreveDia(char* P, long Dia) const {
  const TDiaEscrito& Escrito = FDias[Dia & 31].Dia == Dia ? FDias[Dia & 31] : GuardaDia(Dia);
  std::memcpy(P, Escrito.Texto, 8);
}

std::vector<std::string> TVEZuTXTClass::Linhas() const {
  std::vector<std::string> Resultado;
  Resultado.reserve(FQuantasLinhas);
  size_t Inicio = 0;
  for (size_t I = 0; I < FQuantasLinhas; ++I) {
    const size_t Fim = FFimLinhas[I];
    Resultado.emplace_back(FLinhas.get() + Inicio, Fim - Inicio);
    // FFimLinhas holds the end before CR LF, hence the two bytes skipped. Lines of 10 and 5 bytes
    // end at 10 and 17.
    Inicio = Fim + 2;
  }
  return Resultado;
}

void TVEZuTXTClass::LimpaLinhas() {
  // The line being written must leave first, since the next lines are written from the buffer's
  // start. The storage itself is kept for them.
  Destaca();
  FUsado = 0;
  FQuantasLinhas = 0;
}

// Returns the line's index in the buffer, or -1 when nothing is left to add, in which case the
// buffer is unchanged.
int TVEZuTXTClass::AdicionaLinha(std::string_view Linha, bool FechaDelimitador) {
  Destaca();
  const std::string_view Conteudo = TrimString ? BytesTXT::Aparada(Linha) : Linha;
  if (Conteudo.empty()) return -1;
  // Reserva may move the buffer: Linha is not in it.
  CopiaTexto(Reserva(Conteudo.size()), Conteudo);
  return FechaLinha(FUsado + Conteudo.size(), FechaDelimitador);
}

int TVEZuTXTClass::GuardaNoLimite(size_t FimLinha) {
  if (FQuantasLinhas == FLugaresLinhas) {
    const size_t Lugares = std::max<size_t>(FLugaresLinhas * 2, 64);
    std::unique_ptr<size_t[]> Novo(new size_t[Lugares]);
    std::copy_n(FFimLinhas.get(), FQuantasLinhas, Novo.get());
    FFimLinhas = std::move(Novo);
    FLugaresLinhas = Lugares;
    AjustaLimiteLinhas();
  }
  FFimLinhas[FQuantasLinhas] = FimLinha;
  // Taken before GravaBuffer, which may empty the buffer and set FQuantasLinhas to 0; the index
  // returned is the one the line had until then.
  const size_t Linhas = ++FQuantasLinhas;
  if (Linhas >= FGravaEm) GravaBuffer();
  return static_cast<int>(Linhas) - 1;
}

size_t TVEZuTXTClass::EscreveFecho(size_t Fim, size_t Largura) {
  if (FCapacidade - Fim < Largura + 2) {
    // Amplia copies the first FUsado bytes, so moving FUsado to the line's end carries its text
    // into the new buffer. Fim is an offset and stays valid there.
    FUsado = Fim;
    Amplia(Largura + 2, 0);
  }
  char* const P = FLinhas.get() + Fim;
  CopiaTexto(P, std::string_view(Delimitador).substr(0, Largura));
  P[Largura] = '\r';
  P[Largura + 1] = '\n';
  return Fim + Largura;
}

// Adds a line whose text already lies at FUsado, trimming it in place. If nothing is left, FUsado
// does not move and the next line overwrites these bytes.
int TVEZuTXTClass::AdicionaAparada(size_t Tamanho, bool FechaDelimitador) {
  char* const Inicio = FLinhas.get() + FUsado;
  std::string_view Conteudo(Inicio, Tamanho);
  if (TrimString) Conteudo = BytesTXT::Aparada(Conteudo);
  if (Conteudo.empty()) return -1;
  // Source and target overlap when leading blanks are dropped, which memmove allows and memcpy
  // does not.
  if (Conteudo.data() != Inicio) std::memmove(Inicio, Conteudo.data(), Conteudo.size());
  return FechaLinha(FUsado + Conteudo.size(), FechaDelimitador);
}

int TVEZuTXTClass::AdicionaLinhaReusa(std::string&& Linha, bool FechaDelimitador) {
  const int Indice = AdicionaLinha(std::string_view(Linha), FechaDelimitador);
  // The text has been copied by now, so the larger of the two storages is kept for later lines,
  // which take it in IniciaTexto or Destaca.
  if (Linha.capacity() > FReservaLinha.capacity()) FReservaLinha = std::move(Linha);
  return Indice;
}

std::string TVEZuTXTClass::CampoRegistro(std::string_view Registro) const {
  return Linha(Registro).Fim();
}

TLinhaTXT TVEZuTXTClass::Linha(std::string_view Registro) const {
  return Comeca(*this, nullptr, Registro);
}

std::string TVEZuTXTClass::CampoTexto(std::string_view Valor, int Tamanho, char Preenche,
                                      bool Nulo) const {
  return CampoSo(*this, [&](TLinhaTXT& L) { L.Texto(Valor, Tamanho, Preenche, Nulo); });
}

std::string TVEZuTXTClass::CampoInteiro(int64_t Valor, int Tamanho, bool Nulo,
                                        char Preenche) const {
  return CampoSo(*this, [&](TLinhaTXT& L) { L.Inteiro(Valor, Tamanho, Nulo, Preenche); });
}

std::string TVEZuTXTClass::CampoData(TDateTime Valor, std::string_view Mascara, bool Nulo) const {
  return CampoSo(*this, [&](TLinhaTXT& L) { L.Data(Valor, Mascara, Nulo); });
}

std::string TVEZuTXTClass::CampoValor(Currency Valor, int Tamanho, int Decimais, bool Nulo,
                                      char Preenche, std::string_view Mascara) const {
  return CampoSo(*this, [&](TLinhaTXT& L) {
    L.Valor(Valor, Tamanho, Decimais, Nulo, Preenche, Mascara);
  });
}

std::string TVEZuTXTClass::CampoDecimal(const TDecimal& Valor, int Decimais, bool Nulo) const {
  return CampoSo(*this, [&](TLinhaTXT& L) { L.Decimal(Valor, Decimais, Nulo); });
}

std::string TVEZuTXTClass::CampoDecimalOpcional(const TNumeroOpcional& Valor, int Decimais) const {
  return CampoSo(*this, [&](TLinhaTXT& L) { L.DecimalOpcional(Valor, Decimais); });
}

std::string TVEZuTXTClass::CampoValorOpcional(const TNumeroOpcional& Valor, int Tamanho,
                                              std::string_view Mascara, char Preenche,
                                              int Decimais) const {
  return CampoSo(*this, [&](TLinhaTXT& L) {
    L.ValorOpcional(Valor, Tamanho, Mascara, Preenche, Decimais);
  });
}

// Room for the fields of a long line at first, so that it seldom grows.
void TLinhaTXT::Amplia(size_t Bytes) {
  // Measured first, because growing replaces the storage that the line's pointers show. In the
  // buffer, room is counted from FUsado, so the bytes already written are part of the request.
  const size_t Escritos = Tamanho();
  if (FNoBuffer) {
    FNoBuffer->Amplia(Escritos + Bytes + 64, Escritos);
    ApontaBuffer(Escritos);
    return;
  }
  FTexto.resize(std::max({FTexto.capacity(), FTexto.size() * 2, Escritos + Bytes + 64,
                          size_t{256}}));
  ApontaTexto(Escritos);
}

// Pos is the caller's own cursor, ahead of the line's FPos. It is stored back before the line
// grows, or the latest fields would not be copied, and the caller must go on from the pointer
// returned, as the text may have moved.
char* TCamposForaDeLinha::Amplia(TLinhaTXT& Linha, char* Pos, size_t Bytes) {
  Linha.Avanca(Pos);
  Linha.Amplia(Bytes);
  return Linha.FPos;
}

char* TCamposForaDeLinha::TextoDaLinha(TLinhaTXT& Linha, char* Pos, std::string_view Valor,
                                       int Tamanho, char Preenche, bool Nulo) {
  Linha.Avanca(Pos);
  Linha.Texto(Valor, Tamanho, Preenche, Nulo);
  return Linha.FPos;
}

char* TCamposForaDeLinha::ValorDaLinha(TLinhaTXT& Linha, char* Pos, Currency Valor, bool Nulo) {
  Linha.Avanca(Pos);
  Linha.Valor(Valor, 0, 2, Nulo);
  return Linha.FPos;
}

char* TCamposForaDeLinha::InteiroDaLinha(TLinhaTXT& Linha, char* Pos, int64_t Valor) {
  Linha.Avanca(Pos);
  Linha.Inteiro(Valor);
  return Linha.FPos;
}

char* TCamposForaDeLinha::DataDaLinha(TLinhaTXT& Linha, char* Pos, TDateTime Valor) {
  // A whole day of the years 1899 to 9999 after a delimiter of one byte, as
  // most dates are, written here: Data's field.
  if (Valor > 0 && Valor < 2958466 && Valor == static_cast<double>(static_cast<long>(Valor)) &&
      Linha.FLarguraDelimitador == 1 && Linha.FLimite - Pos >= 9) {
    // Nine bytes are the delimiter and eight digits, for which FLimite was checked. FPos is not
    // updated on this path; the caller's cursor carries the position. A zero date goes to Data,
    // which decides whether the field is empty.
    const char Delimitador = Linha.FDelimitador;
    Linha.FEscritor.EscreveDia(Pos + 1, static_cast<long>(Valor));
    Pos[0] = Delimitador;
    return Pos + 9;
  }
  Linha.Avanca(Pos);
  Linha.Data(Valor);
  return Linha.FPos;
}

void TLinhaTXT::IniciaTexto() {
  FNoBuffer = nullptr;
  FTexto = std::move(FEscritor.FReservaLinha);
  // The whole storage is room for the fields: it is not filled again.
  FTexto.resize(FTexto.capacity());
  ApontaTexto(0);
}

// Gives the text away, so the line must not be written to afterwards. A line in the buffer is
// copied out first. FTexto is as long as its room, not its content, and is cut to what was
// written.
std::string TLinhaTXT::Fim() {
  if (FNoBuffer) FNoBuffer->Destaca();
  FTexto.resize(Tamanho());
  return std::move(FTexto);
}

namespace {

// Valor without any Delimitador in it.
[[gnu::noinline]] std::string SemDelimitador(std::string_view Valor,
                                             const std::string& Delimitador) {
  // Delimitador must not be empty: find would match at once each time, erase would remove nothing,
  // and the loop would never end. TextoAjustado checks this before the call.
  std::string Texto(Valor);
  for (size_t P = Texto.find(Delimitador); P != std::string::npos; P = Texto.find(Delimitador, P))
    Texto.erase(P, Delimitador.size());
  return Texto;
}

}  // namespace

TLinhaTXT& TLinhaTXT::TextoAjustado(std::string_view Valor, int Tamanho, char Preenche,
                                    bool Nulo) {
  // With Nulo, an empty text gives an empty field without fill, whatever Tamanho says. This is
  // judged on the value as given, before trimming and the removal of delimiters.
  if (Nulo && Valor.empty()) {
    Avanca(Campo(0));
    return *this;
  }
  const std::string& Delimitador = FEscritor.Delimitador;
  if (FEscritor.ReplaceDelimitador && !Delimitador.empty() &&
      Valor.find(Delimitador) != Valor.npos)
    return TextoNaLargura(SemDelimitador(Valor, Delimitador), Tamanho, Preenche);
  return TextoNaLargura(Valor, Tamanho, Preenche);
}

// Widths count characters, not bytes, and the fill goes on the left: "São" in 5 with '0' gives
// "00São", though it has four bytes. A longer text keeps its start, so "12345" in 3 gives "123". A
// Tamanho of 0 or less means no fixed width.
TLinhaTXT& TLinhaTXT::TextoNaLargura(std::string_view Valor, int Tamanho, char Preenche) {
  if (FEscritor.TrimString) Valor = BytesTXT::Aparada(Valor);
  if (Tamanho <= 0) {
    Avanca(CopiaTexto(Campo(Valor.size()), Valor));
    return *this;
  }
  const size_t Largura = static_cast<size_t>(Tamanho);
  // Codes, as most texts of a width are, have a byte per character.
  const bool Ascii = TextoAscii(Valor);
  const size_t Caracteres = Ascii ? Valor.size() : Utf8::Tamanho(Valor);
  if (Caracteres > Largura) {
    const std::string Inicio = Ascii ? std::string(Valor.substr(0, Largura))
                                     : Utf8::Copia(Valor, 0, Largura);
    Avanca(CopiaTexto(Campo(Inicio.size()), Inicio));
    return *this;
  }
  const size_t Enchimento = Largura - Caracteres;
  // A fill of up to eight bytes in one word store, past the field if need be.
  char* P = Campo(Enchimento + Valor.size() + 8);
  if (Enchimento <= 8) {
    // The product repeats the fill byte eight times. The store covers eight bytes even for a
    // shorter fill, hence the 8 extra bytes asked of Campo.
    const uint64_t Palavra = 0x0101010101010101u * static_cast<unsigned char>(Preenche);
    std::memcpy(P, &Palavra, 8);
  } else {
    std::memset(P, Preenche, Enchimento);
  }
  // The text must come after the fill, since the word store may have run over its place.
  Avanca(CopiaTexto(P + Enchimento, Valor));
  return *this;
}

// With Nulo, zero gives an empty field; otherwise the digits are laid out like a text, so 42 in 6
// with '0' gives "000042". The longest int64_t takes 20 characters with its sign.
TLinhaTXT& TLinhaTXT::Inteiro(int64_t Valor, int Tamanho, bool Nulo, char Preenche) {
  if (Nulo && Valor == 0) {
    Avanca(Campo(0));
    return *this;
  }
  char Digitos[24];
  const auto Fim = std::to_chars(Digitos, Digitos + sizeof Digitos, Valor).ptr;
  return Texto(std::string_view(Digitos, static_cast<size_t>(Fim - Digitos)), Tamanho, Preenche);
}

namespace {

// ddmmyyyy of a date of no whole day or out of the years 1899 to 9999, at P.
[[gnu::noinline]] void DataDecomposta(char* P, TDateTime Valor) {
  const TDataDecomposta D = DecodeDate(Valor);
  const auto Digitos = [](char* Destino, int Numero, int Quantidade) {
    for (int I = Quantidade - 1; I >= 0; --I, Numero /= 10)
      Destino[I] = static_cast<char>('0' + Numero % 10);
  };
  Digitos(P, D.Dia, 2);
  Digitos(P + 2, D.Mes, 2);
  Digitos(P + 4, D.Ano, 4);
}

}  // namespace

TLinhaTXT& TLinhaTXT::Data(TDateTime Valor, std::string_view Mascara, bool Nulo) {
  if (Nulo && Valor == 0) {
    Avanca(Campo(0));
    return *this;
  }
  if (!TextosIguais(Mascara, "ddmmyyyy")) return DataNaMascara(Valor, Mascara);
  // The range is tested before the cast to long, so the value converted fits. A date with a time
  // of day fails the comparison with its whole part and is decoded by DataDecomposta, which writes
  // the day alone.
  char* const P = Campo(8);
  // A whole day of the years 1899 to 9999, as most dates are.
  if (Valor >= 0 && Valor < 2958466 && Valor == static_cast<double>(static_cast<long>(Valor)))
    FEscritor.EscreveDia(P, static_cast<long>(Valor));
  else
    DataDecomposta(P, Valor);
  Avanca(P + 8);
  return *this;
}

TLinhaTXT& TLinhaTXT::DataNaMascara(TDateTime Valor, std::string_view Mascara) {
  const std::string Data = FormatDateTime(Mascara, Valor);
  Avanca(CopiaTexto(Campo(Data.size()), Data));
  return *this;
}

TLinhaTXT& TLinhaTXT::ValorSemMascara(Currency Valor, int Tamanho, int Decimais, bool Nulo,
                                      char Preenche) {
  char Espaco[64];
  const std::string_view Digitos = DecimaisImplicitos(Valor, Decimais, Espaco);
  // With Nulo the digits are read back as a number, so zero leaves the field empty and leading
  // zeros go: 0.05 with 2 decimals and no width gives "5" here, but "005" below.
  if (Nulo) return Inteiro(LeInteiro64(Digitos), Tamanho, true, Preenche);
  return Texto(Digitos, Tamanho, Preenche);
}

TLinhaTXT& TLinhaTXT::Decimal(const TDecimal& Valor, int Decimais, bool Nulo) {
  // Tested before rounding: 0.001 with 2 decimals is not zero and is written as "0,00" even with
  // Nulo.
  if (Nulo && Valor.EhZero()) {
    Avanca(Campo(0));
    return *this;
  }
  const std::string Numero = TextoDecimalTXT(Valor, Decimais);
  Avanca(CopiaTexto(Campo(Numero.size()), Numero));
  return *this;
}

TLinhaTXT& TLinhaTXT::DecimalOpcional(const TNumeroOpcional& Valor, int Decimais) {
  if (std::holds_alternative<std::monostate>(Valor)) {
    Avanca(Campo(0));
    return *this;
  }
  return Decimal(ValorNumerico(Valor), Decimais);
}

TLinhaTXT& TLinhaTXT::ValorOpcional(const TNumeroOpcional& Valor, int Tamanho,
                                    std::string_view Mascara, char Preenche, int Decimais) {
  if (std::holds_alternative<std::monostate>(Valor)) {
    Avanca(Campo(0));
    return *this;
  }
  // Rounded once, at the decimals written: the mask's, or Decimais without one.
  const TMascaraNumero* M = Mascara.empty() ? FMascaraPadrao : FEscritor.MascaraDe(Mascara);
  // A Currency holds four decimals, hence the upper limit. Going through four decimals first would
  // round twice: 1.00495 at 2 decimals would become 1.0050 and then 1.01, instead of 1.00.
  const int Casas = std::clamp(M ? M->Casas() : Decimais, 0, 4);
  return this->Valor(ValorNumerico(Valor).ComEscala(Casas).ParaCurrency(), Tamanho, Decimais, false, Preenche, Mascara);
}

// Condicao is what should hold; a failure is only reported, so the caller carries on unless
// OnError throws. Without OnError nothing happens.
void TVEZuTXTClass::Confere(bool Condicao, const std::string& Mensagem) const {
  if (!Condicao && OnError) OnError(Mensagem);
}

// The message is put together only on failure, so a check that holds builds no strings. Each "%s"
// takes the next argument; once they run out, a further "%s" stays in the text, and spare
// arguments are ignored.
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
    // Append mode keeps what the file already has, so a new file under an old name needs
    // ApagaArquivo first. Binary mode leaves the CR LF of the lines as they are. The file stays
    // open for the next calls.
    FArquivo.reset(std::fopen(FNomeArquivo.c_str(), "ab"));
    if (!FArquivo) FalhaArquivo("abrir", FNomeArquivo);
  }
  const auto Entrega = [&](std::string_view Bytes) {
    if (std::fwrite(Bytes.data(), 1, Bytes.size(), FArquivo.get()) != Bytes.size()) {
      const int Erro = errno;
      FechaArquivo();
      FalhaArquivo("gravar", FNomeArquivo, Erro);
    }
  };
  // In UTF-8 the bytes after a character's first have 10 as their top bits.
  const auto Continuacao = [&](size_t Pos) {
    return (static_cast<unsigned char>(FLinhas[Pos]) & 0xC0) == 0x80;
  };
  // Blocks end where a character starts.
  for (size_t Inicio = 0, Fim; Inicio < FUsado; Inicio = Fim) {
    // A block cut inside a character would hand the conversion half of it, so the end moves back
    // to the character's first byte. A UTF-8 character has at most three further bytes, hence
    // three steps at most, which also keeps each block from becoming empty.
    Fim = std::min(Inicio + TamanhoBloco, FUsado);
    while (Fim < FUsado && Inicio + TamanhoBloco - Fim < 3 && Continuacao(Fim)) --Fim;
    const std::string_view Bloco(FLinhas.get() + Inicio, Fim - Inicio);
    // ASCII has the same bytes in the file's code page: written as it is.
    if (TextoAsciiLongo(Bloco)) {
      Entrega(Bloco);
      continue;
    }
    FSaida.clear();
    AcrescentaWindows1252(FSaida, Bloco);
    Entrega(FSaida);
  }
  // fwrite may only have filled the stream's own buffer, so a full disk can show up as late as
  // here. The lines are dropped only after this succeeds.
  if (std::fflush(FArquivo.get()) != 0) {
    const int Erro = errno;
    FechaArquivo();
    FalhaArquivo("gravar", FNomeArquivo, Erro);
  }
  // Without a LinhasBuffer the lines stay in memory after being written.
  if (FLinhasBuffer > 0) LimpaLinhas();
}

// Closing does not end the file's use: the next GravaBuffer opens it again and appends.
void TVEZuTXTClass::FechaArquivo() { FArquivo.reset(); }

void TVEZuTXTClass::ApagaArquivo() {
  LimpaLinhas();
  FechaArquivo();
  // The file is closed before this, as some systems refuse to remove an open one. A file that does
  // not exist is no failure.
  if (!FNomeArquivo.empty() && std::remove(FNomeArquivo.c_str()) != 0 && errno != ENOENT)
    FalhaArquivo("apagar", FNomeArquivo);
}
