/*
 * Fills one electronic invoice in the component from the open datasets of a stored invoice, then
 * has the finished invoice checked against the rules. PreencheNFe runs the groups in a fixed
 * order, because later ones read what earlier ones wrote: items look at the recipient and
 * identification, and totals look at the items. Two flags carry decisions across steps, one for
 * the tax reform groups and one for the interstate share. Item steps work on the current item row
 * and the last item created. Dataset cursors are shared as well, so each search or loop
 * repositions its dataset.
 */
#include "regras/fiscal/MontagemNFe.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "fiscal/core/FusoDosEstados.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/ReformaNFe.h"
#include "regras/fiscal/RegrasNFe.h"
#include "regras/impostos/LibImpostos.h"
#include "regras/impostos/TributosReforma.h"

namespace {

constexpr int PaisBrasil = 1;
// Types of address row, compared with FK_TipoEndereco by LocalizaEndereco. One address dataset
// serves recipient, delivery, pick-up and service place.
constexpr int TipoEnderecoDestinatario = 2, TipoEnderecoEntrega = 4, TipoEnderecoRetirada = 5, TipoEnderecoServico = 6;
constexpr int ProdutoServico = 10;
// The limit is compared with the length Utf8::Tamanho returns, not with the string's size in
// bytes, so accented letters are not counted by their encoding.
constexpr size_t TamanhoMaximoInfCpl = 5000;
constexpr int TamanhoXProd = 120, TamanhoXEnder = 60;

std::string CampoTexto(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsString(); }
int CampoInteiro(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsInteger(); }
Currency CampoValor(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsCurrency(); }
TDateTime CampoData(const TClientDataSet& D, std::string_view Campo) { return D.FieldByName(Campo).AsDateTime(); }
// Only an exact "S" counts as marked; empty text and any other value count as no.
bool CampoMarcado(const TClientDataSet& D, std::string_view Campo) { return CampoTexto(D, Campo) == "S"; }

std::string Digitos(std::string_view Texto) { return SomenteDigitosDocumento(Texto); }
std::string DigitosDoCampo(const TClientDataSet& D, std::string_view Campo) { return Digitos(CampoTexto(D, Campo)); }
// A phone or plate without "(),.-/" and blanks.
std::string SemPontuacao(std::string_view Texto) { return SomenteDigitosDocumento(Texto, " "); }
// Reads a number out of formatted text: "01310-100" gives 1310100, so leading zeros are lost. Text
// without digits gives 0 and never reaches the conversion.
int NumeroDosDigitos(std::string_view Texto) {
  const std::string N = SoNumerico(Texto, false);
  return N.empty() ? 0 : static_cast<int>(StrToInteiro(N));
}
// Zeros on the left up to Largura; a longer number is kept whole.
std::string ZerosAEsquerda(int64_t Numero, int Largura) {
  const std::string Texto = std::to_string(Numero);
  return static_cast<int>(Texto.size()) >= Largura ? Texto : PadL(Texto, Largura, U'0');
}

// The address row of that type, positioned; false when there is none.
bool LocalizaEndereco(TClientDataSet& Enderecos, int Tipo) {
  // The search restarts at the first row each time, and the first row of the type wins. On success
  // the cursor stays on that row, which callers rely on to read its columns; after a failure it
  // stands past the end, so they must not read.
  for (Enderecos.First(); !Enderecos.Eof(); Enderecos.Next())
    if (CampoInteiro(Enderecos, "FK_TipoEndereco") == Tipo) return true;
  return false;
}

template <class F>
void ParaCadaLinha(TClientDataSet& D, F Faz) {
  // Faz takes no argument: it reads the row through the cursor. It must therefore leave D where it
  // is, or rows would be skipped or repeated.
  for (D.First(); !D.Eof(); D.Next()) Faz();
}

// The invoice's stored form counts from 1 and the enumeration from 0, so form 1 is ordinal 0 and
// form 5 is ordinal 4. Form 0 means none was stored and the configured one applies.
TdfTipoEmissao TipoEmissao(int FormaEmissaoNFe, TdfTipoEmissao Configurada, TdfTipoEmissao Atual) {
  constexpr int UltimaForma = 8, UltimaSemSVC = 5;
  // Forms 6 to 8 are honoured only while the component itself is configured for something other
  // than normal emission. Form 6 with a normal configuration therefore stays normal, and with
  // another configuration becomes ordinal 5.
  if (FormaEmissaoNFe == 0 || (FormaEmissaoNFe > UltimaSemSVC && Configurada == teNormal)) return Configurada;
  // A form above the last known one keeps the value the invoice already had, provided the
  // configuration is not normal; otherwise the line above has already answered.
  if (FormaEmissaoNFe > UltimaForma) return Atual;
  return static_cast<TdfTipoEmissao>(FormaEmissaoNFe - 1);
}

// The place of delivery or pick-up from the address row of that type when
// its street differs from the recipient's.
void PreencheLocal(TClientDataSet& Enderecos, int Tipo, const std::string& RuaDestinatario, TLocal& Local,
                   bool ComCep) {
  // The order of the two tests matters, as the street can be read only after the search has placed
  // the cursor. When the recipient has no address row, RuaDestinatario is empty and any filled
  // street counts as different.
  if (!LocalizaEndereco(Enderecos, Tipo) || CampoTexto(Enderecos, "Endereco") == RuaDestinatario) return;
  Local.CNPJCPF = DigitosDoCampo(Enderecos, "CNPJEntrega");
  Local.xLgr = CampoTexto(Enderecos, "Endereco");
  Local.nro = CampoTexto(Enderecos, "Numero");
  Local.xCpl = CampoTexto(Enderecos, "Complemento");
  Local.xBairro = CampoTexto(Enderecos, "Bairro");
  Local.cMun = CampoInteiro(Enderecos, "CodigoMunicipio");
  Local.xMun = CampoTexto(Enderecos, "Cidade");
  Local.UF = CampoTexto(Enderecos, "UF");
  // The caller decides on the postal code: it is asked for at delivery and left out at pick-up.
  if (ComCep) Local.CEP = NumeroDosDigitos(CampoTexto(Enderecos, "CEP"));
}

bool IcmsNormal(int Situacao) {
  // The CST codes written as numbers, so 0 stands for "00". PreencheIcms asks this before
  // converting and leaves the CST untouched for a number outside the list.
  for (int S : {0, 10, 20, 30, 40, 41, 50, 51, 60, 70, 90})
    if (S == Situacao) return true;
  return false;
}

bool CsosnValido(int Situacao) {
  for (int S : {101, 102, 103, 201, 202, 203, 300, 400, 500, 900})
    if (S == Situacao) return true;
  return false;
}

// The NF-e payment means of an installment's payment kind (TipoPagamentoRecebimento):
// the system's kinds by their codes, none given being a bank slip, as the
// receivables of an invoice are collected; a kind of the company's own named
// "PIX" is PIX; any other is "99".
TdfTPag MeioDePagamentoNFe(int Codigo, std::string_view Descricao) {
  switch (Codigo) {
    case 0:
    case 6: return fpBoletoBancario;
    case 1: return fpDinheiro;
    case 2: return fpCheque;
    case 3: return fpCartaoCredito;
    case 4: return fpCartaoDebito;
    // Trimming and upper-casing come before the comparison, so " Pix " is still recognised. Codes
    // outside 0 to 6 arrive here, and so does 5, which has no case of its own.
    default: return Utf8::Maiusculas(Utf8::Apara(Descricao)) == "PIX" ? fpPagamentoInstantaneo : fpOutro;
  }
}

// The accepted numbers are 00 to 05 and 49 for entries, 50 to 55 and 99 for exits. The result of
// the sum in PreencheIpi is tested against this set.
bool CstIpiValido(int Cst) { return (Cst >= 0 && Cst <= 5) || Cst == 49 || (Cst >= 50 && Cst <= 55) || Cst == 99; }

}  // namespace

bool TMontagemNFe::EstrangeiroNaNota() const { return CampoInteiro(F.Notas, "FK_Paises") != PaisBrasil; }
bool TMontagemNFe::Entrada() const { return CampoTexto(F.Notas, "EntradaSaida") == "E"; }

NotaFiscal& TMontagemNFe::PreencheNFe() {
  // Both flags are reset here because the same object may build more than one invoice. The items
  // step only ever turns FIcmsInterestadual on, so a value left from an earlier invoice would send
  // the next totals to the wrong fields.
  FIcmsInterestadual = false;
  FReforma = false;
  NotaFiscal& Nota = FComponente.Notas().AdicionaNotaNFe();
  // This step has to lead: it sets the issue date, the final consumer mark, the purpose, the
  // government purchase group and FReforma, which the steps below read. The recipient comes before
  // the items because the interstate share depends on its registration indicator, and the items
  // come before the totals.
  PreencheIdentificacaoNFe(Nota);
  PreencheDocumentosReferenciados(Nota);
  PreencheEmitenteNFe(Nota);
  PreencheDestinatarioNFe(Nota);
  PreencheAutorizadosXML(Nota);
  PreencheItensNFe(Nota);
  PreencheTotaisNFe(Nota);
  PreencheTransporteNFe(Nota);
  PreencheFaturaNFe(Nota);
  PreencheInformacoesAdicionais(Nota);
  PreencheExportacaoNFe(Nota);
  // The rules are applied last, on the complete invoice. Outside this layout package they are
  // called without reform rates.
  if (PacoteDaNFe(Nota.NFe) != pnPL010) {
    ExigeRegrasNFe(Nota.NFe);
    return Nota;
  }
  // The rates are those of the issue year and not of the current one, so an invoice issued in
  // December and built in January is checked with December's year.
  const TAliquotasReforma Aliquotas = AliquotasReformaDoAno(F.AliquotasReforma, DecodeDate(Nota.NFe.ide.dEmi).Ano);
  ExigeRegrasNFe(Nota.NFe, std::nullopt, &Aliquotas);
  return Nota;
}

