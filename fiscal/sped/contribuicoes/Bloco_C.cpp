/*
 * Writes consolidated sales, purchases and ECF records per establishment as text lines, in a way
 * that allows the data to arrive in batches. The Cria methods hang each new record under the
 * latest parent, and WriteRegistroC001 writes what is pending: new C010 records with their
 * children, or only the children added to the last C010. Child lists are emptied after writing,
 * while the C010 list is kept, and its counter marks how far writing has got. C491 and C495 can
 * also pass through an event that adjusts the record and decides which zeros become empty fields.
 */
#include "fiscal/sped/contribuicoes/Bloco_C.h"

#include "fiscal/sped/ConfereCodigos.h"

namespace SPEDPisCofins {

namespace {

// C181, C185, C191 and C195 from VL_ITEM to ALIQ_QUANT.
void Consolidacao(TLinhaTXT& L, Currency VlItem, const TNumeroOpcional& VlDesc,
                  const TNumeroOpcional& VlBc, const TNumeroOpcional& Aliq,
                  const TNumeroOpcional& QuantBc, const TNumeroOpcional& AliqQuant) {
  // The item value is always written, while the other fields are optional; rates take four
  // decimals and the quantity below takes three.
  L.Valor(VlItem).ValorOpcional(VlDesc).ValorOpcional(VlBc).DecimalOpcional(Aliq, 4);
  L.ValorOpcional(QuantBc, 0, "", '0', 3).DecimalOpcional(AliqQuant, 4);
}

// VL_BC, ALIQ, QUANT_BC, ALIQ_QUANT and VL of C491 and C495. Without the
// write event (Nulos null) they are optional decimals; with it, numbers
// whose 0 is an empty field where the event's flag is true.
void ImpostoECF(TLinhaTXT& L, const TNumeroOpcional& VlBc, const TNumeroOpcional& Aliq,
                const TNumeroOpcional& QuantBc, const TNumeroOpcional& AliqQuant,
                const TNumeroOpcional& Vl, const bool* Nulos) {
  // The two branches differ for an unset value: here it stays optional, while below ValorNumerico
  // turns it into a number and the flag alone decides how a zero appears. With ALIQ unset,
  // Nulos[1] true gives an empty field and false a written zero.
  if (!Nulos) {
    L.DecimalOpcional(VlBc, 2).DecimalOpcional(Aliq, 4).DecimalOpcional(QuantBc, 3);
    L.DecimalOpcional(AliqQuant, 4).DecimalOpcional(Vl, 2);
    return;
  }
  // Nulos must hold five flags in field order: base, rate, quantity, rate per quantity,
  // contribution.
  L.Decimal(ValorNumerico(VlBc), 2, Nulos[0]).Decimal(ValorNumerico(Aliq), 4, Nulos[1]);
  L.Decimal(ValorNumerico(QuantBc), 3, Nulos[2]).Decimal(ValorNumerico(AliqQuant), 4, Nulos[3]);
  L.Valor(ValorNumerico(Vl).ComEscala(2).ParaCurrency(), 0, 2, Nulos[4]);
}

}  // namespace

TBloco_C::TBloco_C()
    : TBlocoEFD({"C010", "C180", "C181", "C185", "C190", "C191", "C195", "C199", "C490", "C491",
                 "C495"}) {}

// Records must be created from the top down, as each Cria method reaches its parent through the
// latest C010 and, for the third level, the last C180, C190 or C490 in it.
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
  // Later calls find lines already written and skip the opening, so only the pending records
  // follow.
  if (QtdLinhas() == 0) EscreveAbertura("C001");
  if (FAbertura.IND_MOV == imComDados) WriteRegistroC010();
}

