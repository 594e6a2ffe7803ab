#pragma once
// The text writer of the SPED files: builds the fields of a register line,
// keeps finished lines in a buffer and appends them to the output file.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"

class TMascaraNumero;
class TLinhaTXT;

struct EVEZuTXTClassErro : EVEZuException {
  using EVEZuException::EVEZuException;
};

using TErrorEvent = std::function<void(const std::string& MsnError)>;

// A number that may be left unset. A text in it is a value that is not a
// number: writing it raises EVEZuTXTClassErro.
using TNumeroOpcional = std::variant<std::monostate, double, std::string>;

// The number held; unset gives 0, a text raises EVEZuTXTClassErro.
double ValorNumerico(const TNumeroOpcional& Valor);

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
  void AtribuiLinhasBuffer(int Valor) { FLinhasBuffer = Valor < 0 ? 0 : Valor; }

  // The lines in the buffer.
  std::vector<std::string> Linhas() const;
  void LimpaLinhas();

  // The line's index in the buffer, or -1 when it is empty and not added.
  int AdicionaLinha(std::string_view Linha, bool FechaDelimitador = true);
  // The same; the line's storage is kept for the next CampoRegistro.
  int AdicionaLinhaReusa(std::string&& Linha, bool FechaDelimitador = true);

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
  std::string CampoDecimal(double Valor, int Decimais, bool Nulo = false) const;
  std::string CampoDecimalOpcional(const TNumeroOpcional& Valor, int Decimais) const;
  std::string CampoValorOpcional(const TNumeroOpcional& Valor, int Tamanho = 0,
                                 std::string_view Mascara = "", char Preenche = '0',
                                 int Decimais = 2) const;

  // A register line built field by field, starting with the register code.
  TLinhaTXT Linha(std::string_view Registro) const;

  // The same fields appended to a line being built.
  void AcrescentaRegistro(std::string& Linha, std::string_view Registro) const;
  void AcrescentaTexto(std::string& Linha, std::string_view Valor, int Tamanho = 0,
                       char Preenche = '0', bool Nulo = false) const;
  void AcrescentaInteiro(std::string& Linha, int64_t Valor, int Tamanho = 0, bool Nulo = false,
                         char Preenche = '0') const;
  void AcrescentaData(std::string& Linha, TDateTime Valor, std::string_view Mascara = "ddmmyyyy",
                      bool Nulo = true) const;
  void AcrescentaValor(std::string& Linha, Currency Valor, int Tamanho = 0, int Decimais = 2,
                       bool Nulo = false, char Preenche = '0', std::string_view Mascara = "") const;
  void AcrescentaDecimal(std::string& Linha, double Valor, int Decimais, bool Nulo = false) const;
  void AcrescentaDecimalOpcional(std::string& Linha, const TNumeroOpcional& Valor,
                                 int Decimais) const;
  void AcrescentaValorOpcional(std::string& Linha, const TNumeroOpcional& Valor, int Tamanho = 0,
                               std::string_view Mascara = "", char Preenche = '0',
                               int Decimais = 2) const;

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

private:
  // The delimiter that starts each field; most are one character.
  void AcrescentaDelimitador(std::string& Linha) const {
    if (Delimitador.size() == 1)
      Linha.push_back(Delimitador[0]);
    else
      Linha += Delimitador;
  }
  // A number mask of the writer, read on its first use.
  const TMascaraNumero& MascaraLida(std::string_view Texto) const;

  std::string FNomeArquivo;
  int FLinhasBuffer = 0;
  // The buffer's lines in one text, each followed by CR LF; FFimLinhas holds
  // where each line ends, before its CR LF.
  std::string FLinhas;
  std::vector<size_t> FFimLinhas;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> FArquivo{nullptr, &std::fclose};
  std::string FSaida;  // the buffer's bytes in the file's code page
  mutable std::vector<std::unique_ptr<TMascaraNumero>> FMascaras;
  mutable const TMascaraNumero* FUltimaMascara = nullptr;
  mutable std::string FReservaLinha;  // storage of a line already added
};

// The line of TVEZuTXTClass::Linha: each call appends one field (the same
// field as the writer's Campo* of the same name); Fim gives the line.
class TLinhaTXT {
public:
  TLinhaTXT(const TVEZuTXTClass& Escritor, std::string&& Texto)
      : FEscritor(Escritor), FTexto(std::move(Texto)) {}
  TLinhaTXT(TLinhaTXT&&) = default;
  TLinhaTXT(const TLinhaTXT&) = delete;

  TLinhaTXT& Texto(std::string_view Valor, int Tamanho = 0, char Preenche = '0',
                   bool Nulo = false) {
    FEscritor.AcrescentaTexto(FTexto, Valor, Tamanho, Preenche, Nulo);
    return *this;
  }
  TLinhaTXT& Inteiro(int64_t Valor, int Tamanho = 0, bool Nulo = false, char Preenche = '0') {
    FEscritor.AcrescentaInteiro(FTexto, Valor, Tamanho, Nulo, Preenche);
    return *this;
  }
  TLinhaTXT& Data(TDateTime Valor, std::string_view Mascara = "ddmmyyyy", bool Nulo = true) {
    FEscritor.AcrescentaData(FTexto, Valor, Mascara, Nulo);
    return *this;
  }
  TLinhaTXT& Valor(Currency Valor, int Tamanho = 0, int Decimais = 2, bool Nulo = false,
                   char Preenche = '0', std::string_view Mascara = "") {
    FEscritor.AcrescentaValor(FTexto, Valor, Tamanho, Decimais, Nulo, Preenche, Mascara);
    return *this;
  }
  TLinhaTXT& Decimal(double Valor, int Decimais, bool Nulo = false) {
    FEscritor.AcrescentaDecimal(FTexto, Valor, Decimais, Nulo);
    return *this;
  }
  TLinhaTXT& DecimalOpcional(const TNumeroOpcional& Valor, int Decimais) {
    FEscritor.AcrescentaDecimalOpcional(FTexto, Valor, Decimais);
    return *this;
  }
  TLinhaTXT& ValorOpcional(const TNumeroOpcional& Valor, int Tamanho = 0,
                           std::string_view Mascara = "", char Preenche = '0', int Decimais = 2) {
    FEscritor.AcrescentaValorOpcional(FTexto, Valor, Tamanho, Mascara, Preenche, Decimais);
    return *this;
  }
  // One Valor field per amount.
  TLinhaTXT& Valores(std::initializer_list<Currency> Quantias) {
    for (const Currency& V : Quantias) Valor(V);
    return *this;
  }

  std::string Fim() { return std::move(FTexto); }

private:
  const TVEZuTXTClass& FEscritor;
  std::string FTexto;
};