void TMontagemNFe::PreencheIdentificacaoNFe(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  TIde& Ide = Nota.NFe.ide;
  TConfiguracoesNFe& Configuracoes = FComponente.Configuracoes();
  Ide.cUF = CampoInteiro(F.Empresa, "CodigoIbgeUF");
  Ide.cNF = GeraCodigoNumerico(CampoInteiro(N, "CodigoNota"), CampoTexto(N, "ChaveNFe"));
  Ide.natOp = CampoTexto(N, "DescricaoNaturezas");
  // Before layout 4.00 the payment indicator belongs to the identification group. From that
  // version on it is written per payment, in PreenchePagamentosNFe.
  if (Configuracoes.Geral().VersaoDF() < ve400) {
    F.Parcelas.First();
    // No installments, or a first one in a foreign currency, gives "others". Otherwise more than
    // one installment is a sale on credit, and a single one is at sight only when it falls due on
    // the issue date itself.
    if (F.Parcelas.Eof() || CampoInteiro(F.Parcelas, "FK_Moedas") != 0)
      Ide.indPag = pgOutros;
    else if (F.Parcelas.RecordCount() > 1)
      Ide.indPag = pgAPrazo;
    else
      Ide.indPag = CampoData(F.Parcelas, "DataVencimento") == CampoData(N, "DataEmissao") ? pgAVista : pgAPrazo;
  }
  Ide.mod = NumeroDosDigitos(CampoTexto(N, "CodigoModeloDF"));
  Ide.serie = NumeroDosDigitos(CampoTexto(N, "SerieNotaFiscal"));
  Ide.nNF = CampoInteiro(N, "CodigoNota");
  // The dates are set before the contingency and reform parts below, which need dEmi.
  PreencheMomentosNFe(Nota);
  Ide.tpNF = Entrada() ? nfEntrada : nfSaida;
  // A foreign recipient settles the destination without looking at addresses. For the rest the
  // company's state is compared with that of the first address row, and with no rows the empty
  // state differs from a filled one and reads as interstate.
  if (EstrangeiroNaNota()) {
    Ide.idDest = ddExterior;
  } else {
    F.Enderecos.First();
    const std::string UF = F.Enderecos.Eof() ? "" : CampoTexto(F.Enderecos, "UF");
    Ide.idDest = CampoTexto(F.Empresa, "SiglaEstados") == UF ? ddInterna : ddInterestadual;
  }
  Ide.cMunFG = CampoInteiro(F.Empresa, "CodigoMunicipio");
  // The component may hold no DANFE type; the invoice then keeps its default for tpImp.
  if (const auto Tipo = FComponente.TipoDANFE()) Ide.tpImp = *Tipo;
  Ide.tpEmis = TipoEmissao(CampoInteiro(N, "FormaEmissaoNFe"), Configuracoes.Geral().FormaEmissao, Ide.tpEmis);
  Ide.tpAmb = Configuracoes.WebServices().Ambiente;
  const int Finalidade = CampoInteiro(N, "FK_FinalidadeEmissaoNF");
  // The stored purpose counts from 1 and the enumeration from 0, so 2 becomes ordinal 1. A value
  // outside 1 to 4 leaves the default.
  if (Finalidade >= 1 && Finalidade <= 4) Ide.finNFe = static_cast<TdfFinalidadeNFe>(Finalidade - 1);

  // One sign is enough for a final consumer: the mark itself, a non-contributor, a CPF, or a state
  // registration that is blank or says exempt. A foreign recipient is never one here, whatever its
  // columns hold. PreencheIcms later writes the effective ICMS fields on the strength of this
  // result.
  const bool ConsumidorFinal =
      !EstrangeiroNaNota() && (CampoMarcado(N, "ConsumidorFinal") || CampoTexto(N, "ContribuinteIcms") == "N" ||
                               !DigitosDoCampo(N, "CPF").empty() || TextoVazio(CampoTexto(N, "InscEstadual")) ||
                               Utf8::Maiusculas(CampoTexto(N, "InscEstadual")) == "ISENTO" ||
                               Utf8::Maiusculas(CampoTexto(N, "InscEstadual")) == "ISENTA");
  Ide.indFinal = ConsumidorFinal ? cfConsumidorFinal : cfNormal;

  const bool ComIntegrador = !CampoTexto(N, "DescricaoIntegrador").empty();
  Ide.indPres = ComIntegrador ? ppInternet : ppNaoSeAplica;
  // The intermediary indicator is written only from layout 4.00 on and only for an order that came
  // through an integrator. A platform of the company's own has no intermediary, so its CNPJ and
  // identifier are left out.
  if (Configuracoes.Geral().VersaoDF() >= ve400 && ComIntegrador) {
    if (CampoMarcado(N, "PlataformaPropria")) {
      Ide.indIntermed = iiOperacaoSemIntermediador;
    } else {
      Ide.indIntermed = iiOperacaoComIntermediador;
      Nota.NFe.infIntermed.CNPJ = DigitosDoCampo(N, "CNPJIntegrador");
      Nota.NFe.infIntermed.idCadIntTran = CampoTexto(N, "IdentificadorIntegrador");
    }
  }
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = F.VersaoSistema;
  // This depends on tpEmis having been decided above. The reason and start of the contingency come
  // from the first contingency row; without a row both fields stay as they were.
  if (Ide.tpEmis != teNormal) {
    F.ContingenciaNFe.First();
    if (!F.ContingenciaNFe.Eof()) {
      Ide.dhCont = CampoData(F.ContingenciaNFe, "DataEntrada") + CampoData(F.ContingenciaNFe, "HoraEntrada");
      Ide.xJust = CampoTexto(F.ContingenciaNFe, "Justificativa");
    }
  }
  const std::string Simples = CampoTexto(F.Empresa, "SimplesNacional");
  // For companies marked "S" or "E" the reform groups begin on a date of their own. Whole days are
  // compared, so an invoice issued at any hour of the starting day already has them.
  const bool SimplesAntesDoInicio = (Simples == "S" || Simples == "E") &&
                                    std::floor(Ide.dEmi) < std::floor(CampoData(F.Empresa, "InicioIBSCBSSimples"));
  // The single switch for the reform: item groups, government purchase and reform totals all
  // follow it. It needs both the layout package and the start date to agree.
  FReforma = PacoteDaNFe(Nota.NFe) == pnPL010 && !SimplesAntesDoInicio;
  const int EnteGovernamental = CampoInteiro(N, "EnteGovernamental");
  if (FReforma && EnteGovernamental != 0) {
    Ide.gCompraGov.tpEnteGov = EnteGovernamental;
    Ide.gCompraGov.pRedutor = CampoValor(N, "PercRedutorCompraGov");
    Ide.gCompraGov.tpOperGov = CampoInteiro(N, "OperacaoGovernamental");
  }
}

// Sets the issue and departure moments with their time zone offsets, in the local time of the
// company's state.
void TMontagemNFe::PreencheMomentosNFe(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  TIde& Ide = Nota.NFe.ide;
  const std::string UF = CampoTexto(F.Empresa, "SiglaEstados");
  // The moment of issue is converted to the state's clock before its day is taken. Near midnight
  // the state may still be on the previous day, and the comparison below must use the state's
  // date.
  const TFusoLido Agora = HoraLocalDaUf(UF, F.MomentoEmissao);
  const TDateTime Dia = std::floor(CampoData(N, "DataEmissao"));
  // An invoice dated on an earlier day is issued at 00:00 of that day, with the offset valid on
  // that date and not today's. One dated today or later takes the present local moment, so a
  // future stored date is not written.
  if (Dia < std::floor(Agora.DataHora)) {
    Ide.dEmi = Dia;
    Ide.FusoEmi = {Dia, FusoDaHoraLocalDaUf(UF, Dia)};
  } else {
    Ide.dEmi = Agora.DataHora;
    Ide.FusoEmi = Agora;
  }
  // No departure date leaves the departure fields empty, and the hour column is then ignored.
  if (CampoData(N, "DataSaida") == 0) return;
  const TDateTime Saida = std::floor(CampoData(N, "DataSaida"));
  const bool ComHora = !N.FieldByName("HoraSaida").IsNull();
  if (ComHora) Ide.hSaiEnt = CampoData(N, "HoraSaida");
  // Without an hour, a departure on the issue day copies the issue moment. Midnight would
  // otherwise put it before the issue: an invoice issued at 14:30 would have left at 00:00.
  if (!ComHora && Saida == std::floor(Ide.dEmi)) {
    Ide.dSaiEnt = Ide.dEmi;
    Ide.FusoSaiEnt = Ide.FusoEmi;
    return;
  }
  // Subtracting the whole part keeps only the time of day, in case the hour column also carries a
  // date. A departure on another day without an hour is 00:00 of that day.
  Ide.dSaiEnt = Saida + (ComHora ? Ide.hSaiEnt - std::floor(Ide.hSaiEnt) : 0);
  Ide.FusoSaiEnt = {Ide.dSaiEnt, FusoDaHoraLocalDaUf(UF, Ide.dSaiEnt)};
}

