#include "fiscal/sped/contribuicoes/Bloco_0.h"

#include "fiscal/sped/ConfereCodigos.h"
#include "platform/base/Texto.h"

namespace SPEDPisCofins {

namespace {

const char* const TiposEscrit[] = {"0", "1"};
const char* const IndicadoresSitEsp[] = {"0", "1", "2", "3", "4", ""};
const char* const NaturezasPJ[] = {"00", "01", "02", "03", "04", "05", ""};
const char* const Atividades[] = {"0", "1", "2", "3", "4", "9"};
const char* const IncidenciasTrib[] = {"1", "2", "3"};
const char* const AproCreds[] = {"1", "2"};
const char* const TiposCont[] = {"1", "2"};
const char* const RegimesCum[] = {"1", "2", "9"};
const char* const TiposItem[] = {"00", "01", "02", "03", "04", "05",
                                 "06", "07", "08", "09", "10", "99"};
const char* const Tabelas0208[] = {"",   "01", "02", "03", "04", "05", "06",
                                   "07", "08", "09", "10", "11", "12"};

bool EhBrasil(const std::string& CodPais) { return CodPais == "01058" || CodPais == "1058"; }

}  // namespace

TBloco_0::TBloco_0()
    : TBlocoEFD({"0100", "0110", "0111", "0140", "0145", "0150", "0190", "0200", "0206", "0208"}) {}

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
  const std::string Recibo = R.TIPO_ESCRIT == teRetificadora ? R.NUM_REC_ANTERIOR : "";
  Escreve(CampoRegistro("0000") + CampoTexto(CodVerToStr(R.COD_VER)) +
          CampoTexto(Codigo(TiposEscrit, R.TIPO_ESCRIT)) +
          CampoTexto(Codigo(IndicadoresSitEsp, R.IND_SIT_ESP)) + CampoTexto(Recibo) +
          CampoData(R.DT_INI) + CampoData(R.DT_FIN) + CampoTexto(R.NOME) + CampoTexto(R.CNPJ) +
          CampoTexto(R.UF) + CampoInteiro(R.COD_MUN, 7) + CampoTexto(R.SUFRAMA, 9, '0', true) +
          CampoTexto(Codigo(NaturezasPJ, R.IND_NAT_PJ)) +
          CampoTexto(Codigo(Atividades, R.IND_ATIV)));
}

void TBloco_0::WriteRegistro0001() {
  EscreveAbertura("0001");
  if (FAbertura.IND_MOV != imComDados) return;
  WriteRegistro0100();
  WriteRegistro0110();
  WriteRegistro0140();
}

void TBloco_0::WriteRegistro0100() {
  EscreveLista("0100", FAbertura.Registro0100, [&](const TRegistro0100& R) {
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
    return CampoRegistro("0100") + CampoTexto(R.NOME) + CampoTexto(R.CPF) + CampoTexto(R.CRC) +
           CampoTexto(R.CNPJ) + CampoTexto(R.CEP, 8) + CampoTexto(R.END) + CampoTexto(R.NUM) +
           CampoTexto(R.COMPL) + CampoTexto(R.BAIRRO) + CampoTexto(R.FONE, 10) +
           CampoTexto(R.FAX, 10, '0', true) + CampoTexto(R.EMAIL) + CampoInteiro(R.COD_MUN, 7);
  });
}

// The layout version decides which codes are left blank and whether
// IND_REG_CUM is written at all.
void TBloco_0::WriteRegistro0110() {
  const TRegistro0110& R = FAbertura.Registro0110;
  const bool Cumulativo = R.COD_INC_TRIB == citCumulativo;
  const bool SemAproCred = Cumulativo && F0000.COD_VER > vlVersao001;
  std::string Linha = CampoRegistro("0110") + CampoTexto(Codigo(IncidenciasTrib, R.COD_INC_TRIB)) +
                      CampoTexto(SemAproCred ? "" : Codigo(AproCreds, R.IND_APRO_CRED)) +
                      CampoTexto(Codigo(TiposCont, R.COD_TIPO_CONT));
  if (F0000.COD_VER >= vlVersao003) {
    const bool SemRegime = !Cumulativo || F0000.IND_ATIV == atFinanceira;
    Linha += CampoTexto(SemRegime ? "" : Codigo(RegimesCum, R.IND_REG_CUM));
  }
  Escreve(Linha);
  FContadores["0110"] = 1;

  const bool NaoCumulativo = R.COD_INC_TRIB == citNaoCumulativo || R.COD_INC_TRIB == citAmbos;
  if (!NaoCumulativo || R.IND_APRO_CRED != iacRateioProporcional) return;
  const TRegistro0111& R0111 = R.Registro0111;
  Escreve(CampoRegistro("0111") + CampoValor(R0111.REC_BRU_NCUM_TRIB_MI) +
          CampoValor(R0111.REC_BRU_NCUM_NT_MI) + CampoValor(R0111.REC_BRU_NCUM_EXP) +
          CampoValor(R0111.REC_BRU_CUM) + CampoValor(R0111.REC_BRU_TOTAL));
  FContadores["0111"] = 1;
}

