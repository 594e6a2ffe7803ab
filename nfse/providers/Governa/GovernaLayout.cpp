/*
 * Turns a note into the tcRps document and reads either that document or the issued NFS-e back
 * into a note. The writer appends elements in the order of its calls, so the sequence of
 * statements is the layout itself; the regime code, worked out once in GeraInfRps, decides which
 * of two groups of fields is written. The reader picks its path from the text, fills the note
 * field by field and derives the totals from the items. Both sides work on the shared NFSe member,
 * and a change to a "ts" tag in the writer has to be matched in LeXmlRps.
 */
#include <string>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/Governa/Governa.h"
#include "platform/base/DataHora.h"

namespace NFSe {

namespace {

// The same identifier serves for all the fields of this layout; only the limit on the number of
// items has its own.
const char* const IdElemento = "#1";

// Gives 0, the empty date, when the value read holds anything other than a date, for example
// because the element is absent.
TDateTime DataDe(const TValorCampoXml& Valor) {
  const TDataHoraCampoXml* Data = std::get_if<TDataHoraCampoXml>(&Valor);
  return Data ? Data->Valor : 0;
}

}  // namespace

// Writer.

void TNFSeW_Governa::Texto(TElementoXml Pai, const char* Tag, int Min, int Max,
                           const std::string& Valor, const std::string& Descricao) {
  // AdicionaNo can give back an empty element, in which case nothing is appended and the tag is
  // missing from the document.
  if (TElementoXml E = AdicionaNo(tcxTexto, IdElemento, Tag, Min, Max, 1, Valor, Descricao))
    Pai.Adiciona(E);
}

void TNFSeW_Governa::Decimal(TElementoXml Pai, const char* Tag, int Max, double Valor) {
  // Same handling as Texto, with a minimum size of 1 and the two-decimal type; the separator comes
  // from the options set in GeraXml.
  if (TElementoXml E = AdicionaNo(tcxDecimal2, IdElemento, Tag, 1, Max, 1, Valor))
    Pai.Adiciona(E);
}

bool TNFSeW_Governa::GeraXml() {
  ConfiguraParametros();
  // Alerts of an earlier run are dropped, so the list speaks only of this document. The method
  // returns true in every case, so its result tells nothing about alerts.
  ListaDeAlertas.clear();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  // Has to be set before any value is written: amounts in this layout carry a comma, so 12.5 is
  // not written with a point. Opcoes is a reference, so the change reaches the writer itself.
  Opcoes.DecimalChar = ',';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  Documento = TArvoreXml();
  // Without a provider the writer still works: the namespace is empty, and the print version
  // further down is empty too.
  const std::string NameSpace = Provider ? Provider->PegaConfigMsgDados().XmlRps.xmlns : "";
  TElementoXml Raiz = CriaNo("tcRps", NameSpace);
  Documento.DefineRaiz(Raiz);
  Raiz.Adiciona(GeraInfRps());
  return true;
}

TElementoXml TNFSeW_Governa::GeraInfRps() {
  const TDadosTomador& T = NFSe.Tomador;
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml Inf = CriaNo("tcInfRps");
  Texto(Inf, "tsNumRps", 1, 10, NFSe.IdentificacaoRps.Numero, "Numero do RPS");
  Texto(Inf, "tsCodVer", 1, 10, NFSe.CodigoVerificacao);
  Texto(Inf, "tsVrsImp", 1, 1,
        Provider ? Provider->PegaConfigGeral().Params.LeValor("VersaoImpressao") : std::string());
  // The limits of 11 and 14 are the lengths of a CPF and a CNPJ in digits.
  Texto(Inf, "tsNumDocTmd", 11, 14, T.IdentificacaoTomador.CpfCnpj);
  Texto(Inf, "tsInsEstTmd", 1, 20, T.IdentificacaoTomador.InscricaoEstadual);
  Texto(Inf, "tsTlfTmd", 1, 11, T.Contato.Telefone);
  Texto(Inf, "tsInsMunTmd", 1, 20, T.IdentificacaoTomador.InscricaoMunicipal);
  Texto(Inf, "tsNomTmd", 5, 100, T.RazaoSocial);
  Texto(Inf, "tsDesEndTmd", 5, 100, T.Endereco.Endereco);
  Texto(Inf, "tsNomBaiTmd", 1, 60, T.Endereco.Bairro);
  Texto(Inf, "tsNomCidTmd", 1, 60, T.Endereco.xMunicipio);
  Texto(Inf, "tsCodEstTmd", 2, 2, T.Endereco.UF);
  Texto(Inf, "tsCEPTmd", 8, 8, T.Endereco.CEP);
  Texto(Inf, "tsEmlTmd", 1, 50, T.Contato.Email);
  Texto(Inf, "tsCodAti", 4, 10, NFSe.Servico.CodigoTributacaoMunicipio);
  Decimal(Inf, "tsPerAlq", 15, V.Aliquota);
  // Worked out once because it governs two places: the collection fields right below and, after
  // the amounts, the place of service. An empty text means that the note has no regime.
  const std::string Regime = ConverteRegimeRecolhimentoGoverna(NFSe.RegRec);
  GeraRecolhimento(Inf, Regime);
  Decimal(Inf, "tsVlrRep", 16, V.ValorRepasse);
  Decimal(Inf, "tsVlrDed", 16, V.ValorDeducoes);
  Decimal(Inf, "tsVlrDsc", 16, V.DescontoCondicionado);
  Decimal(Inf, "tsVlrPIS", 16, V.ValorPis);
  Decimal(Inf, "tsVlrCOFINS", 16, V.ValorCofins);
  Decimal(Inf, "tsVlrINSS", 16, V.ValorInss);
  Decimal(Inf, "tsVlrIR", 16, V.ValorIr);
  Decimal(Inf, "tsVlrCSLL", 16, V.ValorCsll);
  Decimal(Inf, "tsVlrOtrRtn", 16, V.ValorOutrasRetencoes);
  // The place of service and the description of other withholdings are written only for a note
  // with a regime.
  if (!Regime.empty()) GeraLocalPrestacao(Inf);
  Texto(Inf, "tsObs", 1, 1000, NFSe.OutrasInformacoes);
  Inf.Adiciona(GeraItensRps());
  return Inf;
}

void TNFSeW_Governa::GeraRecolhimento(TElementoXml Inf, const std::string& Regime) {
  // Without a regime, a fixed taxation form and the note's collection type replace the regime, the
  // form and all the dates.
  if (Regime.empty()) {
    Texto(Inf, "tsFrmTrb", 1, 2, "11");
    Texto(Inf, "tsTipRec", 1, 1, NFSe.TipoRecolhimento);
    return;
  }
  Texto(Inf, "tsRegRec", 1, 2, Regime);
  Texto(Inf, "tsFrmRec", 1, 2, ConverteFormaRecolhimentoGoverna(NFSe.FrmRec));
  // For an RPS issued on 5 March 2024 for the February period, Emissao is "20240305", Mes is "02"
  // and Ano is "2024". The month and year follow the competence, not the issue date.
  const std::string Emissao = FormatDateTime("yyyymmdd", NFSe.DataEmissao);
  const std::string Mes = FormatDateTime("mm", NFSe.Competencia);
  const std::string Ano = FormatDateTime("yyyy", NFSe.Competencia);
  // The two versions differ in order and in tag names: 1.01 puts month and year before the issue
  // date, 1.00 puts the date first and then year and month under the "Cpt" names. Any other
  // version gets no dates at all.
  if (VersaoNFSe == TVersaoNFSe::ve101) {
    Texto(Inf, "tsMesCmp", 1, 4, Mes);
    Texto(Inf, "tsAnoCmp", 1, 4, Ano);
    Texto(Inf, "tsDatEmsRps", 8, 8, Emissao);
  } else if (VersaoNFSe == TVersaoNFSe::ve100) {
    Texto(Inf, "tsDatEmsRps", 8, 8, Emissao);
    Texto(Inf, "tsAnoCpt", 1, 4, Ano);
    Texto(Inf, "tsMesCpt", 1, 4, Mes);
  }
}

void TNFSeW_Governa::GeraLocalPrestacao(TElementoXml Inf) {
  const TDadosServico& S = NFSe.Servico;
  const TEndereco& E = NFSe.Tomador.Endereco;
  // State and municipality fall back to the taker's address separately, so one may come from the
  // service and the other from the taker.
  Texto(Inf, "tsEstServ", 2, 2, S.UFPrestacao.empty() ? E.UF : S.UFPrestacao);
  Texto(Inf, "tsMunSvc", 1, 7, S.CodigoMunicipio.empty() ? E.CodigoMunicipio : S.CodigoMunicipio);
  Texto(Inf, "tsDesOtrRtn", 1, 1000, S.Valores.DescricaoOutrasRetencoes);
}

TElementoXml TNFSeW_Governa::GeraItensRps() {
  TElementoXml Itens = CriaNo("tcItensRps");
  GeraListaItensRps(Itens);
  // The check comes after the list is written and does not shorten it: 21 items give 21 elements,
  // and the limit of 20 is then compared with that count.
  ConfereMaximoOcorrencias("#54", "tcItemRps", NFSe.Servico.ItemServico.Count(), 20);
  return Itens;
}

void TNFSeW_Governa::GeraListaItensRps(TElementoXml Itens) {
  const TItemServicoCollection& Lista = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Lista.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Lista.PegaItem(I);
    TElementoXml No = CriaNo("tcItemRps");
    // The sequence starts at 1 while the index starts at 0. The cast gives the value a plain
    // 32-bit integer type instead of size_t.
    if (TElementoXml Seq = AdicionaNo(tcxInteiro, IdElemento, "tsSeqItem", 1, 2, 1,
                                      static_cast<int32_t>(I + 1)))
      No.Adiciona(Seq);
    Texto(No, "tsDesSvc", 1, 100, Item.Descricao);
    Decimal(No, "tsVlrUnt", 16, Item.ValorUnitario);
    Itens.Adiciona(No);
  }
}