// Each row becomes one reference of a single kind: an access key when there is one, else a fiscal
// coupon, else a paper invoice described by its fields.
void TMontagemNFe::PreencheDocumentosReferenciados(NotaFiscal& Nota) {
  TClientDataSet& R = F.NFReferenciadas;
  ParaCadaLinha(R, [&] {
    TNFrefCollectionItem& Ref = Nota.NFe.ide.NFref.CriaItem();
    const std::string ChaveGuardada = CampoTexto(R, "ChaveNFe");
    // A column holding only punctuation leaves no key, and the row is then described by its other
    // fields.
    const std::string Chave = Digitos(ChaveGuardada);
    if (!Chave.empty()) {
      (SubStr(ChaveGuardada, 21, 2) == "57" ? Ref.refCTe : Ref.refNFe) = Chave;
      return;
    }
    const std::string Modelo = CampoTexto(R, "ModeloNF");
    if (CampoTexto(R, "NotaCupom") == "C") {
      Ref.refECF.mod = Modelo == "2B" ? ec2B : (Modelo == "2C" ? ec2C : ec2D);
      Ref.refECF.nECF = CampoTexto(R, "NumeroECF");
      Ref.refECF.nCOO = std::to_string(CampoInteiro(R, "NumeroNota"));
      return;
    }
    TRefNF& NF = Ref.refNF;
    // A complementary invoice, purpose 2, refers to a document of the company itself, so the
    // issuer is taken from the company. For the other purposes the issuer is the invoice's
    // recipient, whose state comes from its address row; without that row cUF keeps its default.
    if (CampoInteiro(F.Notas, "FK_FinalidadeEmissaoNF") == 2) {
      NF.cUF = CampoInteiro(F.Empresa, "CodigoIbgeUF");
      NF.CNPJ = DigitosDoCampo(F.Empresa, "CNPJ") + DigitosDoCampo(F.Empresa, "CPF");
    } else {
      if (LocalizaEndereco(F.Enderecos, TipoEnderecoDestinatario))
        NF.cUF = ConverteSiglaUfEmCodigo(CampoTexto(F.Enderecos, "UF"));
      NF.CNPJ = CampoTexto(F.Notas, "CNPJ");
    }
    // Year and month of the referenced document, so a date in March 2024 gives "2403".
    NF.AAMM = FormatDateTime("yymm", CampoData(R, "DataEmissao"));
    NF.mod = NumeroDosDigitos(Modelo);
    NF.serie = NumeroDosDigitos(CampoTexto(R, "SerieNF"));
    NF.nNF = CampoInteiro(R, "NumeroNota");
  });
}

void TMontagemNFe::PreencheEmitenteNFe(NotaFiscal& Nota) {
  const TClientDataSet& E = F.Empresa;
  TEmit& Emit = Nota.NFe.emit;
  // Joining the two columns relies on at most one of them being filled; it saves a choice between
  // company and natural person. The recipient and the carrier use the same form.
  Emit.CNPJCPF = DigitosDoCampo(E, "CNPJ") + DigitosDoCampo(E, "CPF");
  Emit.xNome = CampoTexto(E, "Nome");
  Emit.xFant = CampoTexto(E, "NomeReduz");
  Emit.enderEmit.xLgr = CampoTexto(E, "Endereco");
  Emit.enderEmit.nro = CampoTexto(E, "Numero");
  Emit.enderEmit.xCpl = CampoTexto(E, "Complemento");
  Emit.enderEmit.xBairro = CampoTexto(E, "Bairro");
  Emit.enderEmit.cMun = CampoInteiro(E, "CodigoMunicipio");
  Emit.enderEmit.xMun = CampoTexto(E, "Municipio");
  Emit.enderEmit.UF = CampoTexto(E, "SiglaEstados");
  Emit.enderEmit.CEP = NumeroDosDigitos(CampoTexto(E, "CEP"));
  Emit.enderEmit.cPais = 1058;
  Emit.enderEmit.xPais = "Brasil";
  Emit.enderEmit.fone = SemPontuacao(CampoTexto(E, "Telefone"));
  Emit.IE = DigitosDoCampo(E, "InscrEstad");
  Emit.IM = DigitosDoCampo(E, "CCM");
  // The activity code goes along only with a municipal registration; a company without one has no
  // CNAE written.
  if (!Emit.IM.empty()) Emit.CNAE = CampoTexto(E, "CNAE");
  const std::string Simples = CampoTexto(E, "SimplesNacional");
  // "S" is the simplified regime, "E" the same regime above its revenue limit, and any other
  // content the normal regime. PreencheIcms treats "E" like the normal regime when it chooses
  // between CST and CSOSN.
  Emit.CRT = Simples == "S" ? rtSimplesNacional : (Simples == "E" ? rtSimplesExcessoSublimite : rtRegimeNormal);
}

void TMontagemNFe::PreencheDestinatarioNFe(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  TDest& Dest = Nota.NFe.dest;
  const bool Estrangeiro = EstrangeiroNaNota();
  Dest.xNome = CampoTexto(N, "NomeCliente");
  if (Estrangeiro) {
    // A recipient abroad is identified by its foreign document alone and is always a
    // non-contributor, so the registration is emptied.
    Dest.idEstrangeiro = DigitosDoCampo(N, "DocumentoEstrangeiro");
    Dest.indIEDest = ieNaoContribuinte;
    Dest.IE.clear();
  } else {
    Dest.CNPJCPF = DigitosDoCampo(N, "CNPJ") + DigitosDoCampo(N, "CPF");
    // The indicator decides what happens to the registration: 2 is exempt and must go without a
    // number, 9 is a non-contributor, and the rest are contributors. The last two keep whatever
    // number is stored.
    const int Indicador = IndicadorIEDestinatario(
        CampoTexto(N, "InscEstadual"), CampoTexto(N, "ContribuinteIcms") != "N", !DigitosDoCampo(N, "CPF").empty());
    if (Indicador == 2) {
      Dest.indIEDest = ieIsento;
      Dest.IE.clear();
    } else {
      Dest.IE = DigitosDoCampo(N, "InscEstadual");
      Dest.indIEDest = Indicador == 9 ? ieNaoContribuinte : ieContribuinte;
    }
    if (CampoInteiro(N, "InscricaoSuframa") != 0) Dest.ISUF = std::to_string(CampoInteiro(N, "InscricaoSuframa"));
  }
  F.EmailsNFe.First();
  if (!F.EmailsNFe.Eof()) Dest.email = CampoTexto(F.EmailsNFe, "EnderecoInternet");

  // The street is copied out because the searches for delivery and pick-up move the same address
  // cursor away from the recipient's row.
  std::string RuaDestinatario;
  TClientDataSet& En = F.Enderecos;
  if (LocalizaEndereco(En, TipoEnderecoDestinatario)) {
    TEndereco& End = Dest.enderDest;
    RuaDestinatario = CampoTexto(En, "Endereco");
    End.xLgr = RuaDestinatario;
    End.nro = CampoTexto(En, "Numero");
    End.xCpl = CampoTexto(En, "Complemento");
    End.xBairro = CampoTexto(En, "Bairro");
    End.CEP = NumeroDosDigitos(CampoTexto(En, "CEP"));
    if (Estrangeiro) {
      // Abroad, the fixed municipality 9999999, "EXTERIOR" and "EX" replace the local columns, and
      // only the country comes from the invoice.
      End.cMun = 9999999;
      End.xMun = "EXTERIOR";
      End.UF = "EX";
      End.cPais = CampoInteiro(N, "CodigoBacenPais");
      End.xPais = CampoTexto(N, "NomePais");
    } else {
      End.cMun = CampoInteiro(En, "CodigoMunicipio");
      End.xMun = CampoTexto(En, "Cidade");
      End.UF = CampoTexto(En, "UF");
      End.cPais = 1058;
      End.xPais = "Brasil";
    }
    const std::string Fone = SemPontuacao(CampoTexto(N, "Telefone"));
    // A short phone is filled with zeros up to ten digits, so "33334444" becomes "0033334444";
    // longer ones are kept whole. The number comes from the invoice but is written only when a
    // recipient address exists, being part of that group.
    if (!Fone.empty()) End.fone = Fone.size() < 10 ? PadL(Fone, 10, U'0') : Fone;
  }
  PreencheLocal(En, TipoEnderecoEntrega, RuaDestinatario, Nota.NFe.entrega, true);
  PreencheLocal(En, TipoEnderecoRetirada, RuaDestinatario, Nota.NFe.retirada, false);
}

void TMontagemNFe::PreencheAutorizadosXML(NotaFiscal& Nota) {
  std::string Lista = CampoTexto(F.Empresa, "PessoasAutorizadasObterXML");
  // ExtraiToken takes one document off the front of Lista at each turn, which is what ends the
  // loop. Entries left empty after stripping, such as the gap in "a;;b", add no item.
  while (!Lista.empty()) {
    const std::string Documento = Digitos(ExtraiToken(Lista, U';'));
    if (!Documento.empty()) Nota.NFe.autXML.CriaItemNFe().CNPJCPF = Documento;
  }
}

// The reform's columns of the items, found by name once a note.
struct TCamposReformaNFe {
  // One share's rate, deferred and returned values, reduction, effective rate and value.
  struct TParcela {
    // Borrowed pointers to the dataset's fields. They give the value of the current row at each
    // read, so one lookup serves all items while the dataset keeps its fields.
    const TField *Aliquota, *Diferimento, *DevTrib, *Reducao, *AliqEfet, *Valor;
  };
  // This member has to stay first. The others are initialised in order of declaration by calls to
  // Campo, which uses I, and a pointer declared before it would be looked up through an unset
  // reference.
  const TClientDataSet& I;
  const TField *CST = Campo("CSTIBSCBS"), *cClassTrib = Campo("CClassTrib"), *Base = Campo("BaseIBSCBS"),
               *PercDiferimento = Campo("PercDiferimento"), *ValorIBS = Campo("ValorIBS");
  // The two IBS shares have rates and values of their own but read one reduction column,
  // PercReducaoIBS; CBS has its own.
  TParcela IBSUF = Parcela("IBSUF", "PercReducaoIBS"), IBSMun = Parcela("IBSMun", "PercReducaoIBS"),
           CBS = Parcela("CBS", "PercReducaoCBS");
  const TField *AliqCompraGovIBSUF = Campo("AliqCompraGovIBSUF"), *ValorCompraGovIBSUF = Campo("ValorCompraGovIBSUF"),
               *AliqCompraGovIBSMun = Campo("AliqCompraGovIBSMun"),
               *ValorCompraGovIBSMun = Campo("ValorCompraGovIBSMun"), *AliqCompraGovCBS = Campo("AliqCompraGovCBS"),
               *ValorCompraGovCBS = Campo("ValorCompraGovCBS");
  const TField *CSTIS = Campo("CSTIS"), *cClassTribIS = Campo("CClassTribIS"), *BaseIS = Campo("BaseIS"),
               *AliquotaIS = Campo("AliquotaIS"), *ValorIS = Campo("ValorIS");

