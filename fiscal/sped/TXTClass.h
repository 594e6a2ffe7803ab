#pragma once
// The text writer of the SPED files: builds the fields of a register line,
// keeps finished lines in a buffer and appends them to the output file.
#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "fiscal/sped/Bytes.h"
#include "fiscal/sped/MascaraNumero.h"
#include "platform/base/CopiaTexto.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

class TLinhaTXT;

struct EVEZuTXTClassErro : EVEZuException {
  using EVEZuException::EVEZuException;
};

using TErrorEvent = std::function<void(const std::string& MsnError)>;

// A number that may be left unset. A text in it is a value that is not a
// number: writing it raises EVEZuTXTClassErro.
using TNumeroOpcional = std::variant<std::monostate, TDecimal, std::string>;

// The number held; unset gives 0, a text raises EVEZuTXTClassErro.
TDecimal ValorNumerico(const TNumeroOpcional& Valor);
// The value with Casas decimals, rounded once half away from zero when it
// has more, "," as decimal point: 1.005 with 2 is "1,01", 2.5 with 5 "2,50000".
std::string TextoDecimalTXT(const TDecimal& Valor, int Casas);

class TVEZuTXTClass {
public:
  TVEZuTXTClass();
  virtual ~TVEZuTXTClass();
  TVEZuTXTClass(const TVEZuTXTClass&) = delete;
  TVEZuTXTClass& operator=(const TVEZuTXTClass&) = delete;

  std::string Delimitador;
  bool TrimString = false;  // trim field texts and whole lines
  std::string CurMascara;   // number mask of CampoValor when the call gives none
  bool ReplaceDelimitador = false;
  TErrorEvent OnError;

  const std::string& NomeArquivo() const { return FNomeArquivo; }
  void AtribuiNomeArquivo(const std::string& Valor);
  // Lines kept before the buffer is appended to the file; 0 keeps them all.
  int LinhasBuffer() const { return FLinhasBuffer; }
  void AtribuiLinhasBuffer(int Valor) {
    FLinhasBuffer = Valor < 0 ? 0 : Valor;
    FGravaEm = FLinhasBuffer > 0 ? static_cast<size_t>(FLinhasBuffer) : SIZE_MAX;
    AjustaLimiteLinhas();
  }

  // The lines in the buffer.
  std::vector<std::string> Linhas() const;
  void LimpaLinhas();

  // The line's index in the buffer, or -1 when it is empty and not added.
  int AdicionaLinha(std::string_view Linha, bool FechaDelimitador = true);
  // The same; the line's storage is kept for the next line.
  int AdicionaLinhaReusa(std::string&& Linha, bool FechaDelimitador = true);
  // The same for a line of Linha: one written in the buffer stays where it is.
  // The line is left for Recomeca.
  int AdicionaLinha(TLinhaTXT& Linha, bool FechaDelimitador = true);
  int AdicionaLinha(TLinhaTXT&& Linha, bool FechaDelimitador = true) {
    return AdicionaLinha(Linha, FechaDelimitador);
  }

  // Each field starts with the delimiter; a line is the concatenation of its
  // fields, the first one the register code.
  std::string CampoRegistro(std::string_view Registro) const;
  std::string CampoTexto(std::string_view Valor, int Tamanho = 0, char Preenche = '0',
                         bool Nulo = false) const;
  std::string CampoInteiro(int64_t Valor, int Tamanho = 0, bool Nulo = false,
                           char Preenche = '0') const;
  std::string CampoData(TDateTime Valor, std::string_view Mascara = "ddmmyyyy",
                        bool Nulo = true) const;
  std::string CampoValor(Currency Valor, int Tamanho = 0, int Decimais = 2, bool Nulo = false,
                         char Preenche = '0', std::string_view Mascara = "") const;
  std::string CampoDecimal(const TDecimal& Valor, int Decimais, bool Nulo = false) const;
  std::string CampoDecimalOpcional(const TNumeroOpcional& Valor, int Decimais) const;
  std::string CampoValorOpcional(const TNumeroOpcional& Valor, int Tamanho = 0,
                                 std::string_view Mascara = "", char Preenche = '0',
                                 int Decimais = 2) const;

  // A register line built field by field, starting with the register code.
  TLinhaTXT Linha(std::string_view Registro) const;
  // The same, written straight into the buffer, after its lines, unless
  // another line is being written there.
  TLinhaTXT Linha(std::string_view Registro);
  // Linha, a line of this writer already added or not yet started, starts
  // again as the new line Linha(Registro) would be, keeping its room: a
  // list's lines are written in one line. LeAjustes false: no code but the
  // writer's ran since the line last started, so that the writer's
  // delimiter and default mask are as the line read them.
  void Recomeca(TLinhaTXT& Linha, std::string_view Registro, bool LeAjustes = true);
  // AdicionaLinha(Linha), then Recomeca(Linha, Registro, false), with no
  // code but the writer's run since the line started, so that the writer's
  // delimiter is the one the line read: a line of the buffer with nothing
  // to trim, as most are, ends and the next starts in one store.
  void Encadeia(TLinhaTXT& Linha, std::string_view Registro) {
    Encadeia(Linha, Registro, Juncao(Linha, Registro));
  }
  // That store, for a line with its delimiter, of one byte above ' ', and a
  // code of four bytes: the closing delimiter, CR LF, and the next line's
  // delimiter and code, as one word; 0 for any other line. Worked out once
  // for the lines of a list.
  static uint64_t Juncao(const TLinhaTXT& Linha, std::string_view Registro);
  // Encadeia with Juncao(Linha, Registro) worked out beforehand.
  void Encadeia(TLinhaTXT& Linha, std::string_view Registro, uint64_t Juncao);

