/*
 * Fills a TNFe from the XML text held by Leitor. LeXml settles the layout version and then calls
 * one method per group of the document, in document order; the order also matters because LeIde
 * decides whether the tax reform groups are looked for and stores the direction that LeIpi uses.
 * Grupo moves the reader to a group, and the field methods read from wherever it stands, so each
 * method takes a group's own fields before cutting its subgroups. Items are read by swapping
 * Leitor.Arquivo for the text of one item at a time, and the full text is put back before the
 * totals.
 */
#include "fiscal/nfe/NFeR.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Enumerados.h"
#include "fiscal/nfe/NFe.h"
#include "platform/base/Decimal.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

std::string RemovePrimeira(std::string Texto, std::string_view Trecho) {
  // Only the first occurrence goes, and a text without Trecho comes back unchanged. Texto is a
  // copy, so the caller's string is not touched.
  const size_t Pos = Texto.find(Trecho);
  if (Pos != std::string::npos) Texto.erase(Pos, Trecho.size());
  return Texto;
}

}  // namespace

// The note is held by reference: it must outlive the reader, and whatever is read goes straight
// into the caller's object.
TNFeR::TNFeR(TNFe& Documento) : NFe(Documento) {}

std::string TNFeR::Texto(std::string_view Tag) { return Leitor.LeCampo(ctTexto, Tag).Texto(); }

int32_t TNFeR::Inteiro(std::string_view Tag) {
  return static_cast<int32_t>(Leitor.LeCampo(ctInteiro, Tag).Inteiro());
}

// Decimals read as they stand, whatever their number of places.
Currency TNFeR::Valor(std::string_view Tag) {
  // Used for amounts, quantities and rates alike. The ctDecimal2 type does not round to two places
  // here.
  return Currency::DeReal(Leitor.LeCampo(ctDecimal2, Tag).Real());
}

double TNFeR::Real(std::string_view Tag) { return Leitor.LeCampo(ctDecimal2, Tag).Real(); }

// Unit prices come through here as TDecimal instead of Currency, since they may carry more decimal
// places; CalculaDescontoItem relies on that to get an exact gross value.
TDecimal TNFeR::Decimal(std::string_view Tag) { return Leitor.LeDecimal(ctDecimal10, Tag); }

TDateTime TNFeR::Data(std::string_view Tag) { return Leitor.LeCampo(ctData, Tag).DataHora(); }

TDateTime TNFeR::DataHora(std::string_view Tag) {
  return Leitor.LeCampo(ctDataHora, Tag).DataHora();
}

TDateTime TNFeR::DataHora(std::string_view Tag, TFusoLido& Fuso) {
  // The tag is read twice, once as raw text, which still has the time zone, and once as a date and
  // time. Fuso receives both parts, and the local value is returned so that the caller can store
  // it directly.
  Fuso = LeFusoLido(Leitor.LeCampo(ctDigitos, Tag).Texto(), DataHora(Tag));
  return Fuso.DataHora;
}

bool TNFeR::Grupo(int Nivel, std::string_view Tag, int Ocorrencia) {
  // Moves the reader as well as testing for the group. Level 1 is cut from Leitor.Arquivo and a
  // deeper level from the group above it. Occurrences count from 1, so the loops over N stop at
  // the first one not found; an empty group counts as absent.
  return !Leitor.ExtraiGrupo(Nivel, Tag, Tag, Ocorrencia).empty();
}

bool TNFeR::LeXml() {
  // Leitor.Arquivo must already hold the XML. The whole text becomes the current group so that the
  // attributes of infNFe can be found before any group is cut.
  Leitor.AtribuiGrupo(Leitor.Arquivo);
  // The quote style is taken from the versao attribute and used for every item, because LeItens
  // has to rebuild the opening tag of det exactly as it is written.
  FAspas = Leitor.Arquivo.find("versao=\"") != std::string::npos ? '"' : '\'';
  NFe.infNFe.Id = Leitor.LeAtributo("Id", "infNFe");
  std::string Versao = Utf8::Apara(Leitor.LeAtributo("versao", "infNFe"));
  // A comma is accepted as the decimal mark: "4,00" becomes "4.00" and is read as 4.
  TrocaTodos(Versao, ",", ".");
  const std::optional<long double> Numero = TentaLeReal(Versao);
  // A missing version and one that is not a number end in the same exception. Without it none of
  // the layout choices below could be made, so no group is read.
  if (!Numero) throw EVEZuException("Não encontrei o atributo: versao");
  NFe.infNFe.versao = static_cast<double>(*Numero);
  // FVersao is what the later methods compare with 3.00 and 4.00; it has to be set before the
  // first of them runs.
  FVersao = NFe.infNFe.VersaoEfetiva();

  // LeIde must come before the items and totals: it sets FReforma, which they test, and ide.tpNF,
  // which gives the default IPI situation.
  LeIde();
  LeEmit();
  if (Grupo(1, "avulsa")) {
    TAvulsa& A = NFe.avulsa;
    A.CNPJ = Texto("CNPJ");
    A.xOrgao = Texto("xOrgao");
    A.matr = Texto("matr");
    A.xAgente = Texto("xAgente");
    A.fone = Texto("fone");
    A.UF = Texto("UF");
    A.nDAR = Texto("nDAR");
    A.dEmi = Data("dEmi");
    A.vDAR = Valor("vDAR");
    A.repEmi = Texto("repEmi");
    A.dPag = Data("dPag");
  }
  LeDest();
  LeLocal("retirada", NFe.retirada);
  LeLocal("entrega", NFe.entrega);
  LeAutXML();
  LeItens();
  LeTotal();
  LeTransp();
  LeCobr();
  LePag();
  LeGruposFinais();
  LeAssinaturaSuplementoEProtocolo();
  // The result is always true; a failure leaves as an exception, with the note filled as far as
  // the reading had gone.
  return true;
}

// A zero cNF is kept as -2, so that the key keeps a code really zero.
void TNFeR::LeIde() {
  if (!Grupo(1, "ide")) return;
  TIde& Ide = NFe.ide;
  Ide.cUF = Inteiro("cUF");
  Ide.cNF = Inteiro("cNF");
  if (Ide.cNF == 0) Ide.cNF = -2;
  Ide.natOp = Texto("natOp");
  Ide.indPag = ConverteCodigoLido(ConverteTextoEmIndPag, Texto("indPag"));
  Ide.mod = Inteiro("mod");
  Ide.serie = Inteiro("serie");
  Ide.nNF = Inteiro("nNF");
  // From layout 3.00 the dates carry a time and a zone under new tag names. Earlier layouts have
  // plain dates, with the departure time in a field of its own.
  if (FVersao >= 3.00) {
    Ide.dEmi = DataHora("dhEmi", Ide.FusoEmi);
    Ide.dSaiEnt = DataHora("dhSaiEnt", Ide.FusoSaiEnt);
  } else {
    Ide.dEmi = Data("dEmi");
    Ide.dSaiEnt = Data("dSaiEnt");
    Ide.hSaiEnt = Leitor.LeCampo(ctHora, "hSaiEnt").DataHora();
  }
  Ide.tpNF = ConverteCodigoLido(ConverteTextoEmTpNf, Texto("tpNF"));
  if (FVersao >= 3.00) Ide.idDest = ConverteCodigoLido(ConverteTextoEmIdDest, Texto("idDest"));
  Ide.cMunFG = Inteiro("cMunFG");
  Ide.tpImp = ConverteCodigoLido(ConverteTextoEmTipoImpressao, Texto("tpImp"));
  Ide.tpEmis = ConverteCodigoLido(ConverteTextoEmTipoEmissao, Texto("tpEmis"));
  Ide.cDV = Inteiro("cDV");
  Ide.tpAmb = ConverteCodigoLido(ConverteTextoEmTipoAmbiente, Texto("tpAmb"));
  Ide.finNFe = ConverteCodigoLido(ConverteTextoEmFinalidadeNFe, Texto("finNFe"));
  if (FVersao >= 3.00) {
    Ide.indFinal = ConverteCodigoLido(ConverteTextoEmIndFinal, Texto("indFinal"));
    Ide.indPres = ConverteCodigoLido(ConverteTextoEmIndPres, Texto("indPres"));
  }
  if (FVersao >= 4.00) Ide.indIntermed = ConverteCodigoLido(ConverteTextoEmIndIntermed, Texto("indIntermed"));
  Ide.procEmi = ConverteCodigoLido(ConverteTextoEmProcEmi, Texto("procEmi"));
  Ide.verProc = Texto("verProc");
  Ide.dhCont = DataHora("dhCont", Ide.FusoCont);
  Ide.xJust = Texto("xJust");
  // The reform's package came out in 2025: a note issued before carries
  // none of its groups, which are not searched for.
  static const TDateTime InicioReforma = EncodeDate(2025, 1, 1);
  // This needs the issue date, so it comes after dEmi is read. A 4.00 note issued on 31/12/2024
  // gives false and one issued on 01/01/2025 gives true; a 3.10 note gives false at any date.
  FReforma = FVersao >= 4.00 && Ide.dEmi >= InicioReforma;
  // The references are read on both paths, but only after the last plain field of ide: LeNFref
  // moves the reader to level 2, and a field read after it would no longer be searched for in ide.
  if (!FReforma) return LeNFref();
  Ide.dPrevEntrega = Data("dPrevEntrega");
  Ide.cMunFGIBS = Inteiro("cMunFGIBS");
  Ide.tpNFDebito = Texto("tpNFDebito");
  Ide.tpNFCredito = Texto("tpNFCredito");
  LeNFref();
  if (Grupo(2, "gCompraGov")) {
    Ide.gCompraGov.tpEnteGov = Inteiro("tpEnteGov");
    Ide.gCompraGov.pRedutor = Valor("pRedutor");
    Ide.gCompraGov.tpOperGov = Inteiro("tpOperGov");
  }
  Ide.gPagAntecipado.Limpa();
  // Each early payment key has its own refNFe group at level 3, and the field of the same name is
  // then read from that group.
  if (Grupo(2, "gPagAntecipado"))
    for (int N = 1; Grupo(3, "refNFe", N); ++N) Ide.gPagAntecipado.CriaItem().refNFe = Texto("refNFe");
}

