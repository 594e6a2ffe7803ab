/*
 * Turns the records held in memory for block 0 into text lines, checking tax numbers, state,
 * municipality and genre codes on the way. One public writer emits 0000 from F0000; another emits
 * 0001 and, when the block has data, walks down through the accountants, the tax regime and the
 * establishments with their children. The regime lines read the layout version and the activity
 * from F0000, so that record must be filled before 0001 is written. Child lines sent straight to
 * Escreve are counted in FContadores by hand, while lists go through EscreveLista.
 */
#include "fiscal/sped/contribuicoes/Bloco_0.h"

#include "fiscal/sped/ConfereCodigos.h"
#include "platform/base/Texto.h"

namespace SPEDPisCofins {

namespace {

// The value of an enumeration is the index into its table here, so reordering either side changes
// the codes written. For example, teRetificadora is 1 and picks "1".
const char* const TiposEscrit[] = {"0", "1"};
const char* const IndicadoresSitEsp[] = {"0", "1", "2", "3", "4", ""};
const char* const NaturezasPJ[] = {"00", "01", "02", "03", "04", "05", ""};
// The last code breaks the sequence: atOutros has the value 5 but is written as "9", so the number
// itself can't be printed in place of the table entry.
const char* const Atividades[] = {"0", "1", "2", "3", "4", "9"};
const char* const IncidenciasTrib[] = {"1", "2", "3"};
const char* const AproCreds[] = {"1", "2"};
const char* const TiposCont[] = {"1", "2"};
const char* const RegimesCum[] = {"1", "2", "9"};
const char* const TiposItem[] = {"00", "01", "02", "03", "04", "05",
                                 "06", "07", "08", "09", "10", "99"};
// The first entry stands for ctSemTabela and keeps index and code equal: ctTabela03 has the value
// 3 and picks "03".
const char* const Tabelas0208[] = {"",   "01", "02", "03", "04", "05", "06",
                                   "07", "08", "09", "10", "11", "12"};

// Accepts the country code with or without its leading zero. The comparison is exact, so a code
// with spaces around it counts as foreign.
bool EhBrasil(const std::string& CodPais) { return CodPais == "01058" || CodPais == "1058"; }

}  // namespace

// Names the child registers this class writes between the opening and the closing line; 0000, 0001
// and 0990 are not among them. A new child register belongs in this list too.
TBloco_0::TBloco_0()
    : TBlocoEFD({"0100", "0110", "0111", "0140", "0145", "0150", "0190", "0200", "0206", "0208"}) {}

// RegistroPai finds the parent establishment and gets both codes, the child's and the parent's.
// The 0190 and 0200 versions below work the same way.
TRegistro0150& TBloco_0::CriaRegistro0150Contrib() {
  return RegistroPai(FAbertura.Registro0140, "0150", "0140").Registro0150.New();
}

TRegistro0190& TBloco_0::CriaRegistro0190Contrib() {
  return RegistroPai(FAbertura.Registro0140, "0190", "0140").Registro0190.New();
}

TRegistro0200& TBloco_0::CriaRegistro0200Contrib() {
  return RegistroPai(FAbertura.Registro0140, "0200", "0140").Registro0200.New();
}

void TBloco_0::LimpaBloco() {
  TBlocoEFD::LimpaBloco();
  // F0000 lives in this class and not in FAbertura, so it is reset here. Otherwise the taxpayer,
  // period and layout version of the previous file would carry over into the next one.
  F0000 = {};
}

void TBloco_0::WriteRegistro0000() {
  const TRegistro0000& R = F0000;
  ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!",
             {R.CNPJ});
  ConfereFmt(ConfereUF(R.UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {R.UF});
  ConfereFmt(ConfereCodMunicipio(R.COD_MUN),
             "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!",
             {std::to_string(R.COD_MUN)});
  // A receipt number left in an original file's record is ignored, so changing TIPO_ESCRIT is
  // enough to drop it from the line.
  const std::string Recibo = R.TIPO_ESCRIT == teRetificadora ? R.NUM_REC_ANTERIOR : "";
  Escreve(Linha("0000")
              .Texto(CodVerToStr(R.COD_VER))
              .Texto(Codigo(TiposEscrit, R.TIPO_ESCRIT))
              .Texto(Codigo(IndicadoresSitEsp, R.IND_SIT_ESP))
              .Texto(Recibo)
              .Data(R.DT_INI)
              .Data(R.DT_FIN)
              .Texto(R.NOME)
              .Texto(R.CNPJ)
              .Texto(R.UF)
              .Inteiro(R.COD_MUN, 7)
              .Texto(R.SUFRAMA, 9, '0', true)
              .Texto(Codigo(NaturezasPJ, R.IND_NAT_PJ))
              .Texto(Codigo(Atividades, R.IND_ATIV))
              .Pronta());
}

void TBloco_0::WriteRegistro0001() {
  EscreveAbertura("0001");
  // The opening line is written either way. Without imComDados the method stops here, and records
  // already placed in the lists stay out of the file.
  if (FAbertura.IND_MOV != imComDados) return;
  WriteRegistro0100();
  WriteRegistro0110();
  WriteRegistro0140();
}

void TBloco_0::WriteRegistro0100() {
  EscreveLista("0100", FAbertura.Registro0100, [&](const TRegistro0100& R) {
    // One of the two documents is enough. Both are trimmed first, so a field holding nothing but
    // spaces counts as missing.
    ConfereFmt(!Utf8::Apara(R.CPF).empty() || !Utf8::Apara(R.CNPJ).empty(),
               "(0-0100) CONTADOR %s: O CNPJ/CPF é obrigatório!", {R.NOME});
    ConfereFmt(!R.CRC.empty(), "(0-0100) CONTADOR %s: O CRC é obrigatório!", {R.NOME});
    ConfereFmt(ConfereCPF(R.CPF), "(0-0100) CONTADOR %s: O CPF \"%s\" digitado é inválido!",
               {R.NOME, R.CPF});
    ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0100) CONTADOR %s: O CNPJ \"%s\" digitado é inválido!",
               {R.NOME, R.CNPJ});
    ConfereFmt(ConfereCodMunicipio(R.COD_MUN),
               "(0-0100) CONTADOR %s: O código do município \"%s\" digitado é inválido!",
               {R.NOME, std::to_string(R.COD_MUN)});
    Confere(!R.NOME.empty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
    return Linha("0100")
        .Texto(R.NOME)
        .Texto(R.CPF)
        .Texto(R.CRC)
        .Texto(R.CNPJ)
        .Texto(R.CEP, 8)
        .Texto(R.END)
        .Texto(R.NUM)
        .Texto(R.COMPL)
        .Texto(R.BAIRRO)
        .Texto(R.FONE, 10)
        .Texto(R.FAX, 10, '0', true)
        .Texto(R.EMAIL)
        .Inteiro(R.COD_MUN, 7)
        .Pronta();
  });
}

