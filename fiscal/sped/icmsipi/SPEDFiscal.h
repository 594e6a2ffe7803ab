#pragma once
// The component that writes one EFD ICMS/IPI file: it owns one writer per
// block, writes the blocks in the file's order with the period rules, builds
// the counts of block 9 and empties the register model afterwards.
#include <string>

#include "fiscal/sped/ComponenteEFD.h"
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

class TVEZuSPEDFiscal : public TComponenteEFD {
public:
  TVEZuSPEDFiscal();

  // An empty folder, delimiter or mask raises EVEZuSPEDFiscalException.
  void AtribuiPath(const std::string& Valor);
  void AtribuiDelimitador(const std::string& Valor);
  void AtribuiCurMascara(const std::string& Valor);
  // Block K written in any period, not only from 2016 (the file made of the
  // stock balances alone).
  void AtribuiBlocoKEmTodoPeriodo(bool Valor) { FBlocoKEmTodoPeriodo = Valor; }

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
  // Closes the file, which gets its final name only now, and ends the generation.
  void EscreveBloco9();
  void LimpaBlocos();

private:
  enum TBloco { b0, bB, bC, bD, bE, bG, bH, bK, b1, b9, QuantidadeBlocos };

  [[noreturn]] void Levanta(const std::string& Mensagem) const override;
  TDateTime& InicioRegistro0000() override { return FBloco0.PegaRegistro0000().DT_INI; }
  TDateTime& FimRegistro0000() override { return FBloco0.PegaRegistro0000().DT_FIN; }
  TVEZuSPED& Escritor(TBloco Bloco);
  void EscreveBloco(TBloco Bloco);
  bool BlocoDevido(TBloco Bloco) const;
  void EscreveLinhas(TBloco Bloco);
  void EscreveBloco9Linhas();

  bool FBlocoKEmTodoPeriodo = false;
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
};

}  // namespace SPEDFiscal