// Reader.

bool TNFSeR_Governa::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The search covers the whole text, not just the root, so an RPS is recognised inside a batch as
  // well. tpXML is set to match the path taken.
  if (Arquivo.find("tcRps") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeXmlRps(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNfse(Raiz);
  }
  // Releases the parsed tree once everything is copied into the note; elements such as Raiz must
  // not be used after this. The result is true even when the expected element was not found and
  // the note stayed as it was.
  Documento.reset();
  return true;
}

void TNFSeR_Governa::LeXmlNfse(TElementoXml Raiz) {
  const TElementoXml No = Raiz.FilhoLocal("Nfse");
  // Without an Nfse element under the root nothing is read, and the note keeps its earlier
  // content.
  if (!No) return;
  NFSe.Numero = TextoDoFilho(No, "NumNot");
  NFSe.CodigoVerificacao = TextoDoFilho(No, "CodVer");
  NFSe.DataEmissao = DataDe(LeConteudo(No.FilhoLocal("DtemiNfse"), tcxData));
  // The competence is taken from the issue date, as no separate period is read from this layout.
  NFSe.Competencia = NFSe.DataEmissao;
  NFSe.TipoRecolhimento = TextoDoFilho(No, "TipRec");
  NFSe.OutrasInformacoes = RestauraQuebras(TextoDoFilho(No, "Obs"));
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(No, "NumRps");

  TDadosPrestador& P = NFSe.Prestador;
  P.RazaoSocial = TextoDoFilho(No, "RzSocialPr");
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(No, "CNPJPr");
  P.IdentificacaoPrestador.InscricaoEstadual = TextoDoFilho(No, "IEPr");
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(No, "CodCadBic");
  P.Endereco.Endereco = TextoDoFilho(No, "EndLogradouroPr");
  P.Endereco.Numero = TextoDoFilho(No, "EndNumeroPr");
  P.Endereco.Bairro = TextoDoFilho(No, "EndBairroPr");
  P.Endereco.Complemento = TextoDoFilho(No, "EndComplPr");
  P.Endereco.xMunicipio = TextoDoFilho(No, "EndCidadePr");
  P.Endereco.CEP = TextoDoFilho(No, "EndCEPPr");
  P.Endereco.UF = TextoDoFilho(No, "EndUFPr");

  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = TextoDoFilho(No, "NomTmd");
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(No, "NumDocTmd");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(No, "InscricaoEstadual");
  T.Endereco.Endereco = TextoDoFilho(No, "DesEndTmd");
  T.Endereco.Bairro = TextoDoFilho(No, "NomBaiTmd");
  T.Endereco.xMunicipio = TextoDoFilho(No, "NomCidTmd");
  T.Endereco.CEP = TextoDoFilho(No, "CEPTmd");
  T.Endereco.UF = TextoDoFilho(No, "CodEstTmd");

  TDadosServico& S = NFSe.Servico;
  S.CodigoCnae = TextoDoFilho(No, "CodAti");
  S.Discriminacao = RestauraQuebras(TextoDoFilho(No, "DesSvc"));
  LeItensDiscriminacao();
  S.Descricao = RestauraQuebras(TextoDoFilho(No, "DescricaoServ"));
  TValores& V = S.Valores;
  V.ValorServicos = DecimalDoFilho(No, "VlrUnt");
  V.ValorPis = DecimalDoFilho(No, "VlrPIS");
  V.ValorCofins = DecimalDoFilho(No, "VlrCofins");
  V.ValorInss = DecimalDoFilho(No, "VlrINSS");
  V.ValorIr = DecimalDoFilho(No, "VlrIR");
  // With PIS 6.50, COFINS 30.00, INSS 110.00 and IR 15.00 the sum is 161.50, plus the CSLL already
  // held by the note, which is not read here.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  // Starts from zero because the loop adds each line to it: 2 x 50.00 and 1 x 30.00 give 130.00. A
  // document without ItemNfse lines leaves it at 0.
  V.ValorLiquidoNfse = 0;
  for (const TElementoXml& Linha : No.Filhos("ItemNfse")) {
    TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
    Item.Descricao = RestauraQuebras(TextoDoFilho(Linha, "DesSvc"));
    Item.Quantidade = DecimalDoFilho(Linha, "QdeSvc");
    Item.ValorUnitario = DecimalDoFilho(Linha, "VlrUnt");
    Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
    V.ValorLiquidoNfse += Item.ValorTotal;
  }
  // A link the note already has is kept. This stands last, when the number, the code and the
  // provider's data have been read.
  if (NFSe.Link.empty()) MontaLinkNFSe();
}