void TNFeR::LeNFref() {
  TNFrefCollection& Lista = NFe.ide.NFref;
  // The list is emptied first, so reading into a note already filled replaces its references
  // instead of adding to them. The other lists follow the same rule.
  Lista.Limpa();
  for (int N = 1; Grupo(2, "NFref", N); ++N) {
    TNFrefCollectionItem& Ref = Lista.CriaItem();
    Ref.refNFe = Leitor.LeCampo(ctDigitos, "refNFe").Texto();
    Ref.refNFeSig = Leitor.LeCampo(ctDigitos, "refNFeSig").Texto();
    // The field is read only to learn whether the subgroup is there. No deeper group is cut, so
    // the fields below are found by name within the NFref entry, as are those of refNFP and
    // refECF.
    if (!Texto("refNF").empty()) {
      TRefNF& NF = Ref.refNF;
      NF.cUF = Inteiro("cUF");
      NF.AAMM = Texto("AAMM");
      NF.CNPJ = Texto("CNPJ");
      const auto Modelo = TentaLeInteiro64(Texto("mod"));
      // A model that is absent or not a number falls back to 55.
      NF.mod = Modelo ? static_cast<int32_t>(*Modelo) : 55;
      NF.serie = Inteiro("serie");
      NF.nNF = Inteiro("nNF");
    }
    if (!Texto("refNFP").empty()) {
      TRefNFP& NFP = Ref.refNFP;
      NFP.cUF = Inteiro("cUF");
      NFP.AAMM = Texto("AAMM");
      NFP.CNPJCPF = Leitor.LeCnpjCpf();
      NFP.IE = Texto("IE");
      NFP.mod = Texto("mod");
      NFP.serie = Inteiro("serie");
      NFP.nNF = Inteiro("nNF");
    }
    Ref.refCTe = Texto("refCTe");
    Ref.refECF.mod = ConverteCodigoLido(ConverteTextoEmModeloEcf, Texto("mod"));
    Ref.refECF.nECF = Texto("nECF");
    Ref.refECF.nCOO = Texto("nCOO");
  }
}

void TNFeR::LeEmit() {
  if (!Grupo(1, "emit")) return;
  TEmit& Emit = NFe.emit;
  Emit.CNPJCPF = Leitor.LeCnpjCpf();
  Emit.xNome = Texto("xNome");
  Emit.xFant = Texto("xFant");
  Emit.IE = Texto("IE");
  Emit.IEST = Texto("IEST");
  Emit.IM = Texto("IM");
  Emit.CNAE = Texto("CNAE");
  Emit.CRT = ConverteCodigoLido(ConverteTextoEmCrt, Texto("CRT"));
  // The address is a group of its own, so it comes after all the issuer's fields.
  if (Grupo(2, "enderEmit")) LeEndereco(Emit.enderEmit, true);
}

// Without a country, an address of the issuer or recipient is in Brazil.
void TNFeR::LeEndereco(TEndereco& Endereco, bool PaisPadrao) {
  Endereco.xLgr = Texto("xLgr");
  Endereco.nro = Texto("nro");
  Endereco.xCpl = Texto("xCpl");
  Endereco.xBairro = Texto("xBairro");
  Endereco.cMun = Inteiro("cMun");
  Endereco.xMun = Texto("xMun");
  Endereco.UF = Texto("UF");
  Endereco.CEP = Inteiro("CEP");
  Endereco.cPais = Inteiro("cPais");
  Endereco.xPais = Texto("xPais");
  Endereco.fone = Texto("fone");
  // Pickup and delivery places pass false, so a missing country stays 0 and empty for them.
  if (!PaisPadrao) return;
  if (Endereco.cPais == 0) Endereco.cPais = 1058;
  if (Endereco.xPais.empty()) Endereco.xPais = "BRASIL";
}

void TNFeR::LeDest() {
  TDest& Dest = NFe.dest;
  if (!Grupo(1, "dest")) {
    // A note without a recipient still needs this indicator defined, and it is set to
    // non-contributor.
    Dest.indIEDest = ieNaoContribuinte;
    return;
  }
  Dest.CNPJCPF = Leitor.LeCnpjCpf();
  if (FVersao >= 3.00) Dest.idEstrangeiro = Texto("idEstrangeiro");
  Dest.xNome = Texto("xNome");
  if (FVersao >= 3.00) Dest.indIEDest = ConverteCodigoLido(ConverteTextoEmIndIeDest, Texto("indIEDest"));
  Dest.IE = Texto("IE");
  Dest.ISUF = Texto("ISUF");
  if (FVersao >= 3.00) Dest.IM = Texto("IM");
  Dest.email = Texto("email");
  if (Grupo(2, "enderDest")) LeEndereco(Dest.enderDest, true);
}

void TNFeR::LeLocal(std::string_view Tag, TLocal& Local) {
  if (!Grupo(1, Tag)) return;
  Local.CNPJCPF = Leitor.LeCnpjCpf();
  Local.xNome = Texto("xNome");
  // TLocal is passed as the address itself: its fields lie directly in the group, with no inner
  // address group as in emit and dest. The fields after it can still be read because LeEndereco
  // cuts no group.
  LeEndereco(Local, false);
  Local.email = Texto("email");
  Local.IE = Texto("IE");
}

void TNFeR::LeAutXML() {
  NFe.autXML.Limpa();
  for (int N = 1; Grupo(1, "autXML", N); ++N)
    NFe.autXML.CriaItemNFe().CNPJCPF = Leitor.LeCnpjCpf();
}

