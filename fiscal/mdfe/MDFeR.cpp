/*
 * Fills a TMDFe from the XML text held by Leitor. LeXml checks the key and layout version first,
 * then runs one method per top-level group, and the version decides which groups and fields are
 * looked for. Grupo moves the reader to an element at a nesting level, and the field helpers read
 * from the group the reader is on, so a parent's own fields are read before its children are
 * entered. Absent groups are skipped and leave their part of the document as it was. Repeated
 * elements are added to collections that aren't emptied here, so the target should be a fresh
 * document.
 */
#include "fiscal/mdfe/MDFeR.h"

#include <cmath>
#include <limits>
#include <optional>

#include "fiscal/core/Enumerados.h"
#include "fiscal/mdfe/InfPagMDFe.h"
#include "fiscal/mdfe/MDFe.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace MDFe {

namespace {

// Anything other than "1", including an absent tag's empty text, counts as no.
TdfIndicador IndicadorSim(const std::string& Texto) { return Texto == "1" ? inSim : inNao; }

// A decimal with "." or "," as its separator; nothing when it is not one.
std::optional<long double> DecimalDeTexto(std::string Texto) {
  // Thousands separators aren't supported: "3,00" becomes "3.00", but "1.234,56" becomes
  // "1.234.56", which is no decimal.
  for (char& C : Texto)
    if (C == ',') C = '.';
  return TentaLeReal(Utf8::Apara(Texto));
}

// A transport unit's own qtdRat follows its last cargo unit; a qtdRat
// before that belongs to a cargo unit.
double QuantidadeRateadaDaUnidade(std::string_view Unidade) {
  // The last closing tags decide whose quantity it is. In
  // "<infUnidCarga><qtdRat>5.00</qtdRat></infUnidCarga><qtdRat>12.50</qtdRat>" the last qtdRat
  // closes after the cargo unit and gives 12.50. Without that final element the cargo unit closes
  // after the last qtdRat, and the result is 0.
  const size_t Carga = Unidade.rfind("</infUnidCarga>");
  const size_t Abre = Unidade.rfind("<qtdRat>");
  const size_t Fecha = Unidade.rfind("</qtdRat>");
  if (Fecha == std::string_view::npos || Abre == std::string_view::npos) return 0;
  if (Carga != std::string_view::npos && Carga > Fecha) return 0;
  const size_t Inicio = Abre + std::string_view("<qtdRat>").size();
  // Guards the subtraction below: an opening tag after the last closing one would make the
  // unsigned length wrap.
  if (Inicio > Fecha) return 0;
  const double Valor = static_cast<double>(
      DecimalDeTexto(std::string(Unidade.substr(Inicio, Fecha - Inicio))).value_or(0));
  // Rounds to four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
  return std::round(Valor * 10000) / 10000;
}

// A vehicle with an owner takes its own state only from a UF standing right
// after its tpCar; the owner's UF comes first otherwise.
void LeUfDoVeiculo(TLeitor& Leitor, std::string& UF) {
  const std::string& Veiculo = Leitor.Grupo();
  // With no owner group inside, the UF found can't be an owner's, so the plain field read is
  // enough.
  if (Veiculo.find("<prop>") == std::string::npos) {
    UF = Leitor.LeCampo(ctTexto, "UF").Texto();
    return;
  }
  const size_t Carroceria = Veiculo.find("</tpCar>");
  if (Carroceria == std::string::npos) return;
  // The 8 is the length of "</tpCar>". If the rest begins with "<UF>", the two characters after
  // those four are the state: "</tpCar><UF>SP</UF>" gives "SP". In the other cases UF keeps its
  // value, so an owner's state is never taken for the vehicle's.
  const std::string_view Depois = std::string_view(Veiculo).substr(Carroceria + 8);
  if (Depois.starts_with("<UF>")) UF = std::string(Depois.substr(4, 2));
}

}  // namespace

// Keeps a reference to Documento, which must outlive the reader.
TMDFeR::TMDFeR(TMDFe& Documento) : MDFe(Documento) {}

std::string TMDFeR::Texto(std::string_view Tag) { return Leitor.LeCampo(ctTexto, Tag).Texto(); }