  const TField* Campo(const std::string& Nome) const { return &I.FieldByName(Nome); }
  TParcela Parcela(const std::string& Tributo, const char* Reducao) const {
    // Column names are composed from the tax: "IBSUF" gives AliquotaIBSUF, ValorDiferimentoIBSUF,
    // ValorDevTribIBSUF, AliqEfetIBSUF and ValorIBSUF. The order of this list must match that of
    // the members of TParcela.
    return {Campo("Aliquota" + Tributo),     Campo("ValorDiferimento" + Tributo),
            Campo("ValorDevTrib" + Tributo), Campo(Reducao),
            Campo("AliqEfet" + Tributo),     Campo("Valor" + Tributo)};
  }
};

void TMontagemNFe::PreencheItensNFe(NotaFiscal& Nota) {
  // The columns are looked up only when the reform applies. PreencheIS and PreencheIBSCBS
  // dereference the pointer without a test and rely on FReforma guarding both places.
  if (FReforma) FCamposReforma = std::make_shared<const TCamposReformaNFe>(TCamposReformaNFe{.I = F.ItensNF});
  ParaCadaLinha(F.ItensNF, [&] {
    // The new item comes before the fillers because they find it through UltimoItem. They must not
    // move the ItensNF cursor, which is on the row being copied.
    Nota.NFe.det.CriaItem();
    PreencheProduto(Nota);
    PreencheDeclaracaoImportacao(Nota);
    PreencheDetalheExportacao(Nota);
    PreencheImpostos(Nota);
    PreencheLotes(Nota);
  });
}

namespace {

// Needs at least one item: with none, the subtraction would wrap around to a huge index.
// PreencheItensNFe creates the item first.
TDetCollectionItem& UltimoItem(NotaFiscal& Nota) { return Nota.NFe.det.PegaItem(Nota.NFe.det.Quantidade() - 1); }

bool LinhaDeServico(const TClientDataSet& I) { return CampoInteiro(I, "FK_TipoProduto") == ProdutoServico; }

std::string CodigoDeBarras(const TClientDataSet& I, TdfVersaoDF Versao) {
  const int Tipo = CampoInteiro(I, "FK_TipoCodigoBarras");
  const int64_t Codigo = I.FieldByName("CodigoBarra").AsLargeInt();
  if (Tipo != 1 && Codigo != 0) {
    // The column is a number, so the leading zeros of a code are lost in storage and put back to
    // the width of its type: 13, 8, 14 or, for the remaining types, 12. An eight-digit code stored
    // as 1234567 returns as "01234567".
    const int Largura = Tipo == 2 ? 13 : (Tipo == 3 ? 8 : (Tipo == 4 ? 14 : 12));
    return ZerosAEsquerda(Codigo, Largura);
  }
  // A product without a code, or of type 1, is declared as such in words, except in layout 3.10,
  // where the field is left empty.
  return Versao == ve310 ? "" : "SEM GTIN";
}

}  // namespace

void TMontagemNFe::PreencheProduto(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  TDetCollectionItem& Det = UltimoItem(Nota);
  TProd& P = Det.prod;
  P.nItem = CampoInteiro(I, "CodItem");
  P.cProd = CampoTexto(I, "CodigoProduto");
  P.cEAN = P.cEANTrib = CodigoDeBarras(I, FComponente.Configuracoes().Geral().VersaoDF());
  const std::string Referencia = CampoTexto(I, "ReferenciaMensagem");
  // The customer's reference goes in front of the description and the cut to 120 comes last, so a
  // long description loses its end and not the reference.
  P.xProd = Left((Referencia.empty() ? "" : Referencia + " ") + NormalizaMensagem(CampoTexto(I, "DescricaoProduto")),
                 TamanhoXProd);
  if (LinhaDeServico(I)) {
    // A service has no goods classification and takes the fixed "00" in its place.
    P.NCM = "00";
  } else {
    P.NCM = DigitosDoCampo(I, "ClassificacaoIpi");
    P.EXTIPI.clear();
  }
  // Only the first four digits count, so "5.102-01" is written as 5102.
  P.AtribuiCFOP(Left(SoNumerico(CampoTexto(I, "CodigoNatureza"), false), 4));
  P.uCom = CampoTexto(I, "CodigoUnidade");
  P.qCom = CampoValor(I, "QuantidadeItem");
  // Unit prices are read as BCD and not as Currency, so their further decimals are not cut to
  // Currency's fixed scale.
  P.vUnCom = I.FieldByName("ValorUnitario").AsBCD();
  P.vProd = CampoValor(I, "ValorTotal");
  // Without a taxable unit of its own the item repeats the commercial unit, quantity and price,
  // which must therefore be filled above this point.
  if (CampoInteiro(I, "FK_UnidadeTributavel") != 0) {
    P.uTrib = CampoTexto(I, "CodigoUnidTributavel");
    P.qTrib = CampoValor(I, "QuantidadeTributavel");
    P.vUnTrib = I.FieldByName("ValorUnitarioTributavel").AsBCD();
  } else {
    P.uTrib = P.uCom;
    P.qTrib = P.qCom;
    P.vUnTrib = P.vUnCom;
  }
  P.vFrete = CampoValor(I, "FreteProporcional");
  P.vSeg = CampoValor(I, "SeguroProporcional");
  P.vOutro = CampoValor(I, "DespAcessoriaProporcional");
  // The PIS and COFINS relief of the free trade zone is given as a discount. PreencheTotaisNFe
  // adds the same two values to the total discount, and both places have to change together.
  P.vDesc = CampoValor(I, "DescontoProporcional") + CampoValor(I, "ValorPisZFM") + CampoValor(I, "ValorCofinsZFM");
  P.CEST = DigitosDoCampo(I, "CEST");
  P.indEscala = CampoMarcado(I, "ProduzidoEscalaRelevante") ? esRelevante : esNenhum;
  P.indTot = CampoMarcado(I, "IncorporaNoTotal") ? itCompoeTotal : itNaoCompoeTotal;
  if (!CampoTexto(I, "NumeroPedidoCliente").empty()) {
    P.xPed = CampoTexto(I, "NumeroPedidoCliente");
    // The order's item is padded to six digits, so item 3 is "000003". It is written only next to
    // an order number.
    P.nItemPed = ZerosAEsquerda(CampoInteiro(I, "ItemPedidoCliente"), 6);
  }
  if (!CampoTexto(I, "CodigoFCI").empty()) P.nFCI = Utf8::Maiusculas(CampoTexto(I, "CodigoFCI"));
  // The fuel group exists only for a product with an ANP code, and its CIDE part only when there
  // is a CIDE value.
  if (CampoInteiro(I, "CodigoANP") != 0) {
    TComb& C = P.comb;
    C.cProdANP = CampoInteiro(I, "CodigoANP");
    C.descANP = CampoTexto(I, "DescricaoANP");
    C.pGLP = CampoValor(I, "PercGLP");
    C.pGNn = CampoValor(I, "PercGNN");
    C.pGNi = CampoValor(I, "PercGNI");
    C.vPart = CampoValor(I, "ValorPartida");
    C.CODIF = CampoTexto(I, "CodigoDiferimentoAlcool");
    C.qTemp = CampoValor(I, "QtdeFaturadaTempAmbiente");
    C.UFCons = CampoTexto(I, "UFConsumo");
    if (CampoValor(I, "ValorCIDE") != Currency()) {
      C.CIDE.qBCProd = CampoValor(I, "BaseCIDE");
      C.CIDE.vAliqProd = CampoValor(I, "AliquotaCIDE");
      C.CIDE.vCIDE = CampoValor(I, "ValorCIDE");
    }
  }
  // The calculated and the typed text are joined by a carriage return even when one is empty, and
  // NormalizaMensagem deals with the joined text.
  Det.infAdProd =
      NormalizaMensagem(CampoTexto(I, "InformacoesCalculada") + "\r" + CampoTexto(I, "InformacoesAdicionais"));
}

void TMontagemNFe::PreencheDeclaracaoImportacao(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  // Import data belongs only to an entry from a foreign supplier with a declaration number. The
  // declaration is stored once in the invoice and repeated in each item, while the addition
  // numbers come from the item row.
  if (!Entrada() || !EstrangeiroNaNota() || Digitos(CampoTexto(N, "NumeroDI")).empty()) return;
  TDICollectionItem& DI = UltimoItem(Nota).prod.DI.CriaItem();
  DI.nDI = DigitosDoCampo(N, "NumeroDI");
  DI.dDI = CampoData(N, "DataDI");
  DI.xLocDesemb = CampoTexto(N, "LocalDesembaraco");
  DI.UFDesemb = CampoTexto(N, "UFDesembaraco");
  DI.dDesemb = CampoData(N, "DataDesembaraco");
  const int Via = CampoInteiro(N, "FK_ViaTransporte");
  if (Via >= 1 && Via <= 10)
    DI.tpViaTransp = PeloCodigo(ConverteTextoEmTpViaTransp, std::to_string(Via), DI.tpViaTransp);
  DI.vAFRMM = CampoValor(N, "ValorAFRMM");
  const int Forma = CampoInteiro(N, "FK_FormaImportacao");
  // Stored forms 1 to 3 are ordinals 0 to 2; another value keeps the default. The third party's
  // CNPJ and state are read after this, because only an import not made on the company's own
  // account has them.
  if (Forma >= 1 && Forma <= 3) DI.tpIntermedio = static_cast<TdfTpIntermedio>(Forma - 1);
  if (DI.tpIntermedio != imContaPropria) {
    DI.CNPJ = DigitosDoCampo(N, "CNPJTerceiro");
    DI.UFTerceiro = CampoTexto(N, "UFTerceiro");
  }
  DI.cExportador = std::to_string(CampoInteiro(N, "CodigoEntidade"));
  TAdiCollectionItem& Adicao = DI.adi.CriaItem();
  Adicao.nAdicao = CampoInteiro(F.ItensNF, "NumeroAdicaoDI");
  Adicao.nSeqAdic = CampoInteiro(F.ItensNF, "NumeroItemAdicaoDI");
  Adicao.cFabricante = std::to_string(CampoInteiro(F.ItensNF, "CodigoMarca"));
}

