#include "fiscal/sped/contribuicoes/Bloco_C.h"

#include "fiscal/sped/ConfereCodigos.h"

namespace SPEDPisCofins {

namespace {

// C181, C185, C191 and C195 from the CST to ALIQ_QUANT; the CFOP field comes
// built, as the sales write the text and the purchases the number.
std::string CamposConsolidacao(const TVEZuTXTClass& T, const std::string& Cst,
                               const std::string& CampoCfop, Currency VlItem,
                               const TNumeroOpcional& VlDesc, const TNumeroOpcional& VlBc,
                               const TNumeroOpcional& Aliq, const TNumeroOpcional& QuantBc,
                               const TNumeroOpcional& AliqQuant) {
  return T.CampoTexto(Cst) + CampoCfop + T.CampoValor(VlItem) + T.CampoValorOpcional(VlDesc) +
         T.CampoValorOpcional(VlBc) + T.CampoDecimalOpcional(Aliq, 4) +
         T.CampoValorOpcional(QuantBc, 0, "", '0', 3) + T.CampoDecimalOpcional(AliqQuant, 4);
}

// VL_BC, ALIQ, QUANT_BC, ALIQ_QUANT and VL of C491 and C495. Without the
// write event (Nulos null) they are optional decimals; with it, numbers
// whose 0 is an empty field where the event's flag is true.
std::string CamposImpostoECF(const TVEZuTXTClass& T, const TNumeroOpcional& VlBc,
                             const TNumeroOpcional& Aliq, const TNumeroOpcional& QuantBc,
                             const TNumeroOpcional& AliqQuant, const TNumeroOpcional& Vl,
                             const bool* Nulos) {
  if (!Nulos)
    return T.CampoDecimalOpcional(VlBc, 2) + T.CampoDecimalOpcional(Aliq, 4) +
           T.CampoDecimalOpcional(QuantBc, 3) + T.CampoDecimalOpcional(AliqQuant, 4) +
           T.CampoDecimalOpcional(Vl, 2);
  return T.CampoDecimal(ValorNumerico(VlBc), 2, Nulos[0]) +
         T.CampoDecimal(ValorNumerico(Aliq), 4, Nulos[1]) +
         T.CampoDecimal(ValorNumerico(QuantBc), 3, Nulos[2]) +
         T.CampoDecimal(ValorNumerico(AliqQuant), 4, Nulos[3]) +
         T.CampoValor(Currency::DeReal(ValorNumerico(Vl)), 0, 2, Nulos[4]);
}

}  // namespace

TBloco_C::TBloco_C()
    : TBlocoEFD({"C010", "C180", "C181", "C185", "C190", "C191", "C195", "C199", "C490", "C491",
                 "C495"}) {}

TRegistroC180& TBloco_C::CriaRegistroC180Contrib() { return UltimoC010().RegistroC180.New(); }

TRegistroC181& TBloco_C::CriaRegistroC181Contrib() {
  return UltimoC010().RegistroC180.Ultimo().RegistroC181.New();
}

TRegistroC185& TBloco_C::CriaRegistroC185Contrib() {
  return UltimoC010().RegistroC180.Ultimo().RegistroC185.New();
}

TRegistroC190& TBloco_C::CriaRegistroC190Contrib() { return UltimoC010().RegistroC190.New(); }

TRegistroC191& TBloco_C::CriaRegistroC191Contrib() {
  return UltimoC010().RegistroC190.Ultimo().RegistroC191.New();
}

TRegistroC195& TBloco_C::CriaRegistroC195Contrib() {
  return UltimoC010().RegistroC190.Ultimo().RegistroC195.New();
}

TRegistroC199& TBloco_C::CriaRegistroC199Contrib() {
  return UltimoC010().RegistroC190.Ultimo().RegistroC199.New();
}

TRegistroC490& TBloco_C::CriaRegistroC490Contrib() { return UltimoC010().RegistroC490.New(); }

TRegistroC491& TBloco_C::CriaRegistroC491Contrib() {
  return UltimoC010().RegistroC490.Ultimo().RegistroC491.New();
}

TRegistroC495& TBloco_C::CriaRegistroC495Contrib() {
  return UltimoC010().RegistroC490.Ultimo().RegistroC495.New();
}

void TBloco_C::WriteRegistroC001() {
  if (QtdLinhas() == 0) EscreveAbertura("C001");
  if (FAbertura.IND_MOV == imComDados) WriteRegistroC010();
}

void TBloco_C::WriteRegistroC010() {
  const TRegistroC010List& Lista = FAbertura.RegistroC010;
  const size_t Escritos = static_cast<size_t>(RegistroC010Count());
  if (Escritos >= Lista.Count()) {
    if (!Lista.Vazia()) WriteFilhosC010(Lista.Ultimo());
    return;
  }
  for (size_t I = Escritos; I < Lista.Count(); ++I) {
    TRegistroC010& R = Lista.Items(I);
    ConfereFmt(ConfereCNPJ(R.CNPJ), "(C-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
               {R.CNPJ});
    Escreve(CampoRegistro("C010") + CampoTexto(R.CNPJ, 14) +
            CampoTexto(std::to_string(R.IND_ESCRI + 1)));
    WriteFilhosC010(R);
  }
  FContadores["C010"] = static_cast<int>(Lista.Count());
}

void TBloco_C::WriteFilhosC010(TRegistroC010& Estabelecimento) {
  WriteRegistroC180(Estabelecimento);
  WriteRegistroC190(Estabelecimento);
  WriteRegistroC490(Estabelecimento);
}

void TBloco_C::WriteRegistroC180(TRegistroC010& Estabelecimento) {
  EscreveLista(
      "C180", Estabelecimento.RegistroC180,
      [&](const TRegistroC180& R) {
        return CampoRegistro("C180") + CampoTexto(R.COD_MOD, 2) + CampoData(R.DT_DOC_INI) +
               CampoData(R.DT_DOC_FIN) + CampoTexto(R.COD_ITEM) + CampoTexto(R.COD_NCM) +
               CampoTexto(R.EX_IPI) + CampoValor(R.VL_TOT_ITEM);
      },
      [&](const TRegistroC180& R) {
        EscreveLista("C181", R.RegistroC181, [&](const TRegistroC181& F) {
          return CampoRegistro("C181") +
                 CamposConsolidacao(*this, CstPisParaCodigo(F.CST_PIS), CampoTexto(F.CFOP, 4),
                                    F.VL_ITEM, F.VL_DESC, F.VL_BC_PIS, F.ALIQ_PIS, F.QUANT_BC_PIS,
                                    F.ALIQ_PIS_QUANT) +
                 CampoValorOpcional(F.VL_PIS) + CampoTexto(F.COD_CTA);
        });
        EscreveLista("C185", R.RegistroC185, [&](const TRegistroC185& F) {
          return CampoRegistro("C185") +
                 CamposConsolidacao(*this, CstCofinsParaCodigo(F.CST_COFINS), CampoTexto(F.CFOP, 4),
                                    F.VL_ITEM, F.VL_DESC, F.VL_BC_COFINS, F.ALIQ_COFINS,
                                    F.QUANT_BC_COFINS, F.ALIQ_COFINS_QUANT) +
                 CampoValorOpcional(F.VL_COFINS) + CampoTexto(F.COD_CTA);
        });
      });
  Estabelecimento.RegistroC180 = {};
}

void TBloco_C::WriteRegistroC190(TRegistroC010& Estabelecimento) {
  EscreveLista(
      "C190", Estabelecimento.RegistroC190,
      [&](const TRegistroC190& R) {
        return CampoRegistro("C190") + CampoTexto(R.COD_MOD, 2) + CampoData(R.DT_REF_INI) +
               CampoData(R.DT_REF_FIN) + CampoTexto(R.COD_ITEM) + CampoTexto(R.COD_NCM) +
               CampoTexto(R.EX_IPI) + CampoValor(R.VL_TOT_ITEM);
      },
      [&](const TRegistroC190& R) {
        EscreveLista("C191", R.RegistroC191, [&](const TRegistroC191& F) {
          return CampoRegistro("C191") + CampoTexto(F.CNPJ_CPF_PART) +
                 CamposConsolidacao(*this, CstPisParaCodigo(F.CST_PIS), CampoInteiro(F.CFOP, 4),
                                    F.VL_ITEM, F.VL_DESC, F.VL_BC_PIS, F.ALIQ_PIS, F.QUANT_BC_PIS,
                                    F.ALIQ_PIS_QUANT) +
                 CampoValorOpcional(F.VL_PIS) + CampoTexto(F.COD_CTA);
        });
        EscreveLista("C195", R.RegistroC195, [&](const TRegistroC195& F) {
          return CampoRegistro("C195") + CampoTexto(F.CNPJ_CPF_PART) +
                 CamposConsolidacao(*this, CstCofinsParaCodigo(F.CST_COFINS),
                                    CampoInteiro(F.CFOP, 4), F.VL_ITEM, F.VL_DESC, F.VL_BC_COFINS,
                                    F.ALIQ_COFINS, F.QUANT_BC_COFINS, F.ALIQ_COFINS_QUANT) +
                 CampoValor(F.VL_COFINS) + CampoTexto(F.COD_CTA);
        });
        EscreveLista("C199", R.RegistroC199, [&](const TRegistroC199& F) {
          return CampoRegistro("C199") + CampoTexto(std::to_string(F.COD_DOC_IMP)) +
                 CampoTexto(F.NUM_DOC_IMP) + CampoValor(F.VL_PIS_IMP) +
                 CampoValor(F.VL_COFINS_IMP) + CampoTexto(F.NUM_ACDRAW);
        });
      });
  Estabelecimento.RegistroC190 = {};
}

void TBloco_C::WriteRegistroC490(TRegistroC010& Estabelecimento) {
  EscreveLista(
      "C490", Estabelecimento.RegistroC490,
      [&](const TRegistroC490& R) {
        return CampoRegistro("C490") + CampoData(R.DT_DOC_INI) + CampoData(R.DT_DOC_FIN) +
               CampoTexto(R.COD_MOD);
      },
      [&](const TRegistroC490& R) {
        WriteRegistroC491(R);
        WriteRegistroC495(R);
      });
  Estabelecimento.RegistroC490 = {};
}

void TBloco_C::WriteRegistroC491(const TRegistroC490& Consolidacao) {
  bool Nulos[5] = {};
  for (TRegistroC491& R : Consolidacao.RegistroC491) {
    if (OnBeforeWriteRegistroC491)
      OnBeforeWriteRegistroC491(R, Nulos[0], Nulos[1], Nulos[2], Nulos[3], Nulos[4]);
    Escreve(CampoRegistro("C491") + CampoTexto(R.COD_ITEM) + CampoTexto(CstPisParaCodigo(R.CST_PIS)) +
            CampoInteiro(R.CFOP, 4) + CampoValor(R.VL_ITEM) +
            CamposImpostoECF(*this, R.VL_BC_PIS, R.ALIQ_PIS, R.QUANT_BC_PIS, R.ALIQ_PIS_QUANT,
                             R.VL_PIS, OnBeforeWriteRegistroC491 ? Nulos : nullptr) +
            CampoTexto(R.COD_CTA));
  }
  FContadores["C491"] += static_cast<int>(Consolidacao.RegistroC491.Count());
}

void TBloco_C::WriteRegistroC495(const TRegistroC490& Consolidacao) {
  bool Nulos[5] = {};
  for (TRegistroC495& R : Consolidacao.RegistroC495) {
    if (OnBeforeWriteRegistroC495)
      OnBeforeWriteRegistroC495(R, Nulos[0], Nulos[1], Nulos[2], Nulos[3], Nulos[4]);
    Escreve(CampoRegistro("C495") + CampoTexto(R.COD_ITEM) +
            CampoTexto(CstCofinsParaCodigo(R.CST_COFINS)) + CampoInteiro(R.CFOP, 4) +
            CampoValor(R.VL_ITEM) +
            CamposImpostoECF(*this, R.VL_BC_COFINS, R.ALIQ_COFINS, R.QUANT_BC_COFINS,
                             R.ALIQ_COFINS_QUANT, R.VL_COFINS,
                             OnBeforeWriteRegistroC495 ? Nulos : nullptr) +
            CampoTexto(R.COD_CTA));
  }
  FContadores["C495"] += static_cast<int>(Consolidacao.RegistroC495.Count());
}

}  // namespace SPEDPisCofins