int32_t TMDFeR::Inteiro(std::string_view Tag) {
  return static_cast<int32_t>(Leitor.LeCampo(ctInteiro, Tag).Inteiro());
}

// Reads through 64 bits so that a number too large for the 32-bit field can be detected:
// 3000000000 raises EConvertError instead of being stored as a different number. Inteiro has no
// such range check.
int32_t TMDFeR::InteiroEstrito(std::string_view Tag) {
  const std::string Valor = Utf8::Apara(Texto(Tag));
  const int64_t Numero = LeInteiro64(Valor);
  if (Numero < std::numeric_limits<int32_t>::min() || Numero > std::numeric_limits<int32_t>::max())
    throw EConvertError("\"" + Valor + "\" não é um número inteiro válido.");
  return static_cast<int32_t>(Numero);
}

double TMDFeR::Decimal(TTipoCampoXml Tipo, std::string_view Tag) {
  return Leitor.LeCampo(Tipo, Tag).Real();
}

TDateTime TMDFeR::Data(std::string_view Tag) { return Leitor.LeCampo(ctData, Tag).DataHora(); }

TDateTime TMDFeR::DataHora(std::string_view Tag) {
  return Leitor.LeCampo(ctDataHora, Tag).DataHora();
}

// Takes the given occurrence of Tag at Nivel, counted from 1, and makes it the reader's current
// group. The result tells whether it exists, which lets the loops below count up until the first
// missing occurrence. Siblings share one level number, and their children use the next.
bool TMDFeR::Grupo(int Nivel, std::string_view Tag, int Ocorrencia) {
  return !Leitor.ExtraiGrupo(Nivel, Tag, "", Ocorrencia).empty();
}

// Depends on the version set by LeXml, so it has no meaning before that point. Version 3.00 itself
// counts as the newer layout.
bool TMDFeR::Layout300() const { return MDFe.infMDFe.Versao >= 3.00; }

// Success is reported as true and a missing key or version as an exception; there is no false
// result. An exception from a later step leaves the document partly filled.
bool TMDFeR::LeXml() {
  // The search for the attributes starts from the whole document, whatever group the reader was on
  // before.
  Leitor.AtribuiGrupo(Leitor.Arquivo);
  MDFe.infMDFe.ID = Leitor.LeAtributo("Id", "infMDFe");
  // An ID without a single digit holds no access key, so an absent attribute and a bare "MDFe"
  // prefix are both refused.
  if (MDFe.infMDFe.ID.find_first_of("0123456789") == std::string::npos)
    throw EVEZuException("Não encontrei o atributo: Id");
  // The value -1 stands for an absent or unreadable version. It has to be settled before the
  // groups are read, because Layout300 steers most of them.
  MDFe.infMDFe.Versao =
      static_cast<double>(DecimalDeTexto(Leitor.LeAtributo("versao", "infMDFe")).value_or(-1));
  if (MDFe.infMDFe.Versao == -1) throw EVEZuException("Não encontrei o atributo: versao");

  LeIde();
  LeEmit();
  LeInfModal();
  LeInfDoc();
  // Insurance and predominant product are looked for from layout 3.00 on; in older documents these
  // parts stay as they were.
  if (Layout300()) {
    LeSeg();
    LeProdPred();
  }
  LeGruposFinais();
  LeAssinaturaSuplementoEProtocolo();
  return true;
}