// Tags such as vBC repeat in every item: each item is read from its own text.
void TNFeR::LeItens() {
  // A copy of the whole document, since Leitor.Arquivo is overwritten for each item below.
  const std::string Completo = Leitor.Arquivo;
  const size_t Inicio = Completo.find("<det nItem=");
  const size_t Fim = Completo.find("<total");
  // The items run from the first det to the start of the totals. If either mark is missing or they
  // are out of order, Trecho stays empty and no item is read. Searching for "<det nItem=" instead
  // of "<det" keeps tags such as detPag and detExport from matching.
  std::string Trecho = Inicio != std::string::npos && Fim != std::string::npos && Fim > Inicio
                           ? Completo.substr(Inicio, Fim - Inicio)
                           : std::string();
  TrocaTodos(Trecho, "\r\n", "");
  NFe.det.Limpa();
  // Each item is searched from the end of the one before.
  for (size_t Pos = Trecho.find("<det nItem="); Pos != std::string::npos;) {
    const size_t Fecha = ProcuraTrecho(Trecho, "</det>", Pos);
    // The 6 is the length of "</det>", so the closing tag stays in the element. An item without
    // one takes the rest of the text.
    const size_t Depois = Fecha == std::string::npos ? Trecho.size() : Fecha + 6;
    // This view points into Trecho, which must not change while the loop runs.
    const std::string_view Elemento = std::string_view(Trecho).substr(Pos, Depois - Pos);
    const size_t Abre = Elemento.find(FAspas);
    const size_t Termina = Elemento.find(FAspas, Abre + 1);
    // The number lies between the first two quotes. In an element starting with <det nItem="3">
    // the quotes are at positions 11 and 13, so one character is taken from position 12.
    const std::string Numero = SomenteDigitos(Elemento.substr(Abre + 1, Termina - Abre - 1));
    // The next start is found from the end of this item, so the loop always advances, even if
    // reading the item leaves the reader elsewhere.
    Pos = ProcuraTrecho(Trecho, "<det nItem=", Depois);
    Leitor.Arquivo = "Item ";
    Leitor.Arquivo += Elemento;
    const std::string Aspas(1, FAspas);
    // The opening tag is searched with its attribute but closed by the plain name, hence the two
    // different texts. After this the item is the level 1 group, and LeItem can cut levels 2 and
    // deeper inside it.
    Leitor.ExtraiGrupo(1, "det nItem=" + Aspas + Numero + Aspas, "det");
    TDetCollectionItem& Det = NFe.det.CriaItem();
    // A number without digits is kept as 0, and the item is still added.
    Det.prod.nItem = static_cast<int32_t>(TentaLeInteiro64(Numero).value_or(0));
    LeItem(Det);
  }
  // Without putting the full text back, the totals, transport and every later level 1 group would
  // be searched for inside the last item.
  Leitor.Arquivo = Completo;
}

void TNFeR::LeItem(TDetCollectionItem& Det) {
  // The additional information is a field of det itself, so it is read before the product and tax
  // groups move the reader.
  Det.infAdProd = Texto("infAdProd");
  if (FReforma) Det.vItem = Valor("vItem");
  if (FReforma && Grupo(2, "DFeReferenciado")) {
    Det.chaveAcesso = Texto("chaveAcesso");
    Det.nItemReferenciado = Inteiro("nItem");
  }
  LeProd(Det);
  LeImposto(Det);
  if (Grupo(2, "impostoDevol")) {
    Det.pDevol = Valor("pDevol");
    // This IPI is the one inside impostoDevol, cut at level 3 after its parent. LeIpi reads the
    // IPI of the imposto group, so the returned tax and the item's own tax do not mix.
    if (Grupo(3, "IPI")) Det.vIPIDevol = Valor("vIPIDevol");
  }
  if (Grupo(2, "obsItem")) {
    if (Grupo(3, "obsCont")) LeObservacao(Det.obsCont);
    if (Grupo(3, "obsFisco")) LeObservacao(Det.obsFisco);
  }
}

void TNFeR::LeObservacao(TobsItem& Obs) {
  Obs.xCampo = Leitor.LeAtributo("xCampo", "");
  Obs.xTexto = Texto("xTexto");
}

void TNFeR::LeProd(TDetCollectionItem& Det) {
  if (!Grupo(2, "prod")) return;
  TProd& Prod = Det.prod;
  Prod.cProd = Texto("cProd");
  Prod.cEAN = Texto("cEAN");
  Prod.cBarra = Texto("cBarra");
  Prod.xProd = Texto("xProd");
  Prod.NCM = Texto("NCM");
  Prod.CEST = Texto("CEST");
  if (FVersao >= 4.00) {
    Prod.indEscala = ConverteCodigoLido(ConverteTextoEmIndEscala, Texto("indEscala"));
    Prod.CNPJFab = Texto("CNPJFab");
    Prod.cBenef = Texto("cBenef");
  }
  if (FReforma) {
    Prod.tpCredPresIBSZFM = Texto("tpCredPresIBSZFM");
    Prod.indBemMovelUsado = Texto("indBemMovelUsado") == "1";
  }
  Prod.EXTIPI = Texto("EXTIPI");
  Prod.AtribuiCFOP(Leitor.LeCampo(ctDigitos, "CFOP").Texto());
  Prod.uCom = Texto("uCom");
  Prod.qCom = Valor("qCom");
  // Both unit prices are read as TDecimal, while the quantities next to them are Currency.
  Prod.vUnCom = Decimal("vUnCom");
  Prod.vProd = Valor("vProd");
  Prod.cEANTrib = Texto("cEANTrib");
  Prod.cBarraTrib = Texto("cBarraTrib");
  Prod.uTrib = Texto("uTrib");
  Prod.qTrib = Valor("qTrib");
  Prod.vUnTrib = Decimal("vUnTrib");
  Prod.vFrete = Valor("vFrete");
  Prod.vSeg = Valor("vSeg");
  Prod.vDesc = Valor("vDesc");
  Prod.vOutro = Valor("vOutro");
  Prod.indTot = ConverteCodigoLido(ConverteTextoEmIndTot, Leitor.LeCampo(ctDecimal2, "indTot").Texto());
  Prod.xPed = Texto("xPed");
  Prod.nItemPed = Texto("nItemPed");
  Prod.nFCI = Texto("nFCI");
  Prod.nRECOPI = Texto("nRECOPI");
  // The lists, the vehicle and the fuel are level 3 groups, so they wait until the last plain
  // field of prod has been read.
  LeListasDoProduto(Det);
  LeVeicProd(Det);
  LeComb(Det);
}

void TNFeR::LeListasDoProduto(TDetCollectionItem& Det) {
  TProd& Prod = Det.prod;
  Prod.NVE.Limpa();
  for (int N = 1; Grupo(3, "NVE", N); ++N) Prod.NVE.CriaItem().NVE = Texto("NVE");
  Prod.DI.Limpa();
  for (int N = 1; Grupo(3, "DI", N); ++N) {
    TDICollectionItem& DI = Prod.DI.CriaItem();
    DI.nDI = Texto("nDI");
    DI.dDI = Data("dDI");
    DI.xLocDesemb = Texto("xLocDesemb");
    DI.UFDesemb = Texto("UFDesemb");
    DI.dDesemb = Data("dDesemb");
    DI.tpViaTransp =
        ConverteCodigoLido(ConverteTextoEmTpViaTransp, std::to_string(Inteiro("tpViaTransp")));
    DI.vAFRMM = Valor("vAFRMM");
    DI.tpIntermedio =
        ConverteCodigoLido(ConverteTextoEmTpIntermedio, std::to_string(Inteiro("tpIntermedio")));
    DI.CNPJ = Leitor.LeCnpjCpf();
    DI.UFTerceiro = Texto("UFTerceiro");
    DI.cExportador = Texto("cExportador");
    // The additions are cut at level 4, inside the current DI. The next turn of the outer loop
    // cuts level 3 again from prod, so the two counters do not disturb each other.
    for (int A = 1; Grupo(4, "adi", A); ++A) {
      TAdiCollectionItem& Adi = DI.adi.CriaItem();
      Adi.nAdicao = Inteiro("nAdicao");
      Adi.nSeqAdic = Inteiro("nSeqAdic");
      Adi.cFabricante = Texto("cFabricante");
      Adi.vDescDI = Valor("vDescDI");
      Adi.nDraw = Texto("nDraw");
    }
  }
  Prod.detExport.Limpa();
  for (int N = 1; Grupo(3, "detExport", N); ++N) {
    TdetExportCollectionItem& Export = Prod.detExport.CriaItem();
    Export.nDraw = Texto("nDraw");
    // The indirect export data is optional; without it the entry keeps only its drawback number.
    if (Grupo(4, "exportInd")) {
      Export.nRE = Texto("nRE");
      Export.chNFe = Texto("chNFe");
      Export.qExport = Valor("qExport");
    }
  }
  Prod.rastro.Limpa();
  // Lots appear both here and in med: MontaDetalheRastros prints these, and
  // MontaDetalheMedicamentos prints those of med for layouts before 4.
  for (int N = 1; Grupo(3, "rastro", N); ++N) {
    TRastroCollectionItem& Lote = Prod.rastro.CriaItem();
    Lote.nLote = Texto("nLote");
    Lote.qLote = Valor("qLote");
    Lote.dFab = Data("dFab");
    Lote.dVal = Data("dVal");
    Lote.cAgreg = Texto("cAgreg");
  }
  Prod.med.Limpa();
  for (int N = 1; Grupo(3, "med", N); ++N) {
    TmedCollectionItem& Med = Prod.med.CriaItem();
    Med.cProdANVISA = Texto("cProdANVISA");
    Med.xMotivoIsencao = Texto("xMotivoIsencao");
    Med.nLote = Texto("nLote");
    Med.qLote = Valor("qLote");
    Med.dFab = Data("dFab");
    Med.dVal = Data("dVal");
    Med.vPMC = Valor("vPMC");
  }
  Prod.arma.Limpa();
  for (int N = 1; Grupo(3, "arma", N); ++N) {
    TarmaCollectionItem& Arma = Prod.arma.CriaItem();
    Arma.tpArma = ConverteCodigoLido(ConverteTextoEmTipoArma, Texto("tpArma"));
    Arma.nSerie = Texto("nSerie");
    Arma.nCano = Texto("nCano");
    Arma.descr = Texto("descr");
  }
}