void TMontagemNFe::PreencheDetalheExportacao(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  constexpr std::string_view Pontuacao = ",./-()";
  const std::string Drawback = CampoTexto(I, "NumeroDrawBack");
  const std::string Registro = RetiraCaracteres(CampoTexto(I, "RegistroExportacao"), Pontuacao);
  const std::string Chave = RetiraCaracteres(CampoTexto(I, "ChaveNFe"), Pontuacao);
  // The group is skipped only when all four sources are empty. The key is tested without blanks
  // and dots, so a column holding just an empty mask does not create a group, while a quantity
  // alone does.
  if (Drawback.empty() && Registro.empty() && RetiraCaracteres(CampoTexto(I, "ChaveNFe"), " .").empty() &&
      CampoValor(I, "QuantidadeExportada") == Currency())
    return;
  TdetExportCollectionItem& E = UltimoItem(Nota).prod.detExport.CriaItem();
  if (!Drawback.empty()) E.nDraw = std::to_string(NumeroDosDigitos(Drawback));
  E.nRE = Registro;
  E.chNFe = Chave;
  E.qExport = CampoValor(I, "QuantidadeExportada");
}

// Goods carry ICMS, IPI and import duty and services carry ISSQN, while PIS and COFINS are written
// for both. The reform groups come on top of the present taxes and do not replace them.
void TMontagemNFe::PreencheImpostos(NotaFiscal& Nota) {
  UltimoItem(Nota).imposto.vTotTrib = CampoValor(F.ItensNF, "ValorTotalImpostos");
  const bool Servico = LinhaDeServico(F.ItensNF);
  if (!Servico) {
    PreencheIcms(Nota);
    PreencheIpi(Nota);
    PreencheIi(Nota);
  }
  PreenchePisCofins(Nota);
  if (Servico) PreencheIssqn(Nota);
  PreencheIcmsUFDestino(Nota);
  if (!FReforma) return;
  PreencheIS(Nota);
  PreencheIBSCBS(Nota);
}

void TMontagemNFe::PreencheIcms(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  TICMS& Icms = UltimoItem(Nota).imposto.ICMS;
  const int Origem = CampoInteiro(I, "OrigemMercadoria");
  // Origins 1 to 8 equal the ordinals of the enumeration; 0 and anything outside the range become
  // om0.
  Icms.orig = Origem >= 1 && Origem <= 8 ? static_cast<TdfOrig>(Origem) : om0;
  Icms.modBC = bcValorOperacao;
  Icms.modBCST = bsMargemValorAgregado;
  Icms.vBC = CampoValor(I, "BaseIcms");
  Icms.pRedBC = CampoValor(I, "ReducaoIcms");
  Icms.pICMS = CampoValor(I, "AliquotaIcms");
  Icms.vICMS = CampoValor(I, "ValorIcms");
  Icms.pMVAST = CampoValor(I, "IvaSubstTrib");
  Icms.pRedBCST = CampoValor(I, "ReducaoIcmsSubstTrib");
  Icms.vBCST = CampoValor(I, "BaseIcmsSubstTrib");
  Icms.pICMSST = CampoValor(I, "AliquotaIcmsSubstTrib");
  Icms.vICMSST = CampoValor(I, "ValorIcmsSubstTrib");
  Icms.vICMSDeson = CampoValor(I, "ValorIcmsZFM");
  Icms.vBCFCPST = CampoValor(I, "BaseFCPST");
  Icms.pFCPST = CampoValor(I, "PercFCPST");
  Icms.vFCPST = CampoValor(I, "ValorFCPST");
  // With no interstate share the poverty fund value belongs to the ICMS group. When there is a
  // share, PreencheIcmsUFDestino writes the same columns to the destination state's group instead,
  // which avoids declaring them twice.
  if (CampoValor(I, "PercPartilhaInterestadual") == Currency()) {
    Icms.pFCP = CampoValor(I, "AliquotaFCPUFDestino");
    Icms.vFCP = CampoValor(I, "ValorFCPUFDestino");
  }
  // This changes the component's configuration and not the invoice. It is set again for each goods
  // item and nothing here puts the former value back.
  FComponente.Configuracoes().Geral().ForcarGerarTagRejeicao938 = fgtSempre;
  Icms.vBCSTRet = CampoValor(I, "BaseIcmsSTAnterior");
  Icms.pST = CampoValor(I, "PercIcmsSTAnterior");
  Icms.vICMSSTRet = CampoValor(I, "ValorIcmsSTAnterior");
  Icms.vBCFCPSTRet = CampoValor(I, "BaseFCPSTAnterior");
  Icms.pFCPSTRet = CampoValor(I, "PercFCPSTAnterior");
  Icms.vFCPSTRet = CampoValor(I, "ValorFCPSTAnterior");
  Icms.vICMSSubstituto = CampoValor(I, "ValorIcmsSubstituto");
  // The effective ICMS fields go only to a final consumer, as decided in PreencheIdentificacaoNFe.
  if (Nota.NFe.ide.indFinal == cfConsumidorFinal) {
    Icms.pRedBCEfet = CampoValor(I, "ReducaoIcmsEfetivo");
    Icms.vBCEfet = CampoValor(I, "BaseIcmsEfetivo");
    Icms.pICMSEfet = CampoValor(I, "AliquotaIcmsEfetivo");
    Icms.vICMSEfet = CampoValor(I, "ValorIcmsEfetivo");
  }
  Icms.vICMSOp = CampoValor(I, "ValorIcmsOperacao");
  Icms.pDif = CampoValor(I, "PercIcmsDiferido");
  Icms.vICMSDif = CampoValor(I, "ValorIcmsDiferido");
  // CST and CSOSN exclude each other, so each branch empties the one it does not use. Only "S"
  // takes the CSOSN branch; a company marked "E" is written with a CST.
  if (CampoTexto(F.Empresa, "SimplesNacional") != "S") {
    Icms.CSOSN = csVazio;
    const int Situacao = CampoInteiro(I, "SituacaoTributariaIcms");
    // The number is padded before conversion because the codes have two digits: 0 is looked up as
    // "00".
    if (IcmsNormal(Situacao)) Icms.CST = PeloCodigo(ConverteTextoEmCstIcms, ZerosAEsquerda(Situacao, 2), Icms.CST);
    const int Motivo = CampoInteiro(F.Notas, "MotivoIsencaoIcms");
    // Reasons 1 to 7 become ordinals 0 to 6, and a missing or unknown reason becomes dz9.
    Icms.motDesICMS = Motivo >= 1 && Motivo <= 7 ? static_cast<TdfMotDesICMS>(Motivo - 1) : dz9;
    return;
  }
  Icms.CST = ciVazio;
  const int Situacao = CampoInteiro(I, "SituacaoTributariaSimples");
  // An import entry takes CSOSN 900 whatever the item says. Other items use their own situation,
  // and one outside the accepted list leaves the code empty.
  if (Entrada() && EstrangeiroNaNota())
    Icms.CSOSN = cs900;
  else
    Icms.CSOSN = CsosnValido(Situacao) ? PeloCodigo(ConverteTextoEmCsosn, std::to_string(Situacao), csVazio) : csVazio;
  // The credit is written only when the item has a value for it; the rate is the invoice's and not
  // the item's.
  if (CampoValor(I, "ValorIcmsSimples") != Currency()) {
    Icms.pCredSN = CampoValor(F.Notas, "AliquotaIcmsSimples");
    Icms.vCredICMSSN = CampoValor(I, "ValorIcmsSimples");
  }
}

void TMontagemNFe::PreencheIpi(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  TDetCollectionItem& Det = UltimoItem(Nota);
  const int Situacao = CampoInteiro(I, "SituacaoTributariaIpi");
  constexpr int NaoTributado = 3;
  // An untaxed item has no IPI group unless the company asks for it.
  if (Situacao != NaoTributado || CampoMarcado(F.Empresa, "GeraIpiNaoTributadoXML")) {
    TIPI& Ipi = Det.imposto.IPI;
    // Entry and exit codes are 50 apart, and 9 needs 40 more. Situation 0 is 00 on entry and 50 on
    // exit; situation 9 is 9 + 40 = 49 on entry and 9 + 50 + 40 = 99 on exit. A sum that is no
    // valid code, such as 6 on entry, leaves the CST as it was.
    const int Cst = Situacao + (CampoTexto(F.Notas, "EntradaSaida") == "S" ? 50 : 0) + (Situacao == 9 ? 40 : 0);
    if (CstIpiValido(Cst)) Ipi.CST = PeloCodigo(ConverteTextoEmCstIpi, ZerosAEsquerda(Cst, 2), Ipi.CST);
    Ipi.clEnq.clear();
    Ipi.CNPJProd = "00000000000000";
    Ipi.cSelo.clear();
    Ipi.qSelo = 0;
    // An item with no framing takes 999, the official table's code for
    // normal taxation; the table has no 000.
    const int Enquadramento = CampoInteiro(I, "CodigoEnquadramentoIpi");
    Ipi.cEnq = Enquadramento > 0 ? ZerosAEsquerda(Enquadramento, 3) : "999";
    Ipi.vBC = CampoValor(I, "BaseIpi");
    Ipi.pIPI = CampoValor(I, "AliquotaIpi");
    Ipi.vIPI = CampoValor(I, "ValorIpi");
  }
  // Returned IPI is independent of the group above, so an untaxed item may still carry it.
  if (CampoValor(I, "ValorIpiDevolvido") > Currency()) {
    Det.pDevol = CampoValor(I, "PercentualIpiDevolvido");
    Det.vIPIDevol = CampoValor(I, "ValorIpiDevolvido");
  }
}