// The scalar fields come first, since the loops at the end move the reader into the municipalities
// and route states. A document without ide is accepted and keeps the previous values.
void TMDFeR::LeIde() {
  if (!Grupo(1, "ide")) return;
  TIde& Ide = MDFe.ide;
  Ide.cUF = Inteiro("cUF");
  Ide.tpAmb = ConverteCodigoLido(ConverteTextoEmTipoAmbiente, Texto("tpAmb"));
  Ide.tpEmit = ConverteCodigoLido(ConverteTextoEmTipoEmitenteMDFe, Texto("tpEmit"));
  // Older layouts don't have this field, so the value already in the document is kept instead of
  // converting an empty code.
  if (Layout300())
    Ide.tpTransp = ConverteCodigoLido(ConverteTextoEmTipoTransportadorMDFe, Texto("tpTransp"));
  Ide.mod = Texto("mod");
  Ide.serie = Inteiro("serie");
  Ide.nMDF = Inteiro("nMDF");
  // Read strictly, unlike its neighbours: a code outside the 32-bit range stops the reading.
  Ide.cMDF = InteiroEstrito("cMDF");
  Ide.cDV = Inteiro("cDV");
  Ide.modal = ConverteCodigoLido(ConverteTextoEmModalMDFe, Texto("modal"));
  Ide.dhEmi = DataHora("dhEmi");
  Ide.tpEmis = ConverteCodigoLido(ConverteTextoEmTipoEmissao, Texto("tpEmis"));
  Ide.procEmi = ConverteCodigoLido(ConverteTextoEmProcEmi, Texto("procEmi"));
  Ide.verProc = Texto("verProc");
  Ide.UFIni = Texto("UFIni");
  Ide.UFFim = Texto("UFFim");
  Ide.dhIniViagem = DataHora("dhIniViagem");
  if (Layout300()) {
    Ide.indCanalVerde = IndicadorSim(Texto("indCanalVerde"));
    Ide.indCarregaPosterior = IndicadorSim(Texto("indCarregaPosterior"));
  }
  // Occurrences are counted from 1, and the first one missing ends the loop, so no occurrence
  // leaves the collection without additions.
  for (int N = 1; Grupo(2, "infMunCarrega", N); ++N) {
    TinfMunCarregaCollectionItem& Carrega = Ide.infMunCarrega.CriaItem();
    Carrega.cMunCarrega = Inteiro("cMunCarrega");
    Carrega.xMunCarrega = Texto("xMunCarrega");
  }
  for (int N = 1; Grupo(2, "infPercurso", N); ++N)
    Ide.infPercurso.CriaItem().UFPer = Texto("UFPer");
}

void TMDFeR::LeEmit() {
  if (!Grupo(1, "emit")) return;
  Temit& Emit = MDFe.emit;
  Emit.CNPJCPF = Leitor.LeCnpjCpf();
  Emit.IE = Texto("IE");
  Emit.xNome = Texto("xNome");
  Emit.xFant = Texto("xFant");
  // The issuer's own fields are already stored at this point, so a missing address doesn't lose
  // them.
  if (!Grupo(2, "enderEmit")) return;
  TenderEmit& Ender = Emit.enderEmit;
  Ender.xLgr = Texto("xLgr");
  Ender.nro = Texto("nro");
  Ender.xCpl = Texto("xCpl");
  Ender.xBairro = Texto("xBairro");
  Ender.cMun = Inteiro("cMun");
  Ender.xMun = Texto("xMun");
  Ender.CEP = Inteiro("CEP");
  Ender.UF = Texto("UF");
  Ender.fone = Texto("fone");
  Ender.email = Texto("email");
}

// Every modal group present is read, whatever ide says.
void TMDFeR::LeInfModal() {
  if (!Grupo(1, "infModal")) return;
  LeRodo();
  LeAereo();
  LeAquav();
  LeFerrov();
}

// RNTRC and CIOT are searched in the whole group: in 3.00 they are the
// first ones of infANTT.
void TMDFeR::LeRodo() {
  if (!Grupo(2, "rodo")) return;
  Trodo& Rodo = MDFe.rodo;
  Rodo.RNTRC = Leitor.LeCampo(ctTexto, "RNTRC", "prop").Texto();
  Rodo.CIOT = Texto("CIOT");
  Rodo.codAgPorto = Texto("codAgPorto");
  // The fields above must be read before this call, as it takes the reader into infANTT and its
  // children.
  if (Layout300()) LeInfANTT();
  LeVeiculos();
  // Layout 3.00 keeps the toll vouchers inside infANTT, where LeInfANTT reads them. For older
  // layouts they sit directly under rodo, hence level 3 here against level 4 there.
  if (Layout300() || !Grupo(3, "valePed")) return;
  for (int N = 1; Grupo(4, "disp", N); ++N) {
    TdispCollectionItem& Disp = Rodo.valePed.disp.CriaItem();
    Disp.CNPJForn = Texto("CNPJForn");
    Disp.CNPJPg = Texto("CNPJPg");
    Disp.nCompra = Texto("nCompra");
  }
}

