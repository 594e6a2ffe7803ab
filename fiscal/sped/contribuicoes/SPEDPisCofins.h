#pragma once
// The component that writes one EFD-Contribuições file: it owns one writer
// per block, writes the blocks in the file's order, builds the counts of
// block 9 and empties the register model afterwards.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "fiscal/sped/ComponenteEFD.h"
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

class TVEZuSPEDPisCofins : public TComponenteEFD {
public:
  TVEZuSPEDPisCofins();

  TEventsBloco_C& EventsBloco_C() { return FEventsBloco_C; }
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
  void GravaBlocoI();  // only for periods from 2014, with or without data
  void GravaBlocoM();
  void GravaBlocoP();
  void GravaBloco1();
  // Closes the file, which gets its final name only now, and ends the generation.
  void GravaBloco9();
  void LimpaRegistros();
  void MarcaBlocosSemDados();

private:
  [[noreturn]] void Levanta(const std::string& Mensagem) const override;
  TDateTime& InicioRegistro0000() override { return FBloco0.PegaRegistro0000Contrib().DT_INI; }
  TDateTime& FimRegistro0000() override { return FBloco0.PegaRegistro0000Contrib().DT_FIN; }
  std::optional<TDateTime> Hoje() const override { return FRelogio(); }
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
  std::function<TDateTime()> FRelogio;
};

}  // namespace SPEDPisCofins