  // A false condition hands the message to OnError; writing goes on.
  void Confere(bool Condicao, const std::string& Mensagem) const;
  // Each "%s" of the pattern takes the next argument.
  void ConfereFmt(bool Condicao, std::string_view Padrao,
                  std::initializer_list<std::string_view> Argumentos) const;

  // Appends the buffer to NomeArquivo in Windows-1252, each line ended by CR
  // LF. The file stays open for the next buffers until FechaArquivo,
  // AtribuiNomeArquivo or ApagaArquivo; what is written is in the file on return.
  void GravaBuffer();
  void FechaArquivo();
  void ApagaArquivo();

  // A number mask of the writer, read on its first use; the mask of the
  // last amount is checked first, as most amounts follow one of the same mask.
  // The mask lasts as long as the writer: a writer of many lines takes its
  // masks once, before them.
  const TMascaraNumero& MascaraLida(std::string_view Texto) const {
    const auto [Inicio, Fim] = BytesTXT::Chave(Texto);
    if (const TMascaraLida* M = FUltimaMascara; M && M->Tamanho == Texto.size() &&
                                                M->Inicio == Inicio && M->Fim == Fim &&
                                                Texto.size() <= 16)
      return *M->Mascara;
    return ProcuraMascara(Texto, Inicio, Fim);
  }

private:
  friend class TLinhaTXT;
  friend class TCamposForaDeLinha;
  // The mask of an amount field, none for amounts with implied decimals ("" and "#").
  const TMascaraNumero* MascaraDe(std::string_view Mascara) const {
    if (Mascara.empty() || Mascara == "#") return nullptr;
    return &MascaraLida(Mascara);
  }
  const TMascaraNumero& ProcuraMascara(std::string_view Texto, uint64_t Inicio,
                                       uint64_t Fim) const;
  // CurMascara's, looked up again only when CurMascara changes; compared
  // as MascaraLida compares masks.
  [[gnu::always_inline]] const TMascaraNumero* MascaraPadrao() const {
    const auto [Inicio, Fim] = BytesTXT::Chave(CurMascara);
    if (FPadraoLido && CurMascara.size() == FPadraoDe.size() && Inicio == FPadraoInicio &&
        Fim == FPadraoFim && CurMascara.size() <= 16)
      return FPadrao;
    return LeMascaraPadrao(Inicio, Fim);
  }
  // The same, out of line: a mask of more than 16 bytes, or one not yet read.
  const TMascaraNumero* LeMascaraPadrao(uint64_t Inicio, uint64_t Fim) const;
  // The start of a line of Linha, in the buffer of NoBuffer or, with none,
  // in its own storage.
  static TLinhaTXT Comeca(const TVEZuTXTClass& Escritor, TVEZuTXTClass* NoBuffer,
                          std::string_view Registro);

  // Room for Bytes more in the buffer, after its lines.
  char* Reserva(size_t Bytes) {
    if (FCapacidade - FUsado < Bytes) Amplia(Bytes, 0);
    return FLinhas.get() + FUsado;
  }
  // The same, keeping the first Escritos bytes after the lines.
  void Amplia(size_t Bytes, size_t Escritos);
  // Ends the line written up to Fim, right after the buffer's lines: its
  // closing delimiter and CR LF.
  int FechaLinha(size_t Fim, bool FechaDelimitador);
  // FechaLinha's closing delimiter of Largura bytes and CR LF after Fim,
  // the buffer grown for them if need be; where the line ends is returned.
  size_t EscreveFecho(size_t Fim, size_t Largura);
  // AdicionaLinha of the line of Tamanho bytes written right after the
  // buffer's lines, trimmed, or empty.
  int AdicionaAparada(size_t Tamanho, bool FechaDelimitador);
  // The line being written in the buffer takes its bytes to its own storage.
  void Destaca();
  // The eight bytes ddmmyyyy of a day from 1899 to 9999 (0 to 2958465),
  // written at P; the last days written are kept, so that the dates of a
  // period are mostly copied.
  void EscreveDia(char* P, long Dia) const;

  std::string FNomeArquivo;
  int FLinhasBuffer = 0;
  size_t FGravaEm = SIZE_MAX;  // the lines that have the buffer written: LinhasBuffer, or none
  // The buffer's lines in its first FUsado bytes, each followed by CR LF;
  // the first FQuantasLinhas of FFimLinhas hold where each line ends, before
  // its CR LF, with room for FLugaresLinhas. The rest, up to FCapacidade, is
  // room for the next lines, left untouched until written.
  std::unique_ptr<char[]> FLinhas;
  size_t FCapacidade = 0;
  size_t FUsado = 0;
  std::unique_ptr<size_t[]> FFimLinhas;
  size_t FQuantasLinhas = 0, FLugaresLinhas = 0;
  // The lines past which a line's end is kept the slow way, by
  // GuardaNoLimite: the room is full, or the next line has the buffer written.
  size_t FLimiteLinhas = 0;
  void AjustaLimiteLinhas() { FLimiteLinhas = std::min(FLugaresLinhas, FGravaEm - 1); }
  // The end of the line that reaches FLimiteLinhas kept, the room grown or the
  // buffer written; its index is returned.
  int GuardaNoLimite(size_t FimLinha);
  // The line being written in the buffer, right after its lines.
  TLinhaTXT* FEmCurso = nullptr;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> FArquivo{nullptr, &std::fclose};
  std::string FSaida;  // a block with other than ASCII, in the file's code page
  // The masks read, each with its size and its first and last eight bytes.
  struct TMascaraLida {
    size_t Tamanho;
    uint64_t Inicio, Fim;
    std::unique_ptr<TMascaraNumero> Mascara;
  };
  mutable std::vector<TMascaraLida> FMascaras;
  mutable const TMascaraLida* FUltimaMascara = nullptr;
  mutable std::string FReservaLinha;  // storage of a line already added
  mutable const TMascaraNumero* FPadrao = nullptr;
  mutable std::string FPadraoDe;
  mutable uint64_t FPadraoInicio = 0, FPadraoFim = 0;
  mutable bool FPadraoLido = false;
  // EscreveDia's days, each in the place of its number's last five bits.
  struct TDiaEscrito {
    long Dia = -1;
    char Texto[8];
  };
  mutable TDiaEscrito FDias[32];
  // The day's place in FDias filled with it.
  const TDiaEscrito& GuardaDia(long Dia) const;
};