// Children of infANTT are at level 4 and those of its valePed at level 5. After the voucher loop,
// Grupo(4, ...) goes back to searching in infANTT, so the level numbers must follow the nesting
// exactly.
void TMDFeR::LeInfANTT() {
  if (!Grupo(3, "infANTT")) return;
  TinfANTT& ANTT = MDFe.rodo.infANTT;
  ANTT.RNTRC = Texto("RNTRC");
  for (int N = 1; Grupo(4, "infCIOT", N); ++N) {
    TinfCIOTCollectionItem& Ciot = ANTT.infCIOT.CriaItem();
    Ciot.CIOT = Texto("CIOT");
    Ciot.CNPJCPF = Leitor.LeCnpjCpf();
  }
  if (Grupo(4, "valePed")) {
    ANTT.valePed.categCombVeic =
        ConverteCodigoLido(ConverteTextoEmCategoriaCombinacaoMDFe, Texto("categCombVeic"));
    for (int N = 1; Grupo(5, "disp", N); ++N) {
      TdispCollectionItem& Disp = ANTT.valePed.disp.CriaItem();
      Disp.CNPJForn = Texto("CNPJForn");
      Disp.CNPJPg = Texto("CNPJPg");
      // The payer may be a person: without a CNPJ the CPF is stored in the same field.
      if (Disp.CNPJPg.empty()) Disp.CNPJPg = Texto("CPFPg");
      Disp.nCompra = Texto("nCompra");
      Disp.vValePed = Decimal(ctDecimal2, "vValePed");
      Disp.tpValePed = ConverteCodigoLido(ConverteTextoEmTipoValePedagioMDFe, Texto("tpValePed"));
    }
  }
  for (int N = 1; Grupo(4, "infContratante", N); ++N) {
    TinfContratanteCollectionItem& Contratante = ANTT.infContratante.CriaItem();
    Contratante.xNome = Texto("xNome");
    Contratante.idEstrangeiro = Texto("idEstrangeiro");
    // A foreign identification replaces the CNPJ or CPF, so the tax number is read when there is
    // none.
    if (Contratante.idEstrangeiro.empty()) Contratante.CNPJCPF = Leitor.LeCnpjCpf();
    Contratante.infContrato.NroContrato = Texto("NroContrato");
    Contratante.infContrato.vContratoGlobal = Decimal(ctDecimal2, "vContratoGlobal");
  }
  // The reader already stands on the infPag taken by Grupo, and the 4 passed on is that group's
  // level.
  for (int N = 1; Grupo(4, "infPag", N); ++N) LeInfPag(Leitor, ANTT.infPag.CriaItem(), 4, true);
}

// The traction unit is veicPrincipal in layout 1.00.
void TMDFeR::LeVeiculos() {
  // The older name is tried when veicTracao is absent; a document with both uses veicTracao.
  if (Grupo(3, "veicTracao") || Grupo(3, "veicPrincipal")) {
    TveicTracao& Tracao = MDFe.rodo.veicTracao;
    Tracao.cInt = Texto("cInt");
    Tracao.placa = Texto("placa");
    Tracao.RENAVAM = Texto("RENAVAM");
    Tracao.tara = Inteiro("tara");
    Tracao.capKG = Inteiro("capKG");
    Tracao.capM3 = Inteiro("capM3");
    Tracao.tpRod = ConverteCodigoLido(ConverteTextoEmTpRod, Texto("tpRod"));
    Tracao.tpCar = ConverteCodigoLido(ConverteTextoEmTpCar, Texto("tpCar"));
    // Must run before LeProp and the driver loop, because it examines the raw text of the vehicle
    // group the reader is still on.
    LeUfDoVeiculo(Leitor, Tracao.UF);
    LeProp(Tracao.prop, 4);
    // Owner and drivers are both children of the vehicle, so they share level 4 and an absent
    // owner doesn't affect the drivers.
    for (int N = 1; Grupo(4, "condutor", N); ++N) {
      TcondutorCollectionItem& Condutor = Tracao.condutor.CriaItem();
      Condutor.xNome = Texto("xNome");
      Condutor.CPF = Texto("CPF");
    }
  }
  // Trailers have no drivers or wheel type here; the owner and state follow the same rules as for
  // the traction unit.
  for (int N = 1; Grupo(3, "veicReboque", N); ++N) {
    TveicReboqueCollectionItem& Reboque = MDFe.rodo.veicReboque.CriaItem();
    Reboque.cInt = Texto("cInt");
    Reboque.placa = Texto("placa");
    Reboque.RENAVAM = Texto("RENAVAM");
    Reboque.tara = Inteiro("tara");
    Reboque.capKG = Inteiro("capKG");
    Reboque.capM3 = Inteiro("capM3");
    Reboque.tpCar = ConverteCodigoLido(ConverteTextoEmTpCar, Texto("tpCar"));
    LeUfDoVeiculo(Leitor, Reboque.UF);
    LeProp(Reboque.prop, 4);
  }
}

