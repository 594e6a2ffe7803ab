#pragma once
// What the file components of both EFD families share: the settings copied
// into every block writer, the period, the file, and the start and end of a
// generation.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fiscal/sped/ArquivoEFD.h"
#include "fiscal/sped/Bloco9EFD.h"

class TComponenteEFD {
public:
  virtual ~TComponenteEFD() = default;
  TComponenteEFD(const TComponenteEFD&) = delete;
  TComponenteEFD& operator=(const TComponenteEFD&) = delete;

  // The folder, ending with "/"; the folder of the program at first.
  const std::string& Path() const { return FArquivo.Path(); }
  void AtribuiPath(const std::string& Valor) { FArquivo.AtribuiPath(Valor); }
  // The file name; a value with a folder also sets Path.
  const std::string& Arquivo() const { return FArquivo.Arquivo(); }
  void AtribuiArquivo(const std::string& Valor) { FArquivo.AtribuiArquivo(Valor); }
  int LinhasBuffer() const { return FTexto.LinhasBuffer(); }
  void AtribuiLinhasBuffer(int Valor) { FTexto.AtribuiLinhasBuffer(Valor); }
  const std::string& Delimitador() const { return FDelimitador; }
  void AtribuiDelimitador(const std::string& Valor);
  bool ReplaceDelimitador() const { return FReplaceDelimitador; }
  void AtribuiReplaceDelimitador(bool Valor);
  bool TrimString() const { return FTrimString; }
  void AtribuiTrimString(bool Valor);
  // "#" writes amounts without a mask, with implied decimals.
  const std::string& CurMascara() const { return FCurMascara; }
  void AtribuiCurMascara(const std::string& Valor);
  // Receives the start checks and every content check of the registers.
  const TErrorEvent& OnError() const { return FTexto.OnError; }
  void AtribuiOnError(const TErrorEvent& Valor);

  // The period, also kept by every block writer and by register 0000.
  TDateTime DT_INI() const { return FDT_INI; }
  void AtribuiDataInicial(TDateTime Valor);
  TDateTime DT_FIN() const { return FDT_FIN; }
  void AtribuiDataFinal(TDateTime Valor);

  // Checks the settings and starts a new file, every count at 0; the start
  // checks of the period go to OnError. Nothing when a generation is started.
  void IniciaGeracao();

protected:
  // Blocos: the family's block writers in file order, Bloco9 the last.
  TComponenteEFD(std::initializer_list<TVEZuSPED*> Blocos, TBloco9EFD& Bloco9);

  bool GeracaoIniciada() const { return FGeracaoIniciada; }
  template <class F>
  void ParaCadaBloco(F Acao) {
    for (TVEZuSPED* B : FBlocos) Acao(*B);
  }
  // Escreve after IniciaGeracao; afterwards, also when a step raises, Limpa
  // empties the register model, and an unfinished file is removed.
  template <class FEscreve, class FLimpa>
  void GeraArquivo(FEscreve Escreve, FLimpa Limpa) {
    struct TEncerramento {
      TComponenteEFD& Componente;
      FLimpa& Limpa;
      ~TEncerramento() {
        Limpa();
        Componente.EncerraGeracao();
      }
    } Encerramento{*this, Limpa};
    IniciaGeracao();
    Escreve();
  }
  // The block's opening register with its tree and, when Fecha, its 9900
  // entries and its closing register.
  template <class TBloco>
  void EscreveBlocoEFD(TBloco& B, void (TBloco::*Abertura)(), void (TBloco::*Encerramento)(),
                       char Letra, bool Fecha = true,
                       std::initializer_list<std::string_view> Sempre = {}) {
    (B.*Abertura)();
    if (!Fecha) return;
    FBloco9.AdicionaEntradasBloco(std::string{Letra} + "001", B.Contadores(),
                                  B.IndMov() == imComDados, std::string{Letra} + "990", Sempre);
    (B.*Encerramento)();
  }
  // Block 9 is written: the file takes its name and the generation ends, so
  // that a later one starts a new file.
  void ConcluiArquivo();

private:
  void EncerraGeracao();
  // The family's exception with the user's message.
  [[noreturn]] virtual void Levanta(const std::string& Mensagem) const = 0;
  // DT_INI and DT_FIN of the family's register 0000.
  virtual TDateTime& InicioRegistro0000() = 0;
  virtual TDateTime& FimRegistro0000() = 0;
  // Today, for the check of the end date; none leaves it unchecked.
  virtual std::optional<TDateTime> Hoje() const { return std::nullopt; }

  std::vector<TVEZuSPED*> FBlocos;
  TBloco9EFD& FBloco9;
  // The file as a whole: LinhasBuffer, OnError, the start checks and the
  // deletion of an old file.
  TVEZuTXTClass FTexto;
  TArquivoEFD FArquivo;
  std::string FDelimitador, FCurMascara;
  bool FReplaceDelimitador = false;
  bool FTrimString = true;
  TDateTime FDT_INI = 0;
  TDateTime FDT_FIN = 0;
  bool FGeracaoIniciada = false;
};