void TNFeR::LeVeicProd(TDetCollectionItem& Det) {
  // Without the group the vehicle keeps an empty chassis, which is how MontaDetalheVeiculo knows
  // that there is nothing to print.
  if (!Grupo(3, "veicProd")) return;
  TveicProd& V = Det.prod.veicProd;
  V.tpOp = ConverteCodigoLido(ConverteTextoEmTipoOperacao, Texto("tpOp"));
  V.chassi = Texto("chassi");
  V.cCor = Texto("cCor");
  V.xCor = Texto("xCor");
  V.pot = Texto("pot");
  V.cilin = Texto("cilin");
  V.pesoL = Texto("pesoL");
  V.pesoB = Texto("pesoB");
  V.nSerie = Texto("nSerie");
  V.tpComb = Texto("tpComb");
  V.nMotor = Texto("nMotor");
  V.CMT = Texto("CMT");
  V.dist = Texto("dist");
  V.anoMod = Inteiro("anoMod");
  V.anoFab = Inteiro("anoFab");
  V.tpPint = Texto("tpPint");
  V.tpVeic = Inteiro("tpVeic");
  V.espVeic = Inteiro("espVeic");
  V.VIN = Texto("VIN");
  V.condVeic = ConverteCodigoLido(ConverteTextoEmCondicaoVeiculo, Texto("condVeic"));
  V.cMod = Texto("cMod");
  V.cCorDENATRAN = Texto("cCorDENATRAN");
  V.lota = Inteiro("lota");
  V.tpRest = Inteiro("tpRest");
}

void TNFeR::LeComb(TDetCollectionItem& Det) {
  if (!Grupo(3, "comb")) return;
  TComb& Comb = Det.prod.comb;
  Comb.cProdANP = Inteiro("cProdANP");
  Comb.pMixGN = Valor("pMixGN");
  Comb.descANP = Texto("descANP");
  Comb.pGLP = Valor("pGLP");
  Comb.pGNn = Valor("pGNn");
  Comb.pGNi = Valor("pGNi");
  Comb.vPart = Valor("vPart");
  Comb.CODIF = Leitor.LeCampo(ctDigitos, "CODIF").Texto();
  Comb.qTemp = Valor("qTemp");
  Comb.UFCons = Texto("UFCons");
  // The state of consumption is copied as a default for ICMSCons. When that group exists, its own
  // UFCons replaces the copy at the end of this method.
  Comb.ICMSCons.UFCons = Comb.UFCons;
  Comb.pBio = Valor("pBio");
  Comb.origComb.Limpa();
  for (int N = 1; Grupo(4, "origComb", N); ++N) {
    TorigCombCollectionItem& Orig = Comb.origComb.CriaItem();
    Orig.indImport = ConverteCodigoLido(ConverteTextoEmIndImport, Texto("indImport"));
    Orig.cUFOrig = Inteiro("cUFOrig");
    Orig.pOrig = Valor("pOrig");
  }
  // From here on each group is cut at level 4 directly from comb, so their order among themselves
  // does not matter, but no field of comb itself may be read after this point.
  if (Grupo(4, "CIDE")) {
    Comb.CIDE.qBCProd = Valor("qBCProd");
    Comb.CIDE.vAliqProd = Valor("vAliqProd");
    Comb.CIDE.vCIDE = Valor("vCIDE");
  }
  if (Grupo(4, "encerrante")) {
    Tencerrante& Enc = Comb.encerrante;
    Enc.nBico = Inteiro("nBico");
    Enc.nBomba = Inteiro("nBomba");
    Enc.nTanque = Inteiro("nTanque");
    Enc.vEncIni = Valor("vEncIni");
    Enc.vEncFin = Valor("vEncFin");
  }
  if (Grupo(4, "ICMSComb")) {
    Comb.ICMSComb.vBCICMS = Valor("vBCICMS");
    Comb.ICMSComb.vICMS = Valor("vICMS");
    Comb.ICMSComb.vBCICMSST = Valor("vBCICMSST");
    Comb.ICMSComb.vICMSST = Valor("vICMSST");
  }
  if (Grupo(4, "ICMSInter")) {
    Comb.ICMSInter.vBCICMSSTDest = Valor("vBCICMSSTDest");
    Comb.ICMSInter.vICMSSTDest = Valor("vICMSSTDest");
  }
  if (Grupo(4, "ICMSCons")) {
    Comb.ICMSCons.vBCICMSSTCons = Valor("vBCICMSSTCons");
    Comb.ICMSCons.vICMSSTCons = Valor("vICMSSTCons");
    Comb.ICMSCons.UFCons = Texto("UFCons");
  }
}

void TNFeR::LeImposto(TDetCollectionItem& Det) {
  if (!Grupo(2, "imposto")) return;
  // The approximate tax total belongs to imposto itself and must be read before LeIcms cuts the
  // first tax group. MontaTributosItem prints it.
  Det.imposto.vTotTrib = Valor("vTotTrib");
  LeIcms(Det);
  if (Grupo(3, "ICMSUFDest")) {
    TICMSUFDest& U = Det.imposto.ICMSUFDest;
    U.vBCUFDest = Valor("vBCUFDest");
    U.vBCFCPUFDest = Valor("vBCFCPUFDest");
    U.pFCPUFDest = Valor("pFCPUFDest");
    U.pICMSUFDest = Valor("pICMSUFDest");
    U.pICMSInter = Valor("pICMSInter");
    U.pICMSInterPart = Valor("pICMSInterPart");
    U.vFCPUFDest = Valor("vFCPUFDest");
    U.vICMSUFDest = Valor("vICMSUFDest");
    U.vICMSUFRemet = Valor("vICMSUFRemet");
  }
  LeIpi(Det);
  LeOutrosImpostos(Det);
  // The selective tax and the IBS/CBS groups are searched for only in notes that LeIde marked as
  // carrying the reform.
  if (!FReforma) return;
  LeIS(Det);
  LeIBSCBS(Det);
}

void TNFeR::LeIS(TDetCollectionItem& Det) {
  if (!Grupo(3, "IS")) return;
  TIS& S = Det.imposto.IS;
  S.CSTIS = Texto("CSTIS");
  S.cClassTribIS = Texto("cClassTribIS");
  S.vBCIS = Valor("vBCIS");
  S.pIS = Valor("pIS");
  S.pISEspec = Valor("pISEspec");
  S.uTrib = Texto("uTrib");
  S.qTrib = Valor("qTrib");
  S.vIS = Valor("vIS");
}