// Nivel must be one more than the vehicle's level, which makes the search apply to that vehicle's
// owner. Without an owner, Prop stays unchanged.
void TMDFeR::LeProp(Tprop& Prop, int Nivel) {
  if (!Grupo(Nivel, "prop")) return;
  Prop.CNPJCPF = Leitor.LeCnpjCpf();
  Prop.RNTRC = Texto("RNTRC");
  Prop.xNome = Texto("xNome");
  Prop.IE = Texto("IE");
  Prop.UF = Texto("UF");
  Prop.tpProp = ConverteCodigoLido(ConverteTextoEmTpProp, Texto("tpProp"));
}

void TMDFeR::LeAereo() {
  if (!Grupo(2, "aereo")) return;
  Taereo& Aereo = MDFe.aereo;
  Aereo.nac = Texto("nac");
  Aereo.matr = Texto("matr");
  Aereo.nVoo = Texto("nVoo");
  Aereo.cAerEmb = Texto("cAerEmb");
  Aereo.cAerDes = Texto("cAerDes");
  Aereo.dVoo = Data("dVoo");
}

void TMDFeR::LeAquav() {
  if (!Grupo(2, "aquav")) return;
  Taquav& Aquav = MDFe.aquav;
  Aquav.CNPJAgeNav = Texto("CNPJAgeNav");
  Aquav.irin = Texto("irin");
  Aquav.tpEmb = Texto("tpEmb");
  Aquav.cEmbar = Texto("cEmbar");
  Aquav.xEmbar = Texto("xEmbar");
  Aquav.nViag = Texto("nViag");
  Aquav.cPrtEmb = Texto("cPrtEmb");
  Aquav.cPrtDest = Texto("cPrtDest");
  Aquav.prtTrans = Texto("prtTrans");
  Aquav.tpNav = ConverteCodigoLido(ConverteTextoEmTpNav, Texto("tpNav"));
  // This loop and the four after it use level 3, so each searches aquav again and not the group
  // the previous loop ended on. That makes their order free, while the scalar fields above must
  // stay ahead of them.
  for (int N = 1; Grupo(3, "infTermCarreg", N); ++N) {
    TinfTermCarregCollectionItem& Terminal = Aquav.infTermCarreg.CriaItem();
    Terminal.cTermCarreg = Texto("cTermCarreg");
    Terminal.xTermCarreg = Texto("xTermCarreg");
  }
  for (int N = 1; Grupo(3, "infTermDescarreg", N); ++N) {
    TinfTermDescarregCollectionItem& Terminal = Aquav.infTermDescarreg.CriaItem();
    Terminal.cTermDescarreg = Texto("cTermDescarreg");
    Terminal.xTermDescarreg = Texto("xTermDescarreg");
  }
  for (int N = 1; Grupo(3, "infEmbComb", N); ++N) {
    TinfEmbCombCollectionItem& Embarcacao = Aquav.infEmbComb.CriaItem();
    Embarcacao.cEmbComb = Texto("cEmbComb");
    Embarcacao.xBalsa = Texto("xBalsa");
  }
  for (int N = 1; Grupo(3, "infUnidCargaVazia", N); ++N) {
    TinfUnidCargaVaziaCollectionItem& Unidade = Aquav.infUnidCargaVazia.CriaItem();
    Unidade.idUnidCargaVazia = Texto("idUnidCargaVazia");
    Unidade.tpUnidCargaVazia =
        ConverteCodigoLido(ConverteTextoEmTpUnidCarga, Texto("tpUnidCargaVazia"));
  }
  for (int N = 1; Grupo(3, "infUnidTranspVazia", N); ++N) {
    TinfUnidTranspVaziaCollectionItem& Unidade = Aquav.infUnidTranspVazia.CriaItem();
    Unidade.idUnidTranspVazia = Texto("idUnidTranspVazia");
    Unidade.tpUnidTranspVazia =
        ConverteCodigoLido(ConverteTextoEmTpUnidTransp, Texto("tpUnidTranspVazia"));
  }
}

