#pragma once
// The component that writes one EFD-Contribuições file: it owns one writer
// per block, writes the blocks in the file's order, builds the counts of
// block 9 and empties the register model afterwards.
#include <functional>
#include <string>
#include <utility>

#include "fiscal/sped/ArquivoEFD.h"
#include "fiscal/sped/contribuicoes/Bloco_0.h"
#include "fiscal/sped/contribuicoes/Bloco_1.h"
#include "fiscal/sped/contribuicoes/Bloco_9.h"
#include "fiscal/sped/contribuicoes/Bloco_A.h"
#include "fiscal/sped/contribuicoes/Bloco_C.h"
#include "fiscal/sped/contribuicoes/Bloco_D.h"
#include "fiscal/sped/contribuicoes/Bloco_F.h"
#include "fiscal/sped/contribuicoes/Bloco_I.h"
#include "fiscal/sped/contribuicoes/Bloco_M.h"
#include "fiscal/sped/contribuicoes/Bloco_P.h"
#include "fiscal/sped/contribuicoes/EventsBloco_C.h"

namespace SPEDPisCofins {

class TVEZuSPEDPisCofins {
public:
  TVEZuSPEDPisCofins();
  TVEZuSPEDPisCofins(const TVEZuSPEDPisCofins&) = delete;
  TVEZuSPEDPisCofins& operator=(const TVEZuSPEDPisCofins&) = delete;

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
  const std::string& CurMascara() const { return FCurMascara; }
  void AtribuiCurMascara(const std::string& Valor);
  // Receives the start checks and every content check of the registers.
  const TErrorEvent& OnError() const { return FTexto.OnError; }
  void AtribuiOnError(const TErrorEvent& Valor);
  TEventsBloco_C& EventsBloco_C() { return FEventsBloco_C; }

  // The period, also kept by every block writer and by register 0000.
  TDateTime DT_INI() const { return FDT_INI; }
  void AtribuiDataInicial(TDateTime Valor);
  TDateTime DT_FIN() const { return FDT_FIN; }
  void AtribuiDataFinal(TDateTime Valor);
  // Today's date for the start check of the end date: Date() unless set.
  void AtribuiRelogio(std::function<TDateTime()> Relogio) { FRelogio = std::move(Relogio); }

  TBloco_0& Bloco_0() { return FBloco0; }
  TBloco_A& Bloco_A() { return FBlocoA; }
  TBloco_C& Bloco_C() { return FBlocoC; }
  TBloco_D& Bloco_D() { return FBlocoD; }
  TBloco_F& Bloco_F() { return FBlocoF; }
  TBloco_I& Bloco_I() { return FBlocoI; }
  TBloco_M& Bloco_M() { return FBlocoM; }
  TBloco_P& Bloco_P() { return FBlocoP; }
  TBloco_1& Bloco_1() { return FBloco1; }
  TBloco_9& Bloco_9() { return FBloco9; }

  // Checks the settings and starts a new file; the start checks of the
  // period go to OnError. Nothing when a generation is already started.
  void IniciaGeracao();
  // The whole file in one call; the register model is empty afterwards,
  // also when it raises.
  void GeraArquivoCompleto();
  // Each writes its block once per generation, after the blocks before it.
  // Blocks A and C stay open, without their closing line, unless FechaBloco.
  void GravaBloco0();
  void GravaBlocoA(bool FechaBloco);
  void GravaBlocoC(bool FechaBloco);
  void GravaBlocoD();
  void GravaBlocoF();
  void GravaBlocoI();  // only for periods from 2014
  void GravaBlocoM();
  void GravaBlocoP();
  void GravaBloco1();
  // Closes the file, which gets its final name only now, and ends the generation.
  void GravaBloco9();
  void LimpaRegistros();
  void MarcaBlocosSemDados();

private:
  template <class F>
  void ParaCadaBloco(F Acao);
  template <class TBloco>
  void GravaBlocoEFD(TBloco& B, void (TBloco::*Abertura)(), void (TBloco::*Encerramento)(),
                     char Letra, bool FechaBloco = true);
  bool ComBlocoI() const;

  TBloco_0 FBloco0;
  TBloco_A FBlocoA;
  TBloco_C FBlocoC;
  TBloco_D FBlocoD;
  TBloco_F FBlocoF;
  TBloco_I FBlocoI;
  TBloco_M FBlocoM;
  TBloco_P FBlocoP;
  TBloco_1 FBloco1;
  TBloco_9 FBloco9;
  TEventsBloco_C FEventsBloco_C{FBlocoC};

  // The file as a whole: LinhasBuffer, OnError, the start checks and the
  // deletion of an old file.
  TVEZuTXTClass FTexto;
  TArquivoEFD FArquivo;
  std::string FDelimitador, FCurMascara;
  bool FReplaceDelimitador = false;
  bool FTrimString = true;
  TDateTime FDT_INI = 0;
  TDateTime FDT_FIN = 0;
  std::function<TDateTime()> FRelogio;
  bool FGeracaoIniciada = false;
};

}  // namespace SPEDPisCofins