// The layout version decides which codes are left blank and whether
// IND_REG_CUM is written at all.
void TBloco_0::WriteRegistro0110() {
  const TRegistro0110& R = FAbertura.Registro0110;
  const bool Cumulativo = R.COD_INC_TRIB == citCumulativo;
  // Depends on regime and version together: a cumulative taxpayer still gets the IND_APRO_CRED
  // code under vlVersao001, and loses it in later versions.
  const bool SemAproCred = Cumulativo && F0000.COD_VER > vlVersao001;
  TLinhaTXT L = Linha("0110");
  L.Texto(Codigo(IncidenciasTrib, R.COD_INC_TRIB))
      .Texto(SemAproCred ? "" : Codigo(AproCreds, R.IND_APRO_CRED))
      .Texto(Codigo(TiposCont, R.COD_TIPO_CONT));
  // Older layouts have no such field, so it is not even added as a blank. From vlVersao003 on it
  // is present, but carries a code just for a cumulative taxpayer whose activity is not
  // atFinanceira.
  if (F0000.COD_VER >= vlVersao003) {
    const bool SemRegime = !Cumulativo || F0000.IND_ATIV == atFinanceira;
    L.Texto(SemRegime ? "" : Codigo(RegimesCum, R.IND_REG_CUM));
  }
  Escreve(L.Pronta());
  // Set and not incremented, because the block holds a single 0110 record.
  FContadores["0110"] = 1;

  const bool NaoCumulativo = R.COD_INC_TRIB == citNaoCumulativo || R.COD_INC_TRIB == citAmbos;
  // The revenue split matters only for proportional apportionment of credits. citAmbos with
  // iacRateioProporcional writes 0111; citCumulativo with the same IND_APRO_CRED stops here, even
  // if the 0111 values are filled.
  if (!NaoCumulativo || R.IND_APRO_CRED != iacRateioProporcional) return;
  const TRegistro0111& R0111 = R.Registro0111;
  // REC_BRU_TOTAL is written as given and not summed from the other four, so the caller has to
  // keep them consistent.
  Escreve(Linha("0111")
              .Valor(R0111.REC_BRU_NCUM_TRIB_MI)
              .Valor(R0111.REC_BRU_NCUM_NT_MI)
              .Valor(R0111.REC_BRU_NCUM_EXP)
              .Valor(R0111.REC_BRU_CUM)
              .Valor(R0111.REC_BRU_TOTAL)
              .Pronta());
  FContadores["0111"] = 1;
}

