/*
 * Writes the invoices with their child registers, then the C400 equipment with its daily
 * reductions and coupons. WriteRegistroC001 opens the block and runs both branches; each writes a
 * parent line ahead of its children and empties its list at the end, so records are not written
 * twice. DT_INI decides codes, digits and decimals, while register 0000 supplies the layout
 * version and the profile. Handlers for checks and events come from FOwner.
 */
#include "fiscal/sped/icmsipi/Bloco_C.h"

#include <cassert>
#include <iterator>
#include <string_view>

#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "fiscal/sped/icmsipi/SPEDFiscal.h"
#include "platform/base/Texto.h"

namespace SPEDFiscal {

namespace {

// A date of the layouts, worked out on its first use.
template <int Ano, int Mes, int Dia>
TDateTime DataFixa() {
  // Each combination of template arguments has its own static, initialised once, so asking again
  // for the same date costs no new encoding.
  static const TDateTime Data = EncodeDate(Ano, Mes, Dia);
  return Data;
}

std::string_view CodSitToStr(TEFDCodSit Valor) {
  static constexpr std::string_view Codigos[] = {"00", "01", "02", "03", "04",
                                                 "05", "06", "07", "08", "09"};
  // The remainder keeps the index inside the ten entries: 2 gives "02", and 12 would give "02" as
  // well.
  return Codigos[Valor % 10];
}

// A range test that includes both ends, so it depends on the order of the enum: a value inserted
// between them would count as cancelled too.
bool Cancelado(TEFDCodSit Valor) { return Valor >= csCancelado && Valor <= csInutilizado; }

// The codes of IND_FRT and IND_PGTO changed with the layouts of 2012 and 2018;
// a value without a code in its period is written empty. Each period's codes
// by value, up to the value of none.
const std::string_view* CodigosDeFrete(TDateTime Inicio) {
  // The position is the enum value. Position 3, for example, is written "1" up to 2011, "0" up to
  // 2017 and "3" from 2018.
  static constexpr std::string_view Ate2011[] = {"1", "2", "0", "1", "2", "9", ""};
  static constexpr std::string_view Ate2017[] = {"0", "1", "2", "0", "1", "9", ""};
  static constexpr std::string_view Desde2018[] = {"0", "1", "2", "3", "4", "9", ""};
  // Ties the table length to the enum: the last entry, the empty one, must be that of frNenhum.
  // The three tables need the same length, as one index serves them all.
  static_assert(std::size(Desde2018) == frNenhum + 1);
  // The earlier limit is tested first, and both tests are strict: a period starting on 1 January
  // 2012 already takes the second table.
  if (Inicio < DataFixa<2012, 1, 1>()) return Ate2011;
  if (Inicio < DataFixa<2018, 1, 1>()) return Ate2017;
  return Desde2018;
}

const std::string_view* CodigosDePagamento(TDateTime Inicio) {
  // Position 2 has a code only in the later table, position 3 only in the earlier one, where it is
  // "9".
  static constexpr std::string_view Ate2012Junho[] = {"0", "1", "", "9", ""};
  static constexpr std::string_view Desde2012Julho[] = {"0", "1", "2", "", ""};
  static_assert(std::size(Desde2012Julho) == pgNenhum + 1);
  return Inicio < DataFixa<2012, 7, 1>() ? Ate2012Junho : Desde2012Julho;
}

// The code of a value in its period's codes.
template <class TValor>
std::string_view CodigoDe(const std::string_view* Codigos, TValor Valor, TValor Nenhum) {
  // Nenhum is the index of the last entry, which is empty. A larger value would read past the
  // table, so it gets an empty text here.
  return Valor > Nenhum ? std::string_view() : Codigos[Valor];
}

std::string IndTituloToStr(TEFDIndTitulo Valor) {
  // Below ttOutros the digit is put after a zero, so 1 gives "01". This works only while those
  // values stay below 10.
  return Valor >= ttOutros ? "99" : std::string{'0', static_cast<char>('0' + Valor)};
}

// One byte, whatever the value, so that it is written as one.
char IndApuracaoToChar(TEFDIndApuracao Valor) {
  return Valor == iaMensal ? '0' : Valor == iaDecendial ? '1' : ' ';
}

// An invoice's lists once written, released while their records are still
// in the cache rather than with the whole model.
void LiberaFilhos(TRegistroC100& Nota) {
  // Generic because the lists have different types; an empty list is left untouched.
  const auto Libera = [](auto& Lista) {
    if (!Lista.Vazia()) Lista.Esvazia();
  };
  // These are the six lists that WriteFilhosC100 writes. A child list added there belongs here
  // too, and this may run only after they are written.
  Libera(Nota.RegistroC101);
  Libera(Nota.RegistroC120);
  Libera(Nota.RegistroC140);
  Libera(Nota.RegistroC160);
  Libera(Nota.RegistroC170);
  Libera(Nota.RegistroC190);
}

}  // namespace

TBloco_C::TBloco_C(const TVEZuSPEDFiscal& Owner)
    : TBlocoEFD({"C100", "C101", "C110", "C105", "C112", "C113", "C114", "C115", "C116", "C111",
                 "C120", "C130", "C140", "C141", "C160", "C165", "C170", "C171", "C172", "C173",
                 "C174", "C175", "C176", "C177", "C178", "C179", "C180", "C181", "C185", "C186",
                 "C190", "C191", "C195", "C197", "C300", "C310", "C320", "C321", "C330", "C350",
                 "C370", "C380", "C390", "C400", "C405", "C410", "C420", "C425", "C430", "C460",
                 "C465", "C470", "C480", "C490", "C495", "C500", "C510", "C590", "C591", "C595",
                 "C597", "C600", "C601", "C610", "C690", "C700", "C790", "C791", "C800", "C810",
                 "C850", "C855", "C857", "C860", "C870", "C890", "C895", "C897"}),
      FOwner(Owner) {}

void TBloco_C::WriteRegistroC001() {
  // The opening line is written only while the block has no lines, so a later call can add more
  // records under the same opening.
  if (FEncerramento.QTD_LIN_C == 0) EscreveAbertura("C001");
  if (FAbertura.IND_MOV != imComDados) return;
  // The writers below read register 0000 through this pointer without testing it themselves.
  assert(Bloco_0);
  WriteRegistroC100();
  WriteRegistroC400();
}

void TBloco_C::WriteRegistroC100() {
  // The handler runs for each invoice even while AAbortar is true, so it can clear the flag and
  // let later ones through. A skipped invoice is neither written nor counted, and is dropped with
  // the list at the end.
  const TCheckRegistroEvent<TRegistroC100>& Checagem = FOwner.ChecksBloco_C().OnCheckRegistroC100;
  bool AAbortar = false;  // kept from one C100 to the next
  int Escritos = 0;
  // The period is the same for the whole list, so both tables are chosen once, before the loop.
  const std::string_view* const Pagamentos = CodigosDePagamento(DT_INI);
  const std::string_view* const Fretes = CodigosDeFrete(DT_INI);
  // One line writer serves all invoices; Recomeca starts it afresh for each.
  TLinhaTXT L(*this);
  for (TRegistroC100& R : FAbertura.RegistroC100) {
    if (Checagem) Checagem(R, AAbortar);
    if (AAbortar) continue;
    // A model 55 invoice needs its key unless its number was voided. The check comes before the
    // dates are cleared below, so the message can still show the issue date. The condition is
    // tested here so that the message arguments are prepared only on failure.
    if (TextosIguais(R.COD_MOD, "55") && R.COD_SIT != csInutilizado &&
        BytesTXT::Aparada(R.CHV_NFE).empty())
      ConfereFmt(false,
                 "(C-C100) Nota: %s\r\n"
                 "         Série: %s\r\n"
                 "         Emitida no dia: %s\r\n"
                 "         Modelo: %s\r\n"
                 "         ChaveNF: %s\r\n",
                 {R.NUM_DOC, R.SER, FormatDateTime("dd/mm/yyyy", R.DT_DOC), R.COD_MOD, R.CHV_NFE});
    const bool Cancelada = Cancelado(R.COD_SIT);
    if (Cancelada) {
      // This changes the stored record, not a copy, and must come before the code lookups:
      // frNenhum and pgNenhum lead to the empty entries of the tables.
      R.DT_DOC = 0;
      R.DT_E_S = 0;
      R.IND_FRT = frNenhum;
      R.IND_PGTO = pgNenhum;
    }
    // A cancelled document leaves its zero amounts empty; fields 23 to 25
    // are empty when zero on every model but the NFC-e.
    const bool NuloST = !TextosIguais(R.COD_MOD, "65") || Cancelada;
    // The codes are looked up once, not again when the fields are written.
    const std::string_view Situacao = CodSitToStr(R.COD_SIT);
    const std::string_view Pagamento = CodigoDe(Pagamentos, R.IND_PGTO, pgNenhum);
    const std::string_view Frete = CodigoDe(Fretes, R.IND_FRT, frNenhum);
    Recomeca(L, "C100");
    EscreveCampos(L, [&](auto& C) __attribute__((always_inline)) {
      C.Inteiro(R.IND_OPER).Inteiro(R.IND_EMIT).Texto(R.COD_PART).Texto(R.COD_MOD);
      C.Texto(Situacao).Texto(R.SER).Texto(R.NUM_DOC).Texto(R.CHV_NFE);
      C.Data(R.DT_DOC).Data(R.DT_E_S);
      C.Valor(R.VL_DOC, Cancelada).Texto(Pagamento);
      C.Valor(R.VL_DESC, Cancelada).Valor(R.VL_ABAT_NT, Cancelada).Valor(R.VL_MERC, Cancelada);
      C.Texto(Frete);
      C.Valor(R.VL_FRT, Cancelada).Valor(R.VL_SEG, Cancelada).Valor(R.VL_OUT_DA, Cancelada);
      C.Valor(R.VL_BC_ICMS, Cancelada).Valor(R.VL_ICMS, Cancelada);
      // On a valid model 65 document NuloST is false and a zero is written out; on model 55, or a
      // cancelled 65, the zero leaves the field empty.
      C.Valor(R.VL_BC_ICMS_ST, NuloST).Valor(R.VL_ICMS_ST, NuloST).Valor(R.VL_IPI, NuloST);
      // These four are empty when zero whatever the model or situation.
      C.Valor(R.VL_PIS, true).Valor(R.VL_COFINS, true);
      C.Valor(R.VL_PIS_ST, true).Valor(R.VL_COFINS_ST, true);
    });
    // The invoice line has to be added before its children, because only the order of lines shows
    // which parent they belong to.
    AdicionaLinha(L);
    WriteFilhosC100(R);
    LiberaFilhos(R);
    ++QtdLinhas();
    ++Escritos;
  }
  // Escritos is used instead of the list size because the check may have skipped invoices.
  FContadores["C100"] += Escritos;
  FAbertura.RegistroC100 = {};
}

void TBloco_C::WriteFilhosC100(const TRegistroC100& Nota) {
  const TEventsBloco_C& Eventos = FOwner.EventsBloco_C();
  EscreveLista("C101", Nota.RegistroC101, [&](TLinhaTXT& L, const TRegistroC101& R) {
    L.Valor(R.VL_FCP_UF_DEST)
        .Valor(R.VL_ICMS_UF_DEST)
        .Valor(R.VL_ICMS_UF_REM);
  });
  // The condition states what must hold: with C120 records present, the operation may not be
  // ioSaida.
  if (!Nota.RegistroC120.Vazia())
    ConfereFmt(Nota.IND_OPER != ioSaida,
               "O RegistroC120, não deve ser gerado em movimentações de saída, no %s e no %s, "
               "conforme ATO COTEPE 09/08",
               {"PerfilA", "PerfilB"});
  EscreveListaEventos(
      "C120", Nota.RegistroC120,
      [&](TLinhaTXT& L, const TRegistroC120& R) {
        L.Inteiro(R.COD_DOC_IMP)
            .Texto(R.NUM_DOC_IMP)
            .Valor(R.PIS_IMP)
            .Valor(R.COFINS_IMP)
            .Texto(R.NUM_ACDRAW);
      },
      Eventos.OnBeforeWriteRegistroC120, Eventos.OnWriteRegistroC120,
      Eventos.OnAfterWriteRegistroC120);
  WriteRegistroC140(Nota);
  // The mirror of the C120 check: C160 records may not stand under an ioEntrada invoice.
  if (!Nota.RegistroC160.Vazia())
    ConfereFmt(Nota.IND_OPER != ioEntrada,
               "O RegistroC160, não deve ser gerado em movimentações de entrada, no %s e no %s, "
               "conforme ATO COTEPE 09/08",
               {"PerfilA", "PerfilB"});
  EscreveLista("C160", Nota.RegistroC160, [&](TLinhaTXT& L, const TRegistroC160& R) {
    L.Texto(R.COD_PART)
        .Texto(R.VEIC_ID)
        .Inteiro(R.QTD_VOL)
        .Valor(R.PESO_BRT)
        .Valor(R.PESO_LIQ)
        .Texto(R.UF_ID);
  });
  WriteRegistroC170(Nota);
  EscreveLista("C190", Nota.RegistroC190, [&](TLinhaTXT& L, const TRegistroC190& R) {
    L.Texto(R.CST_ICMS, 3)
        .Texto(R.CFOP, 4)
        .Valor(R.ALIQ_ICMS, 6)
        .Valor(R.VL_OPR)
        .Valor(R.VL_BC_ICMS)
        .Valor(R.VL_ICMS)
        .Valor(R.VL_BC_ICMS_ST)
        .Valor(R.VL_ICMS_ST)
        .Valor(R.VL_RED_BC)
        .Valor(R.VL_IPI)
        .Texto(R.COD_OBS);
  });
}

// The second function runs for each C140 and writes its C141 instalments, so they follow their own
// title.
void TBloco_C::WriteRegistroC140(const TRegistroC100& Nota) {
  EscreveLista(
      "C140", Nota.RegistroC140,
      [&](TLinhaTXT& L, const TRegistroC140& R) {
        L.Inteiro(R.IND_EMIT)
            .Texto(IndTituloToStr(R.IND_TIT))
            .Texto(R.DESC_TIT)
            .Texto(R.NUM_TIT)
            .Inteiro(R.QTD_PARC, 2)
            .Valor(R.VL_TIT);
      },
      [&](const TRegistroC140& R) {
        EscreveLista("C141", R.RegistroC141, [&](TLinhaTXT& L, const TRegistroC141& P) {
          L.Texto(P.NUM_PARC).Data(P.DT_VCTO).Valor(P.VL_PARC);
        });
      });
}

void TBloco_C::WriteRegistroC170(const TRegistroC100& Nota) {
  const TEventsBloco_C& Eventos = FOwner.EventsBloco_C();
  // The PIS and COFINS rates gained two decimals in 2012.
  const bool Aliquota4 = DT_INI >= DataFixa<2012, 1, 1>();
  // The mask is a compile-time type, hence two calls instead of one variable mask. A rate of 1.65
  // gets four decimals from 2012 and two before; zero is left empty either way.
  const auto Aliquota = [Aliquota4](auto& C, Currency Valor) __attribute__((always_inline)) {
    if (Aliquota4)
      C.Valor(Valor, TMascaraFixa<4>(), true);
    else
      C.Valor(Valor, TMascaraFixa<2>(), true);
  };
  // Quantities, and rates per unit: "#0.00000", "#0.000" and "#0.0000".
  constexpr TMascaraFixa<5> MascaraQtd;
  constexpr TMascaraFixa<3> MascaraQuant;
  constexpr TMascaraFixa<4> MascaraAliqQuant;
  // Read once for the list, as the version is the same for all items.
  const bool ComAbatimento = Bloco_0->Registro0000().COD_VER >= vlVersao013;
  // The list's choices are copied into the item's writer, each read from it
  // in one load.
  EscreveListaEventos(
      "C170", Nota.RegistroC170,
      [&, Aliquota, ComAbatimento](TLinhaTXT& L, const TRegistroC170& R) {
        EscreveCampos(L, [&](auto& C) __attribute__((always_inline)) {
          C.Texto(R.NUM_ITEM).Texto(R.COD_ITEM).Texto(R.DESCR_COMPL);
          C.Quantidade(R.QTD, MascaraQtd);
          C.Texto(R.UNID).Valor(R.VL_ITEM).Valor(R.VL_DESC).Inteiro(R.IND_MOV);
          C.Texto(R.CST_ICMS, 3).Texto(R.CFOP, 4).Texto(R.COD_NAT);
          C.Valor(R.VL_BC_ICMS).Valor(R.ALIQ_ICMS).Valor(R.VL_ICMS);
          C.Valores(R.VL_BC_ICMS_ST, R.ALIQ_ST, R.VL_ICMS_ST);
          // A value that is neither monthly nor ten-day arrives here as a space.
          C.Caractere(IndApuracaoToChar(R.IND_APUR));
          C.Texto(R.CST_IPI, 2, '0', true).Texto(R.COD_ENQ);
          C.Valores(R.VL_BC_IPI, R.ALIQ_IPI, R.VL_IPI);
          C.Texto(R.CST_PIS, 2, '0', true).Valor(R.VL_BC_PIS, true);
          Aliquota(C, R.ALIQ_PIS);
          C.QuantidadesNulas(R.QUANT_BC_PIS, MascaraQuant, R.ALIQ_PIS_QUANT, MascaraAliqQuant);
          C.Valor(R.VL_PIS, true);
          C.Texto(R.CST_COFINS, 2, '0', true).Valor(R.VL_BC_COFINS, true);
          Aliquota(C, R.ALIQ_COFINS);
          C.QuantidadesNulas(R.QUANT_BC_COFINS, MascaraQuant, R.ALIQ_COFINS_QUANT,
                             MascaraAliqQuant);
          C.Valor(R.VL_COFINS, true).Texto(R.COD_CTA);
          // Before vlVersao013 the field is left out altogether, not written empty, so older lines
          // are one field shorter.
          if (ComAbatimento) C.Valor(R.VL_ABAT_NT, true);
        });
      },
      Eventos.OnBeforeWriteRegistroC170, Eventos.OnWriteRegistroC170,
      Eventos.OnAfterWriteRegistroC170);
}

// Writes the tree below each C400 through nested calls, then empties the list so that a repeated
// call does not write it again.
void TBloco_C::WriteRegistroC400() {
  EscreveLista(
      "C400", FAbertura.RegistroC400,
      [&](TLinhaTXT& L, const TRegistroC400& R) {
        L.Texto(R.COD_MOD)
            .Texto(R.ECF_MOD)
            .Texto(R.ECF_FAB)
            .Texto(R.ECF_CX);
      },
      [&](const TRegistroC400& R) { WriteRegistroC405(R); });
  FAbertura.RegistroC400 = {};
}

void TBloco_C::WriteRegistroC405(const TRegistroC400& Equipamento) {
  // The counter and document numbers gained three digits in October 2013.
  const int DigitosNumero = DT_INI >= DataFixa<2013, 10, 1>() ? 9 : 6;
  EscreveLista(
      "C405", Equipamento.RegistroC405,
      [&](TLinhaTXT& L, const TRegistroC405& R) {
        L.Data(R.DT_DOC)
            .Inteiro(R.CRO, 3)
            .Inteiro(R.CRZ, 6)
            .Inteiro(R.NUM_COO_FIN, DigitosNumero)
            .Valor(R.GT_FIN)
            .Valor(R.VL_BRT);
      },
      [&](const TRegistroC405& R) {
        // Under each reduction come the C420 totalizers with their C425 items, then the C460
        // coupons with their C470 items, and last the C490 lines.
        WriteRegistroC420(R);
        WriteRegistroC460(R);
        EscreveLista("C490", R.RegistroC490, [&](TLinhaTXT& L, const TRegistroC490& T) {
          L.Texto(T.CST_ICMS, 3)
              .Texto(T.CFOP, 4)
              .Valor(T.ALIQ_ICMS, 6)
              .Valor(T.VL_OPR)
              .Valor(T.VL_BC_ICMS)
              .Valor(T.VL_ICMS)
              .Texto(T.COD_OBS);
        });
      });
}

void TBloco_C::WriteRegistroC420(const TRegistroC405& Reducao) {
  const bool PerfilA = Bloco_0->Registro0000().IND_PERFIL == pfPerfilA;
  // A reference to the list in block 0, not a copy; the items must already be there when this
  // runs.
  const TRegistro0200List& Itens = Bloco_0->Registro0200();
  EscreveLista(
      "C420", Reducao.RegistroC420,
      [&](TLinhaTXT& L, const TRegistroC420& R) {
        L.Texto(R.COD_TOT_PAR)
            .Valor(R.VLR_ACUM_TOT)
            .Inteiro(R.NR_TOT, 2, true)
            .Texto(R.DESCR_NR_TOT);
      },
      [&](const TRegistroC420& R) {
        // Totalizers without items pass under any profile; the check concerns only those that
        // carry C425 records.
        if (!R.RegistroC425.Vazia())
          ConfereFmt(!PerfilA, "O RegistroC425, não é obrigatório no %s.", {"PerfilA"});
        EscreveLista("C425", R.RegistroC425, [&](const TRegistroC425& I) {
          // The code is looked up before its line is built, so the message names the item
          // concerned.
          ConfereFmt(Itens.ExisteItem(I.COD_ITEM),
                     "(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!",
                     {I.COD_ITEM});
          return Linha("C425")
              .Texto(I.COD_ITEM)
              .Decimal(I.QTD, 3)
              .Texto(I.UNID)
              .Valor(I.VL_ITEM)
              .Valor(I.VL_PIS)
              .Valor(I.VL_COFINS)
              .Pronta();
        });
      });
}

// Loops by hand instead of using a list helper, since each coupon also needs a check on its items
// and the C465 events. Line and register counts are therefore kept here as well.
void TBloco_C::WriteRegistroC460(const TRegistroC405& Reducao) {
  const TEventsBloco_C& Eventos = FOwner.EventsBloco_C();
  const bool PerfilB = Bloco_0->Registro0000().IND_PERFIL == pfPerfilB;
  // The same limit as in WriteRegistroC405; the two must change together.
  const int DigitosDocumento = DT_INI >= DataFixa<2013, 10, 1>() ? 9 : 6;
  if (!Reducao.RegistroC460.Vazia())
    ConfereFmt(!PerfilB,
               "O RegistroC460, não deve ser gerado em movimentações de saída, no %s, conforme "
               "ATO COTEPE 09/08",
               {"PerfilB"});
  for (const TRegistroC460& R : Reducao.RegistroC460) {
    AdicionaLinhaEvento(Linha("C460")
                            .Texto(R.COD_MOD)
                            .Texto(CodSitToStr(R.COD_SIT))
                            .Texto(R.NUM_DOC, DigitosDocumento)
                            .Data(R.DT_DOC)
                            .Valor(R.VL_DOC, 0, 2, true)
                            .Valor(R.VL_PIS, 0, 2, true)
                            .Valor(R.VL_COFINS, 0, 2, true)
                            .Texto(R.CPF_CNPJ)
                            .Texto(R.NOM_ADQ)
                            .Pronta(),
                        Eventos.OnWriteRegistroC460);
    // Counts the coupon line itself, before its items are written.
    ++QtdLinhas();
    if (!R.RegistroC470.Vazia())
      ConfereFmt(!PerfilB,
                 "O RegistroC470, não deve ser gerado em movimentações de saída, no %s, "
                 "conforme ATO COTEPE 09/08",
                 {"PerfilB"});
    // Items are written inside the coupon loop so that they follow their own C460 line.
    EscreveListaEventos(
        "C470", R.RegistroC470,
        [&](TLinhaTXT& L, const TRegistroC470& I) {
          L.Texto(I.COD_ITEM)
              .Decimal(I.QTD, 3)
              .Decimal(I.QTD_CANC, 3)
              .Texto(I.UNID)
              .Valor(I.VL_ITEM)
              .Texto(I.CST_ICMS, 3)
              .Texto(I.CFOP, 4)
              .Valor(I.ALIQ_ICMS, 6)
              .Valor(I.VL_PIS)
              .Valor(I.VL_COFINS);
        },
        Eventos.OnBeforeWriteRegistroC470, Eventos.OnWriteRegistroC470,
        Eventos.OnAfterWriteRegistroC470);
    // Register C465 never occurs: only its events fire around its place.
    ChamaEvento(Eventos.OnBeforeWriteRegistroC465);
    // Fired once per coupon, after its items, even when it has none.
    ChamaEvento(Eventos.OnAfterWriteRegistroC465);
  }
  // No coupon is skipped in the loop, so the list size equals the lines written. It is added, not
  // assigned, because this method runs once per reduction: days with 3 and 5 coupons add 8.
  FContadores["C460"] += static_cast<int>(Reducao.RegistroC460.Count());
}

}  // namespace SPEDFiscal
