#include "fiscal/sped/contribuicoes/Bloco_A.h"

#include "fiscal/sped/ConfereCodigos.h"

namespace SPEDPisCofins {

namespace {

const char* const IndicadoresOper[] = {"0", "1"};
const char* const IndicadoresEmit[] = {"0", "1"};
const char* const IndicadoresPgto[] = {"0", "1", "9", ""};
const char* const LocaisExecucao[] = {"0", "1"};
const char* const NaturezasBcCred[] = {"",   "01", "02", "03", "04", "05", "06",
                                       "07", "08", "09", "10", "11", "12", "13",
                                       "14", "15", "16", "17", "18"};
const char* const OrigensCred[] = {"0", "1", ""};

}  // namespace

TBloco_A::TBloco_A() : TBlocoEFD({"A010", "A100", "A110", "A111", "A120", "A170"}) {}

TRegistroA100& TBloco_A::CriaRegistroA100() {
  return FAbertura.RegistroA010.Ultimo().RegistroA100.New();
}

TRegistroA170& TBloco_A::CriaRegistroA170() {
  return FAbertura.RegistroA010.Ultimo().RegistroA100.Ultimo().RegistroA170.New();
}

void TBloco_A::GravaRegistroA001() {
  if (QtdLinhas() == 0) EscreveAbertura("A001");
  if (FAbertura.IND_MOV == imComDados) GravaRegistroA010();
}

void TBloco_A::GravaRegistroA010() {
  for (TRegistroA010& R : FAbertura.RegistroA010) {
    ConfereFmt(ConfereCNPJ(R.CNPJ), "(A-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
               {R.CNPJ});
    Escreve(CampoRegistro("A010") + CampoTexto(R.CNPJ, 14));
    for (TRegistroA100& Documento : R.RegistroA100) GravaRegistroA100(Documento);
    FContadores["A100"] += static_cast<int>(R.RegistroA100.Count());
    R.RegistroA100 = {};
  }
  FContadores["A010"] += static_cast<int>(FAbertura.RegistroA010.Count());
}

void TBloco_A::GravaRegistroA100(TRegistroA100& R) {
  const bool Cancelado = R.COD_SIT == csCancelado;
  if (Cancelado) {
    R.CHV_NFSE.clear();
    R.DT_DOC = 0;
    R.DT_EXE_SERV = 0;
    R.IND_PGTO = ipNenhum;
  }
  const auto Valor = [&](const TNumeroOpcional& V) { return CampoNumero(V, Cancelado); };
  Escreve(CampoRegistro("A100") + CampoTexto(Codigo(IndicadoresOper, R.IND_OPER)) +
          CampoTexto(Codigo(IndicadoresEmit, R.IND_EMIT)) + CampoTexto(R.COD_PART) +
          CampoInteiro(R.COD_SIT, 2) + CampoTexto(R.SER) + CampoTexto(R.SUB) +
          CampoTexto(R.NUM_DOC) + CampoTexto(R.CHV_NFSE) + CampoData(R.DT_DOC) +
          CampoData(R.DT_EXE_SERV) + Valor(R.VL_DOC) +
          CampoTexto(Codigo(IndicadoresPgto, R.IND_PGTO)) + Valor(R.VL_DESC) + Valor(R.VL_BC_PIS) +
          Valor(R.VL_PIS) + Valor(R.VL_BC_COFINS) + Valor(R.VL_COFINS) + Valor(R.VL_PIS_RET) +
          Valor(R.VL_COFINS_RET) + Valor(R.VL_ISS));
  GravaRegistroA110(R);
  GravaRegistroA111(R);
  GravaRegistroA120(R);
  GravaRegistroA170(R);
}

std::string TBloco_A::CampoNumero(const TNumeroOpcional& Valor, bool VazioQuandoZero) const {
  return CampoValor(Currency::DeReal(ValorNumerico(Valor)), 0, 2, VazioQuandoZero);
}

void TBloco_A::GravaRegistroA110(const TRegistroA100& Documento) {
  EscreveLista("A110", Documento.RegistroA110, [&](const TRegistroA110& R) {
    return CampoRegistro("A110") + CampoTexto(R.COD_INF) + CampoTexto(R.TXT_COMPL);
  });
}

void TBloco_A::GravaRegistroA111(const TRegistroA100& Documento) {
  EscreveLista("A111", Documento.RegistroA111, [&](const TRegistroA111& R) {
    return CampoRegistro("A111") + CampoTexto(R.NUM_PROC) +
           CampoTexto(IndProcParaCodigo(R.IND_PROC));
  });
}

void TBloco_A::GravaRegistroA120(const TRegistroA100& Documento) {
  EscreveLista("A120", Documento.RegistroA120, [&](const TRegistroA120& R) {
    return CampoRegistro("A120") + CampoNumero(R.VL_TOT_SERV) +
           CampoNumero(R.VL_BC_PIS) + CampoNumero(R.VL_PIS_IMP) +
           CampoData(R.DT_PAG_PIS) + CampoNumero(R.VL_BC_COFINS) +
           CampoNumero(R.VL_COFINS_IMP) + CampoData(R.DT_PAG_COFINS) +
           CampoTexto(Codigo(LocaisExecucao, R.LOC_EXE_SERV));
  });
}

void TBloco_A::GravaRegistroA170(const TRegistroA100& Documento) {
  EscreveLista("A170", Documento.RegistroA170, [&](const TRegistroA170& R) {
    return CampoRegistro("A170") + CampoInteiro(R.NUM_ITEM) + CampoTexto(R.COD_ITEM) +
           CampoTexto(R.DESCR_COMPL) + CampoNumero(R.VL_ITEM) +
           CampoNumero(R.VL_DESC) + CampoTexto(Codigo(NaturezasBcCred, R.NAT_BC_CRED)) +
           CampoTexto(Codigo(OrigensCred, R.IND_ORIG_CRED)) +
           CampoTexto(CstPisParaCodigo(R.CST_PIS)) + CampoNumero(R.VL_BC_PIS) +
           CampoDecimal(ValorNumerico(R.ALIQ_PIS), 4) + CampoNumero(R.VL_PIS) +
           CampoTexto(CstCofinsParaCodigo(R.CST_COFINS)) + CampoNumero(R.VL_BC_COFINS) +
           CampoDecimal(ValorNumerico(R.ALIQ_COFINS), 4) + CampoNumero(R.VL_COFINS) +
           CampoTexto(R.COD_CTA) + CampoTexto(R.COD_CCUS);
  });
}

}  // namespace SPEDPisCofins