// A group's own fields are read before its subgroups: cutting a subgroup,
// present or not, leaves the reader on it.
void TNFeR::LeParcelaIBSCBS(int Nivel, std::string_view Tag, std::string_view Aliquota, std::string_view Valor,
                            TParcelaIBSCBS& P) {
  if (!Grupo(Nivel, Tag)) return;
  // The parameter Valor hides the method of the same name, so the method has to be called through
  // this.
  P.pAliq = this->Valor(Aliquota);
  P.vTrib = this->Valor(Valor);
  if (Grupo(Nivel + 1, "gDif")) {
    P.gDif.pDif = this->Valor("pDif");
    P.gDif.vDif = this->Valor("vDif");
  }
  // The three optional subgroups are all cut at Nivel + 1 from the same parcel, so any combination
  // of them can be present.
  if (Grupo(Nivel + 1, "gDevTrib")) P.vDevTrib = this->Valor("vDevTrib");
  if (Grupo(Nivel + 1, "gRed")) {
    P.gRed.pRedAliq = this->Valor("pRedAliq");
    P.gRed.pAliqEfet = this->Valor("pAliqEfet");
  }
}

void TNFeR::LeCredPres(std::string_view Tag, TCredPresRTC& C) {
  // The level is fixed at 5 because the credit groups are read only under gCredPresOper, which is
  // at level 4.
  if (!Grupo(5, Tag)) return;
  C.pCredPres = Valor("pCredPres");
  C.vCredPres = Valor("vCredPres");
  C.vCredPresCondSus = Valor("vCredPresCondSus");
}

void TNFeR::LeIBSCBS(TDetCollectionItem& Det) {
  if (!Grupo(3, "IBSCBS")) return;
  TIBSCBS& T = Det.imposto.IBSCBS;
  T.CST = Texto("CST");
  T.cClassTrib = Texto("cClassTrib");
  T.indDoacao = Texto("indDoacao") == "1";
  // T.Grupo records which of the four alternatives was found and stays giNenhum when there is
  // none. Code that uses the note has to check it before reading one of the structures.
  T.Grupo = giNenhum;
  if (Grupo(4, "gIBSCBS")) {
    T.Grupo = giIBSCBS;
    TgIBSCBS& G = T.gIBSCBS;
    // The base and the IBS total belong to gIBSCBS itself, so they precede the state, municipal
    // and CBS parcels, which share one method and differ only in their tag names.
    G.vBC = Valor("vBC");
    G.vIBS = Valor("vIBS");
    LeParcelaIBSCBS(5, "gIBSUF", "pIBSUF", "vIBSUF", G.gIBSUF);
    LeParcelaIBSCBS(5, "gIBSMun", "pIBSMun", "vIBSMun", G.gIBSMun);
    LeParcelaIBSCBS(5, "gCBS", "pCBS", "vCBS", G.gCBS);
    if (Grupo(5, "gTribRegular")) {
      TTribRegular& R = G.gTribRegular;
      R.CSTReg = Texto("CSTReg");
      R.cClassTribReg = Texto("cClassTribReg");
      R.pAliqEfetRegIBSUF = Valor("pAliqEfetRegIBSUF");
      R.vTribRegIBSUF = Valor("vTribRegIBSUF");
      R.pAliqEfetRegIBSMun = Valor("pAliqEfetRegIBSMun");
      R.vTribRegIBSMun = Valor("vTribRegIBSMun");
      R.pAliqEfetRegCBS = Valor("pAliqEfetRegCBS");
      R.vTribRegCBS = Valor("vTribRegCBS");
    }
    if (Grupo(5, "gTribCompraGov")) {
      TTribCompraGov& C = G.gTribCompraGov;
      C.pAliqIBSUF = Valor("pAliqIBSUF");
      C.vTribIBSUF = Valor("vTribIBSUF");
      C.pAliqIBSMun = Valor("pAliqIBSMun");
      C.vTribIBSMun = Valor("vTribIBSMun");
      C.pAliqCBS = Valor("pAliqCBS");
      C.vTribCBS = Valor("vTribCBS");
    }
  } else if (Grupo(4, "gIBSCBSMono")) {
    T.Grupo = giMono;
    TIBSCBSMono& M = T.gIBSCBSMono;
    M.vTotIBSMonoItem = Valor("vTotIBSMonoItem");
    M.vTotCBSMonoItem = Valor("vTotCBSMonoItem");
    if (Grupo(5, "gMonoPadrao")) {
      // Each single-phase stage has its own suffix, as in qBCMono, qBCMonoReten and qBCMonoRet, so
      // the four optional groups fill separate fields of the same structure.
      M.qBCMono = Valor("qBCMono");
      M.adRemIBS = Valor("adRemIBS");
      M.adRemCBS = Valor("adRemCBS");
      M.vIBSMono = Valor("vIBSMono");
      M.vCBSMono = Valor("vCBSMono");
    }
    if (Grupo(5, "gMonoReten")) {
      M.qBCMonoReten = Valor("qBCMonoReten");
      M.adRemIBSReten = Valor("adRemIBSReten");
      M.vIBSMonoReten = Valor("vIBSMonoReten");
      M.adRemCBSReten = Valor("adRemCBSReten");
      M.vCBSMonoReten = Valor("vCBSMonoReten");
    }
    if (Grupo(5, "gMonoRet")) {
      M.qBCMonoRet = Valor("qBCMonoRet");
      M.adRemIBSRet = Valor("adRemIBSRet");
      M.vIBSMonoRet = Valor("vIBSMonoRet");
      M.adRemCBSRet = Valor("adRemCBSRet");
      M.vCBSMonoRet = Valor("vCBSMonoRet");
    }
    if (Grupo(5, "gMonoDif")) {
      M.pDifIBS = Valor("pDifIBS");
      M.vIBSMonoDif = Valor("vIBSMonoDif");
      M.pDifCBS = Valor("pDifCBS");
      M.vCBSMonoDif = Valor("vCBSMonoDif");
    }
  } else if (Grupo(4, "gTransfCred")) {
    T.Grupo = giTransfCred;
    T.gTransfCred.vIBS = Valor("vIBS");
    T.gTransfCred.vCBS = Valor("vCBS");
  } else if (Grupo(4, "gAjusteCompet")) {
    T.Grupo = giAjusteCompet;
    T.gAjusteCompet.competApur = Texto("competApur");
    T.gAjusteCompet.vIBS = Valor("vIBS");
    T.gAjusteCompet.vCBS = Valor("vCBS");
  }
  // The credit reversal is tested apart from the chain above and can come with any of its
  // alternatives, or with none.
  if (Grupo(4, "gEstornoCred")) {
    T.gEstornoCred.vIBSEstCred = Valor("vIBSEstCred");
    T.gEstornoCred.vCBSEstCred = Valor("vCBSEstCred");
  }
  // The presumed credit follows the same pattern as T.Grupo: CredPres tells which of the two forms
  // was read, and gcNenhum means neither.
  T.CredPres = gcNenhum;
  if (Grupo(4, "gCredPresOper")) {
    T.CredPres = gcOper;
    TCredPresOper& C = T.gCredPresOper;
    C.vBCCredPres = Valor("vBCCredPres");
    C.cCredPres = Texto("cCredPres");
    LeCredPres("gIBSCredPres", C.gIBSCredPres);
    LeCredPres("gCBSCredPres", C.gCBSCredPres);
  } else if (Grupo(4, "gCredPresIBSZFM")) {
    T.CredPres = gcIBSZFM;
    T.gCredPresIBSZFM.competApur = Texto("competApur");
    T.gCredPresIBSZFM.tpCredPresIBSZFM = Texto("tpCredPresIBSZFM");
    T.gCredPresIBSZFM.vCredPresIBSZFM = Valor("vCredPresIBSZFM");
  }
}