void TNFSeR_Governa::LeXmlRps(TElementoXml Raiz) {
  // Two shapes are accepted: a wrapper with tcRps below it, and tcRps itself as the root, where
  // tcInfRps is a direct child. If neither fits, the note is left unchanged.
  TElementoXml Inf = Raiz.FilhoLocal("tcRps").FilhoLocal("tcInfRps");
  if (!Inf) Inf = Raiz.FilhoLocal("tcInfRps");
  if (!Inf) return;
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(Inf, "tsNumRps");
  NFSe.CodigoVerificacao = TextoDoFilho(Inf, "tsCodVer");
  TDadosTomador& T = NFSe.Tomador;
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Inf, "tsNumDocTmd");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(Inf, "tsInsEstTmd");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(Inf, "tsInsMunTmd");
  T.RazaoSocial = TextoDoFilho(Inf, "tsNomTmd");
  T.Endereco.Endereco = TextoDoFilho(Inf, "tsDesEndTmd");
  T.Endereco.Bairro = TextoDoFilho(Inf, "tsNomBaiTmd");
  T.Endereco.xMunicipio = TextoDoFilho(Inf, "tsNomCidTmd");
  T.Endereco.UF = TextoDoFilho(Inf, "tsCodEstTmd");
  T.Endereco.CEP = TextoDoFilho(Inf, "tsCEPTmd");
  T.Contato.Email = TextoDoFilho(Inf, "tsEmlTmd");

  TDadosServico& S = NFSe.Servico;
  S.CodigoTributacaoMunicipio = TextoDoFilho(Inf, "tsCodAti");
  TValores& V = S.Valores;
  // The rate has to be read before LeItensRps at the end, which uses it to work out the ISS.
  V.Aliquota = DecimalDoFilho(Inf, "tsPerAlq");
  V.ValorRepasse = DecimalDoFilho(Inf, "tsVlrRep");
  V.ValorDeducoes = DecimalDoFilho(Inf, "tsVlrDed");
  V.DescontoCondicionado = DecimalDoFilho(Inf, "tsVlrDsc");
  V.ValorPis = DecimalDoFilho(Inf, "tsVlrPIS");
  V.ValorCofins = DecimalDoFilho(Inf, "tsVlrCOFINS");
  V.ValorInss = DecimalDoFilho(Inf, "tsVlrINSS");
  V.ValorIr = DecimalDoFilho(Inf, "tsVlrIR");
  V.ValorCsll = DecimalDoFilho(Inf, "tsVlrCSLL");
  V.ValorOutrasRetencoes = DecimalDoFilho(Inf, "tsVlrOtrRtn");
  V.DescricaoOutrasRetencoes = TextoDoFilho(Inf, "tsDesOtrRtn");
  S.UFPrestacao = TextoDoFilho(Inf, "tsEstServ");
  S.CodigoMunicipio = TextoDoFilho(Inf, "tsMunSvc");
  // The writer's codes; absent or unknown ones give no regime and no form.
  bool Ok = false;
  NFSe.RegRec = ConverteCodigoParaRegimeRecolhimentoGoverna(Ok, TextoDoFilho(Inf, "tsRegRec"));
  NFSe.FrmRec = ConverteCodigoParaFormaRecolhimentoGoverna(Ok, TextoDoFilho(Inf, "tsFrmRec"));
  // The writer puts this date only in notes with a regime, so for the others the issue date
  // becomes 0.
  NFSe.DataEmissao = DataDe(LeConteudo(Inf.FilhoLocal("tsDatEmsRps"), tcxData));
  NFSe.TipoRecolhimento = TextoDoFilho(Inf, "tsTipRec");
  NFSe.OutrasInformacoes = RestauraQuebras(TextoDoFilho(Inf, "tsObs"));
  // Kept last, since it derives the totals from the items and the rate already in the note.
  LeItensRps(Inf);
}

