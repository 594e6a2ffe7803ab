/*
 * Builds the tree of service documents and writes it as text lines, each parent ahead of its
 * children. The Cria methods attach a new record to the last one of the level above, and
 * GravaRegistroA001 later walks the tree through establishments, documents and the four child
 * lists of a document. Writing consumes the documents, which are dropped establishment by
 * establishment, while the A010 records themselves stay in FAbertura.
 */
#include "fiscal/sped/contribuicoes/Bloco_A.h"

#include "fiscal/sped/ConfereCodigos.h"

namespace SPEDPisCofins {

namespace {

// These tables are indexed by the ordinal of the matching enumeration, so their order must follow
// the declarations in Bloco_A.h: ipSemPagamento, ordinal 2, gives "9". An empty entry leaves the
// field without a code.
const char* const IndicadoresOper[] = {"0", "1"};
const char* const IndicadoresEmit[] = {"0", "1"};
const char* const IndicadoresPgto[] = {"0", "1", "9", ""};
const char* const LocaisExecucao[] = {"0", "1"};
const char* const NaturezasBcCred[] = {"",   "01", "02", "03", "04", "05", "06",
                                       "07", "08", "09", "10", "11", "12", "13",
                                       "14", "15", "16", "17", "18"};
const char* const OrigensCred[] = {"0", "1", ""};

// An amount that must be a number; unset is 0.
// An amount of two decimals.
Currency Numero(const TNumeroOpcional& Valor) { return ValorNumerico(Valor).ComEscala(2).ParaCurrency(); }

}  // namespace

TBloco_A::TBloco_A() : TBlocoEFD({"A010", "A100", "A110", "A111", "A120", "A170"}) {}

// Only the last A010 is reached, so all documents of one establishment must be created before the
// next A010 is.
TRegistroA100& TBloco_A::CriaRegistroA100() {
  return FAbertura.RegistroA010.Ultimo().RegistroA100.New();
}

TRegistroA170& TBloco_A::CriaRegistroA170() {
  return FAbertura.RegistroA010.Ultimo().RegistroA100.Ultimo().RegistroA170.New();
}

void TBloco_A::GravaRegistroA001() {
  // The line count guards the opening: a repeated call skips A001 but still goes on to the
  // records.
  if (QtdLinhas() == 0) EscreveAbertura("A001");
  if (FAbertura.IND_MOV == imComDados) GravaRegistroA010();
}

void TBloco_A::GravaRegistroA010() {
  for (TRegistroA010& R : FAbertura.RegistroA010) {
    ConfereFmt(ConfereCNPJ(R.CNPJ), "(A-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
               {R.CNPJ});
    Escreve(Linha("A010").Texto(R.CNPJ, 14).Pronta());
    for (TRegistroA100& Documento : R.RegistroA100) GravaRegistroA100(Documento);
    // The count has to be read before the list is emptied below, or it would add 0.
    FContadores["A100"] += static_cast<int>(R.RegistroA100.Count());
    R.RegistroA100 = {};
  }
  FContadores["A010"] += static_cast<int>(FAbertura.RegistroA010.Count());
}

void TBloco_A::GravaRegistroA100(TRegistroA100& R) {
  const bool Cancelado = R.COD_SIT == csCancelado;
  // The clearing comes first because the line below reads these same fields; ipNenhum, ordinal 3,
  // then selects the empty code. The amounts are not cleared: Cancelado, passed to Valor, blanks a
  // zero, while a nonzero amount is still written.
  if (Cancelado) {
    R.CHV_NFSE.clear();
    R.DT_DOC = 0;
    R.DT_EXE_SERV = 0;
    R.IND_PGTO = ipNenhum;
  }
  Escreve(Linha("A100")
              .Texto(Codigo(IndicadoresOper, R.IND_OPER))
              .Texto(Codigo(IndicadoresEmit, R.IND_EMIT))
              .Texto(R.COD_PART)
              .Inteiro(R.COD_SIT, 2)
              .Texto(R.SER)
              .Texto(R.SUB)
              .Texto(R.NUM_DOC)
              .Texto(R.CHV_NFSE)
              .Data(R.DT_DOC)
              .Data(R.DT_EXE_SERV)
              .Valor(Numero(R.VL_DOC), 0, 2, Cancelado)
              .Texto(Codigo(IndicadoresPgto, R.IND_PGTO))
              .Valor(Numero(R.VL_DESC), 0, 2, Cancelado)
              .Valor(Numero(R.VL_BC_PIS), 0, 2, Cancelado)
              .Valor(Numero(R.VL_PIS), 0, 2, Cancelado)
              .Valor(Numero(R.VL_BC_COFINS), 0, 2, Cancelado)
              .Valor(Numero(R.VL_COFINS), 0, 2, Cancelado)
              .Valor(Numero(R.VL_PIS_RET), 0, 2, Cancelado)
              .Valor(Numero(R.VL_COFINS_RET), 0, 2, Cancelado)
              .Valor(Numero(R.VL_ISS), 0, 2, Cancelado)
              .Pronta());
  GravaRegistroA110(R);
  GravaRegistroA111(R);
  GravaRegistroA120(R);
  GravaRegistroA170(R);
}

void TBloco_A::GravaRegistroA110(const TRegistroA100& Documento) {
  EscreveLista("A110", Documento.RegistroA110, [&](const TRegistroA110& R) {
    return Linha("A110").Texto(R.COD_INF).Texto(R.TXT_COMPL).Pronta();
  });
}

void TBloco_A::GravaRegistroA111(const TRegistroA100& Documento) {
  EscreveLista("A111", Documento.RegistroA111, [&](const TRegistroA111& R) {
    return Linha("A111").Texto(R.NUM_PROC).Texto(IndProcParaCodigo(R.IND_PROC)).Pronta();
  });
}

void TBloco_A::GravaRegistroA120(const TRegistroA100& Documento) {
  EscreveLista("A120", Documento.RegistroA120, [&](const TRegistroA120& R) {
    return Linha("A120")
        .Valor(Numero(R.VL_TOT_SERV))
        .Valor(Numero(R.VL_BC_PIS))
        .Valor(Numero(R.VL_PIS_IMP))
        .Data(R.DT_PAG_PIS)
        .Valor(Numero(R.VL_BC_COFINS))
        .Valor(Numero(R.VL_COFINS_IMP))
        .Data(R.DT_PAG_COFINS)
        .Texto(Codigo(LocaisExecucao, R.LOC_EXE_SERV))
        .Pronta();
  });
}

void TBloco_A::GravaRegistroA170(const TRegistroA100& Documento) {
  EscreveLista("A170", Documento.RegistroA170, [&](const TRegistroA170& R) {
    // Amounts pass through Numero and keep two decimals, whereas the rates bypass it and keep
    // four, so a rate of 0.6512 is not reduced to two places. An item without a credit origin must
    // set iocNenhum, since the default writes "0".
    return Linha("A170")
        .Inteiro(R.NUM_ITEM)
        .Texto(R.COD_ITEM)
        .Texto(R.DESCR_COMPL)
        .Valor(Numero(R.VL_ITEM))
        .Valor(Numero(R.VL_DESC))
        .Texto(Codigo(NaturezasBcCred, R.NAT_BC_CRED))
        .Texto(Codigo(OrigensCred, R.IND_ORIG_CRED))
        .Texto(CstPisParaCodigo(R.CST_PIS))
        .Valor(Numero(R.VL_BC_PIS))
        .Decimal(ValorNumerico(R.ALIQ_PIS), 4)
        .Valor(Numero(R.VL_PIS))
        .Texto(CstCofinsParaCodigo(R.CST_COFINS))
        .Valor(Numero(R.VL_BC_COFINS))
        .Decimal(ValorNumerico(R.ALIQ_COFINS), 4)
        .Valor(Numero(R.VL_COFINS))
        .Texto(R.COD_CTA)
        .Texto(R.COD_CCUS)
        .Pronta();
  });
}

}  // namespace SPEDPisCofins
