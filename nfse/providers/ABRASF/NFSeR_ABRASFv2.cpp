/*
 * Fills the NFSe record from an ABRASF 2.x document. In an issued note the data comes in two
 * layers: first the values under "InfNfse", then the service declaration nested in it; an RPS has
 * the declaration only. Both layers write to the same fields, so many later reads act only when a
 * field is still zero, empty or stNenhum, and the order of the calls decides which source wins.
 * CalculaDerivados then works out withholdings, net and total from the amounts gathered. Provider
 * decodes municipal codes and may change the format of the dates.
 */
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"

#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "platform/base/Documentos.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

using LeituraABRASF::ComoDouble;
using LeituraABRASF::TrocaSemCaixa;

std::string TNFSeR_ABRASFv2::Texto(TElementoXml No, const char* Nome) const {
  return LeituraABRASF::TextoDe(*this, No, Nome);
}

double TNFSeR_ABRASFv2::Decimal(TElementoXml No, const char* Nome) const {
  return LeituraABRASF::NumeroDe(*this, No, Nome, tcxDecimal2);
}

// The number arrives as a double, which holds every 32-bit integer exactly, so the conversion
// loses nothing for values in that range.
int32_t TNFSeR_ABRASFv2::Inteiro(TElementoXml No, const char* Nome) const {
  return static_cast<int32_t>(LeituraABRASF::NumeroDe(*this, No, Nome, tcxInteiro));
}

// The format is a parameter because a municipality may use another one; most callers get it from
// FormatoData. Zero stands for a date that is not there.
TDateTime TNFSeR_ABRASFv2::DataDe(TElementoXml No, const char* Nome, TipoCampoXml Codigo) const {
  return LeituraABRASF::NumeroDe(*this, No, Nome, Codigo);
}

bool TNFSeR_ABRASFv2::LeXml() {
  QuebradeLinha = Provider ? Provider->PegaConfigGeral().QuebradeLinha : QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  tpXML = EhNFSe(Arquivo) ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
  // More than tidiness: the readers below take zero and empty fields as "not read yet", so amounts
  // left from an earlier note would block those of this one.
  NFSe.Limpa();
  const bool Lido = tpXML == TTipoXmlNFSe::txmlNFSe ? LeXmlNfse(Raiz) : LeXmlRps(Raiz);
  Documento.reset();
  return Lido;
}

// The root is handed on as it is, since LeInfDeclaracaoPrestacaoServico finds the inner group
// itself.
bool TNFSeR_ABRASFv2::LeXmlRps(TElementoXml No) {
  // stNenhum is the value that LeValores and LeServico take as "not read yet"; with any other here
  // they would skip the document's own answer.
  NFSe.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNenhum;
  LeInfDeclaracaoPrestacaoServico(No);
  return true;
}

bool TNFSeR_ABRASFv2::LeXmlNfse(TElementoXml No) {
  const TElementoXml Nfse = No.FilhoLocal("Nfse");
  LeInfNfse(Nfse ? Nfse : No);
  // Must follow LeInfNfse: the cancellation also looks at StatusRps, which LeRps sets while the
  // declaration is read.
  LeNfseCancelamento(No);
  LeNfseSubstituicao(No);
  MontaLinkNFSe();
  return true;
}

// Each date has its own TDataLeitor key, so a provider can change the format of one without
// touching the others. Without a provider the caller's default holds.
TipoCampoXml TNFSeR_ABRASFv2::FormatoData(TDataLeitor Data, TipoCampoXml Padrao) const {
  return Provider ? Provider->FormatoDataLeitor(Data, Padrao) : Padrao;
}

// Reads the same element name as LeDataHoraConfirmacao but from another parent: this one gets
// "Confirmacao", the other "InfConfirmacaoCancelamento". They also have separate format keys.
TDateTime TNFSeR_ABRASFv2::LeDataHoraCancelamento(TElementoXml No) {
  return DataDe(No, "DataHora", FormatoData(TDataLeitor::dlDataHoraCancelamento, tcxDataHora));
}

TDateTime TNFSeR_ABRASFv2::LeDataHoraConfirmacao(TElementoXml No) {
  return DataDe(No, "DataHora", FormatoData(TDataLeitor::dlDataHoraConfirmacao, tcxDataHora));
}

TDateTime TNFSeR_ABRASFv2::LeDataEmissaoNfse(TElementoXml No) {
  return DataDe(No, "DataEmissao", FormatoData(TDataLeitor::dlDataEmissao, tcxDataHora));
}

// In this layout the RPS date is called "DataEmissao", as the note's is; the element passed in
// tells them apart.
TDateTime TNFSeR_ABRASFv2::LeDataEmissaoRps(TElementoXml No) {
  return DataDe(No, "DataEmissao", FormatoData(TDataLeitor::dlDataEmissaoRps, tcxDataHora));
}