// The line of TVEZuTXTClass::Linha: each call appends one field (the same
// field as the writer's Campo* of the same name); Fim gives the line's text,
// Pronta the line for AdicionaLinha. A line of a writer's non-const Linha is
// written in the writer's buffer, where it stays when added.
class TLinhaTXT {
public:
  // An empty line in its own storage.
  explicit TLinhaTXT(const TVEZuTXTClass& Escritor);
  TLinhaTXT(TLinhaTXT&& Outra);
  TLinhaTXT(const TLinhaTXT&) = delete;
  TLinhaTXT& operator=(const TLinhaTXT&) = delete;
  ~TLinhaTXT();

  // Texto and Valor, most of a line's fields, are written where they are called.
  [[gnu::always_inline]] TLinhaTXT& Texto(std::string_view Valor, int Tamanho = 0,
                                          char Preenche = '0', bool Nulo = false) {
    // Most fields: a text of no width, on a writer that keeps delimiters.
    if (Tamanho > 0 || FEscritor.ReplaceDelimitador)
      return TextoAjustado(Valor, Tamanho, Preenche, Nulo);
    if (FEscritor.TrimString) Valor = BytesTXT::Aparada(Valor);
    Avanca(CopiaTexto(Campo(Valor.size()), Valor));
    return *this;
  }
  TLinhaTXT& Inteiro(int64_t Valor, int Tamanho = 0, bool Nulo = false, char Preenche = '0');
  TLinhaTXT& Data(TDateTime Valor, std::string_view Mascara = "ddmmyyyy", bool Nulo = true);
  [[gnu::always_inline]] TLinhaTXT& Valor(Currency Valor, int Tamanho = 0, int Decimais = 2,
                                          bool Nulo = false, char Preenche = '0',
                                          std::string_view Mascara = "") {
    if (Nulo && Valor == Currency()) {
      Avanca(Campo(0));
      return *this;
    }
    const TMascaraNumero* M = Mascara.empty() ? FMascaraPadrao : FEscritor.MascaraDe(Mascara);
    if (!M) return ValorSemMascara(Valor, Tamanho, Decimais, Nulo, Preenche);
    return this->Valor(Valor, *M);
  }
  // The same through a mask of the writer (MascaraLida) taken beforehand.
  [[gnu::always_inline]] TLinhaTXT& Valor(Currency Valor, const TMascaraNumero& Mascara,
                                          bool Nulo = false) {
    if (Nulo && Valor == Currency())
      Avanca(Campo(0));
    else
      Avanca(Mascara.Escreve(Valor, Campo(Mascara.Largura())));
    return *this;
  }
  // The value at Decimais decimals (rounded once, half away from zero), "," as decimal point.
  TLinhaTXT& Decimal(const TDecimal& Valor, int Decimais, bool Nulo = false);
  TLinhaTXT& DecimalOpcional(const TNumeroOpcional& Valor, int Decimais);
  TLinhaTXT& ValorOpcional(const TNumeroOpcional& Valor, int Tamanho = 0,
                           std::string_view Mascara = "", char Preenche = '0', int Decimais = 2);
  // One Valor field per amount.
  TLinhaTXT& Valores(std::initializer_list<Currency> Quantias) {
    for (const Currency& V : Quantias) Valor(V);
    return *this;
  }

  // The line's text.
  std::string Fim();
  // The line, for the writer's AdicionaLinha.
  TLinhaTXT&& Pronta() { return std::move(*this); }

private:
  friend class TVEZuTXTClass;
  friend class TCamposForaDeLinha;
  template <bool>
  friend class TCamposDe;
  // The field's delimiter, and room after it for Bytes more; the field is
  // written there, and Avanca takes its end.
  char* Campo(size_t Bytes) {
    if (static_cast<size_t>(FLimite - FPos) < FLarguraDelimitador + Bytes)
      Amplia(FLarguraDelimitador + Bytes);
    char* P = FPos;
    // Most delimiters are one character.
    if (FLarguraDelimitador == 1) {
      *P = FDelimitador;
      return P + 1;
    }
    return CopiaTexto(P, FEscritor.Delimitador);
  }
  void Avanca(char* Fim) { FPos = Fim; }
  void Amplia(size_t Bytes);
  // The writer's delimiter and default mask, read when the line starts.
  void LeAjustes();
  // The line starts in the buffer of NoBuffer or, with none, in its own
  // storage, with the field of Registro.
  void Inicia(TVEZuTXTClass* NoBuffer, std::string_view Registro);
  // The start in its own storage, the room of the writer's last added line.
  void IniciaTexto();
  // The line starts at Inicio, its first Escritos bytes written; room up to Limite.
  void Aponta(char* Inicio, size_t Escritos, char* Limite) {
    FInicio = Inicio;
    FPos = Inicio + Escritos;
    FLimite = Limite;
  }
  void ApontaTexto(size_t Escritos) {
    Aponta(FTexto.data(), Escritos, FTexto.data() + FTexto.size());
  }
  void ApontaBuffer(size_t Escritos) {
    Aponta(FNoBuffer->FLinhas.get() + FNoBuffer->FUsado, Escritos,
           FNoBuffer->FLinhas.get() + FNoBuffer->FCapacidade);
  }
  size_t Tamanho() const { return static_cast<size_t>(FPos - FInicio); }
  // Texto with a width, or on a writer that removes delimiters from texts.
  TLinhaTXT& TextoAjustado(std::string_view Valor, int Tamanho, char Preenche, bool Nulo);
  // The same once the delimiters are removed.
  TLinhaTXT& TextoNaLargura(std::string_view Valor, int Tamanho, char Preenche);
  // Data through a mask other than ddmmyyyy.
  [[gnu::noinline]] TLinhaTXT& DataNaMascara(TDateTime Valor, std::string_view Mascara);
  // Valor with implied decimals, for an empty mask or "#".
  TLinhaTXT& ValorSemMascara(Currency Valor, int Tamanho, int Decimais, bool Nulo, char Preenche);