void TMDFeR::LeFerrov() {
  if (!Grupo(2, "ferrov")) return;
  Tferrov& Ferrov = MDFe.ferrov;
  // The train's fields are stored directly in Ferrov although the XML nests them in trem. Wagons
  // are siblings of trem, so they are read even if it is missing.
  if (Grupo(3, "trem")) {
    Ferrov.xPref = Texto("xPref");
    Ferrov.dhTrem = DataHora("dhTrem");
    Ferrov.xOri = Texto("xOri");
    Ferrov.xDest = Texto("xDest");
    Ferrov.qVag = Inteiro("qVag");
  }
  for (int N = 1; Grupo(3, "vag", N); ++N) {
    TvagCollectionItem& Vagao = Ferrov.vag.CriaItem();
    Vagao.pesoBC = Decimal(ctDecimal3, "pesoBC");
    Vagao.pesoR = Decimal(ctDecimal3, "pesoR");
    Vagao.tpVag = Texto("tpVag");
    Vagao.serie = Texto("serie");
    Vagao.nVag = Inteiro("nVag");
    Vagao.nSeq = Inteiro("nSeq");
    Vagao.TU = Decimal(ctDecimal3, "TU");
  }
}

// Three levels are walked here: unloading municipality (2), document (3) and its units or
// hazardous goods (4). The document loops restart at 1 for every municipality, because level 3 is
// searched inside the municipality the outer loop is on.
void TMDFeR::LeInfDoc() {
  if (!Grupo(1, "infDoc")) return;
  for (int M = 1; Grupo(2, "infMunDescarga", M); ++M) {
    TinfMunDescargaCollectionItem& Municipio = MDFe.infDoc.infMunDescarga.CriaItem();
    Municipio.cMunDescarga = Inteiro("cMunDescarga");
    Municipio.xMunDescarga = Texto("xMunDescarga");
    for (int N = 1; Grupo(3, "infCTe", N); ++N) {
      TinfCTeCollectionItem& CTe = Municipio.infCTe.CriaItem();
      CTe.chCTe = Texto("chCTe");
      CTe.SegCodBarra = Texto("SegCodBarra");
      if (Layout300()) CTe.indReentrega = Texto("indReentrega");
      // Called after the document's own fields, since it moves the reader to the transport units.
      LeUnidades(CTe.infUnidTransp, 4);
      // Hazardous goods and partial delivery belong to layout 3.00, so an older document goes
      // straight on to the next CT-e.
      if (!Layout300()) continue;
      LePerigosos(CTe.peri, 4);
      if (Grupo(4, "infEntregaParcial")) {
        CTe.infEntregaParcial.qtdTotal = Decimal(ctDecimal4, "qtdTotal");
        CTe.infEntregaParcial.qtdParcial = Decimal(ctDecimal4, "qtdParcial");
      }
    }
    for (int N = 1; Grupo(3, "infCT", N); ++N) {
      TinfCTCollectionItem& CT = Municipio.infCT.CriaItem();
      CT.nCT = Texto("nCT");
      CT.serie = Inteiro("serie");
      CT.subser = Inteiro("subser");
      CT.dEmi = Data("dEmi");
      CT.vCarga = Decimal(ctDecimal2, "vCarga");
      LeUnidades(CT.infUnidTransp, 4);
    }
    for (int N = 1; Grupo(3, "infNFe", N); ++N) {
      TinfNFeCollectionItem& NFe = Municipio.infNFe.CriaItem();
      NFe.chNFe = Texto("chNFe");
      NFe.SegCodBarra = Texto("SegCodBarra");
      if (Layout300()) NFe.indReentrega = Texto("indReentrega");
      LeUnidades(NFe.infUnidTransp, 4);
      if (Layout300()) LePerigosos(NFe.peri, 4);
    }
    for (int N = 1; Grupo(3, "infNF", N); ++N) {
      TinfNFCollectionItem& NF = Municipio.infNF.CriaItem();
      NF.CNPJ = Texto("CNPJ");
      NF.UF = Texto("UF");
      // Read strictly like cMDF, so an invoice number beyond 32 bits raises an error and isn't
      // stored altered.
      NF.nNF = InteiroEstrito("nNF");
      NF.serie = Inteiro("serie");
      NF.dEmi = Data("dEmi");
      NF.vNF = Decimal(ctDecimal2, "vNF");
      NF.PIN = Inteiro("PIN");
      LeUnidades(NF.infUnidTransp, 4);
    }
    for (int N = 1; Grupo(3, "infMDFeTransp", N); ++N) {
      TinfMDFeTranspCollectionItem& Transp = Municipio.infMDFeTransp.CriaItem();
      Transp.chMDFe = Texto("chMDFe");
      if (Layout300()) Transp.indReentrega = Texto("indReentrega");
      LeUnidades(Transp.infUnidTransp, 4);
      if (Layout300()) LePerigosos(Transp.peri, 4);
    }
  }
}

