/*
 * Writes the production and stock block and checks the records on the way. WriteRegistroK001 takes
 * the layout from register 0000, which has a say in three things: whether K010 is written, whether
 * the consumed items (K235, K255) go out, and how many decimals the production quantities have.
 * Each K100 period writes its stock, then its two kinds of production with the items used. A
 * broken rule throws while a line is being made, so generation stops midway, after K001 has
 * already been handled.
 */
#include "fiscal/sped/icmsipi/Bloco_K.h"

#include <cassert>
#include <stdexcept>

#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "platform/base/Texto.h"

namespace SPEDFiscal {

namespace {

void Exige(bool Condicao, const char* Mensagem) {
  if (!Condicao) throw std::runtime_error(Mensagem);
}

// Both ends count: for 01/01 to 31/01, the 1st and the 31st are inside.
bool NoPeriodo(TDateTime Data, TDateTime Inicio, TDateTime Fim) {
  return Data >= Inicio && Data <= Fim;
}

}  // namespace

TBloco_K::TBloco_K()
    : TBlocoEFD({"K010", "K100", "K200", "K210", "K215", "K220", "K230", "K235", "K250", "K255",
                 "K260", "K265", "K270", "K275", "K280", "K290", "K291", "K292", "K300", "K301",
                 "K302"}) {}

TRegistroK200& TBloco_K::CriaRegistroK200() {
  return RegistroPai(FAbertura.RegistroK100, "K200", "K100").RegistroK200.New();
}

TRegistroK230& TBloco_K::CriaRegistroK230() {
  return RegistroPai(FAbertura.RegistroK100, "K230", "K100").RegistroK230.New();
}

// Looks only under the last K100: the K230 must have been created in that period, not in an
// earlier one.
TRegistroK235& TBloco_K::CriaRegistroK235() {
  return RegistroPai(FAbertura.RegistroK100.Ultimo().RegistroK230, "K235", "K230")
      .RegistroK235.New();
}

TRegistroK250& TBloco_K::CriaRegistroK250() {
  return RegistroPai(FAbertura.RegistroK100, "K250", "K100").RegistroK250.New();
}

TRegistroK255& TBloco_K::CriaRegistroK255() {
  return RegistroPai(FAbertura.RegistroK100.Ultimo().RegistroK250, "K255", "K250")
      .RegistroK255.New();
}

void TBloco_K::WriteRegistroK001() {
  EscreveAbertura("K001");
  if (FAbertura.IND_MOV != imComDados) return;
  assert(Bloco_0);
  const TEFDCodVer Versao = Bloco_0->Registro0000().COD_VER;
  if (Versao >= vlVersao017) {
    Escreve(Linha("K010").Inteiro(FAbertura.RegistroK010.IND_TP_LEIAUTE).Pronta());
    // Set, not added to: K010 is a single record and not a list.
    FContadores["K010"] = 1;
  }
  WriteRegistroK100(Versao);
}

void TBloco_K::WriteRegistroK100(TEFDCodVer Versao) {
  // Before layout 018 the K010 type has no effect and the consumed items go out. From 018 on, any
  // type but tlCompleto leaves out K235 and K255.
  const bool Restrito =
      Versao >= vlVersao018 && FAbertura.RegistroK010.IND_TP_LEIAUTE != tlCompleto;
  const int Decimais = Versao >= vlVersao013 ? 6 : 3;
  // The period of the whole file, taken from block 0; each K100 must lie inside it.
  const TDateTime Inicio = Bloco_0->DT_INI, Fim = Bloco_0->DT_FIN;
  EscreveLista(
      "K100", FAbertura.RegistroK100,
      [&](const TRegistroK100& R) {
        Exige(NoPeriodo(R.DT_INI, Inicio, Fim), "A data inicial está fora do periodo do EFD!");
        Exige(NoPeriodo(R.DT_FIN, Inicio, Fim), "A data final está fora do periodo do EFD!");
        return Linha("K100").Data(R.DT_INI).Data(R.DT_FIN).Pronta();
      },
      [&](const TRegistroK100& R) {
        WriteRegistroK200(R);
        WriteRegistroK230(R, Restrito, Decimais);
        WriteRegistroK250(R, Restrito, Decimais);
      });
}

void TBloco_K::WriteRegistroK200(const TRegistroK100& Periodo) {
  EscreveLista("K200", Periodo.RegistroK200, [&](const TRegistroK200& R) {
    // Exact equality, so a period ending 31/01 accepts only stock dated 31/01.
    Exige(R.DT_EST == Periodo.DT_FIN,
          "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN "
          "do Registro K100");
    const bool ComParticipante =
        R.IND_EST == esProprioComTerceiros || R.IND_EST == esTerceirosComInformante;
    // The code is trimmed first, so a COD_PART of blanks alone counts as missing.
    Exige(!ComParticipante || !Utf8::Apara(R.COD_PART).empty(),
          "O campo COD_PART será obrigatório conforme informação do campo IND_EST");
    // The stock quantity keeps three decimals in every layout.
    return Linha("K200")
        .Data(R.DT_EST)
        .Texto(R.COD_ITEM)
        .Decimal(R.QTD, 3)
        .Inteiro(R.IND_EST)
        .Texto(R.COD_PART)
        .Pronta();
  });
}

void TBloco_K::WriteRegistroK230(const TRegistroK100& Periodo, bool Restrito, int Decimais) {
  EscreveLista(
      "K230", Periodo.RegistroK230,
      [&](const TRegistroK230& R) {
        const bool ComDocumento = !R.COD_DOC_OP.empty();
        // Zero is a date not filled in. With the next check this leaves two valid forms: all three
        // fields empty, or start date and document both set with the end date optional. An order
        // still open thus has its code and start date, and DT_FIN_OP at 0.
        Exige(!(ComDocumento || R.DT_FIN_OP != 0) || R.DT_INI_OP != 0,
              "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OP ou "
              "DT_FIN_OP");
        Exige(!(R.DT_INI_OP != 0 || R.DT_FIN_OP != 0) || ComDocumento,
              "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OS ou "
              "DT_FIN_OS");
        return Linha("K230")
            .Data(R.DT_INI_OP)
            .Data(R.DT_FIN_OP)
            .Texto(R.COD_DOC_OP)
            .Texto(R.COD_ITEM)
            .Decimal(R.QTD_ENC, Decimais)
            .Pronta();
      },
      [&](const TRegistroK230& R) {
        // The check of DT_SAIDA below is skipped along with the lines.
        if (Restrito) return;
        EscreveLista("K235", R.RegistroK235, [&](const TRegistroK235& I) {
          // For an order without DT_INI_OP the comparison is with 0, so an ordinary date passes.
          Exige(I.DT_SAIDA >= R.DT_INI_OP,
                "A data de saída deve ser igual ou posterior ao início da produção, informado "
                "em DT_INI_OP do Registro K230");
          return Linha("K235")
              .Data(I.DT_SAIDA)
              .Texto(I.COD_ITEM)
              .Decimal(I.QTD, Decimais)
              .Texto(I.COD_INS_SUBST)
              .Pronta();
        });
      });
}

void TBloco_K::WriteRegistroK250(const TRegistroK100& Periodo, bool Restrito, int Decimais) {
  EscreveLista(
      "K250", Periodo.RegistroK250,
      [&](const TRegistroK250& R) {
        // The limits here are those of the K100 itself, which may be narrower than the period of
        // the file.
        Exige(NoPeriodo(R.DT_PROD, Periodo.DT_INI, Periodo.DT_FIN),
              "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN "
              "do Registro K100");
        return Linha("K250").Data(R.DT_PROD).Texto(R.COD_ITEM).Decimal(R.QTD, Decimais).Pronta();
      },
      [&](const TRegistroK250& R) {
        if (Restrito) return;
        EscreveLista("K255", R.RegistroK255, [&](const TRegistroK255& I) {
          return Linha("K255")
              .Data(I.DT_CONS)
              .Texto(I.COD_ITEM)
              .Decimal(I.QTD, Decimais)
              .Texto(I.COD_INS_SUBST)
              .Pronta();
        });
      });
}

}  // namespace SPEDFiscal