  const TVEZuTXTClass& FEscritor;
  const TMascaraNumero* FMascaraPadrao;  // CurMascara's, read when the line starts
  // The writer's delimiter, its first character kept for the one-character ones.
  size_t FLarguraDelimitador;
  char FDelimitador;
  // The line is written in FTexto, or in the buffer of FNoBuffer, from
  // FInicio to FPos; up to FLimite is room for the next fields, so that each
  // is written in place.
  TVEZuTXTClass* FNoBuffer = nullptr;
  std::string FTexto;
  char* FInicio;
  char* FPos;
  char* FLimite;
};

// The start and the moves of a line, where they are called.
inline TLinhaTXT::TLinhaTXT(const TVEZuTXTClass& Escritor) : FEscritor(Escritor) {
  LeAjustes();
  ApontaTexto(0);
}

[[gnu::always_inline]] inline void TLinhaTXT::LeAjustes() {
  FMascaraPadrao = FEscritor.MascaraPadrao();
  FLarguraDelimitador = FEscritor.Delimitador.size();
  FDelimitador = FEscritor.Delimitador.empty() ? '\0' : FEscritor.Delimitador[0];
}

inline TLinhaTXT::TLinhaTXT(TLinhaTXT&& Outra)
    : FEscritor(Outra.FEscritor),
      FMascaraPadrao(Outra.FMascaraPadrao),
      FLarguraDelimitador(Outra.FLarguraDelimitador),
      FDelimitador(Outra.FDelimitador),
      FNoBuffer(Outra.FNoBuffer) {
  const size_t Escritos = Outra.Tamanho();
  if (FNoBuffer) {
    Outra.FNoBuffer = nullptr;
    FNoBuffer->FEmCurso = this;
    ApontaBuffer(Escritos);
  } else {
    FTexto = std::move(Outra.FTexto);
    ApontaTexto(Escritos);
  }
}

inline TLinhaTXT::~TLinhaTXT() {
  // A line left unfinished in the buffer is not part of it.
  if (FNoBuffer) FNoBuffer->FEmCurso = nullptr;
}

[[gnu::always_inline]] inline void TLinhaTXT::Inicia(TVEZuTXTClass* NoBuffer,
                                                    std::string_view Registro) {
  if (NoBuffer) {
    // Read before the line's bytes are written, which may alias them.
    char* const Linhas = NoBuffer->FLinhas.get();
    char* const Inicio = Linhas + NoBuffer->FUsado;
    char* const Limite = Linhas + NoBuffer->FCapacidade;
    FNoBuffer = NoBuffer;
    NoBuffer->FEmCurso = this;
    FInicio = Inicio;
    FLimite = Limite;
    // Most lines start with a code of four bytes after a delimiter of one.
    if (Registro.size() == 4 && FLarguraDelimitador == 1 && Limite - Inicio >= 5) {
      const char Delimitador = FDelimitador;
      std::memcpy(Inicio + 1, Registro.data(), 4);
      Inicio[0] = Delimitador;
      FPos = Inicio + 5;
      return;
    }
    FPos = Inicio;
  } else {
    IniciaTexto();
  }
  Avanca(CopiaTexto(Campo(Registro.size()), Registro));
}

inline TLinhaTXT TVEZuTXTClass::Comeca(const TVEZuTXTClass& Escritor, TVEZuTXTClass* NoBuffer,
                                       std::string_view Registro) {
  TLinhaTXT L(Escritor);
  L.Inicia(NoBuffer, Registro);
  return L;
}

inline TLinhaTXT TVEZuTXTClass::Linha(std::string_view Registro) {
  return Comeca(*this, FEmCurso ? nullptr : this, Registro);
}

[[gnu::always_inline]] inline void TVEZuTXTClass::Recomeca(TLinhaTXT& Linha,
                                                     std::string_view Registro,
                                                     bool LeAjustes) {
  if (LeAjustes) Linha.LeAjustes();
  Linha.Inicia(FEmCurso && FEmCurso != &Linha ? nullptr : this, Registro);
}

inline uint64_t TVEZuTXTClass::Juncao(const TLinhaTXT& Linha, std::string_view Registro) {
  const unsigned char D = static_cast<unsigned char>(Linha.FDelimitador);
  if (Registro.size() != 4 || Linha.FLarguraDelimitador != 1 || D <= ' ') return 0;
  uint32_t Codigo;
  std::memcpy(&Codigo, Registro.data(), 4);
  return D | uint64_t{'\r'} << 8 | uint64_t{'\n'} << 16 | uint64_t{D} << 24 |
         uint64_t{Codigo} << 32;
}