void TBloco_C::WriteRegistroC010() {
  const TRegistroC010List& Lista = FAbertura.RegistroC010;
  // This is the index of the first C010 still to be written. With two written and a third
  // appended, Escritos is 2 and the loop below handles the third alone.
  const size_t Escritos = static_cast<size_t>(RegistroC010Count());
  if (Escritos >= Lista.Count()) {
    // No new C010, so the records added to the last one since the previous call continue under its
    // existing line. Children of an earlier C010 are not visited again, so they must be written
    // before another C010 is added.
    if (!Lista.Vazia()) WriteFilhosC010(Lista.Ultimo());
    return;
  }
  for (size_t I = Escritos; I < Lista.Count(); ++I) {
    TRegistroC010& R = Lista.Items(I);
    ConfereFmt(ConfereCNPJ(R.CNPJ), "(C-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
               {R.CNPJ});
    // IND_ESCRI is written as its ordinal plus one, so ordinal 0 gives "1".
    Escreve(Linha("C010").Texto(R.CNPJ, 14).Texto(std::to_string(R.IND_ESCRI + 1)).Pronta());
    WriteFilhosC010(R);
  }
  // Assigned, not added, because the list still holds the C010 records of earlier calls: going
  // from two to three must give 3, not 5.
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
        return Linha("C180")
            .Texto(R.COD_MOD, 2)
            .Data(R.DT_DOC_INI)
            .Data(R.DT_DOC_FIN)
            .Texto(R.COD_ITEM)
            .Texto(R.COD_NCM)
            .Texto(R.EX_IPI)
            .Valor(R.VL_TOT_ITEM)
            .Pronta();
      },
      [&](const TRegistroC180& R) {
        // These lists belong to the current C180, PIS first and then COFINS, so their lines stay
        // grouped under that parent.
        EscreveLista("C181", R.RegistroC181, [&](const TRegistroC181& F) {
          TLinhaTXT L = Linha("C181");
          L.Texto(CstPisParaCodigo(F.CST_PIS)).Texto(F.CFOP, 4);
          Consolidacao(L, F.VL_ITEM, F.VL_DESC, F.VL_BC_PIS, F.ALIQ_PIS, F.QUANT_BC_PIS,
                       F.ALIQ_PIS_QUANT);
          return L.ValorOpcional(F.VL_PIS).Texto(F.COD_CTA).Pronta();
        });
        EscreveLista("C185", R.RegistroC185, [&](const TRegistroC185& F) {
          TLinhaTXT L = Linha("C185");
          L.Texto(CstCofinsParaCodigo(F.CST_COFINS)).Texto(F.CFOP, 4);
          Consolidacao(L, F.VL_ITEM, F.VL_DESC, F.VL_BC_COFINS, F.ALIQ_COFINS, F.QUANT_BC_COFINS,
                       F.ALIQ_COFINS_QUANT);
          return L.ValorOpcional(F.VL_COFINS).Texto(F.COD_CTA).Pronta();
        });
      });
  // Emptied so that another call for the same C010 writes only what was added since.
  Estabelecimento.RegistroC180 = {};
}

void TBloco_C::WriteRegistroC190(TRegistroC010& Estabelecimento) {
  EscreveLista(
      "C190", Estabelecimento.RegistroC190,
      [&](const TRegistroC190& R) {
        return Linha("C190")
            .Texto(R.COD_MOD, 2)
            .Data(R.DT_REF_INI)
            .Data(R.DT_REF_FIN)
            .Texto(R.COD_ITEM)
            .Texto(R.COD_NCM)
            .Texto(R.EX_IPI)
            .Valor(R.VL_TOT_ITEM)
            .Pronta();
      },
      [&](const TRegistroC190& R) {
        EscreveLista("C191", R.RegistroC191, [&](const TRegistroC191& F) {
          TLinhaTXT L = Linha("C191");
          // CFOP is passed as a number here and padded to four positions, while C181 and C185 pass
          // it as text.
          L.Texto(F.CNPJ_CPF_PART).Texto(CstPisParaCodigo(F.CST_PIS)).Inteiro(F.CFOP, 4);
          Consolidacao(L, F.VL_ITEM, F.VL_DESC, F.VL_BC_PIS, F.ALIQ_PIS, F.QUANT_BC_PIS,
                       F.ALIQ_PIS_QUANT);
          return L.ValorOpcional(F.VL_PIS).Texto(F.COD_CTA).Pronta();
        });
        EscreveLista("C195", R.RegistroC195, [&](const TRegistroC195& F) {
          TLinhaTXT L = Linha("C195");
          L.Texto(F.CNPJ_CPF_PART).Texto(CstCofinsParaCodigo(F.CST_COFINS)).Inteiro(F.CFOP, 4);
          Consolidacao(L, F.VL_ITEM, F.VL_DESC, F.VL_BC_COFINS, F.ALIQ_COFINS, F.QUANT_BC_COFINS,
                       F.ALIQ_COFINS_QUANT);
          return L.Valor(F.VL_COFINS).Texto(F.COD_CTA).Pronta();
        });
        EscreveLista("C199", R.RegistroC199, [&](const TRegistroC199& F) {
          return Linha("C199")
              .Texto(std::to_string(F.COD_DOC_IMP))
              .Texto(F.NUM_DOC_IMP)
              .Valor(F.VL_PIS_IMP)
              .Valor(F.VL_COFINS_IMP)
              .Texto(F.NUM_ACDRAW)
              .Pronta();
        });
      });
  Estabelecimento.RegistroC190 = {};
}