// Every ICMS field in one pass, whatever group encloses it; the group tells
// the sharing and repass situations apart.
void TNFeR::LeIcms(TDetCollectionItem& Det) {
  // The variant groups inside ICMS are not cut before the reading. Fields are found by name
  // anywhere inside ICMS, and those that the variant does not use come out as missing fields do.
  if (!Grupo(3, "ICMS")) return;
  TICMS& I = Det.imposto.ICMS;
  I.orig = ConverteCodigoLido(ConverteTextoEmOrigemMercadoria, Texto("orig"));
  I.CST = ConverteCodigoLido(ConverteTextoEmCstIcms, Texto("CST"));
  I.CSOSN = ConverteCodigoLido(ConverteTextoEmCsosn, std::to_string(Inteiro("CSOSN")));
  I.modBC = ConverteCodigoLido(ConverteTextoEmModBc, Texto("modBC"));
  I.pRedBC = Valor("pRedBC");
  I.vBC = Valor("vBC");
  I.pICMS = Valor("pICMS");
  I.vICMSOp = Valor("vICMSOp");
  I.pDif = Valor("pDif");
  I.vICMSDif = Valor("vICMSDif");
  I.vICMS = Valor("vICMS");
  I.vBCFCP = Valor("vBCFCP");
  I.pFCP = Valor("pFCP");
  I.vFCP = Valor("vFCP");
  I.modBCST = ConverteCodigoLido(ConverteTextoEmModBcSt, Texto("modBCST"));
  I.pMVAST = Valor("pMVAST");
  I.pRedBCST = Valor("pRedBCST");
  I.vBCST = Valor("vBCST");
  I.pICMSST = Valor("pICMSST");
  I.vICMSST = Valor("vICMSST");
  I.vBCFCPST = Valor("vBCFCPST");
  I.pFCPST = Valor("pFCPST");
  I.vFCPST = Valor("vFCPST");
  I.UFST = Texto("UFST");
  I.pBCOp = Valor("pBCOp");
  I.vBCSTRet = Valor("vBCSTRet");
  I.vICMSSTRet = Valor("vICMSSTRet");
  I.vICMSDeson = Valor("vICMSDeson");
  I.vBCFCPSTRet = Valor("vBCFCPSTRet");
  I.pFCPSTRet = Valor("pFCPSTRet");
  I.vFCPSTRet = Valor("vFCPSTRet");
  I.pST = Valor("pST");
  I.motDesICMS = ConverteCodigoLido(ConverteTextoEmMotDesIcms, Texto("motDesICMS"));
  I.pCredSN = Valor("pCredSN");
  I.vCredICMSSN = Valor("vCredICMSSN");
  I.vBCSTDest = Valor("vBCSTDest");
  I.vICMSSTDest = Valor("vICMSSTDest");
  I.pRedBCEfet = Valor("pRedBCEfet");
  I.vBCEfet = Valor("vBCEfet");
  I.pICMSEfet = Valor("pICMSEfet");
  I.vICMSEfet = Valor("vICMSEfet");
  I.vICMSSTDeson = Valor("vICMSSTDeson");
  I.motDesICMSST = ConverteCodigoLido(ConverteTextoEmMotDesIcms, Texto("motDesICMSST"));
  I.pFCPDif = Valor("pFCPDif");
  I.vFCPDif = Valor("vFCPDif");
  I.vFCPEfet = Valor("vFCPEfet");
  I.adRemICMS = Valor("adRemICMS");
  I.vICMSMono = Valor("vICMSMono");
  I.adRemICMSReten = Valor("adRemICMSReten");
  I.vICMSMonoReten = Valor("vICMSMonoReten");
  I.vICMSMonoDif = Valor("vICMSMonoDif");
  I.adRemICMSRet = Valor("adRemICMSRet");
  I.vICMSMonoRet = Valor("vICMSMonoRet");
  I.qBCMono = Valor("qBCMono");
  I.qBCMonoReten = Valor("qBCMonoReten");
  I.pRedAdRem = Valor("pRedAdRem");
  I.motRedAdRem = ConverteCodigoLido(ConverteTextoEmMotRedAdRem, Texto("motRedAdRem"));
  I.qBCMonoRet = Valor("qBCMonoRet");
  I.vICMSMonoOp = Valor("vICMSMonoOp");
  I.vICMSSubstituto = Valor("vICMSSubstituto");
  // These cuts come last because they move the reader away from the fields. The same CST code has
  // another meaning inside these groups: 10 read inside ICMSPart becomes ciPart10, and 41 inside
  // ICMSST becomes ciRep41. Any other code is kept as read.
  if (Grupo(4, "ICMSPart")) {
    if (I.CST == ci10) I.CST = ciPart10;
    if (I.CST == ci90) I.CST = ciPart90;
  } else if (Grupo(4, "ICMSST")) {
    if (I.CST == ci41) I.CST = ciRep41;
    if (I.CST == ci60) I.CST = ciRep60;
  }
}

// Without its own CST the situation follows the document's direction.
void TNFeR::LeIpi(TDetCollectionItem& Det) {
  if (!Grupo(3, "IPI")) return;
  TIPI& Ipi = Det.imposto.IPI;
  Ipi.clEnq = Texto("clEnq");
  Ipi.CNPJProd = Texto("CNPJProd");
  Ipi.cSelo = Texto("cSelo");
  Ipi.qSelo = Inteiro("qSelo");
  Ipi.cEnq = Texto("cEnq");
  // A default for when neither subgroup below brings a CST: an entry note gets ipi53 and any other
  // gets ipi03. It uses tpNF, which LeIde has already filled.
  Ipi.CST = NFe.ide.tpNF == nfEntrada ? ipi53 : ipi03;
  // Both subgroups are cut at level 3, the same as IPI, so they are searched for in imposto and
  // not inside the IPI group that was just read.
  if (Grupo(3, "IPITrib")) {
    Ipi.CST = ConverteCodigoLido(ConverteTextoEmCstIpi, Texto("CST"));
    Ipi.vBC = Valor("vBC");
    Ipi.qUnid = Valor("qUnid");
    Ipi.vUnid = Valor("vUnid");
    Ipi.pIPI = Valor("pIPI");
    Ipi.vIPI = Valor("vIPI");
  }
  if (Grupo(3, "IPINT")) Ipi.CST = ConverteCodigoLido(ConverteTextoEmCstIpi, Texto("CST"));
}

// The tags of each variant (Aliq, Qtde, NT, Outr) are read from the tax's
// own group, whatever variant encloses them.
void TNFeR::LeOutrosImpostos(TDetCollectionItem& Det) {
  TImposto& Imposto = Det.imposto;
  // Each tax is cut again from imposto, so one that is absent leaves its structure untouched and
  // does not affect the next.
  if (Grupo(3, "II")) {
    Imposto.II.vBC = Valor("vBC");
    Imposto.II.vDespAdu = Valor("vDespAdu");
    Imposto.II.vII = Valor("vII");
    Imposto.II.vIOF = Valor("vIOF");
  }
  if (Grupo(3, "PIS")) {
    TPIS& P = Imposto.PIS;
    P.CST = ConverteCodigoLido(ConverteTextoEmCstPis, Texto("CST"));
    P.vBC = Valor("vBC");
    P.pPIS = Valor("pPIS");
    P.vPIS = Valor("vPIS");
    // Value-based and quantity-based taxation are both read; the pair that the document does not
    // use is simply not found.
    P.qBCProd = Valor("qBCProd");
    P.vAliqProd = Valor("vAliqProd");
  }
  if (Grupo(3, "PISST")) {
    TPISST& P = Imposto.PISST;
    P.vBC = Valor("vBC");
    P.pPIS = Valor("pPIS");
    P.qBCProd = Valor("qBCProd");
    P.vAliqProd = Valor("vAliqProd");
    P.vPIS = Valor("vPIS");
    P.indSomaPISST = ConverteCodigoLido(ConverteTextoEmIndSomaPisSt, Texto("indSomaPISST"));
  }
  if (Grupo(3, "COFINS")) {
    TCOFINS& C = Imposto.COFINS;
    C.CST = ConverteCodigoLido(ConverteTextoEmCstCofins, Texto("CST"));
    C.vBC = Valor("vBC");
    C.pCOFINS = Valor("pCOFINS");
    C.vCOFINS = Valor("vCOFINS");
    C.qBCProd = Valor("qBCProd");
    C.vAliqProd = Valor("vAliqProd");
  }
  if (Grupo(3, "COFINSST")) {
    TCOFINSST& C = Imposto.COFINSST;
    C.vBC = Valor("vBC");
    C.pCOFINS = Valor("pCOFINS");
    C.qBCProd = Valor("qBCProd");
    C.vAliqProd = Valor("vAliqProd");
    C.vCOFINS = Valor("vCOFINS");
    C.indSomaCOFINSST = ConverteCodigoLido(ConverteTextoEmIndSomaCofinsSt, Texto("indSomaCOFINSST"));
  }
  if (Grupo(3, "ISSQN")) {
    TISSQN& Iss = Imposto.ISSQN;
    Iss.vBC = Valor("vBC");
    Iss.vAliq = Valor("vAliq");
    Iss.vISSQN = Valor("vISSQN");
    Iss.cMunFG = Inteiro("cMunFG");
    Iss.cListServ = Texto("cListServ");
    Iss.cSitTrib = ConverteCodigoLido(ConverteTextoEmSitTribIssqn, Texto("cSitTrib"));
    Iss.vDeducao = Valor("vDeducao");
    Iss.vOutro = Valor("vOutro");
    Iss.vDescIncond = Valor("vDescIncond");
    Iss.vDescCond = Valor("vDescCond");
    Iss.vISSRet = Valor("vISSRet");
    Iss.indISS = ConverteCodigoLido(ConverteTextoEmIndIss, Texto("indISS"));
    Iss.cServico = Texto("cServico");
    Iss.cMun = Inteiro("cMun");
    Iss.cPais = Inteiro("cPais");
    Iss.nProcesso = Texto("nProcesso");
    Iss.indIncentivo = ConverteCodigoLido(ConverteTextoEmIndIncentivo, Texto("indIncentivo"));
  }
}