[[gnu::always_inline]] inline void TVEZuTXTClass::Encadeia(TLinhaTXT& Linha,
                                                     std::string_view Registro,
                                                     uint64_t Juncao) {
  const char* const Inicio = Linha.FInicio;
  const size_t Tamanho = Linha.Tamanho();
  const size_t Fim = FUsado + Tamanho;
  const size_t Linhas = FQuantasLinhas;
  // With a junction, the line starts with its delimiter, above ' ', and a
  // code: it is not empty, and its first byte is not trimmed.
  if (Juncao != 0 && Linha.FNoBuffer == this && FCapacidade - Fim >= 8 &&
      Linhas < FLimiteLinhas &&
      !(TrimString && static_cast<unsigned char>(Inicio[Tamanho - 1]) <= ' ')) {
    char* const P = FLinhas.get() + Fim;
    std::memcpy(P, &Juncao, 8);
    FFimLinhas[Linhas] = Fim + 1;
    FQuantasLinhas = Linhas + 1;
    FUsado = Fim + 3;
    Linha.FInicio = P + 3;
    Linha.FPos = P + 8;
    return;
  }
  AdicionaLinha(Linha);
  Recomeca(Linha, Registro, false);
}

// The end of a line, where it is added.
[[gnu::always_inline]] inline int TVEZuTXTClass::AdicionaLinha(TLinhaTXT& Linha,
                                                               bool FechaDelimitador) {
  if (Linha.FNoBuffer != this) return AdicionaLinhaReusa(Linha.Fim(), FechaDelimitador);
  // The line starts right after the buffer's lines.
  const char* const Inicio = Linha.FInicio;
  const size_t Tamanho = Linha.Tamanho();
  Linha.FNoBuffer = nullptr;
  FEmCurso = nullptr;
  // Most lines have nothing to trim.
  if (Tamanho == 0 || (TrimString && (static_cast<unsigned char>(Inicio[0]) <= ' ' ||
                                      static_cast<unsigned char>(Inicio[Tamanho - 1]) <= ' ')))
    return AdicionaAparada(Tamanho, FechaDelimitador);
  return FechaLinha(FUsado + Tamanho, FechaDelimitador);
}

// Kept in locals, as the bytes written may alias the writer's members.
[[gnu::always_inline]] inline int TVEZuTXTClass::FechaLinha(size_t Fim, bool FechaDelimitador) {
  const size_t Largura = FechaDelimitador ? Delimitador.size() : 0;
  size_t FimLinha;
  // Most lines end with a delimiter of one byte: it and CR LF in one store,
  // its fourth byte in the room after them.
  if (Largura == 1 && FCapacidade - Fim >= 4) {
    const uint32_t Fecho = static_cast<unsigned char>(Delimitador[0]) | uint32_t{'\r'} << 8 |
                           uint32_t{'\n'} << 16;
    std::memcpy(FLinhas.get() + Fim, &Fecho, 4);
    FimLinha = Fim + 1;
  } else {
    FimLinha = EscreveFecho(Fim, Largura);
  }
  FUsado = FimLinha + 2;
  const size_t Linha = FQuantasLinhas;
  if (Linha >= FLimiteLinhas) return GuardaNoLimite(FimLinha);
  FFimLinhas[Linha] = FimLinha;
  FQuantasLinhas = Linha + 1;
  return static_cast<int>(Linha);
}

// What the field cursors hand to the line, out of line; each gives the new
// position. The cursor itself is not handed out, so that its position may
// stay in a register.
class TCamposForaDeLinha {
protected:
  // The line's room grown for Bytes more after Pos.
  static char* Amplia(TLinhaTXT& Linha, char* Pos, size_t Bytes);
  // The fields with no short path in the cursor, written by the line after Pos.
  static char* TextoDaLinha(TLinhaTXT& Linha, char* Pos, std::string_view Valor, int Tamanho,
                            char Preenche, bool Nulo);
  static char* ValorDaLinha(TLinhaTXT& Linha, char* Pos, Currency Valor, bool Nulo);
  static char* InteiroDaLinha(TLinhaTXT& Linha, char* Pos, int64_t Valor);
  static char* DataDaLinha(TLinhaTXT& Linha, char* Pos, TDateTime Valor);
};

// The most bytes each field of the cursors writes on a short path: a
// number through the default mask, a code of a width, a text.
inline constexpr size_t LarguraValorTXT = 24, LarguraCodigoTXT = 16, LarguraTextoTXT = 16;

// The line measured before its fields are written: each call adds the most
// bytes the cursor of the components' settings writes for the same call on
// its short paths, its delimiter included, whatever the values, so that a
// line's measure is known where it is compiled; the fields of the long
// paths (a longer text among them) grow the line themselves.
class TMedidaCampos {
public:
  TMedidaCampos& Texto(std::string_view) { return Soma(LarguraTextoTXT); }
  TMedidaCampos& Texto(std::string_view, int, char = '0', bool = false) {
    return Soma(LarguraCodigoTXT);
  }
  TMedidaCampos& Caractere(char) { return Soma(1); }
  TMedidaCampos& Valor(Currency, bool = false) { return Soma(LarguraValorTXT); }
  template <class... TQuantias>
  TMedidaCampos& Valores(TQuantias... Quantias) {
    return Soma(sizeof...(Quantias) * (1 + LarguraValorTXT) - 1);
  }
  TMedidaCampos& Valor(Currency, const TMascaraNumero& Mascara, bool = false) {
    return Soma(Mascara.Largura());
  }
  template <int Decimais>
  TMedidaCampos& Valor(Currency, TMascaraFixa<Decimais>, bool = false) {
    return Soma(TMascaraFixa<Decimais>::Largura);
  }
  template <class TMascara>
  TMedidaCampos& Quantidade(const TDecimal&, const TMascara& Mascara, bool Nulo = false) {
    return Valor(Currency(), Mascara, Nulo);
  }
  template <class TMascaraA, class TMascaraB>
  TMedidaCampos& QuantidadesNulas(const TDecimal& A, const TMascaraA& MascaraA, const TDecimal& B,
                                  const TMascaraB& MascaraB) {
    return Quantidade(A, MascaraA, true).Quantidade(B, MascaraB, true);
  }
  TMedidaCampos& Inteiro(int64_t) { return Soma(1); }
  TMedidaCampos& Data(TDateTime) { return Soma(8); }
  size_t Bytes() const { return FBytes; }

private:
  TMedidaCampos& Soma(size_t Bytes) {
    FBytes += 1 + Bytes;
    return *this;
  }
  size_t FBytes = 0;
};