// Shared by the five document kinds, which pass the level just below their own. Seals and cargo
// units are then searched at Nivel + 1 and cargo seals at Nivel + 2: with Nivel 4, these are 5 and
// 6.
void TMDFeR::LeUnidades(TinfUnidTranspCTeCollection& Unidades, int Nivel) {
  for (int N = 1; Grupo(Nivel, "infUnidTransp", N); ++N) {
    TinfUnidTranspCollectionItem& Unidade = Unidades.CriaItem();
    Unidade.tpUnidTransp = ConverteCodigoLido(ConverteTextoEmTpUnidTransp, Texto("tpUnidTransp"));
    Unidade.idUnidTransp = Texto("idUnidTransp");
    // Takes the unit's raw text, as a plain field read could pick up the quantity of a cargo unit
    // nested in it. It has to precede the loops below, which move the reader away from this unit.
    Unidade.qtdRat = QuantidadeRateadaDaUnidade(Leitor.Grupo());
    for (int L = 1; Grupo(Nivel + 1, "lacUnidTransp", L); ++L)
      Unidade.lacUnidTransp.CriaItem().nLacre = Texto("nLacre");
    for (int C = 1; Grupo(Nivel + 1, "infUnidCarga", C); ++C) {
      TinfUnidCargaCollectionItem& Carga = Unidade.infUnidCarga.CriaItem();
      Carga.tpUnidCarga = ConverteCodigoLido(ConverteTextoEmTpUnidCarga, Texto("tpUnidCarga"));
      Carga.idUnidCarga = Texto("idUnidCarga");
      // A cargo unit has no nested unit with a quantity of its own, so an ordinary field read
      // suffices.
      Carga.qtdRat = Decimal(ctDecimal2, "qtdRat");
      for (int L = 1; Grupo(Nivel + 2, "lacUnidCarga", L); ++L)
        Carga.lacUnidCarga.CriaItem().nLacre = Texto("nLacre");
    }
  }
}

// Quantities are kept as text, exactly as the reader returns them, and not converted to numbers.
void TMDFeR::LePerigosos(TPeriCTeCollection& Perigosos, int Nivel) {
  for (int N = 1; Grupo(Nivel, "peri", N); ++N) {
    TPeriCollectionItem& Peri = Perigosos.CriaItem();
    Peri.nONU = Texto("nONU");
    Peri.xNomeAE = Texto("xNomeAE");
    Peri.xClaRisco = Texto("xClaRisco");
    Peri.grEmb = Texto("grEmb");
    Peri.qTotProd = Texto("qTotProd");
    Peri.qVolTipo = Texto("qVolTipo");
  }
}