void TMontagemNFe::PreencheIi(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  const int Origem = CampoInteiro(I, "OrigemMercadoria");
  // Import duty is written only for these origins of the goods; for the others the group is left
  // alone even if the columns hold values.
  if (Origem != 1 && Origem != 6 && Origem != 7) return;
  TII& II = UltimoItem(Nota).imposto.II;
  II.vBC = CampoValor(I, "BaseII");
  II.vDespAdu = CampoValor(I, "DespesasAduaneiras");
  II.vII = CampoValor(I, "ValorII");
  II.vIOF = CampoValor(I, "ValorIOFImportacao");
}

namespace {

// PIS or COFINS of a line: the situation's CST in the group, and the base
// by rate or quantity in the group itself (calculation types 1 and 2) or in
// its substitution group (any other type).
template <class TGrupo, class TGrupoST, class TCst>
void PreencheContribuicao(const TClientDataSet& I, const char* Tributo, TCst (*Converte)(bool&, std::string_view),
                          TGrupo& Grupo, TGrupoST& GrupoST, Currency TGrupo::*Aliquota, Currency TGrupoST::*AliquotaST,
                          Currency TGrupo::*ValorGrupo, Currency TGrupoST::*ValorST) {
  // Pis and Cofins name their columns alike, so "Base" + T gives BasePis or BaseCofins. The
  // members for rate and value differ in name between the groups, and that is why they arrive as
  // member pointers.
  const std::string T = Tributo;
  // The stock quantity has priority, and the invoiced quantity is used when it is zero. It matters
  // only to the types calculated by quantity.
  const Currency Quantidade = CampoValor(I, "QuantidadeEstoque") != Currency() ? CampoValor(I, "QuantidadeEstoque")
                                                                               : CampoValor(I, "QuantidadeItem");
  // The CST goes to the main group even when the amounts go to the substitution group below.
  Grupo.CST = PeloCodigo(Converte, ZerosAEsquerda(CampoInteiro(I, "SituacaoTributaria" + T), 2), Grupo.CST);
  const int Tipo = CampoInteiro(I, "FK_TipoCalculoPisCofins");
  if (Tipo == 1 || Tipo == 2) {
    if (Tipo == 1) {
      Grupo.vBC = CampoValor(I, "Base" + T);
      Grupo.*Aliquota = CampoValor(I, "Aliquota" + T);
    } else {
      Grupo.qBCProd = Quantidade;
      Grupo.vAliqProd = CampoValor(I, "ValorUnitario" + T);
    }
    Grupo.*ValorGrupo = CampoValor(I, "Valor" + T);
    return;
  }
  // Type 3 is substitution by rate; whatever is left, including 0, is written as substitution by
  // quantity.
  if (Tipo == 3) {
    GrupoST.vBC = CampoValor(I, "Base" + T);
    GrupoST.*AliquotaST = CampoValor(I, "Aliquota" + T);
  } else {
    GrupoST.qBCProd = Quantidade;
    GrupoST.vAliqProd = CampoValor(I, "ValorUnitario" + T);
  }
  GrupoST.*ValorST = CampoValor(I, "Valor" + T);
}

}  // namespace

void TMontagemNFe::PreenchePisCofins(NotaFiscal& Nota) {
  TImposto& Imposto = UltimoItem(Nota).imposto;
  PreencheContribuicao(F.ItensNF, "Pis", ConverteTextoEmCstPis, Imposto.PIS, Imposto.PISST, &TPIS::pPIS, &TPISST::pPIS,
                       &TPIS::vPIS, &TPISST::vPIS);
  PreencheContribuicao(F.ItensNF, "Cofins", ConverteTextoEmCstCofins, Imposto.COFINS, Imposto.COFINSST,
                       &TCOFINS::pCOFINS, &TCOFINSST::pCOFINS, &TCOFINS::vCOFINS, &TCOFINSST::vCOFINS);
}

void TMontagemNFe::PreencheIssqn(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  TISSQN& Iss = UltimoItem(Nota).imposto.ISSQN;
  // The municipality of the service address is preferred, with the recipient's as the second
  // choice. The short-circuit matters: when the first search succeeds the second must not run, as
  // it would move the cursor off the row read next.
  if (LocalizaEndereco(F.Enderecos, TipoEnderecoServico) || LocalizaEndereco(F.Enderecos, TipoEnderecoDestinatario))
    Iss.cMunFG = CampoInteiro(F.Enderecos, "CodigoMunicipio");
  else
    Iss.cMunFG = 0;
  const auto Exato = [&I](std::string_view Campo) { return I.FieldByName(Campo).AsBCD().ParaReal(); };
  // The base is recomputed from the exact unit price and quantity and rounded once at the end:
  // 12.345 times 10 gives 123.45. Reading both as Currency first could lose decimals before the
  // product.
  Iss.vBC = Currency::DeReal(Arredonda(2, Exato("ValorUnitario") * Exato("QuantidadeItem")));
  Iss.vAliq = CampoValor(I, "AliquotaIss");
  Iss.vISSQN = CampoValor(I, "ValorIss");
  Iss.cListServ = ItemListaServicoNFe(CampoInteiro(I, "CodigoServico"));
  Iss.cSitTrib = stNormal;
}

void TMontagemNFe::PreencheIcmsUFDestino(NotaFiscal& Nota) {
  const TClientDataSet& I = F.ItensNF;
  // The share is due only with a positive percentage and a recipient that does not contribute, so
  // PreencheDestinatarioNFe must have run.
  if (CampoValor(I, "PercPartilhaInterestadual") <= Currency() || Nota.NFe.dest.indIEDest != ieNaoContribuinte) return;
  TICMSUFDest& U = UltimoItem(Nota).imposto.ICMSUFDest;
  // Both bases come from one column, but each is written only when its own tax has a value, so a
  // base never stands beside a zero tax.
  if (CampoValor(I, "ValorIcmsInterestUFDestino") != Currency()) U.vBCUFDest = CampoValor(I, "BaseIcmsUFDestino");
  if (CampoValor(I, "ValorFCPUFDestino") != Currency()) U.vBCFCPUFDest = CampoValor(I, "BaseIcmsUFDestino");
  U.pFCPUFDest = CampoValor(I, "AliquotaFCPUFDestino");
  U.pICMSUFDest = CampoValor(I, "AliquotaIcmsUFDestino");
  U.pICMSInter = CampoValor(I, "AliquotaIcmsInterestadual");
  U.pICMSInterPart = CampoValor(I, "PercPartilhaInterestadual");
  U.vFCPUFDest = CampoValor(I, "ValorFCPUFDestino");
  U.vICMSUFDest = CampoValor(I, "ValorIcmsInterestUFDestino");
  U.vICMSUFRemet = CampoValor(I, "ValorIcmsInterestUFRemetente");
  // One such item is enough to switch the invoice's totals to the destination state's fields.
  FIcmsInterestadual = true;
}

void TMontagemNFe::PreencheIS(NotaFiscal& Nota) {
  const TCamposReformaNFe& C = *FCamposReforma;
  const std::string CST = Utf8::Apara(C.CSTIS->AsString());
  // A blank CST means the item has no selective tax, and no part of the group is written.
  if (CST.empty()) return;
  TIS& S = UltimoItem(Nota).imposto.IS;
  S.CSTIS = CST;
  S.cClassTribIS = C.cClassTribIS->AsString();
  S.vBCIS = C.BaseIS->AsCurrency();
  S.pIS = C.AliquotaIS->AsCurrency();
  S.vIS = C.ValorIS->AsCurrency();
}