// The fields of a line written in a row: the position and the room are kept
// here rather than in the line, and the writer's delimiter, trimming and
// default mask are read once, when the fields start, so that most fields are
// written with no more than a compare before their bytes. Each call writes
// the same field as the line's call of the same name; a case with no short
// path here is handed to the line. While the cursor lives, the line is
// written only through it; the position goes back to the line when the
// cursor ends.
// Comum: the writer has the components' settings (the delimiter "|",
// trimming, delimiters kept in texts, a default mask that writes as
// "#0.00"), so these are no longer checked field by field, and the line's
// room is made once, for Reserva bytes (what TMedidaCampos measures for
// the same fields), so that the fields are written without room checks of
// their own; EscreveCampos picks the cursor.
template <bool Comum>
class TCamposDe : TCamposForaDeLinha {
public:
  TCamposDe(TLinhaTXT& Linha, size_t Reserva)
      : FLinha(Linha),
        FDelimitador(Linha.FDelimitador),
        FLarguraDelimitador(Linha.FLarguraDelimitador),
        FApara(Linha.FEscritor.TrimString),
        FDireto(!Linha.FEscritor.ReplaceDelimitador),
        FCentavos(Linha.FMascaraPadrao && Linha.FMascaraPadrao->Centavos()),
        FReserva(Reserva) {
    Recarrega();
    if (Comum) Garante(FReserva);
  }
  TCamposDe(const TCamposDe&) = delete;
  TCamposDe& operator=(const TCamposDe&) = delete;
  ~TCamposDe() { FLinha.Avanca(FPos); }

  // The line's writer has the settings of Comum.
  static bool DoComum(const TLinhaTXT& Linha) {
    const TVEZuTXTClass& E = Linha.FEscritor;
    return Linha.FLarguraDelimitador == 1 && Linha.FDelimitador == '|' && E.TrimString &&
           !E.ReplaceDelimitador && Linha.FMascaraPadrao && Linha.FMascaraPadrao->Centavos();
  }