TDateTime TNFSeR_ABRASFv2::LeCompetencia(TElementoXml No) {
  return DataDe(No, "Competencia", FormatoData(TDataLeitor::dlCompetencia, tcxData));
}

// Reads the note's own layer first and the declaration near the end, so that whatever the note
// states is in place before the declaration's conditional reads. Moving
// LeDeclaracaoPrestacaoServico up would reverse that precedence.
void TNFSeR_ABRASFv2::LeInfNfse(TElementoXml No) {
  const TElementoXml Inf = No.FilhoLocal("InfNfse");
  if (!Inf) return;
  // The name of the identifying attribute comes from the provider's settings, so it is read only
  // when there is a provider.
  if (Provider) NFSe.InfID.ID = Inf.Atributo(Provider->PegaConfigGeral().Identificador);
  NFSe.Numero = Texto(Inf, "Numero");
  NFSe.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  NFSe.DataEmissao = LeDataEmissaoNfse(Inf);
  NFSe.NfseSubstituida = Texto(Inf, "NfseSubstituida");
  NFSe.OutrasInformacoes = RestauraQuebras(Texto(Inf, "OutrasInformacoes"));
  NFSe.InformacoesComplementares = RestauraQuebras(Texto(Inf, "InformacoesComplementares"));
  NFSe.Link = Texto(Inf, "UrlNfse");
  NFSe.Competencia = LeCompetencia(Inf);
  // First of three places where the withholding of ISS may stand. "Valores" and then "Servico" are
  // asked only while it is still stNenhum.
  NFSe.Servico.Valores.IssRetido =
      Provider->DecodificaSituacaoTributaria(FOk, Texto(Inf, "IssRetido"));
  if (NFSe.Link.empty()) NFSe.Link = Texto(Inf, "LinkNota");
  TrocaTodos(NFSe.Link, "&amp;", "&");
  // Has to run before LeServico and the declaration: LeValores keeps the non-zero taxes and rates
  // found here.
  LeValoresNfse(Inf);
  NFSe.DescricaoCodigoTributacaoMunicipio = Texto(Inf, "DescricaoCodigoTributacaoMunicípio");
  NFSe.ValorCredito = Decimal(Inf, "ValorCredito");
  LeIdentificacaoRps(Inf);
  LeServico(Inf);
  LeTomador(Inf);
  LePrestadorServico(Inf);
  // Here the address is a group of its own beside the provider, so it is read after
  // LePrestadorServico and replaces what an inner "Endereco" gave.
  LeEnderecoPrestador(Inf, "EnderecoPrestadorServico");
  LeOrgaoGerador(Inf);
  LeDeclaracaoPrestacaoServico(Inf);
  NFSe.ChaveAcesso = Texto(Inf, "ChaveAcesso");
  // Last resort, once both the note and its declaration have had the chance to supply the RPS
  // number.
  if (NFSe.IdentificacaoRps.Numero.empty()) NFSe.IdentificacaoRps.Numero = Texto(Inf, "NumeroRps");
}

// The base, rate, ISS and net value go both to ValoresNfse, which keeps what the note states, and
// to the service's values, where the later steps calculate. Tax rates and amounts go to the
// service's values only.
void TNFSeR_ABRASFv2::LeValoresNfse(TElementoXml No) {
  const TElementoXml V = No.FilhoLocal("ValoresNfse");
  if (!V) return;
  TValoresNfse& N = NFSe.ValoresNfse;
  TValores& S = NFSe.Servico.Valores;
  N.BaseCalculo = Decimal(V, "BaseCalculo");
  // The content is read directly because Decimal is fixed to the two-decimal code, while the rate
  // needs the four-decimal one.
  N.Aliquota = NormalizaAliquota(ComoDouble(LeConteudo(V.FilhoLocal("Aliquota"), tcxDecimal4)));
  N.ValorIss = Decimal(V, "ValorIss");
  N.ValorLiquidoNfse = Decimal(V, "ValorLiquidoNfse");
  S.AliquotaIr = Decimal(V, "AliquotaIr");
  S.AliquotaInss = Decimal(V, "AliquotaInss");
  S.AliquotaPis = Decimal(V, "AliquotaPis");
  S.AliquotaCofins = Decimal(V, "AliquotaCofins");
  S.AliquotaCsll = Decimal(V, "AliquotaCsll");
  S.AliquotaCpp = Decimal(V, "AliquotaCpp");
  S.ValorIr = Decimal(V, "ValorIr");
  S.ValorInss = Decimal(V, "ValorInss");
  S.ValorPis = Decimal(V, "ValorPis");
  S.ValorCofins = Decimal(V, "ValorCofins");
  S.ValorCsll = Decimal(V, "ValorCsll");
  S.ValorCpp = Decimal(V, "ValorCpp");
  S.BaseCalculo = N.BaseCalculo;
  S.Aliquota = N.Aliquota;
  S.ValorIss = N.ValorIss;
  S.ValorLiquidoNfse = N.ValorLiquidoNfse;
  // A provisional figure: with a net value of 950.00 the service starts at 950.00, and LeValores
  // puts 1000.00 in its place if "Valores" states that as "ValorServicos".
  S.ValorServicos = N.ValorLiquidoNfse;
}