void TBloco_0::WriteRegistro0140() {
  EscreveLista(
      "0140", FAbertura.Registro0140,
      [&](const TRegistro0140& R) {
        return CampoRegistro("0140") + CampoTexto(R.COD_EST) + CampoTexto(R.NOME) +
               CampoTexto(R.CNPJ) + CampoTexto(R.UF) + CampoTexto(R.IE) +
               CampoInteiro(R.COD_MUN, 7) + CampoTexto(R.IM) + CampoTexto(R.SUFRAMA);
      },
      [&](const TRegistro0140& R) {
        WriteRegistro0145(R.Registro0145);
        WriteRegistro0150(R);
        WriteRegistro0190(R);
        WriteRegistro0200(R);
      });
}

void TBloco_0::WriteRegistro0145(const TRegistro0145& R) {
  if (R.COD_INC_TRIB.empty()) return;
  Escreve(CampoRegistro("0145") + CampoTexto(R.COD_INC_TRIB) + CampoValor(R.VL_REC_TOT) +
          CampoValor(R.VL_REC_ATIV) + CampoValor(R.VL_REC_DEMAIS_ATIV) + CampoTexto(R.INFO_COMPL));
  ++FContadores["0145"];
}

void TBloco_0::WriteRegistro0150(const TRegistro0140& Estabelecimento) {
  EscreveLista("0150", Estabelecimento.Registro0150, [&](const TRegistro0150& R) {
    if (!R.CNPJ.empty())
      ConfereFmt(ConfereCNPJ(R.CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
                 {R.COD_PART, R.NOME, R.CNPJ});
    if (!R.CPF.empty())
      ConfereFmt(ConfereCPF(R.CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!",
                 {R.COD_PART, R.NOME, R.CPF});
    Confere(!R.NOME.empty(), "(0-0150) O nome do participante é obrigatório!");
    const std::string Municipio = EhBrasil(R.COD_PAIS) ? CampoInteiro(R.COD_MUN, 7) : Delimitador;
    return CampoRegistro("0150") + CampoTexto(R.COD_PART) + CampoTexto(R.NOME) +
           CampoTexto(R.COD_PAIS) + CampoTexto(R.CNPJ) + CampoTexto(R.CPF) + CampoTexto(R.IE) +
           Municipio + CampoTexto(R.SUFRAMA) + CampoTexto(R.END) + CampoTexto(R.NUM) +
           CampoTexto(R.COMPL) + CampoTexto(R.BAIRRO);
  });
}

void TBloco_0::WriteRegistro0190(const TRegistro0140& Estabelecimento) {
  EscreveLista("0190", Estabelecimento.Registro0190, [&](const TRegistro0190& R) {
    return CampoRegistro("0190") + CampoTexto(R.UNID) + CampoTexto(R.DESCR);
  });
}

void TBloco_0::WriteRegistro0200(const TRegistro0140& Estabelecimento) {
  EscreveLista(
      "0200", Estabelecimento.Registro0200,
      [&](const TRegistro0200& R) {
        if (!R.COD_GEN.empty())
          ConfereFmt(ConfereCodGenero(R.COD_GEN),
                     "(0-0200) O código do gênero \"%s\" digitado é inválido!", {R.COD_GEN});
        return CampoRegistro("0200") + CampoTexto(R.COD_ITEM) + CampoTexto(R.DESCR_ITEM) +
               CampoTexto(R.COD_BARRA) + CampoTexto(R.COD_ANT_ITEM) + CampoTexto(R.UNID_INV) +
               CampoTexto(Codigo(TiposItem, R.TIPO_ITEM)) + CampoTexto(R.COD_NCM) +
               CampoTexto(R.EX_IPI) + CampoTexto(R.COD_GEN) + CampoTexto(R.COD_LST) +
               CampoValorOpcional(R.ALIQ_ICMS, 6);
      },
      [&](const TRegistro0200& R) {
        if (!Utf8::Apara(R.Registro0206.COD_COMB).empty()) {
          Escreve(CampoRegistro("0206") + CampoTexto(R.Registro0206.COD_COMB));
          ++FContadores["0206"];
        }
        const TRegistro0208& R0208 = R.Registro0208;
        if (R0208.COD_TAB == ctSemTabela) return;
        Escreve(CampoRegistro("0208") + CampoTexto(Codigo(Tabelas0208, R0208.COD_TAB)) +
                CampoTexto(R0208.COD_GRU) + CampoTexto(R0208.MARCA_COM));
        ++FContadores["0208"];
      });
}

}  // namespace SPEDPisCofins