void TMontagemNFe::PreencheIBSCBS(NotaFiscal& Nota) {
  const TCamposReformaNFe& C = *FCamposReforma;
  const std::string CST = Utf8::Apara(C.CST->AsString());
  if (CST.empty()) return;
  TIBSCBS& T = UltimoItem(Nota).imposto.IBSCBS;
  T.CST = CST;
  T.cClassTrib = C.cClassTrib->AsString();
  // Some situations carry only the CST and the classification, with no amounts. The item still
  // counts as having the tax when PreencheTotaisReforma looks for a filled CST.
  if (!CalculoReforma::CstTemGrupoIBSCBS(CST)) return;
  T.Grupo = giIBSCBS;
  TgIBSCBS& G = T.gIBSCBS;
  G.vBC = C.Base->AsCurrency();
  // Read from the identification, which holds the group only when the reform applies and a
  // government body buys.
  const bool CompraGov = Nota.NFe.ide.gCompraGov.tpEnteGov != 0;
  // Pairs each target group with its source columns so that state, municipal and federal shares
  // follow the same steps. Only the first pair names its type and the other two are converted to
  // it, so the three groups must remain of one type.
  for (const auto& [Parcela, Campos] : {std::pair{&G.gIBSUF, &C.IBSUF}, {&G.gIBSMun, &C.IBSMun}, {&G.gCBS, &C.CBS}}) {
    Parcela->pAliq = Campos->Aliquota->AsCurrency();
    Parcela->gDif = {.pDif = C.PercDiferimento->AsCurrency(), .vDif = Campos->Diferimento->AsCurrency()};
    Parcela->vDevTrib = Campos->DevTrib->AsCurrency();
    // A government purchase's reducer lowers the effective rate without a reduction share.
    if (Campos->Reducao->AsCurrency() > Currency() || CompraGov)
      Parcela->gRed = {.pRedAliq = Campos->Reducao->AsCurrency(), .pAliqEfet = Campos->AliqEfet->AsCurrency()};
    Parcela->vTrib = Campos->Valor->AsCurrency();
  }
  G.vIBS = C.ValorIBS->AsCurrency();
  // Written for every item that reaches this point, with whatever the columns hold; unlike the
  // reduction, it does not ask whether the buyer is a government body.
  G.gTribCompraGov = {.pAliqIBSUF = C.AliqCompraGovIBSUF->AsCurrency(),
                      .vTribIBSUF = C.ValorCompraGovIBSUF->AsCurrency(),
                      .pAliqIBSMun = C.AliqCompraGovIBSMun->AsCurrency(),
                      .vTribIBSMun = C.ValorCompraGovIBSMun->AsCurrency(),
                      .pAliqCBS = C.AliqCompraGovCBS->AsCurrency(),
                      .vTribCBS = C.ValorCompraGovCBS->AsCurrency()};
}

void TMontagemNFe::PreencheLotes(NotaFiscal& Nota) {
  // Lots are written only if the company asks for them. The loop takes the lot rows shown for the
  // current item and sets no filter itself.
  if (!CampoMarcado(F.Empresa, "GeraLoteProdutoXML")) return;
  TClientDataSet& L = F.MovtoLoteProduto;
  TRastroCollection& Rastro = UltimoItem(Nota).prod.rastro;
  ParaCadaLinha(L, [&] {
    TRastroCollectionItem& R = Rastro.CriaItem();
    R.nLote = CampoTexto(L, "Numero");
    R.qLote = CampoValor(L, "Quantidade");
    R.dFab = CampoData(L, "Fabricacao");
    R.dVal = CampoData(L, "Validade");
    R.cAgreg = CampoTexto(L, "CodigoAgregacao");
  });
}

// The totals are the stored sums of the invoice and are not added up from the items here. A change
// in what an item writes needs the matching stored total.
void TMontagemNFe::PreencheTotaisNFe(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  TICMSTot& T = Nota.NFe.total.ICMSTot;
  T.vBC = CampoValor(N, "BaseIcms");
  T.vICMS = CampoValor(N, "TotalIcms");
  T.vICMSDeson = CampoValor(N, "ValorIcmsZFM");
  T.vBCST = CampoValor(N, "BaseIcmsSubstTrib");
  T.vST = CampoValor(N, "ValorIcmsSubstTrib");
  T.vFCPST = CampoValor(N, "ValorFCPST");
  T.vFCPSTRet = CampoValor(N, "ValorFCPSTAnterior");
  T.vProd = CampoValor(N, "TotalMercadorias");
  T.vFrete = CampoValor(N, "ValorFrete");
  T.vSeg = CampoValor(N, "ValorSeguro");
  T.vDesc = CampoValor(N, "ValorTotalDesconto") + CampoValor(N, "ValorPisZFM") + CampoValor(N, "ValorCofinsZFM");
  T.vII = CampoValor(N, "ValorII");
  T.vIPI = CampoValor(N, "TotalIpi");
  T.vIPIDevol = CampoValor(N, "ValorIpiDevolvido");
  T.vPIS = CampoValor(N, "ValorPisMercadorias");
  T.vCOFINS = CampoValor(N, "ValorCofinsMercadorias");
  T.vOutro = CampoValor(N, "ValorDespAcessoria");
  T.vNF = CampoValor(N, "TotalNotaSaida");
  T.vTotTrib = CampoValor(N, "ValorTotalImpostos");
  // Follows the items' choice: with an interstate share the fund and the shares go to the
  // destination fields, otherwise the same fund column becomes the ordinary vFCP.
  if (FIcmsInterestadual) {
    T.vFCPUFDest = CampoValor(N, "ValorFCPUFDestino");
    T.vICMSUFDest = CampoValor(N, "ValorIcmsInterestUFDestino");
    T.vICMSUFRemet = CampoValor(N, "ValorIcmsInterestUFRemetente");
  } else {
    T.vFCP = CampoValor(N, "ValorFCPUFDestino");
  }
  TISSQNtot& Iss = Nota.NFe.total.ISSQNtot;
  Iss.vServ = Iss.vBC = CampoValor(N, "ValorServico");
  // The services are rendered on the invoice's issue date.
  Iss.dCompet = CampoData(N, "DataEmissao");
  Iss.vISS = CampoValor(N, "ValorIss");
  Iss.vPIS = CampoValor(N, "ValorPisServico");
  Iss.vCOFINS = CampoValor(N, "ValorCofinsServico");
  TretTrib& Ret = Nota.NFe.total.retTrib;
  Ret.vRetPIS = CampoValor(N, "ValorPisRetido");
  Ret.vRetCOFINS = CampoValor(N, "ValorCofinsRetido");
  Ret.vRetCSLL = CampoValor(N, "ValorCSLL");
  Ret.vBCIRRF = CampoValor(N, "BaseIR");
  Ret.vIRRF = CampoValor(N, "ValorIrRetido");
  Ret.vBCRetPrev = CampoValor(N, "BaseInss");
  Ret.vRetPrev = CampoValor(N, "ValorInss");
  // Comes last because the reform total starts from vNF, set above.
  if (FReforma) PreencheTotaisReforma(Nota);
}

void TMontagemNFe::PreencheTotaisReforma(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  TTotal& Tot = Nota.NFe.total;
  TIBSCBSTot& T = Tot.IBSCBSTot;
  T.vBCIBSCBS = CampoValor(N, "BaseIBSCBS");
  const struct {
    TTotaisParcelaRTC& Total;
    const char* Tributo;
  } Parcelas[] = {{T.gIBSUF, "IBSUF"}, {T.gIBSMun, "IBSMun"}, {T.gCBS, "CBS"}};
  for (const auto& P : Parcelas) {
    const std::string Tributo = P.Tributo;
    P.Total = {.vDif = CampoValor(N, "ValorDiferimento" + Tributo),
               .vDevTrib = CampoValor(N, "ValorDevTrib" + Tributo),
               .vTrib = CampoValor(N, "Valor" + Tributo)};
  }
  T.vIBS = CampoValor(N, "ValorIBS");
  Tot.vIS = CampoValor(N, "ValorIS");
  for (size_t I = 0; I < Nota.NFe.det.Quantidade(); ++I) {
    if (Nota.NFe.det.PegaItem(I).imposto.IBSCBS.CST.empty()) continue;
    // The taxes of the reform are added on top of the invoice total: 1000.00 with IBS 1.00, CBS
    // 9.00 and no selective tax gives 1010.00. It is set only if at least one item has an IBS/CBS
    // situation, and the first one found ends the search.
    Tot.vNFTot = Tot.ICMSTot.vNF + T.vIBS + T.gCBS.vTrib + Tot.vIS;
    return;
  }
}

void TMontagemNFe::PreencheTransporteNFe(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  TTransp& T = Nota.NFe.transp;
  const int Frete = CampoInteiro(N, "FK_TipoFrete");
  // Stored kinds 1 to 5 are ordinals 0 to 4, while 9 is mapped by name because it does not follow
  // that step. Any other value leaves the default.
  if (Frete >= 1 && Frete <= 5)
    T.modFrete = static_cast<TdfModalidadeFrete>(Frete - 1);
  else if (Frete == 9)
    T.modFrete = mfSemFrete;
  TTransporta& Transportadora = T.transporta;
  Transportadora.CNPJCPF = DigitosDoCampo(N, "CNPJTransportadora") + DigitosDoCampo(N, "CPFTransportadora");
  Transportadora.xNome = CampoTexto(N, "NomeTransportadora");
  Transportadora.IE = DigitosDoCampo(N, "IETransportadora");
  // Number and complement join the street with their separators, as in "Rua A, 10 - Sala 2"; an
  // empty part brings no separator.
  std::string Endereco = CampoTexto(N, "EnderecoTransportadora");
  if (!CampoTexto(N, "NumeroTransportadora").empty()) Endereco += ", " + CampoTexto(N, "NumeroTransportadora");
  if (!CampoTexto(N, "ComplementoTransportadora").empty())
    Endereco += " - " + CampoTexto(N, "ComplementoTransportadora");
  // The tag takes 60 characters; the carrier's columns join up to 71.
  Transportadora.xEnder = Left(Endereco, TamanhoXEnder);
  Transportadora.xMun = CampoTexto(N, "CidadeTransportadora");
  Transportadora.UF = CampoTexto(N, "EstadoTransportadora");
  // The vehicle group depends on a plate: state and registration without one are not written. The
  // trailer below follows the same rule.
  if (!DigitosDoCampo(N, "PlacaVeiculo").empty()) {
    T.veicTransp.placa = SemPontuacao(CampoTexto(N, "PlacaVeiculo"));
    T.veicTransp.UF = CampoTexto(N, "UfPlacaVeiculo");
    T.veicTransp.RNTC = CampoTexto(N, "RNTCVeiculo");
  }
  if (!DigitosDoCampo(N, "PlacaReboque").empty()) {
    TreboqueCollectionItem& Reboque = T.reboque.CriaItem();
    Reboque.placa = SemPontuacao(CampoTexto(N, "PlacaReboque"));
    Reboque.UF = CampoTexto(N, "UFPlacaReboque");
    Reboque.RNTC = CampoTexto(N, "RNTCReboque");
  }
  // One volume group is always created, even when the invoice has no volumes or weights.
  TVolCollectionItem& Volume = T.vol.CriaItem();
  Volume.qVol = CampoInteiro(N, "TotalVolumes");
  Volume.esp = CampoTexto(N, "EspecieComplemento");
  Volume.marca = CampoTexto(N, "MarcaComplemento");
  Volume.nVol = CampoTexto(N, "NumeroComplemento");
  Volume.pesoL = CampoValor(N, "TotalPesoLiquido");
  Volume.pesoB = CampoValor(N, "TotalPesoBruto");
}

