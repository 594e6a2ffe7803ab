/*
 * Produces the file in one call or block by block. A block method returns at once when its block
 * is already written and otherwise first writes the preceding block if that is missing, so asking
 * for a late block pulls in the earlier ones in file order. BlocoEscrito carries this chain, and
 * each block's lines are flushed and dropped before the next block adds its own. Block 9 comes
 * last because it totals the line counts of the others.
 */
#include "fiscal/sped/contribuicoes/SPEDPisCofins.h"

#include <string>

#include "platform/base/Erros.h"

namespace SPEDPisCofins {

// The block members are constructed after the base class, so the pointers passed to it here can be
// stored but not followed until the constructor body runs.
TVEZuSPEDPisCofins::TVEZuSPEDPisCofins()
    : TComponenteEFD({&FBloco0, &FBlocoA, &FBlocoC, &FBlocoD, &FBlocoF, &FBlocoI, &FBlocoM,
                      &FBlocoP, &FBloco1, &FBloco9},
                     FBloco9),
      FRelogio(Date) {
  AtribuiLinhasBuffer(1000);
  AtribuiDelimitador("|");
  AtribuiReplaceDelimitador(false);
  AtribuiCurMascara("#0.00");
  AtribuiTrimString(true);
  // An opening register starts as imComDados, so without this call an untouched block would count
  // as having data.
  MarcaBlocosSemDados();
}

void TVEZuSPEDPisCofins::Levanta(const std::string& Mensagem) const {
  throw EVEZuException(Mensagem);
}

void TVEZuSPEDPisCofins::GeraArquivoCompleto() {
  GeraArquivo(
      [this] {
        GravaBloco0();
        // A block without data is skipped here but still reaches the file through the chain. With
        // data only in M, GravaBlocoM asks for F, F for D, D for C and C for A, so these are
        // written with no data before M; block 9 does the same for whatever is missing at the end.
        if (FBlocoA.IndMov() == imComDados) GravaBlocoA(true);
        if (FBlocoC.IndMov() == imComDados) GravaBlocoC(true);
        if (FBlocoD.IndMov() == imComDados) GravaBlocoD();
        if (FBlocoF.IndMov() == imComDados) GravaBlocoF();
        if (FBlocoI.IndMov() == imComDados) GravaBlocoI();
        if (FBlocoM.IndMov() == imComDados) GravaBlocoM();
        if (FBlocoP.IndMov() == imComDados) GravaBlocoP();
        if (FBloco1.IndMov() == imComDados) GravaBloco1();
        GravaBloco9();
      },
      [this] { LimpaRegistros(); });
}

// The block's lines and, once it is closed, its 9900 entries, then the
// lines appended to the file. A block without data is always closed.
template <class TBloco>
void TVEZuSPEDPisCofins::GravaBlocoEFD(TBloco& B, void (TBloco::*Abertura)(),
                                       void (TBloco::*Encerramento)(), char Letra,
                                       bool FechaBloco) {
  const bool Fecha = FechaBloco || B.IndMov() == imSemDados;
  EscreveBlocoEFD(B, Abertura, Encerramento, Letra, Fecha);
  B.GravaBuffer();
  B.LimpaLinhas();
  // A block left open keeps the flag false, so a further call writes to it again. After
  // GravaBlocoC(false), GravaBlocoD finds the flag false and calls GravaBlocoC(true), which closes
  // C before D begins.
  B.BlocoEscrito = Fecha;
}

void TVEZuSPEDPisCofins::GravaBloco0() {
  if (FBloco0.BlocoEscrito) return;
  if (!GeracaoIniciada()) Levanta("Métodos \"IniciaGeracao\" não foi executado");
  // Register 0000 goes out ahead of the 0001 opening that the shared routine writes, and its entry
  // in block 9 is added here by hand.
  FBloco9.AdicionaEntrada("0000", 1);
  FBloco0.WriteRegistro0000();
  GravaBlocoEFD(FBloco0, &TBloco_0::WriteRegistro0001, &TBloco_0::WriteRegistro0990, '0');
}

void TVEZuSPEDPisCofins::GravaBlocoA(bool FechaBloco) {
  if (FBlocoA.BlocoEscrito) return;
  if (!FBloco0.BlocoEscrito) GravaBloco0();
  GravaBlocoEFD(FBlocoA, &TBloco_A::GravaRegistroA001, &TBloco_A::GravaRegistroA990, 'A',
                FechaBloco);
}

void TVEZuSPEDPisCofins::GravaBlocoC(bool FechaBloco) {
  if (FBlocoC.BlocoEscrito) return;
  if (!FBlocoA.BlocoEscrito) GravaBlocoA(true);
  GravaBlocoEFD(FBlocoC, &TBloco_C::WriteRegistroC001, &TBloco_C::WriteRegistroC990, 'C',
                FechaBloco);
}

void TVEZuSPEDPisCofins::GravaBlocoD() {
  if (FBlocoD.BlocoEscrito) return;
  if (!FBlocoC.BlocoEscrito) GravaBlocoC(true);
  GravaBlocoEFD(FBlocoD, &TBloco_D::WriteRegistroD001, &TBloco_D::WriteRegistroD990, 'D');
}

void TVEZuSPEDPisCofins::GravaBlocoF() {
  if (FBlocoF.BlocoEscrito) return;
  if (!FBlocoD.BlocoEscrito) GravaBlocoD();
  GravaBlocoEFD(FBlocoF, &TBloco_F::WriteRegistroF001, &TBloco_F::WriteRegistroF990, 'F');
}

// The start date alone decides: a period starting on 31/12/2013 has no block I, one starting on
// 01/01/2014 has it.
bool TVEZuSPEDPisCofins::ComBlocoI() const { return DT_INI() >= EncodeDate(2014, 1, 1); }

void TVEZuSPEDPisCofins::GravaBlocoI() {
  if (!ComBlocoI() || FBlocoI.BlocoEscrito) return;
  if (!FBlocoF.BlocoEscrito) GravaBlocoF();
  GravaBlocoEFD(FBlocoI, &TBloco_I::WriteRegistroI001, &TBloco_I::WriteRegistroI990, 'I');
}

// Block I, from 2014, comes before M in every file: a block without data
// has its I001 and I990.
void TVEZuSPEDPisCofins::GravaBlocoM() {
  if (FBlocoM.BlocoEscrito) return;
  if (!FBlocoF.BlocoEscrito) GravaBlocoF();
  // Called without testing the flag of block I, which stays false for periods before 2014;
  // GravaBlocoI decides by itself whether there is anything to write.
  GravaBlocoI();
  GravaBlocoEFD(FBlocoM, &TBloco_M::WriteRegistroM001, &TBloco_M::WriteRegistroM990, 'M');
}

// The layout wants block P in every file: with data only when block 0
// declares a register 0145, otherwise as a block without data.
void TVEZuSPEDPisCofins::GravaBlocoP() {
  if (FBlocoP.BlocoEscrito) return;
  if (!FBlocoM.BlocoEscrito) GravaBlocoM();
  // Read only after the line above has made sure that block 0 is written, and set before the
  // opening line, which depends on the mark. It overrides an imComDados set by the caller.
  if (FBloco0.Contadores().Valor("0145") == 0) FBlocoP.RegistroP001().IND_MOV = imSemDados;
  GravaBlocoEFD(FBlocoP, &TBloco_P::WriteRegistroP001, &TBloco_P::WriteRegistroP990, 'P');
}

void TVEZuSPEDPisCofins::GravaBloco1() {
  if (FBloco1.BlocoEscrito) return;
  if (!FBlocoP.BlocoEscrito) GravaBlocoP();
  GravaBlocoEFD(FBloco1, &TBloco_1::GravaRegistro1001Contrib, &TBloco_1::GravaRegistro1990Contrib,
                '1');
}

void TVEZuSPEDPisCofins::GravaBloco9() {
  if (FBloco9.BlocoEscrito) return;
  if (!FBloco1.BlocoEscrito) GravaBloco1();
  // The order matters: the entries for block 9 itself are added before the 9900 lines go out, and
  // the 9999 total reads QTD_LIN_9 after 9990 has been written.
  FBloco9.AdicionaEntradasBloco9();
  FBloco9.GravaRegistro9001Contrib();
  FBloco9.GravaRegistro9900Contrib();
  FBloco9.GravaRegistro9990Contrib();
  FBloco9.PegaRegistro9999().QTD_LIN =
      FBloco0.QtdLinhas() + FBloco1.QtdLinhas() + FBlocoA.QtdLinhas() + FBlocoC.QtdLinhas() +
      FBlocoD.QtdLinhas() + FBlocoF.QtdLinhas() + FBlocoM.QtdLinhas() + FBlocoP.QtdLinhas() +
      (ComBlocoI() ? FBlocoI.QtdLinhas() : 0) + FBloco9.PegaRegistro9990().QTD_LIN_9;
  FBloco9.GravaRegistro9999Contrib();
  FBloco9.GravaBuffer();
  FBloco9.LimpaLinhas();
  FBloco9.BlocoEscrito = true;
  ConcluiArquivo();
}

void TVEZuSPEDPisCofins::LimpaRegistros() {
  ParaCadaBloco([](TVEZuSPED& B) { B.LimpaBloco(); });
  // The marks are set again after the clearing because a new opening register starts with data.
  MarcaBlocosSemDados();
}

// Blocks 0 and 9 have no mark here, as they are written unconditionally. Creating a register such
// as F010 does not change the mark, so whoever fills block F also sets its IND_MOV to imComDados,
// or the F010 lines stay out of the file.
void TVEZuSPEDPisCofins::MarcaBlocosSemDados() {
  FBlocoA.PegaRegistroA001().IND_MOV = imSemDados;
  FBlocoC.RegistroC001().IND_MOV = imSemDados;
  FBlocoD.RegistroD001().IND_MOV = imSemDados;
  FBlocoF.PegaRegistroF001().IND_MOV = imSemDados;
  FBlocoI.RegistroI001().IND_MOV = imSemDados;
  FBlocoM.RegistroM001().IND_MOV = imSemDados;
  FBlocoP.RegistroP001().IND_MOV = imSemDados;
  FBloco1.PegaRegistro1001().IND_MOV = imSemDados;
}

}  // namespace SPEDPisCofins