  [[gnu::always_inline]] TCamposDe& Texto(std::string_view Valor) {
    if (!Direto()) return PelaLinha(TextoDaLinha(FLinha, FPos, Valor, 0, '0', false));
    if (Apara()) Valor = BytesTXT::Aparada(Valor);
    // The line's measure leaves room for a short text; a longer one makes
    // the room for itself and the whole line again.
    if (Comum && Valor.size() > LarguraTextoTXT) [[unlikely]]
      Garante(1 + Valor.size() + FReserva);
    // Many texts are empty.
    char* const P = Campo(Valor.size());
    FPos = Valor.empty() ? P : CopiaTexto(P, Valor);
    return *this;
  }
  // The same for a text of a string. One of up to 15 bytes lies in the
  // first 16 bytes of its storage, which the string always has (its own
  // buffer, or a larger one), so that it is copied in one move of 16 bytes;
  // the bytes past the text are written over or lie past the line.
  template <class TTexto>
    requires std::same_as<TTexto, std::string>
  [[gnu::always_inline]] TCamposDe& Texto(const TTexto& Valor) {
    if constexpr (Comum) {
      static_assert(std::string().capacity() >= 15);
      const char* const D = Valor.data();
      const size_t N = Valor.size();
      if (N <= 15 && (N == 0 || (static_cast<unsigned char>(D[0]) > ' ' &&
                                 static_cast<unsigned char>(D[N - 1]) > ' '))) [[likely]] {
        *FPos = '|';
        std::memcpy(FPos + 1, D, 16);
        FPos += 1 + N;
        return *this;
      }
      // A longer text, or one to trim, by the line.
      return PelaLinha(TextoDaLinha(FLinha, FPos, Valor, 0, '0', false));
    }
    return Texto(std::string_view(Valor));
  }
  // A text of one byte, as Texto writes it: a printable ASCII one, with
  // the delimiter, in one store.
  [[gnu::always_inline]] TCamposDe& Caractere(char Valor) {
    if (Comum && static_cast<unsigned char>(Valor - 0x21) < 0x7F - 0x21) {
      const uint16_t Campo = static_cast<uint16_t>('|' | static_cast<unsigned char>(Valor) << 8);
      std::memcpy(FPos, &Campo, 2);
      FPos += 2;
      return *this;
    }
    return Texto(std::string_view(&Valor, 1));
  }
  // A text of a width: a code of up to eight bytes, as most are, is filled
  // here.
  [[gnu::always_inline]] TCamposDe& Texto(std::string_view Valor, int Tamanho,
                                          char Preenche = '0', bool Nulo = false) {
    if (Nulo && Valor.empty()) {
      FPos = Campo(0);
      return *this;
    }
    if (Direto() && Tamanho > 0 && Tamanho <= 8) {
      const std::string_view Texto = Apara() ? BytesTXT::Aparada(Valor) : Valor;
      if (Texto.size() <= static_cast<size_t>(Tamanho) && TextoAscii(Texto)) {
        char* const P = Campo(LarguraCodigoTXT);
        const uint64_t Palavra = 0x0101010101010101u * static_cast<unsigned char>(Preenche);
        std::memcpy(P, &Palavra, 8);
        FPos = CopiaTexto(P + (static_cast<size_t>(Tamanho) - Texto.size()), Texto);
        return *this;
      }
    }
    return PelaLinha(TextoDaLinha(FLinha, FPos, Valor, Tamanho, Preenche, Nulo));
  }
  // The same for a code of a string of one byte up to its width, read as
  // one word, as the text of a string is.
  template <class TTexto>
    requires std::same_as<TTexto, std::string>
  [[gnu::always_inline]] TCamposDe& Texto(const TTexto& Valor, int Tamanho, char Preenche = '0',
                                          bool Nulo = false) {
    if constexpr (Comum) {
      const char* const D = Valor.data();
      const size_t N = Valor.size();
      if (Tamanho > 0 && Tamanho <= 8 && N - 1 < static_cast<size_t>(Tamanho) &&
          static_cast<unsigned char>(D[0]) > ' ' && static_cast<unsigned char>(D[N - 1]) > ' ') {
        uint64_t Palavra;
        std::memcpy(&Palavra, D, 8);
        // Only the text's bytes are checked for characters past ASCII.
        static constexpr std::array<uint64_t, 9> BitsAltos = [] {
          std::array<uint64_t, 9> B{};
          for (size_t I = 1; I < B.size(); ++I) B[I] = B[I - 1] << 8 | 0x80;
          return B;
        }();
        if ((Palavra & BitsAltos[N]) == 0) {
          // The delimiter and seven fill bytes, as many as a code of one
          // byte to eight leaves before it.
          const uint64_t Enche =
              (0x0101010101010100u * static_cast<unsigned char>(Preenche)) | '|';
          std::memcpy(FPos, &Enche, 8);
          std::memcpy(FPos + 1 + (static_cast<size_t>(Tamanho) - N), &Palavra, 8);
          FPos += 1 + static_cast<size_t>(Tamanho);
          return *this;
        }
      }
      if (Nulo && N == 0) {
        FPos = Campo(0);
        return *this;
      }
      // Any other code by the line.
      return PelaLinha(TextoDaLinha(FLinha, FPos, Valor, Tamanho, Preenche, Nulo));
    }
    return Texto(std::string_view(Valor), Tamanho, Preenche, Nulo);
  }
  // An amount through the writer's default mask.
  [[gnu::always_inline]] TCamposDe& Valor(Currency Valor, bool Nulo = false) {
    if (!Centavos()) return PelaLinha(ValorDaLinha(FLinha, FPos, Valor, Nulo));
    if (Comum && Curto(Valor, TMascaraNumero::LimiteCurto<2>)) [[likely]] {
      FPos = TMascaraNumero::EscreveCurto<2>(Valor, FPos, 0, '|');
      return *this;
    }
    // Zero, most amounts: empty or the mask's four bytes.
    if (Valor == Currency()) {
      char* const P = Campo(4);
      std::memcpy(P, Comum ? "0,00" : FLinha.FMascaraPadrao->Zero().data(), 4);
      FPos = Nulo ? P : P + 4;
      return *this;
    }
    // With Comum, the delimiter is written with the digits.
    FPos = Comum ? TMascaraNumero::EscreveFixo<2>(Valor, FPos, 0, '|')
                 : TMascaraNumero::EscreveFixo<2>(Valor, Campo(LarguraValorTXT));
    return *this;
  }
  // Amounts in a row through the default mask: when all are zero, as most
  // such rows are, one check and their bytes in words.
  template <class... TQuantias>
  [[gnu::always_inline]] TCamposDe& Valores(TQuantias... Quantias) {
    static_assert((std::is_same_v<TQuantias, Currency> && ...));
    if (Comum && (Quantias.Unidades() | ...) == 0) [[likely]] {
      static constexpr auto Zeros = ZerosDe<sizeof...(Quantias)>();
      std::memcpy(FPos, Zeros.data(), Zeros.size());
      FPos += 5 * sizeof...(Quantias);
      return *this;
    }
    (Valor(Quantias), ...);
    return *this;
  }
  [[gnu::always_inline]] TCamposDe& Valor(Currency Valor, const TMascaraNumero& Mascara,
                                          bool Nulo = false) {
    if (Nulo && Valor == Currency())
      FPos = Campo(0);
    else
      FPos = Mascara.Escreve(Valor, Campo(Mascara.Largura()));
    return *this;
  }
  // The same through a mask chosen where it is written.
  template <int Decimais>
  [[gnu::always_inline]] TCamposDe& Valor(Currency Valor, TMascaraFixa<Decimais> Mascara,
                                          bool Nulo = false) {
    if (Comum && Curto(Valor, Mascara.LimiteCurto)) [[likely]] {
      FPos = Mascara.EscreveCurto(Valor, FPos, '|');
      return *this;
    }
    if (Nulo && Valor == Currency())
      FPos = Campo(0);
    else
      FPos = Comum ? Mascara.Escreve(Valor, FPos, '|')
                   : Mascara.Escreve(Valor, Campo(Mascara.Largura));
    return *this;
  }
  // A quantity of the model at its mask's decimals, rounded once; a digit
  // past the fourth decimal is written with the decimal's text.
  template <int Decimais>
  [[gnu::always_inline]] TCamposDe& Quantidade(const TDecimal& Valor, TMascaraFixa<Decimais> Mascara,
                                               bool Nulo = false) {
    // Most quantities are zero.
    if (Valor.EhZero()) return this->Valor(Currency(), Mascara, Nulo);
    const TDecimal Arredondado = Valor.Escala() > Decimais ? Valor.ComEscala(Decimais) : Valor;
    if (Arredondado.EhZero()) return this->Valor(Currency(), Mascara, Nulo);
    if constexpr (Decimais <= 4) {
      return this->Valor(Arredondado.ParaCurrency(), Mascara, Nulo);
    } else {
      // The mask writes four decimals and zeros after them: exact for most quantities.
      const TDecimal Quatro = Arredondado.ComEscala(4);
      if (Quatro == Arredondado) [[likely]]
        return this->Valor(Quatro.ParaCurrency(), Mascara, Nulo);
      return Texto(TextoDecimalTXT(Arredondado, Decimais));
    }
  }
  // The same through a mask read from its text, of four decimals at most.
  template <class TMascara>
  [[gnu::always_inline]] TCamposDe& Quantidade(const TDecimal& Valor, const TMascara& Mascara, bool Nulo = false) {
    return this->Valor(Valor.ParaCurrency(), Mascara, Nulo);
  }
  // Two quantities, each of its mask, empty when zero: both zero, as most
  // such pairs are, take one check.
  template <class TMascaraA, class TMascaraB>
  [[gnu::always_inline]] TCamposDe& QuantidadesNulas(const TDecimal& A, const TMascaraA& MascaraA, const TDecimal& B,
                                                     const TMascaraB& MascaraB) {
    if (Comum && (A.Unidades() | B.Unidades()) == 0) [[likely]] {
      std::memcpy(FPos, "||", 2);
      FPos += 2;
      return *this;
    }
    return Quantidade(A, MascaraA, true).Quantidade(B, MascaraB, true);
  }
  [[gnu::always_inline]] TCamposDe& Inteiro(int64_t Valor) {
    // Most integers are codes of one digit.
    if (!Direto() || Valor < 0 || Valor > 9) [[unlikely]]
      return PelaLinha(InteiroDaLinha(FLinha, FPos, Valor));
    char* const P = Campo(1);
    *P = static_cast<char>('0' + Valor);
    FPos = P + 1;
    return *this;
  }
  TCamposDe& Data(TDateTime Valor) { return PelaLinha(DataDaLinha(FLinha, FPos, Valor)); }

private:
  // N fields "|0,00", in words of eight bytes.
  template <size_t N>
  static constexpr std::array<char, (5 * N + 7) / 8 * 8> ZerosDe() {
    std::array<char, (5 * N + 7) / 8 * 8> Z{};
    for (size_t I = 0; I < 5 * N; ++I) Z[I] = "|0,00"[I % 5];
    return Z;
  }
  // Not zero and below Limite: the amounts written first, in one compare.
  static bool Curto(Currency Valor, uint64_t Limite) {
    return static_cast<uint64_t>(Valor.Unidades()) - 1 < Limite - 1;
  }
  bool Direto() const { return Comum || FDireto; }
  bool Apara() const { return Comum || FApara; }
  bool Centavos() const { return Comum || FCentavos; }
  size_t LarguraDelimitador() const { return Comum ? 1 : FLarguraDelimitador; }
  char Delimitador() const { return Comum ? '|' : FDelimitador; }
  // Room for Bytes more after the position.
  [[gnu::always_inline]] void Garante(size_t Bytes) {
    // Compared as addresses: one add and one compare for a field of known size.
    if (reinterpret_cast<uintptr_t>(FPos) + Bytes > reinterpret_cast<uintptr_t>(FLimite)) {
      FPos = Amplia(FLinha, FPos, Bytes);
      FLimite = FLinha.FLimite;
    }
  }
  // The field's delimiter, and room after it for Bytes more: with Comum,
  // in the room made for the whole line.
  [[gnu::always_inline]] char* Campo(size_t Bytes) {
    if (!Comum) Garante(LarguraDelimitador() + Bytes);
    if (LarguraDelimitador() == 1) {
      *FPos = Delimitador();
      return FPos + 1;
    }
    return CopiaTexto(FPos, FLinha.FEscritor.Delimitador);
  }
  // Back from a field of the line, at Pos; with Comum, the room for the
  // whole line is made again after it, more than the fields left need.
  TCamposDe& PelaLinha(char* Pos) {
    FPos = Pos;
    FLimite = FLinha.FLimite;
    if (Comum) Garante(FReserva);
    return *this;
  }
  [[gnu::always_inline]] void Recarrega() {
    FPos = FLinha.FPos;
    FLimite = FLinha.FLimite;
  }

  TLinhaTXT& FLinha;
  char* FPos;
  char* FLimite;
  const char FDelimitador;
  const size_t FLarguraDelimitador;
  const bool FApara, FDireto, FCentavos;
  const size_t FReserva;
};

// The cursor of any writer.
using TCamposTXT = TCamposDe<false>;

// Escreve(Campos) writes the line's fields through a cursor, the one of
// Comum when the line's writer has those settings: Escreve takes either.
// For that one, Escreve first measures the line through a TMedidaCampos:
// it makes the same calls, with the same texts, each time it is called.
template <class F>
[[gnu::always_inline]] inline void EscreveCampos(TLinhaTXT& Linha, F&& Escreve) {
  if (TCamposDe<true>::DoComum(Linha)) {
    TMedidaCampos Medida;
    Escreve(Medida);
    TCamposDe<true> C(Linha, Medida.Bytes());
    Escreve(C);
  } else {
    TCamposTXT C(Linha, 0);
    Escreve(C);
  }
}