// The declaration may be wrapped in "DeclaracaoPrestacaoServico" or, failing that, in "Rps".
void TNFSeR_ABRASFv2::LeDeclaracaoPrestacaoServico(TElementoXml No) {
  TElementoXml D = No.FilhoLocal("DeclaracaoPrestacaoServico");
  if (!D) D = No.FilhoLocal("Rps");
  if (D) LeInfDeclaracaoPrestacaoServico(D);
}

// Common path of notes and RPS. When the inner group is absent, the element passed in is treated
// as the group itself, which lets callers hand over either level.
void TNFSeR_ABRASFv2::LeInfDeclaracaoPrestacaoServico(TElementoXml No) {
  TElementoXml Inf = No.FilhoLocal("InfDeclaracaoPrestacaoServico");
  if (!Inf) Inf = No;
  LeRps(Inf);
  // The period stated by the note takes precedence; the declaration's is read only when there was
  // none.
  if (NFSe.Competencia == 0) NFSe.Competencia = LeCompetencia(Inf);
  // Two shapes of the same data: a list of services, or a single "Servico". Each reader returns at
  // once if its group is absent.
  LeListaServicos(Inf);
  LeServico(Inf);
  LePrestador(Inf);
  LeTomador(Inf);
  LeIntermediario(Inf);
  LeConstrucaoCivil(Inf);
  IVEZuNFSeXProvider& P = *Provider;
  NFSe.RegimeEspecialTributacao =
      P.DecodificaRegimeEspecialTributacao(FOk, Texto(Inf, "RegimeEspecialTributacao"));
  NFSe.OptanteSimplesNacional = P.DecodificaSimNao(FOk, Texto(Inf, "OptanteSimplesNacional"));
  // This layout calls the element "IncentivoFiscal", though it feeds the same field that the 1.x
  // reader fills from "IncentivadorCultural".
  NFSe.IncentivadorCultural = P.DecodificaSimNao(FOk, Texto(Inf, "IncentivoFiscal"));
  NFSe.DataPagamento = DataDe(Inf, "DataPagamento", tcxData);
  const auto Informacao = [&](const char* Nome) {
    // The break written escaped, read either still escaped or decoded.
    std::string T = Texto(Inf, Nome);
    // Both forms end as a semicolon before RestauraQuebras runs: "a&lt;br&gt;b" and "a<br>b" each
    // become "a;b".
    TrocaTodos(T, "&lt;br&gt;", ";");
    TrocaTodos(T, "<br>", ";");
    return RestauraQuebras(T);
  };
  // Text already taken from "InfNfse" is kept; the declaration's fills only a gap.
  if (NFSe.InformacoesComplementares.empty())
    NFSe.InformacoesComplementares = Informacao("InformacoesComplementares");
  if (NFSe.OutrasInformacoes.empty()) NFSe.OutrasInformacoes = Informacao("OutrasInformacoes");
}

// The RPS data may sit in an inner "Rps" or directly in the element passed in.
void TNFSeR_ABRASFv2::LeRps(TElementoXml No) {
  TElementoXml Rps = No.FilhoLocal("Rps");
  if (!Rps) Rps = No;
  LeIdentificacaoRps(Rps);
  NFSe.DataEmissaoRps = LeDataEmissaoRps(Rps);
  NFSe.StatusRps = ConverteCodigoParaSituacaoRps(FOk, Texto(Rps, "Status"));
  // For a document without a cancellation group this is what marks it as cancelled. When there is
  // such a group, LeNfseCancelamento resets the status and tests StatusRps again.
  if (NFSe.StatusRps == TStatusRPS::srCancelado) NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
  LeRpsSubstituido(Rps);
}

// Called for the note and again for the declaration. A later group overwrites the earlier
// identification, while a missing one leaves it alone.
void TNFSeR_ABRASFv2::LeIdentificacaoRps(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoRps");
  if (!I) return;
  NFSe.IdentificacaoRps.Numero = Texto(I, "Numero");
  NFSe.IdentificacaoRps.Serie = Texto(I, "Serie");
  NFSe.IdentificacaoRps.Tipo = Provider->DecodificaTipoRps(FOk, Texto(I, "Tipo"));
}

void TNFSeR_ABRASFv2::LeRpsSubstituido(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("RpsSubstituido");
  if (!I) return;
  NFSe.RpsSubstituido.Numero = Texto(I, "Numero");
  NFSe.RpsSubstituido.Serie = Texto(I, "Serie");
  NFSe.RpsSubstituido.Tipo = Provider->DecodificaTipoRps(FOk, Texto(I, "Tipo"));
}

