#pragma once
// The component that writes one EFD ICMS/IPI file: it owns one writer per
// block, writes the blocks in the file's order with the period rules, builds
// the counts of block 9 and empties the register model afterwards.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fiscal/sped/TXTClass.h"
#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "fiscal/sped/icmsipi/Bloco_1.h"
#include "fiscal/sped/icmsipi/Bloco_9.h"
#include "fiscal/sped/icmsipi/Bloco_B.h"
#include "fiscal/sped/icmsipi/Bloco_C.h"
#include "fiscal/sped/icmsipi/Bloco_D.h"
#include "fiscal/sped/icmsipi/Bloco_E.h"
#include "fiscal/sped/icmsipi/Bloco_G.h"
#include "fiscal/sped/icmsipi/Bloco_H.h"
#include "fiscal/sped/icmsipi/Bloco_K.h"
#include "fiscal/sped/icmsipi/EventsBlocos.h"

namespace SPEDFiscal {

class TVEZuSPEDFiscal {
public:
  TVEZuSPEDFiscal();
  ~TVEZuSPEDFiscal();
  TVEZuSPEDFiscal(const TVEZuSPEDFiscal&) = delete;
  TVEZuSPEDFiscal& operator=(const TVEZuSPEDFiscal&) = delete;

  // The folder, always ending with "/"; the folder of the program at first.
  const std::string& Path() const { return FPath; }
  void AtribuiPath(const std::string& Valor);
  // The file name; a value with a folder also sets Path.
  const std::string& Arquivo() const { return FArquivo; }
  void AtribuiArquivo(const std::string& Valor);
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

  TBloco_0& EscritorBloco0() { return FBloco0; }
  TBloco_B& EscritorBlocoB() { return FBlocoB; }
  TBloco_C& EscritorBlocoC() { return FBlocoC; }
  TBloco_D& EscritorBlocoD() { return FBlocoD; }
  TBloco_E& EscritorBlocoE() { return FBlocoE; }
  TBloco_G& EscritorBlocoG() { return FBlocoG; }
  TBloco_H& EscritorBlocoH() { return FBlocoH; }
  TBloco_K& EscritorBlocoK() { return FBlocoK; }
  TBloco_1& EscritorBloco1() { return FBloco1; }
  TBloco_9& EscritorBloco9() { return FBloco9; }

  TEventsBloco_0& EventsBloco_0() { return FEventsBloco_0; }
  TEventsBloco_B& EventsBloco_B() { return FEventsBloco_B; }
  TEventsBloco_C& EventsBloco_C() { return FEventsBloco_C; }
  const TEventsBloco_C& EventsBloco_C() const { return FEventsBloco_C; }
  TChecksBloco_C& ChecksBloco_C() { return FChecksBloco_C; }
  const TChecksBloco_C& ChecksBloco_C() const { return FChecksBloco_C; }
  TEventsBloco_D& EventsBloco_D() { return FEventsBloco_D; }
  TEventsBloco_E& EventsBloco_E() { return FEventsBloco_E; }

  // Checks the settings and starts a new file; the start checks of the
  // period go to OnError. Nothing when a generation is already started.
  void IniciaGeracao();
  // The whole file in one call; the register model is empty afterwards,
  // also when it raises.
  void GeraArquivoCompleto();
  // Each writes its block once per generation, after the blocks before it.
  void EscreveBloco0();
  void EscreveBlocoB();
  void EscreveBlocoC();
  void EscreveBlocoD();
  void EscreveBlocoE();
  void EscreveBlocoG();
  void EscreveBlocoH();
  void EscreveBlocoK();
  void EscreveBloco1();
  // Closes the file: it gets its final name only now.
  void EscreveBloco9();
  void LimpaBlocos();

private:
  enum TBloco { b0, bB, bC, bD, bE, bG, bH, bK, b1, b9, QuantidadeBlocos };

  TVEZuSPED& Escritor(TBloco Bloco);
  void EscreveBloco(TBloco Bloco);
  bool BlocoDevido(TBloco Bloco) const;
  void EscreveLinhas(TBloco Bloco);
  template <class TEscritor>
  void EscreveBlocoEFD(TEscritor& B, void (TEscritor::*Abertura)(),
                       void (TEscritor::*Encerramento)(), char Letra,
                       std::initializer_list<std::string_view> Sempre = {});
  void EscreveBloco9Linhas();
  void Entrada(std::string_view Registro, int64_t Quantidade);
  template <class F>
  void ParaCadaBloco(F Acao);
  void DescartaTemporario();

  TBloco_0 FBloco0;
  TBloco_B FBlocoB;
  TBloco_C FBlocoC{*this};
  TBloco_D FBlocoD;
  TBloco_E FBlocoE;
  TBloco_G FBlocoG;
  TBloco_H FBlocoH;
  TBloco_K FBlocoK;
  TBloco_1 FBloco1;
  TBloco_9 FBloco9;

  TEventsBloco_0 FEventsBloco_0{FBloco0};
  TEventsBloco_B FEventsBloco_B;
  TEventsBloco_C FEventsBloco_C;
  TChecksBloco_C FChecksBloco_C;
  TEventsBloco_D FEventsBloco_D{FBlocoD};
  TEventsBloco_E FEventsBloco_E{FBlocoE};

  // The file as a whole: its name, LinhasBuffer, OnError and the start checks.
  TVEZuTXTClass FTexto;
  std::string FPath, FArquivo, FDelimitador, FCurMascara;
  bool FReplaceDelimitador = false;
  bool FTrimString = true;
  TDateTime FDT_INI = 0;
  TDateTime FDT_FIN = 0;
  bool FGeracaoIniciada = false;
  // The blocks are written here and renamed to Path + Arquivo at the end, so
  // a failed generation never leaves a partial file under the final name.
  std::string FArquivoTemporario;
};

}  // namespace SPEDFiscal
