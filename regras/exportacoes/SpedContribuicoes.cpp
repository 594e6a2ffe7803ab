#include "regras/exportacoes/SpedContribuicoes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/SpedFiscal.h"

using namespace SPEDPisCofins;

namespace RegrasSpedContribuicoes {

namespace {

std::string TextoContrib(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }
std::string AparadoContrib(const TClientDataSet& D, const char* Campo) { return Utf8::Apara(TextoContrib(D, Campo)); }
std::string LimpoContrib(const TClientDataSet& D, const char* Campo) {
  return Utf8::Apara(RetiraCaracteres(TextoContrib(D, Campo), "./-"));
}
int InteiroContrib(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}
TDateTime DataContrib(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsDateTime();
}
// An amount at four decimals (the SPED Fiscal file's rule).
Currency MoedaContrib(const TClientDataSet& D, const char* Campo) {
  return RegrasSpedFiscal::ValorSped(D.FieldByName(Campo));
}
TDecimal DecimalContrib(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDecimal() : F.AsBCD();
}
TNumeroOpcional NumeroContrib(const TClientDataSet& D, const char* Campo) { return DecimalContrib(D, Campo); }
TNumeroOpcional NumeroDe(Currency Valor) { return TDecimal::DeCurrency(Valor); }
std::string ZerosContrib(long long Valor, int Largura) {
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%0*lld", Largura, Valor);
  return Texto;
}
std::string SemEnterContrib(const std::string& Texto) { return Utf8::Apara(RetiraEnter(Texto, " ")); }
// The situation code as two digits, converted to its CST.
TEPCCstPis CstPisContrib(const TClientDataSet& D, const char* Campo) {
  return ConverteCodigoParaCstPis(ZerosContrib(InteiroContrib(D, Campo), 2));
}
TEPCCstCofins CstCofinsContrib(const TClientDataSet& D, const char* Campo) {
  return ConverteCodigoParaCstCofins(ZerosContrib(InteiroContrib(D, Campo), 2));
}
// A row adds: an exit that is no return, or an entry that is one.
bool SomaContrib(const TClientDataSet& D) {
  const bool Saida = TextoContrib(D, "EntradaSaida") == "S", Devolucao = TextoContrib(D, "Devolucao") == "S";
  return Saida != Devolucao;
}
Currency SinalContrib(const TClientDataSet& D, const char* Campo) {
  return SomaContrib(D) ? MoedaContrib(D, Campo) : -MoedaContrib(D, Campo);
}

void Bloco0Contrib(TVEZuSPEDPisCofins& S, const TConjuntosSpedContribuicoes& C, TDateTime Inicio, TDateTime Fim) {
  TClientDataSet& E = C.Empresas;
  TBloco_0& B = S.Bloco_0();
  const std::string Cnpj = DocumentoEmpresa(E), Tipo = AparadoContrib(E, "TipoEmpresa");
  TRegistro0000& R = B.PegaRegistro0000Contrib();
  R.COD_VER = vlVersao003;
  R.TIPO_ESCRIT = teOriginal;
  R.IND_SIT_ESP = seAbertura;
  R.DT_INI = Inicio;
  R.DT_FIN = Fim;
  R.NOME = TextoContrib(E, "Nome");
  R.CNPJ = Cnpj;
  R.UF = AparadoContrib(E, "SiglaEstados");
  R.COD_MUN = InteiroContrib(E, "CodigoMunicipio");
  R.IND_NAT_PJ = npGeral;
  R.IND_ATIV = Tipo == "I" ? atIndustrial : Tipo == "S" ? atPrestadorServico : atComercio;
  B.PegaRegistro0001Contrib().IND_MOV = imComDados;
  TRegistro0100& Contador = B.CriaRegistro0100Contrib();
  Contador.CPF = "00000000000";
  Contador.CNPJ = "00000000000000";
  Contador.CEP = "00000000";
  Contador.FONE = Contador.FAX = "0000000000";
  TRegistro0110& T = B.PegaRegistro0110Contrib();
  switch (InteiroContrib(E, "R0110_COD_INC_TRIB")) {
    case 2: T.COD_INC_TRIB = citCumulativo; break;
    case 3: T.COD_INC_TRIB = citAmbos; break;
    default: T.COD_INC_TRIB = citNaoCumulativo;
  }
  T.IND_APRO_CRED = InteiroContrib(E, "R0110_IND_APRO_CRED") == 2 ? iacRateioProporcional : iacApropriacaoDireta;
  T.COD_TIPO_CONT = InteiroContrib(E, "R0110_COD_TIPO_CONT") == 2 ? ctcAliquotasDiferenciadas : ctcAliquotaBasica;
  switch (InteiroContrib(E, "R0110_IND_REG_CUM")) {
    case 2: T.IND_REG_CUM = ircCompetenciaConsolidada; break;
    case 9: T.IND_REG_CUM = ircCompetenciaDetalhada; break;
    default: T.IND_REG_CUM = ircCaixa;
  }
  TRegistro0140& Est = B.CriaRegistro0140Contrib();
  Est.COD_EST = TextoContrib(E, "Codigo");
  Est.NOME = TextoContrib(E, "Nome");
  Est.CNPJ = Cnpj;
  Est.UF = R.UF;
  Est.IE = LimpoContrib(E, "InscrEstad");
  Est.COD_MUN = R.COD_MUN;
  Est.IM = LimpoContrib(E, "CCM");
  TClientDataSet& P = C.Entidades;
  for (P.First(); !P.Eof(); P.Next()) {
    TRegistro0150& R150 = B.CriaRegistro0150Contrib();
    R150.COD_PART = TextoContrib(P, "Codigo");
    R150.NOME = TextoContrib(P, "Nome");
    R150.COD_PAIS = ZerosContrib(InteiroContrib(P, "CodigoBacen"), 4);
    R150.CNPJ = CaracteresCnpj(TextoContrib(P, "CNPJ"));
    R150.CPF = LimpoContrib(P, "CPF");
    R150.IE = LimpoContrib(P, "InscricaoEstadual");
    R150.COD_MUN = InteiroContrib(P, "CodigoMunicipio");
    R150.SUFRAMA = ZerosContrib(InteiroContrib(P, "InscricaoSuframa"), 9);
    R150.END = AparadoContrib(P, "Endereco");
    R150.NUM = AparadoContrib(P, "Numero");
    R150.COMPL = AparadoContrib(P, "Complemento");
    R150.BAIRRO = AparadoContrib(P, "Bairro");
  }
  TClientDataSet& U = C.UnidadeMedida;
  for (U.First(); !U.Eof(); U.Next()) {
    TRegistro0190& R190 = B.CriaRegistro0190Contrib();
    R190.UNID = TextoContrib(U, "CodigoUnidade");
    R190.DESCR = TextoContrib(U, "Descricao");
  }
  TClientDataSet& I = C.Produtos;
  for (I.First(); !I.Eof(); I.Next()) {
    TRegistro0200& R200 = B.CriaRegistro0200Contrib();
    R200.COD_ITEM = TextoContrib(I, "CodigoProduto");
    R200.DESCR_ITEM = SemEnterContrib(TextoContrib(I, "Descricao"));
    if (InteiroContrib(I, "FK_TipoCodigoBarras") == 2)
      R200.COD_BARRA =
          ZerosContrib(I.FieldByName("CodigoBarra").IsNull() ? 0 : I.FieldByName("CodigoBarra").AsLargeInt(), 13);
    R200.UNID_INV = TextoContrib(I, "CodigoUnidade");
    R200.TIPO_ITEM = tiMercadoriaRevenda;
    R200.COD_NCM = RetiraCaracteres(TextoContrib(I, "CodigoClassFiscalIpi"), ".");
    const TDecimal Aliquota = DecimalContrib(I, "AliquotaIcms");
    R200.ALIQ_ICMS = Aliquota.EhZero() ? TDecimal(18, 0) : Aliquota;
  }
}

// Cash for one instalment due on the issue date, term for one due later or
// several, none without a first due date.
TEPCIndPgto PagamentoContrib(const TClientDataSet& N) {
  const TDateTime Vencimento = DataContrib(N, "DataVencimento");
  if (Vencimento == 0) return ipSemPagamento;
  if (InteiroContrib(N, "QuantidadeParcelas") != 1) return ipPrazo;
  return Vencimento == DataContrib(N, "DataEmissao") ? ipVista : ipPrazo;
}

void BlocoAContrib(TVEZuSPEDPisCofins& S, const TConjuntosSpedContribuicoes& C) {
  TBloco_A& B = S.Bloco_A();
  TClientDataSet& N = C.A100;
  B.PegaRegistroA001().IND_MOV = N.IsEmpty() ? imSemDados : imComDados;
  if (N.IsEmpty()) return;
  B.CriaRegistroA010().CNPJ = DocumentoEmpresa(C.Empresas);
  for (N.First(); !N.Eof(); N.Next()) {
    const bool Saida = TextoContrib(N, "EntradaSaida") == "S";
    const std::string Status = AparadoContrib(N, "StatusNota");
    TRegistroA100& R = B.CriaRegistroA100();
    R.IND_OPER = Saida ? ioServicoPrestado : ioServicoContratado;
    R.IND_EMIT = Saida ? iemPropria : iemTerceiros;
    R.COD_PART = TextoContrib(N, "CodigoEntidade");
    R.COD_SIT = Status == "C" || Status == "D" ? csCancelado : csRegular;
    R.SER = AparadoContrib(N, "SerieNotaFiscal");
    R.NUM_DOC = TextoContrib(N, "CodigoNota");
    R.CHV_NFSE = AparadoContrib(N, "CodigoVerificacaoNFS");
    R.DT_DOC = DataContrib(N, "DataEmissao");
    R.VL_DOC = NumeroContrib(N, "TotalNotaSaida");
    R.IND_PGTO = PagamentoContrib(N);
    R.VL_DESC = NumeroContrib(N, "ValorTotalDesconto");
    R.VL_BC_PIS = NumeroContrib(N, "BasePis");
    R.VL_PIS = NumeroContrib(N, "ValorPisServico");
    R.VL_BC_COFINS = NumeroContrib(N, "BaseCofins");
    R.VL_COFINS = NumeroContrib(N, "ValorCofinsServico");
    R.VL_PIS_RET = NumeroContrib(N, "ValorPisRetido");
    R.VL_COFINS_RET = NumeroContrib(N, "ValorCofinsRetido");
    R.VL_ISS = NumeroContrib(N, "ValorIss");
    TClientDataSet& I = C.A170;
    for (I.First(); !I.Eof(); I.Next()) {
      TRegistroA170& T = B.CriaRegistroA170();
      T.NUM_ITEM = InteiroContrib(I, "CodItem");
      T.COD_ITEM = TextoContrib(I, "CodigoProduto");
      T.DESCR_COMPL = SemEnterContrib(TextoContrib(I, "DescricaoProduto"));
      T.VL_ITEM = NumeroContrib(I, "ValorItem");
      T.VL_DESC = NumeroContrib(I, "DescontoProporcional");
      T.NAT_BC_CRED = nbc13;
      T.IND_ORIG_CRED = iocMercadoInterno;
      T.CST_PIS = CstPisContrib(I, "CodigoSituacaoTributariaPis");
      T.VL_BC_PIS = NumeroContrib(I, "BasePis");
      T.ALIQ_PIS = NumeroContrib(I, "AliquotaPis");
      T.VL_PIS = NumeroContrib(I, "ValorPis");
      T.CST_COFINS = CstCofinsContrib(I, "CodigoSituacaoTributariaCofins");
      T.VL_BC_COFINS = NumeroContrib(I, "BaseCofins");
      T.ALIQ_COFINS = NumeroContrib(I, "AliquotaCofins");
      T.VL_COFINS = NumeroContrib(I, "ValorCofins");
    }
  }
}

// The participant's CNPJ and CPF, empty when the code is not listed.
std::string ParticipanteContrib(TClientDataSet& Entidades, const std::string& Codigo) {
  if (Codigo.empty() || !Entidades.Locate("Codigo", {TValor::Inteiro32(std::atoi(Codigo.c_str()))}, 0)) return "";
  return CaracteresCnpj(TextoContrib(Entidades, "CNPJ")) + LimpoContrib(Entidades, "CPF");
}

// Runs of consecutive rows of the same rate, participant, situation and
// nature, their signed sums in one C191 (PIS) or C195 (COFINS).
template <class TCria>
void PorChaveContrib(TClientDataSet& D, const char* Aliquota, const char* Situacao, const char* Base,
                     const char* Valor, TCria Cria) {
  for (D.First(); !D.Eof();) {
    const TDecimal Taxa = DecimalContrib(D, Aliquota);
    const std::string Entidade = TextoContrib(D, "CodigoEntidade"), Cst = TextoContrib(D, Situacao),
                      Natureza = TextoContrib(D, "CodigoNatureza");
    const int Codigo = InteiroContrib(D, Situacao);
    Currency Item, Desconto, SomaBase, SomaValor;
    for (; !D.Eof() && DecimalContrib(D, Aliquota) == Taxa && TextoContrib(D, "CodigoEntidade") == Entidade &&
           TextoContrib(D, Situacao) == Cst && TextoContrib(D, "CodigoNatureza") == Natureza;
         D.Next()) {
      Item += SinalContrib(D, "ValorItem");
      Desconto += SinalContrib(D, "ValorDesconto");
      SomaBase += SinalContrib(D, Base);
      SomaValor += SinalContrib(D, Valor);
    }
    Cria(Entidade, Codigo, std::atoi(RetiraCaracteres(Natureza, ".").c_str()), Item, Desconto, SomaBase, Taxa,
         SomaValor);
  }
}

void BlocoCContrib(TVEZuSPEDPisCofins& S, const TConjuntosSpedContribuicoes& C, TDateTime Inicio, TDateTime Fim) {
  TBloco_C& B = S.Bloco_C();
  B.PegaRegistroC001Contrib().IND_MOV = imComDados;
  TRegistroC010& Est = B.CriaRegistroC010Contrib();
  Est.CNPJ = DocumentoEmpresa(C.Empresas);
  Est.IND_ESCRI = ieConsolidado;
  for (C.C180.First(); !C.C180.Eof(); C.C180.Next()) {
    TRegistroC180& R = B.CriaRegistroC180Contrib();
    R.COD_MOD = "55";
    R.DT_DOC_INI = Inicio;
    R.DT_DOC_FIN = Fim;
    R.COD_ITEM = TextoContrib(C.C180, "CodigoProduto");
    R.COD_NCM = RetiraCaracteres(TextoContrib(C.C180, "ClassificacaoIpi"), ".");
    R.VL_TOT_ITEM = MoedaContrib(C.C180, "ValorItem");
  }
  for (C.C181.First(); !C.C181.Eof(); C.C181.Next()) {
    TClientDataSet& D = C.C181;
    TRegistroC181& R = B.CriaRegistroC181Contrib();
    R.CST_PIS = CstPisContrib(D, "CodigoSituacaoTributaria");
    R.CFOP = RetiraCaracteres(TextoContrib(D, "CodigoNatureza"), ".");
    R.VL_ITEM = MoedaContrib(D, "ValorItem");
    R.VL_DESC = NumeroContrib(D, "ValorDesconto");
    R.VL_BC_PIS = NumeroContrib(D, "BasePis");
    R.ALIQ_PIS = NumeroContrib(D, "AliquotaPis");
    R.QUANT_BC_PIS = R.ALIQ_PIS_QUANT = TDecimal();
    R.VL_PIS = NumeroContrib(D, "ValorPis");
  }
  for (C.C185.First(); !C.C185.Eof(); C.C185.Next()) {
    TClientDataSet& D = C.C185;
    TRegistroC185& R = B.CriaRegistroC185Contrib();
    R.CST_COFINS = CstCofinsContrib(D, "CodigoSituacaoTributaria");
    R.CFOP = RetiraCaracteres(TextoContrib(D, "CodigoNatureza"), ".");
    R.VL_ITEM = MoedaContrib(D, "ValorItem");
    R.VL_DESC = NumeroContrib(D, "ValorDesconto");
    R.VL_BC_COFINS = NumeroContrib(D, "BaseCofins");
    R.ALIQ_COFINS = NumeroContrib(D, "AliquotaCofins");
    R.QUANT_BC_COFINS = R.ALIQ_COFINS_QUANT = TDecimal();
    R.VL_COFINS = NumeroContrib(D, "ValorCofins");
  }
  // C190: runs of consecutive rows of one product, their signed values summed.
  TClientDataSet& D = C.C190;
  for (D.First(); !D.Eof();) {
    const std::string Produto = TextoContrib(D, "CodigoProduto"), Ncm = TextoContrib(D, "ClassificacaoIpi");
    Currency Soma;
    for (; !D.Eof() && TextoContrib(D, "CodigoProduto") == Produto; D.Next()) Soma += SinalContrib(D, "ValorItem");
    TRegistroC190& R = B.CriaRegistroC190Contrib();
    R.COD_MOD = "55";
    R.DT_REF_INI = Inicio;
    R.DT_REF_FIN = Fim;
    R.COD_ITEM = Produto;
    R.COD_NCM = RetiraCaracteres(Ncm, ".");
    R.VL_TOT_ITEM = Soma;
  }
  TClientDataSet& Entidades = C.Entidades;
  PorChaveContrib(C.C191, "AliquotaPis", "CodigoSituacaoTributariaPis", "BasePis", "ValorPis",
                  [&](const std::string& Entidade, int Codigo, int Cfop, Currency Item, Currency Desconto, Currency Base,
                      TDecimal Taxa, Currency Valor) {
                    TRegistroC191& R = B.CriaRegistroC191Contrib();
                    R.CNPJ_CPF_PART = ParticipanteContrib(Entidades, Entidade);
                    R.CST_PIS = ConverteCodigoParaCstPis(ZerosContrib(Codigo, 2));
                    R.CFOP = Cfop;
                    R.VL_ITEM = Item;
                    R.VL_DESC = NumeroDe(Desconto);
                    R.VL_BC_PIS = NumeroDe(Base);
                    R.ALIQ_PIS = Taxa;
                    R.QUANT_BC_PIS = R.ALIQ_PIS_QUANT = TDecimal();
                    R.VL_PIS = NumeroDe(Valor);
                  });
  PorChaveContrib(C.C195, "AliquotaCofins", "CodigoSituacaoTributariaCofins", "BaseCofins", "ValorCofins",
                  [&](const std::string& Entidade, int Codigo, int Cfop, Currency Item, Currency Desconto, Currency Base,
                      TDecimal Taxa, Currency Valor) {
                    TRegistroC195& R = B.CriaRegistroC195Contrib();
                    R.CNPJ_CPF_PART = ParticipanteContrib(Entidades, Entidade);
                    R.CST_COFINS = ConverteCodigoParaCstCofins(ZerosContrib(Codigo, 2));
                    R.CFOP = Cfop;
                    R.VL_ITEM = Item;
                    R.VL_DESC = NumeroDe(Desconto);
                    R.VL_BC_COFINS = NumeroDe(Base);
                    R.ALIQ_COFINS = Taxa;
                    R.QUANT_BC_COFINS = R.ALIQ_COFINS_QUANT = TDecimal();
                    R.VL_COFINS = Valor;
                  });
  for (C.C199.First(); !C.C199.Eof(); C.C199.Next()) {
    TRegistroC199& R = B.CriaRegistroC199Contrib();
    R.COD_DOC_IMP = cdiDeclaracaoImportacao;
    R.NUM_DOC_IMP = TextoContrib(C.C199, "NumeroDI");
    R.VL_PIS_IMP = MoedaContrib(C.C199, "ValorPis");
    R.VL_COFINS_IMP = MoedaContrib(C.C199, "ValorCofins");
  }
  TRegistroC490& Ecf = B.CriaRegistroC490Contrib();
  Ecf.DT_DOC_INI = Inicio;
  Ecf.DT_DOC_FIN = Fim;
  Ecf.COD_MOD = "2D";
  for (C.C491.First(); !C.C491.Eof(); C.C491.Next()) {
    TClientDataSet& D = C.C491;
    const TDecimal Valor = DecimalContrib(D, "ValorItem"), Taxa = DecimalContrib(D, "AliquotaPis");
    TRegistroC491& R = B.CriaRegistroC491Contrib();
    R.COD_ITEM = TextoContrib(D, "CodigoProduto");
    R.CST_PIS = CstPisContrib(D, "CodigoSituacaoTributaria");
    R.CFOP = InteiroContrib(D, "FK_SituacaoTributariaIcms") == 9 ? 5405 : 5102;
    R.VL_ITEM = MoedaContrib(D, "ValorItem");
    R.VL_BC_PIS = Valor;
    R.ALIQ_PIS = Taxa;
    R.QUANT_BC_PIS = R.ALIQ_PIS_QUANT = TDecimal();
    R.VL_PIS = TDecimal::Percentual(Taxa, Valor, 8);
  }
  for (C.C495.First(); !C.C495.Eof(); C.C495.Next()) {
    TClientDataSet& D = C.C495;
    const TDecimal Valor = DecimalContrib(D, "ValorItem"), Taxa = DecimalContrib(D, "AliquotaCofins");
    TRegistroC495& R = B.CriaRegistroC495Contrib();
    R.COD_ITEM = TextoContrib(D, "CodigoProduto");
    R.CST_COFINS = CstCofinsContrib(D, "CodigoSituacaoTributaria");
    R.CFOP = InteiroContrib(D, "FK_SituacaoTributariaIcms") == 9 ? 5405 : 5102;
    R.VL_ITEM = MoedaContrib(D, "ValorItem");
    R.VL_BC_COFINS = Valor;
    R.ALIQ_COFINS = Taxa;
    R.QUANT_BC_COFINS = R.ALIQ_COFINS_QUANT = TDecimal();
    R.VL_COFINS = TDecimal::Percentual(Taxa, Valor, 8);
  }
}

}  // namespace

std::string DocumentoEmpresa(const TClientDataSet& Linha) {
  return CaracteresCnpj(TextoContrib(Linha, "CNPJ")) + LimpoContrib(Linha, "CPF");
}

void PreencheSpedContribuicoes(TVEZuSPEDPisCofins& S, const TConjuntosSpedContribuicoes& C, TDateTime Inicio,
                               TDateTime Fim) {
  Bloco0Contrib(S, C, Inicio, Fim);
  BlocoAContrib(S, C);
  BlocoCContrib(S, C, Inicio, Fim);
  TBloco_F& F = S.Bloco_F();
  F.PegaRegistroF001().IND_MOV = imSemDados;
  F.CriaRegistroF010().CNPJ = DocumentoEmpresa(C.Empresas);
}

}  // namespace RegrasSpedContribuicoes