void TNFSeR_Governa::LeItensRps(TElementoXml Inf) {
  const TElementoXml Itens = Inf.FilhoLocal("tcItensRps");
  // Without the list the totals and the ISS are not touched; an empty list, by contrast, sets them
  // to 0.
  if (!Itens) return;
  TDadosServico& S = NFSe.Servico;
  double Soma = 0;
  for (const TElementoXml& Linha : Itens.Filhos("tcItemRps")) {
    TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
    Item.Descricao = RestauraQuebras(TextoDoFilho(Linha, "tsDesSvc"));
    Item.ValorUnitario = DecimalDoFilho(Linha, "tsVlrUnt");
    // The RPS item carries no quantity, so each line counts as one unit and its total equals the
    // unit value.
    Item.Quantidade = 1;
    Item.ValorTotal = Item.ValorUnitario;
    Soma += Item.ValorTotal;
  }
  TValores& V = S.Valores;
  // The layout has no total of its own: services, net value and tax base all take the plain sum of
  // the items, with deductions and withholdings not subtracted.
  V.ValorServicos = V.ValorLiquidoNfse = V.BaseCalculo = Soma;
  // The rate is a percentage: 5 on a sum of 200.00 gives an ISS of 10.00. The result is not
  // rounded here.
  V.ValorIss = V.Aliquota / 100 * Soma;
}

}  // namespace NFSe