void TMDFeR::LeSeg() {
  for (int N = 1; Grupo(1, "seg", N); ++N) {
    TSegCollectionItem& Seg = MDFe.seg.CriaItem();
    Seg.nApol = Texto("nApol");
    // The repeated nAver is both the group and the field: Grupo selects the occurrence, and Texto
    // then reads its value.
    for (int A = 1; Grupo(2, "nAver", A); ++A) Seg.aver.CriaItem().nAver = Texto("nAver");
    // The responsible party and the insurer are separate children of seg. Entering each one first
    // keeps its tax number from being confused with the other's.
    if (Grupo(2, "infResp")) {
      Seg.respSeg = ConverteCodigoLido(ConverteTextoEmResponsavelSeguroMDFe, Texto("respSeg"));
      Seg.CNPJCPF = Leitor.LeCnpjCpf();
    }
    if (Grupo(2, "infSeg")) {
      Seg.xSeg = Texto("xSeg");
      Seg.CNPJ = Texto("CNPJ");
    }
  }
}

void TMDFeR::LeProdPred() {
  if (!Grupo(1, "prodPred")) return;
  TprodPred& Prod = MDFe.prodPred;
  Prod.tpCarga = ConverteCodigoLido(ConverteTextoEmTipoCargaMDFe, Texto("tpCarga"));
  Prod.xProd = Texto("xProd");
  Prod.cEAN = Texto("cEAN");
  Prod.NCM = Texto("NCM");
  if (!Grupo(2, "infLotacao")) return;
  // Loading and unloading places have the same shape, so one lambda reads both. An absent place
  // returns early and leaves its target unchanged; the other is still read, since both are
  // searched at level 3 inside infLotacao.
  const auto LeLocal = [this](std::string_view Tag, TinfLocal& Local) {
    if (!Grupo(3, Tag)) return;
    Local.CEP = Inteiro("CEP");
    Local.latitude = Decimal(ctDecimal6, "latitude");
    Local.longitude = Decimal(ctDecimal6, "longitude");
  };
  LeLocal("infLocalCarrega", Prod.infLocalCarrega);
  LeLocal("infLocalDescarrega", Prod.infLocalDescarrega);
}

// These groups are independent of each other and optional. All are at level 1, so the absence of
// one doesn't influence the next.
void TMDFeR::LeGruposFinais() {
  if (Grupo(1, "tot")) {
    Ttot& Tot = MDFe.tot;
    Tot.qCTe = Inteiro("qCTe");
    Tot.qCT = Inteiro("qCT");
    Tot.qNFe = Inteiro("qNFe");
    Tot.qNF = Inteiro("qNF");
    Tot.qMDFe = Inteiro("qMDFe");
    Tot.vCarga = Decimal(ctDecimal2, "vCarga");
    Tot.cUnid = ConverteCodigoLido(ConverteTextoEmUnidadeCarga, Texto("cUnid"));
    Tot.qCarga = Decimal(ctDecimal4, "qCarga");
  }
  for (int N = 1; Grupo(1, "lacres", N); ++N) MDFe.lacres.CriaItem().nLacre = Texto("nLacre");
  // An authorised reader may be a company or a person, so the tax number is read as either CNPJ or
  // CPF.
  for (int N = 1; Grupo(1, "autXML", N); ++N) MDFe.autXML.CriaItem().CNPJCPF = Leitor.LeCnpjCpf();
  if (Grupo(1, "infAdic")) {
    MDFe.infAdic.infAdFisco = Texto("infAdFisco");
    MDFe.infAdic.infCpl = Texto("infCpl");
  }
  if (Grupo(1, "infRespTec")) {
    TinfRespTec& Resp = MDFe.infRespTec;
    Resp.CNPJ = Texto("CNPJ");
    Resp.xContato = Texto("xContato");
    Resp.email = Texto("email");
    Resp.fone = Texto("fone");
    Resp.idCSRT = Inteiro("idCSRT");
    Resp.hashCSRT = Texto("hashCSRT");
  }
}

// These parts stand outside infMDFe in the document. Level 1 still reaches them because LeXml
// starts from the full text and not from infMDFe.
void TMDFeR::LeAssinaturaSuplementoEProtocolo() {
  MDFe.Signature.LeDoDocumento(Leitor);
  if (Grupo(1, "infMDFeSupl")) MDFe.infMDFeSupl.qrCodMDFe = Texto("qrCodMDFe");
  // The protocol exists once the manifest has been answered. A document not yet sent has no
  // protMDFe, and its protocol data stays as it was.
  if (Grupo(1, "protMDFe")) MDFe.procMDFe.LeProtocolo(Leitor);
}

}  // namespace MDFe