void TNFeR::LeTotal() {
  if (!Grupo(1, "total")) return;
  if (Grupo(2, "ICMSTot")) {
    TICMSTot& T = NFe.total.ICMSTot;
    T.vBC = Valor("vBC");
    T.vICMS = Valor("vICMS");
    T.vICMSDeson = Valor("vICMSDeson");
    T.vFCPUFDest = Valor("vFCPUFDest");
    T.vICMSUFDest = Valor("vICMSUFDest");
    T.vICMSUFRemet = Valor("vICMSUFRemet");
    T.vFCP = Valor("vFCP");
    T.vBCST = Valor("vBCST");
    T.vST = Valor("vST");
    T.vFCPST = Valor("vFCPST");
    T.vFCPSTRet = Valor("vFCPSTRet");
    T.qBCMono = Valor("qBCMono");
    T.vICMSMono = Valor("vICMSMono");
    T.qBCMonoReten = Valor("qBCMonoReten");
    T.vICMSMonoReten = Valor("vICMSMonoReten");
    T.qBCMonoRet = Valor("qBCMonoRet");
    T.vICMSMonoRet = Valor("vICMSMonoRet");
    T.vProd = Valor("vProd");
    T.vFrete = Valor("vFrete");
    T.vSeg = Valor("vSeg");
    T.vDesc = Valor("vDesc");
    T.vII = Valor("vII");
    T.vIPI = Valor("vIPI");
    T.vIPIDevol = Valor("vIPIDevol");
    T.vPIS = Valor("vPIS");
    T.vCOFINS = Valor("vCOFINS");
    T.vOutro = Valor("vOutro");
    T.vNF = Valor("vNF");
    T.vTotTrib = Valor("vTotTrib");
  }
  if (Grupo(2, "ISSQNtot")) {
    TISSQNtot& T = NFe.total.ISSQNtot;
    T.vServ = Valor("vServ");
    T.vBC = Valor("vBC");
    T.vISS = Valor("vISS");
    T.vPIS = Valor("vPIS");
    T.vCOFINS = Valor("vCOFINS");
    // The fields below are read only from layout 3.00; for older notes they keep their initial
    // values.
    if (FVersao >= 3.00) {
      T.dCompet = Data("dCompet");
      T.vDeducao = Valor("vDeducao");
      T.vOutro = Valor("vOutro");
      T.vDescIncond = Valor("vDescIncond");
      T.vDescCond = Valor("vDescCond");
      T.vISSRet = Valor("vISSRet");
      T.cRegTrib = ConverteCodigoLido(ConverteTextoEmRegTribIssqn, Texto("cRegTrib"));
    }
  }
  if (Grupo(2, "retTrib")) {
    TretTrib& T = NFe.total.retTrib;
    T.vRetPIS = Valor("vRetPIS");
    T.vRetCOFINS = Valor("vRetCOFINS");
    T.vRetCSLL = Valor("vRetCSLL");
    T.vBCIRRF = Valor("vBCIRRF");
    T.vIRRF = Valor("vIRRF");
    T.vBCRetPrev = Valor("vBCRetPrev");
    T.vRetPrev = Valor("vRetPrev");
  }
  // This comes last because LeTotaisReforma places the reader again on its own.
  if (FReforma) LeTotaisReforma();
}

void TNFeR::LeTotaisReforma() {
  TTotal& Tot = NFe.total;
  // LeTotal has left the reader on a level 2 group. Cutting total once more brings it back, or
  // vNFTot would be searched for inside retTrib. The result is ignored because LeTotal has already
  // found the group.
  Grupo(1, "total");
  Tot.vNFTot = Valor("vNFTot");
  if (Grupo(2, "ISTot")) Tot.vIS = Valor("vIS");
  if (!Grupo(2, "IBSCBSTot")) return;
  TIBSCBSTot& T = Tot.IBSCBSTot;
  T.vBCIBSCBS = Valor("vBCIBSCBS");
  // The tags vDif and vDevTrib have the same name in all three parcels, so the right group must be
  // cut just before each call. Only the tag of the tax itself changes and is passed in.
  const auto Parcela = [this](std::string_view Valor, TTotaisParcelaRTC& P) {
    P.vDif = this->Valor("vDif");
    P.vDevTrib = this->Valor("vDevTrib");
    P.vTrib = this->Valor(Valor);
  };
  if (Grupo(3, "gIBS")) {
    // The IBS totals are read before the state and municipal subgroups. The document uses
    // vCredPres for both taxes, and the enclosing group decides whether it goes to vCredPresIBS or
    // vCredPresCBS.
    T.vIBS = Valor("vIBS");
    T.vCredPresIBS = Valor("vCredPres");
    T.vCredPresCondSusIBS = Valor("vCredPresCondSus");
    if (Grupo(4, "gIBSUF")) Parcela("vIBSUF", T.gIBSUF);
    if (Grupo(4, "gIBSMun")) Parcela("vIBSMun", T.gIBSMun);
  }
  if (Grupo(3, "gCBS")) {
    // The CBS has no inner parcel group: its deferral, refund and tax are fields of gCBS itself,
    // so the lambda runs directly on this level and the credits can still be read after it.
    Parcela("vCBS", T.gCBS);
    T.vCredPresCBS = Valor("vCredPres");
    T.vCredPresCondSusCBS = Valor("vCredPresCondSus");
  }
  if (Grupo(3, "gMono")) {
    T.vIBSMono = Valor("vIBSMono");
    T.vCBSMono = Valor("vCBSMono");
    T.vIBSMonoReten = Valor("vIBSMonoReten");
    T.vCBSMonoReten = Valor("vCBSMonoReten");
    T.vIBSMonoRet = Valor("vIBSMonoRet");
    T.vCBSMonoRet = Valor("vCBSMonoRet");
  }
  if (Grupo(3, "gEstornoCred")) {
    T.vIBSEstCred = Valor("vIBSEstCred");
    T.vCBSEstCred = Valor("vCBSEstCred");
  }
}

void TNFeR::LeVeiculo(TVeiculo& Veiculo) {
  Veiculo.placa = Texto("placa");
  Veiculo.UF = Texto("UF");
  Veiculo.RNTC = Texto("RNTC");
}

void TNFeR::LeTransp() {
  if (!Grupo(1, "transp")) return;
  TTransp& Transp = NFe.transp;
  Transp.modFrete = ConverteCodigoLido(ConverteTextoEmModalidadeFrete, Texto("modFrete"));
  Transp.vagao = Texto("vagao");
  Transp.balsa = Texto("balsa");
  if (Grupo(2, "transporta")) {
    TTransporta& T = Transp.transporta;
    T.CNPJCPF = Leitor.LeCnpjCpf();
    T.xNome = Texto("xNome");
    T.IE = Texto("IE");
    T.xEnder = Texto("xEnder");
    T.xMun = Texto("xMun");
    T.UF = Texto("UF");
  }
  if (Grupo(2, "retTransp")) {
    TretTransp& R = Transp.retTransp;
    R.vServ = Valor("vServ");
    R.vBCRet = Valor("vBCRet");
    R.pICMSRet = Valor("pICMSRet");
    R.vICMSRet = Valor("vICMSRet");
    R.CFOP = Texto("CFOP");
    R.cMunFG = Texto("cMunFG");
  }
  if (Grupo(2, "veicTransp")) LeVeiculo(Transp.veicTransp);
  Transp.reboque.Limpa();
  // Trailers have the same three fields as the towing vehicle, so LeVeiculo serves both.
  for (int N = 1; Grupo(2, "reboque", N); ++N) LeVeiculo(Transp.reboque.CriaItem());
  Transp.vol.Limpa();
  for (int N = 1; Grupo(2, "vol", N); ++N) {
    TVolCollectionItem& Vol = Transp.vol.CriaItem();
    Vol.qVol = Inteiro("qVol");
    Vol.esp = Texto("esp");
    Vol.marca = Texto("marca");
    Vol.nVol = Texto("nVol");
    Vol.pesoL = Valor("pesoL");
    Vol.pesoB = Valor("pesoB");
    // The seals are cut at level 3 inside the current volume, after its own fields.
    for (int L = 1; Grupo(3, "lacres", L); ++L) Vol.lacres.CriaItem().nLacre = Texto("nLacre");
  }
}