void TBloco_0::WriteRegistro0140() {
  EscreveLista(
      "0140", FAbertura.Registro0140,
      [&](const TRegistro0140& R) {
        return Linha("0140")
            .Texto(R.COD_EST)
            .Texto(R.NOME)
            .Texto(R.CNPJ)
            .Texto(R.UF)
            .Texto(R.IE)
            .Inteiro(R.COD_MUN, 7)
            .Texto(R.IM)
            .Texto(R.SUFRAMA)
            .Pronta();
      },
      [&](const TRegistro0140& R) {
        // The child lines carry no COD_EST; their position after the 0140 line is what ties them
        // to it. They therefore have to be written from this per-establishment step and not in
        // separate passes.
        WriteRegistro0145(R.Registro0145);
        WriteRegistro0150(R);
        WriteRegistro0190(R);
        WriteRegistro0200(R);
      });
}

void TBloco_0::WriteRegistro0145(const TRegistro0145& R) {
  if (R.COD_INC_TRIB.empty()) return;
  Escreve(Linha("0145")
              .Texto(R.COD_INC_TRIB)
              .Valor(R.VL_REC_TOT)
              .Valor(R.VL_REC_ATIV)
              .Valor(R.VL_REC_DEMAIS_ATIV)
              .Texto(R.INFO_COMPL)
              .Pronta());
  // Incremented, since this method runs once per establishment and the count must cover them all.
  ++FContadores["0145"];
}

void TBloco_0::WriteRegistro0150(const TRegistro0140& Estabelecimento) {
  EscreveLista("0150", Estabelecimento.Registro0150, [&](const TRegistro0150& R) {
    // Neither document is mandatory for a participant, so each one is checked only when filled in.
    if (!R.CNPJ.empty())
      ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
                 {R.COD_PART, R.NOME, R.CNPJ});
    if (!R.CPF.empty())
      ConfereFmt(ConfereCPF(R.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!",
                 {R.COD_PART, R.NOME, R.CPF});
    Confere(!R.NOME.empty(), "(0-0150) O nome do participante é obrigatório!");
    TLinhaTXT L = Linha("0150");
    L.Texto(R.COD_PART).Texto(R.NOME).Texto(R.COD_PAIS).Texto(R.CNPJ).Texto(R.CPF).Texto(R.IE);
    // The municipality applies to Brazilian addresses. For other countries the field is still
    // added, which keeps SUFRAMA and the address fields in their positions.
    if (EhBrasil(R.COD_PAIS))
      L.Inteiro(R.COD_MUN, 7);
    else
      L.Texto("");
    return L.Texto(R.SUFRAMA).Texto(R.END).Texto(R.NUM).Texto(R.COMPL).Texto(R.BAIRRO).Pronta();
  });
}

void TBloco_0::WriteRegistro0190(const TRegistro0140& Estabelecimento) {
  EscreveLista("0190", Estabelecimento.Registro0190, [&](const TRegistro0190& R) {
    return Linha("0190").Texto(R.UNID).Texto(R.DESCR).Pronta();
  });
}

void TBloco_0::WriteRegistro0200(const TRegistro0140& Estabelecimento) {
  EscreveLista(
      "0200", Estabelecimento.Registro0200,
      [&](const TRegistro0200& R) {
        // The genre code is optional: an empty one skips the check but still takes its place in
        // the line.
        if (!R.COD_GEN.empty())
          ConfereFmt(ConfereCodGenero(R.COD_GEN),
                     "(0-0200) O código do gênero \"%s\" digitado é inválido!", {R.COD_GEN});
        return Linha("0200")
            .Texto(R.COD_ITEM)
            .Texto(R.DESCR_ITEM)
            .Texto(R.COD_BARRA)
            .Texto(R.COD_ANT_ITEM)
            .Texto(R.UNID_INV)
            .Texto(Codigo(TiposItem, R.TIPO_ITEM))
            .Texto(R.COD_NCM)
            .Texto(R.EX_IPI)
            .Texto(R.COD_GEN)
            .Texto(R.COD_LST)
            .ValorOpcional(R.ALIQ_ICMS, 6)
            .Pronta();
      },
      [&](const TRegistro0200& R) {
        // Trimming affects the test alone; the code goes into the line as it was stored.
        if (!Utf8::Apara(R.Registro0206.COD_COMB).empty()) {
          Escreve(Linha("0206").Texto(R.Registro0206.COD_COMB).Pronta());
          ++FContadores["0206"];
        }
        const TRegistro0208& R0208 = R.Registro0208;
        // This return ends the work for the current item, not for the list. Anything added after
        // the 0208 part would be skipped for items without a table.
        if (R0208.COD_TAB == ctSemTabela) return;
        Escreve(Linha("0208")
                    .Texto(Codigo(Tabelas0208, R0208.COD_TAB))
                    .Texto(R0208.COD_GRU)
                    .Texto(R0208.MARCA_COM)
                    .Pronta());
        ++FContadores["0208"];
      });
}

}  // namespace SPEDPisCofins