void TMontagemNFe::PreencheFaturaNFe(NotaFiscal& Nota) {
  TClientDataSet& P = F.Parcelas;
  // The invoice counts as billed in national currency when it has installments and the first has
  // currency 0. The first row speaks for all of them.
  P.First();
  const bool EmMoedaNacional = !P.Eof() && CampoInteiro(P, "FK_Moedas") == 0;
  if (EmMoedaNacional) {
    TFat& Fat = Nota.NFe.cobr.fat;
    Fat.nFat = std::to_string(CampoInteiro(F.Notas, "CodigoNota"));
    // The title's values are repeated in the installment rows and read from the first. They have
    // to be taken before PreencheDuplicatasNFe runs its loop, which leaves the cursor past the
    // end. A credit already received reduces the original value.
    Fat.vOrig = CampoValor(P, "ValorOriginalTitulo") - CampoValor(P, "ValorCreditoTitulo");
    Fat.vDesc = CampoValor(P, "ValorDescontoTitulo");
    Fat.vLiq = CampoValor(P, "ValorTotalTitulo");
    PreencheDuplicatasNFe(Nota);
  }
  if (!EmMoedaNacional) {
    // Without national installments a single entry states that there is no payment, so the payment
    // list is never left empty.
    TpagCollectionItem& Pagamento = Nota.NFe.pag.CriaItem();
    Pagamento.tPag = fpSemPagamento;
    return;
  }
  PreenchePagamentosNFe(Nota);
}

// Adds up the installments by means, term and description, then makes the payments match the
// invoice total. It needs at least one installment, which PreencheFaturaNFe has checked.
void TMontagemNFe::PreenchePagamentosNFe(NotaFiscal& Nota) {
  TClientDataSet& P = F.Parcelas;
  TpagCollection& Pag = Nota.NFe.pag;
  const TDateTime Emissao = std::floor(CampoData(F.Notas, "DataEmissao"));
  Currency Parcelas;
  ParaCadaLinha(P, [&] {
    const TdfTPag Meio =
        MeioDePagamentoNFe(CampoInteiro(P, "CodigoTipoPagamento"), CampoTexto(P, "DescricaoTipoPagamento"));
    // Due on or before the issue day is at sight. Whole days are compared so that an hour in
    // either column does not turn it into credit.
    const TdfIndPag Prazo = std::floor(CampoData(P, "DataVencimento")) <= Emissao ? pgAVista : pgAPrazo;
    // The description is kept only for the "other" means, so two kinds described differently stay
    // apart there, while for the known means it does not split the group.
    const std::string Descricao = Meio == fpOutro ? CampoTexto(P, "DescricaoTipoPagamento") : std::string();
    TpagCollectionItem* Grupo = nullptr;
    for (size_t I = 0; I < Pag.Quantidade() && !Grupo; ++I) {
      TpagCollectionItem& G = Pag.PegaItem(I);
      // Three bank slips due later fall into one group with their sum; a fourth due on the issue
      // day opens a second group.
      if (G.tPag == Meio && G.indPag == Prazo && G.xPag == Descricao) Grupo = &G;
    }
    if (!Grupo) {
      Grupo = &Pag.CriaItem();
      Grupo->tPag = Meio;
      Grupo->indPag = Prazo;
      Grupo->xPag = Descricao;
    }
    Grupo->vPag += CampoValor(P, "ValorTotal");
    Parcelas += CampoValor(P, "ValorTotal");
  });
  // The largest payment absorbs the difference, as it is the one a small correction distorts
  // least. On a tie the earlier group is kept.
  TpagCollectionItem* Maior = &Pag.PegaItem(0);
  for (size_t I = 1; I < Pag.Quantidade(); ++I)
    if (Pag.PegaItem(I).vPag > Maior->vPag) Maior = &Pag.PegaItem(I);
  // With a total of 1000.00 and three installments of 333.33 the sum is 999.99, and 0.01 is added
  // here. The difference is signed, so installments above the total reduce the payment.
  Maior->vPag += CampoValor(F.Notas, "TotalNotaSaida") - Parcelas;
}

void TMontagemNFe::PreencheDuplicatasNFe(NotaFiscal& Nota) {
  TClientDataSet& P = F.Parcelas;
  ParaCadaLinha(P, [&] {
    // The item is created before it is numbered, so the count already includes it and the first
    // installment is "001".
    TDupCollectionItem& Dup = Nota.NFe.cobr.dup.CriaItem();
    // The authority numbers the installments by their order in the note.
    Dup.nDup = ZerosAEsquerda(static_cast<int>(Nota.NFe.cobr.dup.Quantidade()), 3);
    Dup.dVenc = CampoData(P, "DataVencimento");
    Dup.vDup = CampoValor(P, "ValorTotal");
  });
}

void TMontagemNFe::PreencheInformacoesAdicionais(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  std::string Informacoes;
  F.Parcelas.First();
  // The credit belongs to the title and is read from the first installment; no installments means
  // no credit.
  const Currency Credito = F.Parcelas.Eof() ? Currency() : CampoValor(F.Parcelas, "ValorCreditoTitulo");
  if (Credito > Currency())
    Informacoes =
        "(*) Abatimento Financeiro à Título de Adiantamento/Sinal: R$ " + StrCurrency(0, true, Credito.ParaReal());
  const char* const Mensagens[] = {"MensagemCalculada", "MensagemFiscal", "MensagemAdicional"};
  bool AlgumaMensagem = false;
  // At least one message must have more than blanks. If none does, the text consists of the credit
  // notice alone or stays empty.
  for (const char* M : Mensagens) AlgumaMensagem = AlgumaMensagem || !TextoVazio(CampoTexto(N, M));
  if (AlgumaMensagem) {
    for (const char* M : Mensagens) {
      const std::string Mensagem = CampoTexto(N, M);
      if (Mensagem.empty()) continue;
      // The separator goes before a message only when something precedes it, so the text neither
      // starts nor ends with an added semicolon.
      if (!Informacoes.empty()) Informacoes += ";";
      Informacoes += NormalizaMensagem(Mensagem);
    }
    // The limit is checked on the joined text, credit notice and separators included. Exceeding it
    // raises an exception that ends the build; nothing is cut silently.
    if (Utf8::Tamanho(Informacoes) > TamanhoMaximoInfCpl) throw std::runtime_error(MensagemTamanhoMensagensNFe);
  }
  if (!Informacoes.empty()) Nota.NFe.infAdic.infCpl = Informacoes;
  PreencheObservacoesPedido(Nota);
  PreencheResponsavelTecnico(Nota);
}

void TMontagemNFe::PreencheObservacoesPedido(NotaFiscal& Nota) {
  const struct {
    const char* Configuracao;
    const char* Campo;
    const char* Coluna;
  } Observacoes[] = {
      {"PedidoCompraNaNFe", "Pedido de Compra", "PedidoCliente"},
      {"PedidoVendaNaNFe", "Pedido de Venda", "PedidoVendaNota"},
      {"RegiaoNaNFe", "Região", "DescricaoRegiao"},
      {"VendedorNaNFe", "Vendedor", "NomeVendedor"},
  };
  for (const auto& O : Observacoes) {
    const std::string Observacao = CampoTexto(F.Notas, O.Coluna);
    // An observation needs both the company's setting and a text that is not blank. Each entry of
    // the table ties one setting to its caption and invoice column.
    if (!CampoMarcado(F.Empresa, O.Configuracao) || TextoVazio(Observacao)) continue;
    TobsContCollectionItem& Obs = Nota.NFe.infAdic.obsCont.CriaItem();
    Obs.xCampo = O.Campo;
    Obs.xTexto = Observacao;
  }
}

void TMontagemNFe::PreencheResponsavelTecnico(NotaFiscal& Nota) {
  const std::string UF = CampoTexto(F.Empresa, "SiglaEstados");
  // The technical contact is written only for companies in the listed states. The empty test is
  // needed because searching for empty text succeeds at position 0; the bars keep neighbouring
  // codes from forming a false match.
  if (UF.empty() || std::string_view("AL|AM|MS|PE|PR|SC|TO").find(UF) == std::string_view::npos) return;
  TinfRespTec& R = Nota.NFe.infRespTec;
  R.CNPJ = Digitos(F.ResponsavelTecnico.CNPJ);
  R.xContato = F.ResponsavelTecnico.Contato;
  R.email = F.ResponsavelTecnico.Email;
  R.fone = F.ResponsavelTecnico.Fone;
}

void TMontagemNFe::PreencheExportacaoNFe(NotaFiscal& Nota) {
  const TClientDataSet& N = F.Notas;
  // The boarding place decides for the whole group; without it the other export columns are
  // ignored.
  if (CampoTexto(N, "ExportacaoLocalEmbarque").empty()) return;
  TExporta& E = Nota.NFe.exporta;
  E.UFEmbarq = CampoTexto(N, "ExportacaoUFEmbarque");
  E.xLocEmbarq = CampoTexto(N, "ExportacaoLocalEmbarque");
  E.UFSaidaPais = CampoTexto(N, "ExportacaoUFSaida");
  E.xLocExporta = CampoTexto(N, "ExportacaoLocalSaida");
  E.xLocDespacho = CampoTexto(N, "ExportacaoLocalDespacho");
}