// Works only on what is already in the service's values, so the amounts, the discounts and
// IssRetido must be read first. Services of 2000.00 with PIS 13.00, COFINS 60.00, a withheld ISS
// of 100.00 and an unconditional discount of 27.00 give federal withholdings of 73.00, a net of
// 1800.00 and a total of 1973.00.
void TNFSeR_ABRASFv2::CalculaDerivados() {
  TValores& V = NFSe.Servico.Valores;
  // Set on every call, also back to 0 when the ISS is not withheld, because the amount due and the
  // amount withheld are the same figure here.
  V.ValorIssRetido = V.IssRetido == TnfseSituacaoTributaria::stRetencao ? V.ValorIss : 0;
  // Adds CPP to the five taxes that the 1.x reader sums.
  V.RetencoesFederais =
      V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll + V.ValorCpp;
  const double Liquido = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                         V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
  // The note's own net value, when it has one, is what the city issued.
  if (V.ValorLiquidoNfse == 0) V.ValorLiquidoNfse = Liquido;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// Reads one "Servico" group, from the note or from the declaration, and ends by deriving the
// totals. Plain fields are overwritten on each call, so the last group found prevails for them.
void TNFSeR_ABRASFv2::LeServico(TElementoXml No) {
  TElementoXml S = No.FilhoLocal("Servico");
  if (!S) return;
  // Some documents wrap the fields once more; from here on S stands for the inner group.
  if (const TElementoXml Dados = S.FilhoLocal("tcDadosServico")) S = Dados;
  IVEZuNFSeXProvider& P = *Provider;
  TDadosServico& Servico = NFSe.Servico;
  LeValores(S);
  std::string Item = Texto(S, "ItemListaServico");
  // Without a list item, the digits of the municipal tax code take its place before formatting.
  if (Item.empty()) Item = SomenteDigitos(Texto(S, "CodigoTributacaoMunicipio"));
  const std::string Responsavel = Texto(S, "ResponsavelRetencao");
  // An absent element gives rtNenhum directly, without asking the provider to decode an empty
  // code.
  Servico.ResponsavelRetencao = Responsavel.empty()
                                    ? TnfseResponsavelRetencao::rtNenhum
                                    : P.DecodificaResponsavelRetencao(FOk, Responsavel);
  Servico.ItemListaServico = FormataItemServico(Item);
  Servico.xItemListaServico = DescricaoItemServico(Servico.ItemListaServico);
  Servico.CodigoCnae = Texto(S, "CodigoCnae");
  Servico.CodigoTributacaoMunicipio = Texto(S, "CodigoTributacaoMunicipio");
  Servico.CodigoNbs = Texto(S, "CodigoNbs");
  Servico.Discriminacao = RestauraQuebras(Texto(S, "Discriminacao"));
  LeItensDiscriminacao();
  Servico.CodigoMunicipio = Texto(S, "CodigoMunicipio");
  if (Servico.CodigoMunicipio.empty())
    Servico.CodigoMunicipio = Texto(S, "MunicipioPrestacaoServico");
  std::string UF, Nome;
  // The lookup needs a number, so the codes are read again as integers, and 0 for the first moves
  // on to the second name.
  LeUFNomeMunicipio(Inteiro(S, "CodigoMunicipio") ? Inteiro(S, "CodigoMunicipio")
                                                  : Inteiro(S, "MunicipioPrestacaoServico"),
                    UF, Nome);
  // UF and Nome are used again for the city of incidence, so this text has to be built before the
  // second lookup.
  Servico.MunicipioPrestacaoServico = Nome + "/" + UF;
  Servico.CodigoPais = Inteiro(S, "CodigoPais");
  Servico.ExigibilidadeISS = P.DecodificaExigibilidadeISS(FOk, Texto(S, "ExigibilidadeISS"));
  Servico.IdentifNaoExigibilidade = Texto(S, "IdentifNaoExigibilidade");
  // Here the city of incidence has its own element, unlike the 1.x layout, where it is the city of
  // the service.
  Servico.MunicipioIncidencia = Inteiro(S, "MunicipioIncidencia");
  LeUFNomeMunicipio(Servico.MunicipioIncidencia, UF, Nome);
  Servico.xMunicipioIncidencia = Nome + "/" + UF;
  Servico.NumeroProcesso = Texto(S, "NumeroProcesso");
  // Third and last place to look for the withholding; it must be settled before CalculaDerivados,
  // which turns it into an amount.
  if (Servico.Valores.IssRetido == TnfseSituacaoTributaria::stNenhum)
    Servico.Valores.IssRetido = P.DecodificaSituacaoTributaria(FOk, Texto(S, "IssRetido"));
  CalculaDerivados();
}

// Merges the declaration's amounts with those LeValoresNfse may have stored. For an RPS the fields
// are still zero, so the same conditional reads simply take everything from this group.
void TNFSeR_ABRASFv2::LeValores(TElementoXml No) {
  const TElementoXml V = No.FilhoLocal("Valores");
  if (!V) return;
  IVEZuNFSeXProvider& P = *Provider;
  TValores& S = NFSe.Servico.Valores;
  TValoresNfse& N = NFSe.ValoresNfse;
  S.ValorServicos = Decimal(V, "ValorServicos");
  // When the group states no service amount, the net value already in the record stands in for it.
  if (S.ValorServicos == 0) S.ValorServicos = S.ValorLiquidoNfse;
  S.ValorDeducoes = Decimal(V, "ValorDeducoes");
  // Keeps a figure the note already gave: a ValorPis of 6.50 from "ValoresNfse" stays whatever
  // "Valores" says, and only a zero is filled from here.
  const auto SeZero = [&](double& Campo, const char* Nome) {
    if (Campo == 0) Campo = Decimal(V, Nome);
  };
  // The withholding flags have no earlier source, so they are read without a condition.
  const auto Retido = [&](TnfseSimNao& Campo, const char* Nome) {
    Campo = P.DecodificaSimNao(FOk, Texto(V, Nome));
  };
  SeZero(S.AliquotaPis, "AliquotaPis");
  Retido(S.RetidoPis, "RetidoPis");
  SeZero(S.ValorPis, "ValorPis");
  SeZero(S.AliquotaCofins, "AliquotaCofins");
  Retido(S.RetidoCofins, "RetidoCofins");
  SeZero(S.ValorCofins, "ValorCofins");
  SeZero(S.AliquotaInss, "AliquotaInss");
  Retido(S.RetidoInss, "RetidoInss");
  SeZero(S.ValorInss, "ValorInss");
  SeZero(S.AliquotaIr, "AliquotaIr");
  Retido(S.RetidoIr, "RetidoIr");
  SeZero(S.ValorIr, "ValorIr");
  SeZero(S.AliquotaCsll, "AliquotaCsll");
  Retido(S.RetidoCsll, "RetidoCsll");
  SeZero(S.ValorCsll, "ValorCsll");
  SeZero(S.ValorIss, "ValorIss");
  SeZero(S.AliquotaCpp, "AliquotaCpp");
  Retido(S.RetidoCpp, "RetidoCpp");
  SeZero(S.ValorCpp, "ValorCpp");
  S.OutrasRetencoes = Decimal(V, "OutrasRetencoes");
  // The published layouts name it ValTotTributos; some answers use the long name.
  S.ValorTotalTributos = V.FilhoLocal("ValTotTributos") ? Decimal(V, "ValTotTributos")
                                                        : Decimal(V, "ValorTotTributos");
  // Tests the note's copy, not the service's: a zero there means that the note stated no base, and
  // the declaration's then goes to both.
  if (N.BaseCalculo == 0) {
    S.BaseCalculo = Decimal(V, "BaseCalculo");
    N.BaseCalculo = S.BaseCalculo;
  }
  // The note's ISS is completed from the service's, which by now holds the figure of either
  // source.
  if (N.ValorIss == 0) N.ValorIss = S.ValorIss;
  if (S.Aliquota == 0) S.Aliquota = ComoDouble(LeConteudo(V.FilhoLocal("Aliquota"), tcxDecimal4));
  S.Aliquota = NormalizaAliquota(S.Aliquota);
  // Same rule as for the base. If both sources lack a net value it stays zero, which
  // CalculaDerivados takes as the request to compute one.
  if (N.ValorLiquidoNfse == 0) {
    S.ValorLiquidoNfse = Decimal(V, "ValorLiquidoNfse");
    N.ValorLiquidoNfse = S.ValorLiquidoNfse;
  }
  S.DescontoCondicionado = Decimal(V, "DescontoCondicionado");
  S.DescontoIncondicionado = Decimal(V, "DescontoIncondicionado");
  // Second place to look for the withholding, after "InfNfse" and before "Servico".
  if (S.IssRetido == TnfseSituacaoTributaria::stNenhum)
    S.IssRetido = P.DecodificaSituacaoTributaria(FOk, Texto(V, "IssRetido"));
}

void TNFSeR_ABRASFv2::LeListaServicos(TElementoXml No) {
  const TElementoXml Lista = No.FilhoLocal("ListaServicos");
  if (Lista) LeServicos(Lista);
}

// Adds one item per "Servico" of the list and also fills the fields of the single service record.
void TNFSeR_ABRASFv2::LeServicos(TElementoXml No) {
  IVEZuNFSeXProvider& P = *Provider;
  TDadosServico& Servico = NFSe.Servico;
  for (const TElementoXml S : No.Filhos("Servico")) {
    TItemServicoCollectionItem& Item = Servico.ItemServico.AdicionaItem();
    // The list gives no quantity, so each entry counts as one unit priced at its whole
    // "ValorServicos"; an entry of 300.00 has unit price and total of 300.00.
    Item.Quantidade = 1;
    if (const TElementoXml V = S.FilhoLocal("Valores")) {
      Item.ValorUnitario = Decimal(V, "ValorServicos");
      Item.ValorDeducoes = Decimal(V, "ValorDeducoes");
      Item.ValorISS = Decimal(V, "ValorIss");
      Item.Aliquota =
          NormalizaAliquota(ComoDouble(LeConteudo(V.FilhoLocal("Aliquota"), tcxDecimal4)));
      Item.BaseCalculo = Decimal(V, "BaseCalculo");
      Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
    }
    Item.ItemListaServico = FormataItemServico(Texto(S, "ItemListaServico"));
    Item.CodCnae = Texto(S, "CodigoCnae");
    Item.Descricao = RestauraQuebras(Texto(S, "Discriminacao"));
    Servico.xItemListaServico = DescricaoItemServico(Servico.ItemListaServico);
    // These fields belong to the one service of the note, not to the item, so with several entries
    // the values of the last remain.
    Servico.CodigoTributacaoMunicipio = Texto(S, "CodigoTributacaoMunicipio");
    Servico.CodigoNbs = Texto(S, "CodigoNbs");
    Servico.CodigoMunicipio = Texto(S, "CodigoMunicipio");
    Servico.CodigoPais = Inteiro(S, "CodigoPais");
    Servico.ExigibilidadeISS = P.DecodificaExigibilidadeISS(FOk, Texto(S, "ExigibilidadeISS"));
    Servico.MunicipioIncidencia = Inteiro(S, "MunicipioIncidencia");
    Servico.NumeroProcesso = Texto(S, "NumeroProcesso");
    Servico.Valores.IssRetido = P.DecodificaSituacaoTributaria(FOk, Texto(S, "IssRetido"));
    CalculaDerivados();
  }
}

void TNFSeR_ABRASFv2::LePrestador(TElementoXml No) {
  if (const TElementoXml P = No.FilhoLocal("Prestador")) LeIdentificacaoPrestador(P);
}

// Accepts either name for the provider. The identification goes first, and the names, address and
// contact are then taken from the outer element.
void TNFSeR_ABRASFv2::LePrestadorServico(TElementoXml No) {
  TElementoXml P = No.FilhoLocal("PrestadorServico");
  if (!P) P = No.FilhoLocal("Prestador");
  if (!P) return;
  LeIdentificacaoPrestador(P);
  NFSe.Prestador.RazaoSocial = Texto(P, "RazaoSocial");
  TrocaTodos(NFSe.Prestador.RazaoSocial, "&amp;", "&");
  NFSe.Prestador.NomeFantasia = Texto(P, "NomeFantasia");
  LeEnderecoPrestador(P, "Endereco");
  LeContatoPrestador(P);
}

void TNFSeR_ABRASFv2::LeIdentificacaoPrestador(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoPrestador");
  const TElementoXml Origem = I ? I : No;
  TIdentificacao& Id = NFSe.Prestador.IdentificacaoPrestador;
  // A "Cnpj" directly in the group comes first; only when it is empty is the "CpfCnpj" group
  // opened, with "Cpf" before "Cnpj".
  Id.CpfCnpj = Texto(Origem, "Cnpj");
  if (Id.CpfCnpj.empty()) {
    const TElementoXml CpfCnpj = Origem.FilhoLocal("CpfCnpj");
    Id.CpfCnpj = Texto(CpfCnpj, "Cpf");
    if (Id.CpfCnpj.empty()) Id.CpfCnpj = Texto(CpfCnpj, "Cnpj");
  }
  Id.InscricaoMunicipal = Texto(Origem, "InscricaoMunicipal");
  // Without an identification group the name stands beside the document number, so it is picked up
  // here, but only while none is known. This serves LePrestador, which reads nothing beyond this
  // method.
  if (!I && NFSe.Prestador.RazaoSocial.empty()) {
    NFSe.Prestador.RazaoSocial = Texto(No, "RazaoSocial");
    TrocaTodos(NFSe.Prestador.RazaoSocial, "&amp;", "&");
  }
}

// The group's name is a parameter because the address appears as "Endereco" inside the provider or
// as "EnderecoPrestadorServico" beside it.
void TNFSeR_ABRASFv2::LeEnderecoPrestador(TElementoXml No, const std::string& Nome) {
  const TElementoXml E = No.FilhoLocal(Nome);
  if (!E) return;
  TEndereco& End = NFSe.Prestador.Endereco;
  End.Endereco = Texto(E, "Endereco");
  if (End.Endereco.empty()) End.Endereco = Texto(E, "Logradouro");
  End.Numero = Texto(E, "Numero");
  End.Complemento = Texto(E, "Complemento");
  End.Bairro = Texto(E, "Bairro");
  End.CodigoMunicipio = Texto(E, "CodigoMunicipio");
  End.UF = Texto(E, "Uf");
  End.CEP = Texto(E, "Cep");
  End.CodigoPais = Inteiro(E, "CodigoPais");
  std::string UF;
  LeUFNomeMunicipio(Inteiro(E, "CodigoMunicipio"), UF, End.xMunicipio);
  // The state in the document prevails; the one found by city code fills an empty field.
  if (End.UF.empty()) End.UF = UF;
}

void TNFSeR_ABRASFv2::LeEnderecoTomador(TElementoXml No) {
  TEndereco& End = NFSe.Tomador.Endereco;
  if (const TElementoXml E = No.FilhoLocal("Endereco")) {
    End.Endereco = Texto(E, "Endereco");
    if (End.Endereco.empty()) End.Endereco = Texto(E, "Logradouro");
    End.Numero = Texto(E, "Numero");
    End.Complemento = Texto(E, "Complemento");
    End.Bairro = Texto(E, "Bairro");
    End.CodigoMunicipio = Texto(E, "CodigoMunicipio");
    End.UF = Texto(E, "Uf");
    End.CEP = Texto(E, "Cep");
    std::string UF;
    LeUFNomeMunicipio(Inteiro(E, "CodigoMunicipio"), UF, End.xMunicipio);
    if (End.UF.empty()) End.UF = UF;
  }
  // Read after the national address so that it can override it. The full foreign text replaces the
  // street only when it is not empty.
  if (const TElementoXml E = No.FilhoLocal("EnderecoExterior")) {
    const std::string Completo = Texto(E, "EnderecoCompletoExterior");
    if (!Completo.empty()) End.Endereco = Completo;
    End.CodigoPais = Inteiro(E, "CodigoPais");
    // A code above 0 other than 1058 sets the state to "EX", whatever "Endereco" said; 0 and 1058
    // leave the state as it was.
    if (End.CodigoPais > 0 && End.CodigoPais != 1058) End.UF = "EX";
  }
}

void TNFSeR_ABRASFv2::LeContatoPrestador(TElementoXml No) {
  const TElementoXml C = No.FilhoLocal("Contato");
  if (!C) return;
  NFSe.Prestador.Contato.Telefone = Texto(C, "Telefone");
  NFSe.Prestador.Contato.Email = Texto(C, "Email");
}

// Called for the note and again for the declaration, so a taker group in the declaration
// overwrites the name and NIF read before.
void TNFSeR_ABRASFv2::LeTomador(TElementoXml No) {
  TElementoXml T = No.FilhoLocal("TomadorServico");
  if (!T) T = No.FilhoLocal("Tomador");
  if (!T) return;
  NFSe.Tomador.RazaoSocial = Texto(T, "RazaoSocial");
  TrocaTodos(NFSe.Tomador.RazaoSocial, "&amp;", "&");
  NFSe.Tomador.IdentificacaoTomador.Nif = Texto(T, "NifTomador");
  // Comes after the name, since it fills RazaoSocial only when that is empty, and before the outer
  // address and contact, so that these replace any nested in the identification.
  LeIdentificacaoTomador(T);
  LeEnderecoTomador(T);
  LeContatoTomador(T);
}

void TNFSeR_ABRASFv2::LeIdentificacaoTomador(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoTomador");
  if (!I) return;
  TIdentificacao& Id = NFSe.Tomador.IdentificacaoTomador;
  const TElementoXml CpfCnpj = I.FilhoLocal("CpfCnpj");
  Id.CpfCnpj = Texto(CpfCnpj, "Cpf");
  if (Id.CpfCnpj.empty()) Id.CpfCnpj = Texto(CpfCnpj, "Cnpj");
  Id.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
  Id.InscricaoEstadual = Texto(I, "InscricaoEstadual");
  if (NFSe.Tomador.RazaoSocial.empty()) {
    NFSe.Tomador.RazaoSocial = Texto(I, "RazaoSocial");
    TrocaTodos(NFSe.Tomador.RazaoSocial, "&amp;", "&");
  }
  // Some documents nest address and contact inside the identification; when they are absent there,
  // these calls change nothing.
  LeEnderecoTomador(I);
  LeContatoTomador(I);
}

void TNFSeR_ABRASFv2::LeContatoTomador(TElementoXml No) {
  const TElementoXml C = No.FilhoLocal("Contato");
  if (!C) return;
  NFSe.Tomador.Contato.Telefone = Texto(C, "Telefone");
  NFSe.Tomador.Contato.Email = Texto(C, "Email");
}

// Document and municipal registration come from the inner identification, while name and city code
// stand directly in the group, so a missing identification does not stop them from being read.
void TNFSeR_ABRASFv2::LeIntermediario(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("Intermediario");
  if (!I) return;
  TDadosIntermediario& Dados = NFSe.Intermediario;
  if (const TElementoXml Id = I.FilhoLocal("IdentificacaoIntermediario")) {
    const TElementoXml CpfCnpj = Id.FilhoLocal("CpfCnpj");
    Dados.Identificacao.CpfCnpj = Texto(CpfCnpj, "Cpf");
    if (Dados.Identificacao.CpfCnpj.empty()) Dados.Identificacao.CpfCnpj = Texto(CpfCnpj, "Cnpj");
    Dados.Identificacao.InscricaoMunicipal = Texto(Id, "InscricaoMunicipal");
  }
  Dados.RazaoSocial = Texto(I, "RazaoSocial");
  Dados.CodigoMunicipio = Texto(I, "CodigoMunicipio");
}

void TNFSeR_ABRASFv2::LeConstrucaoCivil(TElementoXml No) {
  const TElementoXml C = No.FilhoLocal("ConstrucaoCivil");
  if (!C) return;
  NFSe.ConstrucaoCivil.CodigoObra = Texto(C, "CodigoObra");
  NFSe.ConstrucaoCivil.Art = Texto(C, "Art");
}

void TNFSeR_ABRASFv2::LeOrgaoGerador(TElementoXml No) {
  const TElementoXml O = No.FilhoLocal("OrgaoGerador");
  if (!O) return;
  NFSe.OrgaoGerador.CodigoMunicipio = Texto(O, "CodigoMunicipio");
  NFSe.OrgaoGerador.Uf = Texto(O, "Uf");
}

// Needs both "NfseCancelamento" and "Confirmacao"; without them the status set by LeRps is left
// untouched. The request's data is optional and does not affect the status.
void TNFSeR_ABRASFv2::LeNfseCancelamento(TElementoXml No) {
  const TElementoXml Cancelamento = No.FilhoLocal("NfseCancelamento");
  if (!Cancelamento) return;
  const TElementoXml Confirmacao = Cancelamento.FilhoLocal("Confirmacao");
  if (!Confirmacao) return;
  TConfirmacaoCancelamento& C = NFSe.NfseCancelamento;
  if (const TElementoXml Pedido = Confirmacao.FilhoLocal("Pedido")) {
    if (const TElementoXml Inf = Pedido.FilhoLocal("InfPedidoCancelamento")) {
      if (const TElementoXml Id = Inf.FilhoLocal("IdentificacaoNfse")) {
        TIdentificacaoNfse& N = C.Pedido.IdentificacaoNfse;
        N.Numero = Texto(Id, "Numero");
        N.Cnpj = Texto(Id, "Cnpj");
        // The Cnpj field may end up holding a CPF: when there is no direct "Cnpj", the "CpfCnpj"
        // group is read and its "Cpf" is tried first.
        if (N.Cnpj.empty()) {
          const TElementoXml CpfCnpj = Id.FilhoLocal("CpfCnpj");
          N.Cnpj = Texto(CpfCnpj, "Cpf");
          if (N.Cnpj.empty()) N.Cnpj = Texto(CpfCnpj, "Cnpj");
        }
        N.InscricaoMunicipal = Texto(Id, "InscricaoMunicipal");
        N.CodigoMunicipio = Texto(Id, "CodigoMunicipio");
      }
      C.Pedido.CodigoCancelamento = Texto(Inf, "CodigoCancelamento");
    }
  }
  // Starts again from normal, even over a cancellation marked by LeRps; the StatusRps test at the
  // end restores that one.
  NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  if (const TElementoXml Inf = Confirmacao.FilhoLocal("InfConfirmacaoCancelamento")) {
    C.Sucesso = std::get<bool>(LeConteudo(Inf.FilhoLocal("Sucesso"), tcxLogico));
    C.DataHora = LeDataHoraConfirmacao(Inf);
    if (C.DataHora > 0) NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
  }
  C.DataHora = LeDataHoraCancelamento(Confirmacao);
  // Either sign is enough, a date in the confirmation or a cancelled RPS. There is no branch back
  // to normal, so a cancellation set from the inner group's date stands.
  if (C.DataHora > 0 || NFSe.StatusRps == TStatusRPS::srCancelado)
    NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
}

// The number of the replacing note lies two levels down in a group beside "Nfse", so the element
// passed must be the outer one, as in LeXmlNfse.
void TNFSeR_ABRASFv2::LeNfseSubstituicao(TElementoXml No) {
  const TElementoXml Substituicao = No.FilhoLocal("NfseSubstituicao");
  if (!Substituicao) return;
  const TElementoXml S = Substituicao.FilhoLocal("SubstituicaoNfse");
  NFSe.NfseSubstituidora = Texto(S, "NfseSubstituidora");
}

}  // namespace NFSe