void TNFeR::LeCobr() {
  if (!Grupo(1, "cobr")) return;
  // The invoice and the instalments are cut at level 1, like cobr itself, and so from the whole
  // document; cobr only decides whether they are read at all.
  if (Grupo(1, "fat")) {
    TFat& Fat = NFe.cobr.fat;
    Fat.nFat = Texto("nFat");
    Fat.vOrig = Valor("vOrig");
    Fat.vDesc = Valor("vDesc");
    Fat.vLiq = Valor("vLiq");
  }
  NFe.cobr.dup.Limpa();
  for (int N = 1; Grupo(1, "dup", N); ++N) {
    TDupCollectionItem& Dup = NFe.cobr.dup.CriaItem();
    Dup.nDup = Texto("nDup");
    Dup.dVenc = Data("dVenc");
    Dup.vDup = Valor("vDup");
  }
}

// From layout 4.00 the payments are the "detPag" groups of one "pag"; in
// the 3.x layouts each payment is a "pag" of its own.
void TNFeR::LePag() {
  // Layouts before 3.00 leave the payment list exactly as it was, without even clearing it.
  if (FVersao < 3.00) return;
  TpagCollection& Lista = NFe.pag;
  Lista.Limpa();
  const bool Versao400 = FVersao >= 4.00;
  if (Versao400) {
    if (!Grupo(1, "pag")) return;
    // The change given belongs to the single pag group, so it is read before the first detPag is
    // cut. In the 3.x layouts it is not read.
    Lista.vTroco = Valor("vTroco");
  }
  // A 4.00 note has its payments at level 2 and the card at level 3; a 3.10 note has them at
  // levels 1 and 2. The rest of the loop is common to both.
  const int Nivel = Versao400 ? 2 : 1;
  for (int N = 1; Grupo(Nivel, Versao400 ? "detPag" : "pag", N); ++N) {
    TpagCollectionItem& Pag = Lista.CriaItem();
    Pag.indPag = ConverteCodigoLido(ConverteTextoEmIndPag, Texto("indPag"));
    Pag.tPag = ConverteCodigoLido(ConverteTextoEmFormaPagamento, Texto("tPag"));
    Pag.xPag = Texto("xPag");
    Pag.vPag = Valor("vPag");
    // The card data is a subgroup, so the means of payment and the amount have to be read before
    // it is cut.
    if (Grupo(Nivel + 1, "card")) {
      Pag.tpIntegra = ConverteCodigoLido(ConverteTextoEmTpIntegra, Texto("tpIntegra"));
      Pag.CNPJ = Texto("CNPJ");
      Pag.tBand = ConverteCodigoLido(ConverteTextoEmBandeiraCartao, Texto("tBand"));
      Pag.cAut = Texto("cAut");
    }
  }
}

void TNFeR::LeGruposFinais() {
  if (Grupo(1, "infIntermed")) {
    NFe.infIntermed.CNPJ = Texto("CNPJ");
    NFe.infIntermed.idCadIntTran = Texto("idCadIntTran");
  }
  if (Grupo(1, "exporta")) {
    TExporta& E = NFe.exporta;
    E.UFEmbarq = Texto("UFEmbarq");
    E.xLocEmbarq = Texto("xLocEmbarq");
    E.UFSaidaPais = Texto("UFSaidaPais");
    E.xLocExporta = Texto("xLocExporta");
    E.xLocDespacho = Texto("xLocDespacho");
  }
  if (Grupo(1, "compra")) {
    NFe.compra.xNEmp = Texto("xNEmp");
    NFe.compra.xPed = Texto("xPed");
    NFe.compra.xCont = Texto("xCont");
  }
  if (Grupo(1, "infRespTec")) {
    TinfRespTec& R = NFe.infRespTec;
    R.CNPJ = Texto("CNPJ");
    R.xContato = Texto("xContato");
    R.email = Texto("email");
    R.fone = Texto("fone");
    R.idCSRT = Inteiro("idCSRT");
    R.hashCSRT = Texto("hashCSRT");
  }
  LeInfAdic();
  LeCana();
}

void TNFeR::LeInfAdic() {
  if (!Grupo(1, "infAdic")) return;
  TInfAdic& I = NFe.infAdic;
  // Both free texts are read before the loops that follow, each of which leaves the reader on a
  // level 2 group. MontaInformacoesComplementares later joins these remarks with the other pieces.
  I.infAdFisco = Texto("infAdFisco");
  I.infCpl = Texto("infCpl");
  I.obsCont.Limpa();
  for (int N = 1; Grupo(2, "obsCont", N); ++N) LeObservacao(I.obsCont.CriaItem());
  I.obsFisco.Limpa();
  for (int N = 1; Grupo(2, "obsFisco", N); ++N) LeObservacao(I.obsFisco.CriaItem());
  I.procRef.Limpa();
  for (int N = 1; Grupo(2, "procRef", N); ++N) {
    TprocRefCollectionItem& Proc = I.procRef.CriaItem();
    Proc.nProc = Texto("nProc");
    Proc.indProc = ConverteCodigoLido(ConverteTextoEmIndProc, Texto("indProc"));
    Proc.tpAto = ConverteCodigoLido(ConverteTextoEmTipoAtoConcessorio, Texto("tpAto"));
  }
}

void TNFeR::LeCana() {
  if (!Grupo(1, "cana")) return;
  TCana& C = NFe.cana;
  C.safra = Texto("safra");
  C.ref = Texto("ref");
  // The monthly totals are stored as double, unlike the daily quantities below, which are kept as
  // TDecimal.
  C.qTotMes = Real("qTotMes");
  C.qTotAnt = Real("qTotAnt");
  C.qTotGer = Real("qTotGer");
  C.vFor = Valor("vFor");
  C.vTotDed = Valor("vTotDed");
  C.vLiqFor = Valor("vLiqFor");
  C.forDia.Limpa();
  for (int N = 1; Grupo(2, "forDia", N); ++N) {
    TForDiaCollectionItem& Dia = C.forDia.CriaItem();
    Dia.dia = static_cast<int32_t>(
        TentaLeInteiro64(Utf8::Apara(Leitor.LeAtributo("dia", ""))).value_or(0));
    const std::string Quantidade = Texto("qtde");
    // The quantity is converted from the text itself, without passing through floating point,
    // which keeps its decimals exact. An empty one becomes zero without reaching the conversion.
    Dia.qtde = Quantidade.empty() ? TDecimal() : TDecimal::DeTexto(Quantidade);
  }
  C.deduc.Limpa();
  for (int N = 1; Grupo(2, "deduc", N); ++N) {
    TDeducCollectionItem& Deduc = C.deduc.CriaItem();
    Deduc.xDed = Texto("xDed");
    Deduc.vDed = Valor("vDed");
  }
}

void TNFeR::LeAssinaturaSuplementoEProtocolo() {
  NFe.Signature.LeDoDocumento(Leitor);
  if (Grupo(1, "infNFeSupl")) {
    NFe.infNFeSupl.qrCode =
        RemovePrimeira(RemovePrimeira(Texto("qrCode"), "<![CDATA["), "]]>");
    NFe.infNFeSupl.urlChave = Texto("urlChave");
  }
  // LeProtocolo receives the reader already placed on protNFe, so nothing may be cut between the
  // two. A note without a protocol keeps procNFe as it was; MontaProtocoloAutorizacao depends on
  // its status.
  if (Grupo(1, "protNFe")) NFe.procNFe.LeProtocolo(Leitor);
}
