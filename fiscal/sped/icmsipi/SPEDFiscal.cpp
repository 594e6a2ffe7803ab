/*
 * Writes the blocks of the file in the order of TBloco and keeps one writer for each. The public
 * block calls all end in EscreveBloco, which first writes any earlier block still pending, then
 * asks BlocoDevido whether the period calls for this one, and EscreveLinhas hands the work to the
 * block's own writer. BlocoEscrito in each writer is the shared state that makes a second call do
 * nothing. Block 9 comes last, because its total adds up the line counts of the others and its end
 * closes the file.
 */
#include "fiscal/sped/icmsipi/SPEDFiscal.h"

#include "platform/base/Texto.h"

namespace SPEDFiscal {

// The base is constructed before the block members, so at that point it may keep these addresses
// but must not call through them.
TVEZuSPEDFiscal::TVEZuSPEDFiscal()
    : TComponenteEFD({&FBloco0, &FBlocoB, &FBlocoC, &FBlocoD, &FBlocoE, &FBlocoG, &FBlocoH,
                      &FBlocoK, &FBloco1, &FBloco9},
                     FBloco9) {
  // Block K reads the layout version and the period through this pointer. Both ends are members of
  // this component, so the pointer lives as long as its user.
  FBlocoB.Bloco_0 = &FBloco0;
  FBlocoC.Bloco_0 = &FBloco0;
  FBlocoE.Bloco_0 = &FBloco0;
  FBlocoH.Bloco_0 = &FBloco0;
  FBlocoK.Bloco_0 = &FBloco0;
  FBloco1.Bloco_0 = &FBloco0;
  AtribuiDelimitador("|");
  AtribuiReplaceDelimitador(false);
  AtribuiTrimString(true);
  AtribuiCurMascara("#0.00");
  AtribuiLinhasBuffer(1000);
}

// The array is indexed by the enumeration, so both must keep the same order: bK is 7 and FBlocoK
// stands at position 7. QuantidadeBlocos is the size and not a valid argument.
TVEZuSPED& TVEZuSPEDFiscal::Escritor(TBloco Bloco) {
  TVEZuSPED* const Escritores[QuantidadeBlocos] = {&FBloco0, &FBlocoB, &FBlocoC, &FBlocoD,
                                                   &FBlocoE, &FBlocoG, &FBlocoH, &FBlocoK,
                                                   &FBloco1, &FBloco9};
  return *Escritores[Bloco];
}

void TVEZuSPEDFiscal::Levanta(const std::string& Mensagem) const {
  throw EVEZuSPEDFiscalException(Mensagem);
}

void TVEZuSPEDFiscal::AtribuiPath(const std::string& Valor) {
  // Blanks alone count as empty here, but the folder is passed on as given, untrimmed.
  if (Utf8::Apara(Valor).empty()) Levanta("Campo não pode ser vazio!");
  TComponenteEFD::AtribuiPath(Valor);
}

void TVEZuSPEDFiscal::AtribuiDelimitador(const std::string& Valor) {
  // No trimming in this check, so a single space is accepted as delimiter.
  if (Valor.empty()) Levanta("Campo não pode ser vazio!");
  TComponenteEFD::AtribuiDelimitador(Valor);
}

void TVEZuSPEDFiscal::AtribuiCurMascara(const std::string& Valor) {
  if (Valor.empty()) Levanta("Campo não pode ser vazio! Para deixar sem mascara digite #");
  TComponenteEFD::AtribuiCurMascara(Valor);
}

void TVEZuSPEDFiscal::GeraArquivoCompleto() {
  GeraArquivo(
      [this] {
        EscreveBloco0();
        EscreveBlocoB();
        EscreveBlocoC();
        EscreveBlocoD();
        EscreveBlocoE();
        EscreveBlocoG();
        EscreveBlocoH();
        EscreveBlocoK();
        EscreveBloco1();
        EscreveBloco9();
      },
      [this] { LimpaBlocos(); });
}

void TVEZuSPEDFiscal::EscreveBloco0() { EscreveBloco(b0); }
void TVEZuSPEDFiscal::EscreveBlocoB() { EscreveBloco(bB); }
void TVEZuSPEDFiscal::EscreveBlocoC() { EscreveBloco(bC); }
void TVEZuSPEDFiscal::EscreveBlocoD() { EscreveBloco(bD); }
void TVEZuSPEDFiscal::EscreveBlocoE() { EscreveBloco(bE); }
void TVEZuSPEDFiscal::EscreveBlocoG() { EscreveBloco(bG); }
void TVEZuSPEDFiscal::EscreveBlocoH() { EscreveBloco(bH); }
void TVEZuSPEDFiscal::EscreveBlocoK() { EscreveBloco(bK); }
void TVEZuSPEDFiscal::EscreveBloco1() { EscreveBloco(b1); }

void TVEZuSPEDFiscal::EscreveBloco9() {
  // EscreveBloco returns silently for a block already written, so without this test a second call
  // would run ConcluiArquivo again.
  if (FBloco9.BlocoEscrito) return;
  EscreveBloco(b9);
  ConcluiArquivo();
}

void TVEZuSPEDFiscal::LimpaBlocos() {
  ParaCadaBloco([](TVEZuSPED& B) { B.LimpaBloco(); });
}

// Recursion fills the gaps: with nothing written, a call for bC asks for bB, which asks for b0,
// and the lines then come out as 0, B, C.
void TVEZuSPEDFiscal::EscreveBloco(TBloco Bloco) {
  TVEZuSPED& B = Escritor(Bloco);
  if (B.BlocoEscrito) return;
  if (Bloco == b0) {
    // Checked for block 0 alone, since a call for a later block with nothing written comes down to
    // it.
    if (!GeracaoIniciada()) Levanta("Métodos \"IniciaGeracao\" não foi executado");
  } else if (const TBloco Anterior = static_cast<TBloco>(Bloco - 1);
             !Escritor(Anterior).BlocoEscrito) {
    EscreveBloco(Anterior);
  }
  // A block outside its period writes no line but is still marked below, so the blocks after it
  // can go on.
  if (BlocoDevido(Bloco)) {
    EscreveLinhas(Bloco);
    B.GravaBuffer();
  }
  B.LimpaLinhas();
  // Set last: if the writing raises, the block does not count as written.
  B.BlocoEscrito = true;
}

// Only the start of the period decides: one that begins on 31/12/2018 gets no block B, one that
// begins on 01/01/2019 does.
bool TVEZuSPEDFiscal::BlocoDevido(TBloco Bloco) const {
  switch (Bloco) {
    case bB: return DT_INI() >= EncodeDate(2019, 1, 1);
    case bG: return DT_INI() >= EncodeDate(2011, 1, 1);
    case bK: return FBlocoKEmTodoPeriodo || DT_INI() >= EncodeDate(2016, 1, 1);
    default: return true;
  }
}

void TVEZuSPEDFiscal::EscreveLinhas(TBloco Bloco) {
  switch (Bloco) {
    case b0:
      // Register 0000 comes before the block's opening register and is written outside
      // EscreveBlocoEFD, so its entry for block 9 is added by hand.
      FBloco9.AdicionaEntrada("0000", 1);
      FBloco0.WriteRegistro0000();
      EscreveBlocoEFD(FBloco0, &TBloco_0::WriteRegistro0001, &TBloco_0::WriteRegistro0990, '0');
      break;
    case bB:
      EscreveBlocoEFD(FBlocoB, &TBloco_B::WriteRegistroB001, &TBloco_B::WriteRegistroB990, 'B');
      break;
    case bC:
      EscreveBlocoEFD(FBlocoC, &TBloco_C::WriteRegistroC001, &TBloco_C::WriteRegistroC990, 'C');
      break;
    case bD:
      EscreveBlocoEFD(FBlocoD, &TBloco_D::WriteRegistroD001, &TBloco_D::WriteRegistroD990, 'D');
      break;
    case bE:
      EscreveBlocoEFD(FBlocoE, &TBloco_E::WriteRegistroE001, &TBloco_E::WriteRegistroE990, 'E',
                      true, {"E100", "E110"});
      break;
    case bG:
      EscreveBlocoEFD(FBlocoG, &TBloco_G::WriteRegistroG001, &TBloco_G::WriteRegistroG990, 'G');
      break;
    case bH:
      EscreveBlocoEFD(FBlocoH, &TBloco_H::WriteRegistroH001, &TBloco_H::WriteRegistroH990, 'H');
      break;
    case bK:
      EscreveBlocoEFD(FBlocoK, &TBloco_K::WriteRegistroK001, &TBloco_K::WriteRegistroK990, 'K');
      break;
    case b1:
      EscreveBlocoEFD(FBloco1, &TBloco_1::WriteRegistro1001, &TBloco_1::WriteRegistro1990, '1');
      break;
    case b9:
      EscreveBloco9Linhas();
      break;
    case QuantidadeBlocos:
      break;
  }
}

void TVEZuSPEDFiscal::EscreveBloco9Linhas() {
  // The entries for block 9's own registers must be in the list before the 9900 lines are written
  // from it. The total of 9999 reads QTD_LIN_9 after 9990 has been written, so these steps cannot
  // change places.
  FBloco9.AdicionaEntradasBloco9();
  FBloco9.WriteRegistro9001();
  FBloco9.WriteRegistros9900();
  FBloco9.WriteRegistro9990();
  // A block not written counts no line.
  FBloco9.PegaRegistro9999().QTD_LIN =
      FBloco0.QtdLinhas() + FBloco1.QtdLinhas() + FBlocoB.QtdLinhas() + FBlocoC.QtdLinhas() +
      FBlocoD.QtdLinhas() + FBlocoE.QtdLinhas() + FBlocoG.QtdLinhas() + FBlocoH.QtdLinhas() +
      FBlocoK.QtdLinhas() + FBloco9.PegaRegistro9990().QTD_LIN_9;
  FBloco9.WriteRegistro9999();
}

}  // namespace SPEDFiscal
