/*
 * Writes block 0 of the file: the 0000 identification line, the 0001 opening with the company,
 * accountant and reference-table registers under it, and the 0990 closing line. Two counts run
 * alongside: QTD_LIN_0 for the lines of the block and FContadores for the occurrences of each
 * register. Later registers read F0000 for the state, the activity and the layout version, and
 * DT_INI for the fields that depend on the date, so both must be filled before writing starts.
 */
#include "fiscal/sped/icmsipi/Bloco_0.h"

#include "fiscal/sped/ConfereCodigos.h"

namespace SPEDFiscal {

namespace {

// Except for tiOutras, the code is the enumerator's ordinal padded to two digits, so the value 1
// gives "01". Reordering the enumerators would change the codes written.
std::string TipoItemToStr(TEFDTipoItem Valor) {
  if (Valor == tiOutras) return "99";
  return CompletaZerosEsquerda(std::to_string(static_cast<int>(Valor)), 2);
}

// Accepts the code with or without its leading zero; any other text, an empty one included, counts
// as abroad.
bool EhBrasil(const std::string& CodPais) { return CodPais == "01058" || CodPais == "1058"; }

}  // namespace

bool TRegistro0200List::ExisteItem(std::string_view CodItem) const {
  // A linear search with exact comparison, so a miss walks the whole list.
  for (const TRegistro0200& Item : *this)
    if (Item.COD_ITEM == CodItem) return true;
  return false;
}

TBloco_0::TBloco_0()
    : TBlocoEFD({"0002", "0005", "0015", "0100", "0150", "0175", "0190", "0200", "0205", "0206", "0210", "0220",
                 "0221", "0300", "0305", "0400", "0450", "0460", "0500", "0600"}) {}

TRegistro0220& TBloco_0::CriaRegistro0220() {
  // The 0220 is created under a parent taken from the 0200 list, so an item has to be created
  // before its conversions.
  return RegistroPai<EVEZuSPEDFiscalException>(FAbertura.Registro0200, "0220", "0200")
      .Registro0220.New();
}

void TBloco_0::LimpaBloco() {
  TBlocoEFD::LimpaBloco();
  // These two are held outside FAbertura and are reset here, so that the next file does not start
  // with the identification of the previous one.
  F0000 = {};
  F0002 = {};
}

void TBloco_0::WriteRegistro0000() {
  const TRegistro0000& R = F0000;
  // R refers to F0000 itself, so whatever a handler changes there is seen by the checks and the
  // line below.
  ChamaEvento(OnBeforeWriteRegistro0000);
  const std::string Municipio = std::to_string(R.COD_MUN);
  ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!",
             {R.CNPJ});
  ConfereFmt(ConfereCPF(R.CPF), "(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!", {R.CPF});
  ConfereFmt(ConfereUF(R.UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {R.UF});
  ConfereFmt(ConfereIE(R.IE, R.UF),
             "(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!", {R.IE});
  ConfereFmt(ConfereCodMunicipio(R.COD_MUN),
             "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!", {Municipio});
  TLinhaTXT L = Linha("0000");
  L.Texto(CodVerToStr(R.COD_VER))
      .Inteiro(R.COD_FIN, 1)
      .Data(R.DT_INI)
      .Data(R.DT_FIN)
      .Texto(R.NOME)
      .Texto(R.CNPJ)
      .Texto(R.CPF)
      .Texto(R.UF)
      .Texto(R.IE)
      .Inteiro(R.COD_MUN, 7)
      .Texto(R.IM)
      .Texto(R.SUFRAMA)
      .Texto(IndPerfilToStr(R.IND_PERFIL))
      .Inteiro(R.IND_ATIV, 1);
  AdicionaLinhaEvento(L.Pronta(), OnWriteRegistro0000);
  ++FEncerramento.QTD_LIN_0;
  ChamaEvento(OnAfterWriteRegistro0000);
}

void TBloco_0::WriteRegistro0001() {
  EscreveAbertura("0001");
  // This comes before the test for data, so an industrial company gets its 0002 from 2020 on even
  // when the block is marked without data.
  if (DT_INI >= EncodeDate(2020, 1, 1) && F0000.IND_ATIV == atIndustrial) WriteRegistro0002();
  if (FAbertura.IND_MOV != imComDados) return;
  WriteRegistro0005();
  WriteRegistro0100();
  WriteRegistro0150();
  WriteRegistro0190();
  WriteRegistro0200();
  WriteRegistro0400();
  // Registers 0500 and 0600 never occur: only their events fire.
  if (DT_INI >= EncodeDate(2010, 7, 1)) {
    ChamaEvento(OnBeforeWriteRegistro0500);
    ChamaEvento(OnAfterWriteRegistro0500);
  }
  ChamaEvento(OnBeforeWriteRegistro0600);
  ChamaEvento(OnAfterWriteRegistro0600);
}

void TBloco_0::WriteRegistro0002() {
  Confere(!F0002.CLAS_ESTAB_IND.empty(),
          "(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
          "classificação do estabelecimento conforme tabela 4.5.5!");
  Escreve(Linha("0002").Texto(F0002.CLAS_ESTAB_IND).Pronta());
  // Set to 1 rather than incremented, as the register occurs at most once per file.
  FContadores["0002"] = 1;
}

void TBloco_0::WriteRegistro0005() {
  const TRegistro0005& R = FAbertura.Registro0005;
  // The postal code is checked against the state in register 0000, since 0005 has no state of its
  // own.
  ConfereFmt(ConfereCEP(R.CEP, F0000.UF),
             "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a "
             "unidade de federação \"%s\"!",
             {R.FANTASIA, R.CEP, F0000.UF});
  Escreve(Linha("0005")
              .Texto(R.FANTASIA)
              .Texto(R.CEP, 8)
              .Texto(R.END)
              .Texto(R.NUM)
              .Texto(R.COMPL)
              .Texto(R.BAIRRO)
              .Texto(R.FONE)
              .Texto(R.FAX)
              .Texto(R.EMAIL)
              .Pronta());
  FContadores["0005"] = 1;
}

void TBloco_0::WriteRegistro0100() {
  const TRegistro0100& R = FAbertura.Registro0100;
  ConfereFmt(ConfereCPF(R.CPF), "(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!",
             {R.NOME, R.CPF});
  ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!",
             {R.NOME, R.CNPJ});
  ConfereFmt(ConfereCodMunicipio(R.COD_MUN),
             "(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!",
             {R.NOME, std::to_string(R.COD_MUN)});
  Confere(!R.NOME.empty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
  Escreve(Linha("0100")
              .Texto(R.NOME)
              .Texto(R.CPF)
              .Texto(R.CRC)
              .Texto(R.CNPJ)
              .Texto(R.CEP, 8)
              .Texto(R.END)
              .Texto(R.NUM)
              .Texto(R.COMPL)
              .Texto(R.BAIRRO)
              .Texto(R.FONE)
              .Texto(R.FAX)
              .Texto(R.EMAIL)
              .Inteiro(R.COD_MUN, 7)
              .Pronta());
  FContadores["0100"] = 1;
}

void TBloco_0::WriteRegistro0150() {
  EscreveLista("0150", FAbertura.Registro0150, [&](const TRegistro0150& R) {
    // With just one of the two filled, the concatenation is that document, which lets the messages
    // identify a participant whose name is missing.
    const std::string Documentos = R.CNPJ + R.CPF;
    // Neither document is required here: a CNPJ or CPF is checked only when filled in.
    if (!R.CNPJ.empty())
      ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
                 {R.COD_PART, R.NOME, R.CNPJ});
    if (!R.CPF.empty())
      ConfereFmt(ConfereCPF(R.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!",
                 {R.COD_PART, R.NOME, R.CPF});
    ConfereFmt(!R.NOME.empty(), "(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!",
               {Documentos});
    ConfereFmt(!R.END.empty(),
               "(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!",
               {R.COD_PART, R.NOME, Documentos});
    TLinhaTXT L = Linha("0150");
    L.Texto(R.COD_PART).Texto(R.NOME).Texto(R.COD_PAIS).Texto(R.CNPJ).Texto(R.CPF).Texto(R.IE);
    // For a participant abroad COD_MUN is ignored and the fixed code takes its place, so the
    // number of fields stays the same.
    if (EhBrasil(R.COD_PAIS))
      L.Inteiro(R.COD_MUN, 7);
    else
      L.Texto("9999999");
    return L.Texto(R.SUFRAMA).Texto(R.END).Texto(R.NUM).Texto(R.COMPL).Texto(R.BAIRRO).Pronta();
  });
}

void TBloco_0::WriteRegistro0190() {
  EscreveLista("0190", FAbertura.Registro0190, [&](const TRegistro0190& R) {
    return Linha("0190").Texto(R.UNID).Texto(R.DESCR).Pronta();
  });
}

void TBloco_0::WriteRegistro0200() {
  // Before 2017 the CEST field is left off altogether, not written empty: for a period starting on
  // 01/12/2016 the line ends with ALIQ_ICMS.
  const bool ComCest = DT_INI >= EncodeDate(2017, 1, 1);
  ChamaEvento(OnBeforeWriteRegistro0200);
  for (TRegistro0200& R : FAbertura.Registro0200) {
    if (!R.COD_GEN.empty()) {
      // The padded code is stored back in the model, so "1" becomes "01" for the check, the line
      // and later readers alike. This is why the loop takes the items by non-const reference.
      R.COD_GEN = CompletaZerosEsquerda(R.COD_GEN, 2);
      ConfereFmt(ConfereCodGenero(R.COD_GEN),
                 "(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s",
                 {R.COD_GEN, R.COD_BARRA, R.DESCR_ITEM});
    }
    TLinhaTXT L = Linha("0200");
    L.Texto(R.COD_ITEM)
        .Texto(R.DESCR_ITEM)
        .Texto(R.COD_BARRA)
        .Texto(R.COD_ANT_ITEM)
        .Texto(R.UNID_INV)
        .Texto(TipoItemToStr(R.TIPO_ITEM))
        .Texto(R.COD_NCM)
        .Texto(R.EX_IPI)
        .Texto(R.COD_GEN)
        .Texto(R.COD_LST)
        .ValorOpcional(R.ALIQ_ICMS);
    if (ComCest) L.Texto(R.CEST);
    AdicionaLinhaEvento(L.Pronta(), OnWriteRegistro0200);
    // Register 0206 never occurs: only its events fire.
    ChamaEvento(OnBeforeWriteRegistro0206);
    ChamaEvento(OnAfterWriteRegistro0206);
    // The 0220 line carries no item code, so only its position ties it to the item: the
    // conversions must come right after their own 0200 line.
    WriteRegistro0220(R);
    ++FEncerramento.QTD_LIN_0;
  }
  ChamaEvento(OnAfterWriteRegistro0200);
  // Added once for the whole list, after the loop; an empty list adds 0.
  FContadores["0200"] += static_cast<int>(FAbertura.Registro0200.Count());
}

void TBloco_0::WriteRegistro0220(const TRegistro0200& Item) {
  // Here the layout version decides, not the start date as for CEST, and the comparison relies on
  // the versions being declared in ascending order.
  const bool ComCodBarra = F0000.COD_VER >= vlVersao016;
  EscreveLista("0220", Item.Registro0220, [&](const TRegistro0220& R) {
    TLinhaTXT L = Linha("0220");
    L.Texto(R.UNID_CONV).Decimal(R.FAT_CONV, 6);
    if (ComCodBarra) L.Texto(R.COD_BARRA);
    return L.Pronta();
  });
}

void TBloco_0::WriteRegistro0400() {
  EscreveLista("0400", FAbertura.Registro0400, [&](const TRegistro0400& R) {
    return Linha("0400").Texto(R.COD_NAT).Texto(R.DESCR_NAT).Pronta();
  });
}

// Has to be called last in the block, because it closes with the line count gathered by the
// methods above.
void TBloco_0::WriteRegistro0990() {
  EscreveEncerramento("0990", FEncerramento.QTD_LIN_0, OnBeforeWriteRegistro0990, OnWriteRegistro0990,
                      OnAfterWriteRegistro0990);
}

}  // namespace SPEDFiscal