void TBloco_C::WriteRegistroC490(TRegistroC010& Estabelecimento) {
  EscreveLista(
      "C490", Estabelecimento.RegistroC490,
      [&](const TRegistroC490& R) {
        return Linha("C490").Data(R.DT_DOC_INI).Data(R.DT_DOC_FIN).Texto(R.COD_MOD).Pronta();
      },
      [&](const TRegistroC490& R) {
        // C491 and C495 have writers of their own because an event may have to run on each record
        // before its line is built.
        WriteRegistroC491(R);
        WriteRegistroC495(R);
      });
  Estabelecimento.RegistroC490 = {};
}

// The parameter hides the helper function Consolidacao inside this method, so that helper cannot
// be called here by its plain name.
void TBloco_C::WriteRegistroC491(const TRegistroC490& Consolidacao) {
  // The flags live outside the loop and are not reset between records, so a handler should set all
  // five each time: one left true for the first record is still true when the second is written.
  bool Nulos[5] = {};
  for (TRegistroC491& R : Consolidacao.RegistroC491) {
    // The event runs before any field is read, so changes it makes to R reach the line.
    if (OnBeforeWriteRegistroC491)
      OnBeforeWriteRegistroC491(R, Nulos[0], Nulos[1], Nulos[2], Nulos[3], Nulos[4]);
    TLinhaTXT L = Linha("C491");
    L.Texto(R.COD_ITEM).Texto(CstPisParaCodigo(R.CST_PIS)).Inteiro(R.CFOP, 4).Valor(R.VL_ITEM);
    // A null pointer selects the optional form; the array is passed only when a handler is
    // assigned, even if it sets no flag.
    ImpostoECF(L, R.VL_BC_PIS, R.ALIQ_PIS, R.QUANT_BC_PIS, R.ALIQ_PIS_QUANT, R.VL_PIS,
               OnBeforeWriteRegistroC491 ? Nulos : nullptr);
    Escreve(L.Texto(R.COD_CTA).Pronta());
  }
  // Added up because this method runs once per C490: parents with three and two children give 5.
  FContadores["C491"] += static_cast<int>(Consolidacao.RegistroC491.Count());
}

void TBloco_C::WriteRegistroC495(const TRegistroC490& Consolidacao) {
  // As in C491, the flags carry over from one record to the next.
  bool Nulos[5] = {};
  for (TRegistroC495& R : Consolidacao.RegistroC495) {
    if (OnBeforeWriteRegistroC495)
      OnBeforeWriteRegistroC495(R, Nulos[0], Nulos[1], Nulos[2], Nulos[3], Nulos[4]);
    TLinhaTXT L = Linha("C495");
    L.Texto(R.COD_ITEM)
        .Texto(CstCofinsParaCodigo(R.CST_COFINS))
        .Inteiro(R.CFOP, 4)
        .Valor(R.VL_ITEM);
    // The argument order must match the flag order of the event, with the base first and VL_COFINS
    // last.
    ImpostoECF(L, R.VL_BC_COFINS, R.ALIQ_COFINS, R.QUANT_BC_COFINS, R.ALIQ_COFINS_QUANT,
               R.VL_COFINS, OnBeforeWriteRegistroC495 ? Nulos : nullptr);
    Escreve(L.Texto(R.COD_CTA).Pronta());
  }
  FContadores["C495"] += static_cast<int>(Consolidacao.RegistroC495.Count());
}

}  // namespace SPEDPisCofins
