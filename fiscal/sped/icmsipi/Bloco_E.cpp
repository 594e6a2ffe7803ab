/*
 * Builds the assessment tree and writes it as E lines, parents before children. WriteRegistroE001
 * is the entry: it reads the layout from register 0000 and runs the ICMS, ICMS-ST, DIFAL/FCP and
 * IPI writers in that order. The layout decides whether E300 and the payment obligations go out,
 * while for E310 the end of the period picks the set of fields. The period writers add the number
 * of their records to FContadores, and E116 and E250 share one template.
 */
#include "fiscal/sped/icmsipi/Bloco_E.h"

#include <cassert>

#include "fiscal/sped/icmsipi/Bloco_0.h"

namespace SPEDFiscal {

namespace {

// Goes by table because the codes have a gap: opOutros, value 4, gives "9". A value beyond
// opNenhum gives an empty text instead of reading past the table.
std::string OrigemProcessoToStr(TOrigemProcesso Valor) {
  static const char* const Codigos[] = {"0", "1", "2", "3", "9", ""};
  return Valor <= opNenhum ? Codigos[Valor] : "";
}

}  // namespace

TBloco_E::TBloco_E()
    : TBlocoEFD({"E100", "E110", "E111", "E112", "E113", "E115", "E116", "E200", "E210", "E220",
                 "E230", "E240", "E250", "E300", "E310", "E311", "E312", "E313", "E316", "E500",
                 "E510", "E520", "E530", "E531"}) {}

// Every E100 holds just one E110, so this finds it rather than creating it; an E100 has to exist
// first.
TRegistroE110& TBloco_E::PegaRegistroE110() { return FAbertura.RegistroE100.Ultimo().RegistroE110; }

// The list passed is that of E100, because E110 is a plain member of E100 and has no list of its
// own.
TRegistroE116& TBloco_E::CriaRegistroE116() {
  return RegistroPai(FAbertura.RegistroE100, "E116", "E110").RegistroE110.RegistroE116.New();
}

TRegistroE210& TBloco_E::CriaRegistroE210() {
  return RegistroPai(FAbertura.RegistroE200, "E210", "E200").RegistroE210.New();
}

// Goes through the newest E200 to its newest E210, so an E200 that has no E210 yet cannot take an
// E250.
TRegistroE250& TBloco_E::CriaRegistroE250() {
  return RegistroPai(FAbertura.RegistroE200.Ultimo().RegistroE210, "E250", "E210")
      .RegistroE250.New();
}

TRegistroE310& TBloco_E::CriaRegistroE310() {
  return RegistroPai(FAbertura.RegistroE300, "E310", "E300").RegistroE310.New();
}

TRegistroE510& TBloco_E::CriaRegistroE510() {
  return RegistroPai(FAbertura.RegistroE500, "E510", "E500").RegistroE510.New();
}

TRegistroE520& TBloco_E::CriaRegistroE520() {
  return RegistroPai(FAbertura.RegistroE500, "E520", "E500").RegistroE520.New();
}

void TBloco_E::WriteRegistroE001() {
  EscreveAbertura("E001");
  if (FAbertura.IND_MOV != imComDados) return;
  // Register 0000 is needed only from here on, so a block without data can be written with Bloco_0
  // still null.
  assert(Bloco_0);
  const TEFDCodVer Versao = Bloco_0->Registro0000().COD_VER;
  WriteRegistroE100(Versao);
  WriteRegistroE200(Versao);
  // Below layout 010 the E300 records are left out even if the caller filled them.
  if (Versao >= vlVersao010) WriteRegistroE300();
  WriteRegistroE500();
}

template <class TLista>
void TBloco_E::WriteObrigacoes(std::string_view Registro, const TLista& Lista, TEFDCodVer Versao) {
  if (Versao < vlVersao003) return;
  // An E250 list works here too, as TRegistroE250 derives from TRegistroE116. The line has two
  // shapes: eight fields in layout 003, nine with MES_REF from 004 on.
  EscreveLista(Registro, Lista, [&](const TRegistroE116& R) {
    TLinhaTXT L = Linha(Registro);
    L.Texto(R.COD_OR)
        .Valor(R.VL_OR)
        .Data(R.DT_VCTO)
        .Texto(R.COD_REC)
        .Texto(R.NUM_PROC)
        .Texto(OrigemProcessoToStr(R.IND_PROC))
        .Texto(R.PROC)
        .Texto(R.TXT_COMPL);
    if (Versao >= vlVersao004) L.Texto(R.MES_REF);
    return L.Pronta();
  });
}

void TBloco_E::WriteRegistroE100(TEFDCodVer Versao) {
  for (const TRegistroE100& R : FAbertura.RegistroE100) {
    Escreve(Linha("E100").Data(R.DT_INI).Data(R.DT_FIN).Pronta());
    // One E110 line goes out for each E100, even when its amounts are all zero.
    const TRegistroE110& E110 = R.RegistroE110;
    Escreve(Linha("E110")
                .Valores({E110.VL_TOT_DEBITOS, E110.VL_AJ_DEBITOS, E110.VL_TOT_AJ_DEBITOS,
                          E110.VL_ESTORNOS_CRED, E110.VL_TOT_CREDITOS, E110.VL_AJ_CREDITOS,
                          E110.VL_TOT_AJ_CREDITOS, E110.VL_ESTORNOS_DEB, E110.VL_SLD_CREDOR_ANT,
                          E110.VL_SLD_APURADO, E110.VL_TOT_DED, E110.VL_ICMS_RECOLHER,
                          E110.VL_SLD_CREDOR_TRANSPORTAR, E110.DEB_ESP})
                .Pronta());
    ++FContadores["E110"];
    WriteObrigacoes("E116", E110.RegistroE116, Versao);
  }
  FContadores["E100"] += static_cast<int>(FAbertura.RegistroE100.Count());
}

void TBloco_E::WriteRegistroE200(TEFDCodVer Versao) {
  for (const TRegistroE200& R : FAbertura.RegistroE200) {
    Escreve(Linha("E200").Texto(R.UF).Data(R.DT_INI).Data(R.DT_FIN).Pronta());
    for (const TRegistroE210& E210 : R.RegistroE210) {
      Escreve(Linha("E210")
                  .Inteiro(E210.IND_MOV_ST)
                  .Valores({E210.VL_SLD_CRED_ANT_ST, E210.VL_DEVOL_ST, E210.VL_RESSARC_ST,
                            E210.VL_OUT_CRED_ST, E210.VL_AJ_CREDITOS_ST, E210.VL_RETENCAO_ST,
                            E210.VL_OUT_DEB_ST, E210.VL_AJ_DEBITOS_ST, E210.VL_SLD_DEV_ANT_ST,
                            E210.VL_DEDUCOES_ST, E210.VL_ICMS_RECOL_ST,
                            E210.VL_SLD_CRED_ST_TRANSPORTAR, E210.DEB_ESP_ST})
                  .Pronta());
      WriteObrigacoes("E250", E210.RegistroE250, Versao);
    }
    // Added up over the E200 records: two of them with 2 and 3 E210 raise the counter by 5.
    FContadores["E210"] += static_cast<int>(R.RegistroE210.Count());
  }
  FContadores["E200"] += static_cast<int>(FAbertura.RegistroE200.Count());
}

void TBloco_E::WriteRegistroE300() {
  // DT_FIN is the block's own period end, not the R.DT_FIN of each E300, so all E310 lines of one
  // run have the same shape. A period ending 31/12/2016 takes the older shape, one ending
  // 31/01/2017 the newer.
  const bool Leiaute2017 = DT_FIN > EncodeDate(2016, 12, 31);
  for (const TRegistroE300& R : FAbertura.RegistroE300) {
    Escreve(Linha("E300").Texto(R.UF).Data(R.DT_INI).Data(R.DT_FIN).Pronta());
    for (const TRegistroE310& E : R.RegistroE310) {
      TLinhaTXT L = Linha("E310");
      L.Inteiro(E.IND_MOV_FCP_DIFAL);
      // The newer line has 20 amounts, with DIFAL and FCP apart; the older has 12, with a single
      // VL_RECOL and VL_SLD_CRED_TRANSPORTAR. Those two do not reach the newer line, so a 2017
      // period needs the separate DIFAL and FCP fields filled. The order in each list is the order
      // in the line.
      if (Leiaute2017)
        L.Valores({E.VL_SLD_CRED_ANT_DIFAL,
                   E.VL_TOT_DEBITOS_DIFAL,
                   E.VL_OUT_DEB_DIFAL,
                   E.VL_TOT_CREDITOS_DIFAL,
                   E.VL_OUT_CRED_DIFAL,
                   E.VL_SLD_DEV_ANT_DIFAL,
                   E.VL_DEDUCOES_DIFAL,
                   E.VL_RECOL_DIFAL,
                   E.VL_SLD_CRED_TRANSPORTAR_DIFAL,
                   E.DEB_ESP_DIFAL,
                   E.VL_SLD_CRED_ANT_FCP,
                   E.VL_TOT_DEB_FCP,
                   E.VL_OUT_DEB_FCP,
                   E.VL_TOT_CRED_FCP,
                   E.VL_OUT_CRED_FCP,
                   E.VL_SLD_DEV_ANT_FCP,
                   E.VL_DEDUCOES_FCP,
                   E.VL_RECOL_FCP,
                   E.VL_SLD_CRED_TRANSPORTAR_FCP,
                   E.DEB_ESP_FCP});
      else
        L.Valores({E.VL_SLD_CRED_ANT_DIFAL, E.VL_TOT_DEBITOS_DIFAL, E.VL_OUT_DEB_DIFAL,
                   E.VL_TOT_DEB_FCP, E.VL_TOT_CREDITOS_DIFAL, E.VL_TOT_CRED_FCP,
                   E.VL_OUT_CRED_DIFAL, E.VL_SLD_DEV_ANT_DIFAL, E.VL_DEDUCOES_DIFAL, E.VL_RECOL,
                   E.VL_SLD_CRED_TRANSPORTAR, E.DEB_ESP_DIFAL});
      Escreve(L.Pronta());
    }
    FContadores["E310"] += static_cast<int>(R.RegistroE310.Count());
  }
  FContadores["E300"] += static_cast<int>(FAbertura.RegistroE300.Count());
}

void TBloco_E::WriteRegistroE500() {
  for (const TRegistroE500& R : FAbertura.RegistroE500) {
    Escreve(Linha("E500").Inteiro(R.IND_APUR).Data(R.DT_INI).Data(R.DT_FIN).Pronta());
    // The E510 and E520 lines follow their own E500, all E510 before the first E520.
    EscreveLista("E510", R.RegistroE510, [&](const TRegistroE510& E) {
      return Linha("E510")
          .Texto(E.CFOP, 4)
          .Texto(E.CST_IPI)
          .Valores({E.VL_CONT_IPI, E.VL_BC_IPI, E.VL_IPI})
          .Pronta();
    });
    EscreveLista("E520", R.RegistroE520, [&](const TRegistroE520& E) {
      return Linha("E520")
          .Valores({E.VL_SD_ANT_IPI, E.VL_DEB_IPI, E.VL_CRED_IPI, E.VL_OD_IPI, E.VL_OC_IPI,
                    E.VL_SC_IPI, E.VL_SD_IPI})
          .Pronta();
    });
  }
  FContadores["E500"] += static_cast<int>(FAbertura.RegistroE500.Count());
}

}  // namespace SPEDFiscal
