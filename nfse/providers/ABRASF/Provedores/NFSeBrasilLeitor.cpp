/*
 * Reads the XML of a note returned by this service, or of an RPS, into the shared NFSe record.
 * LeXml loads the text, decides which of the two it is and clears the record; an RPS goes to the
 * inherited reader, a note through LeXmlNfse to the group methods here. Those replace the ABRASF 1
 * readers where element names, dates or number formats differ, and inherited ones are called for
 * the rest. Text that can't be converted to a number or date gives 0 instead of an exception, and
 * a missing group is skipped.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/Provedores/NFSeBrasil.h"
#include "platform/base/DataHora.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// 0 when the text is not a whole number.
int32_t Inteiro(const std::string& Valor) {
  const int64_t N = TentaLeInteiroEstrito(Utf8::Apara(Valor)).value_or(0);
  // Checked before narrowing, as a value such as 3000000000 would otherwise turn into an unrelated
  // number. The callers treat 0 as not valid.
  return N < INT32_MIN || N > INT32_MAX ? 0 : static_cast<int32_t>(N);
}

// The first day of the month "YYYYMM..."; none unless both are valid.
TDateTime Competencia(const std::string& Texto) {
  // Guards the substr calls below. "202403" gives 1 March 2024, "202413" gives 0.
  if (Texto.size() < 6) return 0;
  const int32_t Ano = Inteiro(Texto.substr(0, 4)), Mes = Inteiro(Texto.substr(4, 2));
  if (Ano <= 0 || Mes < 1 || Mes > 12) return 0;
  return EncodeDate(Ano, Mes, 1);
}

}  // namespace

// "1.234,56" first loses its point and has the comma turned into one, giving "1234.56". With two
// commas, "1,234,56" becomes "1.234.56", and removing all but the last point gives the same
// 1234.56.
double TNFSeR_NFSeBrasil::NumeroComVirgula(const std::string& Original) {
  std::string Texto;
  for (char Letra : Original)
    if (Letra != '.') Texto += Letra == ',' ? '.' : Letra;
  Texto = Utf8::Apara(Texto);
  // Only the last separator stays.
  const size_t Ultimo = Texto.rfind('.');
  if (Ultimo != std::string::npos)
    Texto.erase(std::remove_if(Texto.begin(), Texto.begin() + static_cast<std::ptrdiff_t>(Ultimo),
                               [](char Letra) { return Letra == '.'; }),
                Texto.begin() + static_cast<std::ptrdiff_t>(Ultimo));
  if (Texto.empty()) return 0;
  double Valor = 0;
  // from_chars does not depend on the locale, so the point is the decimal separator on any
  // machine. The whole text has to be consumed: "12x" gives 0, not 12.
  const auto [Fim, Erro] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
  return Erro == std::errc() && Fim == Texto.data() + Texto.size() ? Valor : 0;
}

TDateTime TNFSeR_NFSeBrasil::DataBarras(const std::string& Original) {
  const std::string Texto = Utf8::Apara(Original);
  // The length is tested first, which makes the indexing and the fixed positions below valid.
  if (Texto.size() != 10 || Texto[2] != '/' || Texto[5] != '/') return 0;
  const int32_t Dia = Inteiro(Texto.substr(0, 2)), Mes = Inteiro(Texto.substr(3, 2)),
                Ano = Inteiro(Texto.substr(6, 4));
  // The month is checked before DiasNoMes is asked about it. "29/02/2024" is accepted,
  // "29/02/2023" gives 0.
  if (Ano <= 0 || Mes < 1 || Mes > 12 || Dia < 1 || Dia > DiasNoMes(Ano, Mes)) return 0;
  return EncodeDate(Ano, Mes, Dia);
}

std::string TNFSeR_NFSeBrasil::Texto(TElementoXml No, const char* Nome) const {
  // Accepts an empty element, and trims so that the conversions and empty tests do not have to.
  return No ? Utf8::Apara(No.FilhoLocal(Nome).Texto()) : std::string();
}

bool TNFSeR_NFSeBrasil::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  // The search is limited to position 0, so only a declaration at the very start counts. Without
  // one, the UTF-8 declaration is put in front before parsing.
  if (Utf8::Apara(Arquivo).rfind("<?xml", 0) != 0) Arquivo = std::string(DeclaracaoXmlUtf8) + Arquivo;
  // Has to precede the reading, because LeServicoBrasil looks up service descriptions.
  CarregaTabelaServicos();
  LeArquivo();
  tpXML = EhNFSe(Arquivo) ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) {
    // The parsed tree is released on this path as well as on the normal one, so no document stays
    // behind after LeXml.
    Documento.reset();
    throw EVEZuNFSeException(TextoArquivoXmlVazio);
  }
  // Cleared only after the document has proved to have a root. From here on, fields whose element
  // is missing keep their cleared values instead of those of an earlier note.
  NFSe.Limpa();
  const bool Lido = tpXML == TTipoXmlNFSe::txmlNFSe ? LeXmlNfse(Raiz) : LeInfRps(Raiz);
  Documento.reset();
  return Lido;
}

bool TNFSeR_NFSeBrasil::LeXmlNfse(TElementoXml Raiz) {
  // Either a wrapper around CompNfse or CompNfse itself may be the root. The web service reply
  // gives the first form, as the provider passes the note with its "xml" element.
  TElementoXml Nota = Raiz.FilhoLocal("CompNfse");
  if (!Nota) Nota = Raiz;
  // A missing Nfse or InfNfse is not an error: the call then returns without filling anything, and
  // the cancellation and substitution are still read.
  LeInfNfseBrasil(Nota.FilhoLocal("Nfse"));
  LeNfseCancelamento(Nota);
  LeNfseSubstituicao(Nota);
  MontaLinkNFSe();
  return true;
}

void TNFSeR_NFSeBrasil::LeInfNfseBrasil(TElementoXml No) {
  const TElementoXml Inf = No ? No.FilhoLocal("InfNfse") : TElementoXml();
  if (!Inf) return;
  IVEZuNFSeXProvider& P = *Provider;
  TNFSe& N = NFSe;
  N.Numero = Texto(Inf, "Numero");
  N.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  N.DataEmissao = DataBarras(Texto(Inf, "DataEmissao"));
  N.NfseSubstituida = Texto(Inf, "NfseSubstituida");
  LeIdentificacaoRpsBrasil(Inf);
  N.DataEmissaoRps = DataBarras(Texto(Inf, "DataEmissaoRps"));
  N.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(FOk, Texto(Inf, "NaturezaOperacao"));
  N.RegimeEspecialTributacao =
      P.DecodificaRegimeEspecialTributacao(FOk, Texto(Inf, "RegimeEspecialTributacao"));
  N.OptanteSimplesNacional = P.DecodificaSimNao(FOk, Texto(Inf, "OptanteSimplesNacional"));
  N.IncentivadorCultural = P.DecodificaSimNao(FOk, Texto(Inf, "IncentivadorCultural"));
  // Comes as year and month, so it is stored as the first day of that month.
  N.Competencia = Competencia(Texto(Inf, "Competencia"));
  N.OutrasInformacoes = RestauraQuebras(Texto(Inf, "OutrasInformacoes"));
  LeServicoBrasil(Inf);
  N.ValorCredito = NumeroComVirgula(Texto(Inf, "ValorCredito"));
  LePrestadorServicoBrasil(Inf);
  LeTomadorServicoBrasil(Inf);
  LeIntermediarioServico(Inf);
  LeOrgaoGerador(Inf);
  LeConstrucaoCivil(Inf);
}

void TNFSeR_NFSeBrasil::LeIdentificacaoRpsBrasil(TElementoXml No) {
  // The number stands directly in InfNfse, without the identification group of ABRASF, so series
  // and type can't be read and get fixed values.
  NFSe.IdentificacaoRps.Numero = Texto(No, "NumeroRps");
  NFSe.IdentificacaoRps.Serie = "1";
  NFSe.IdentificacaoRps.Tipo = TTipoRps::trRPS;
}

void TNFSeR_NFSeBrasil::LeServicoBrasil(TElementoXml No) {
  const TElementoXml S = No.FilhoLocal("Servico");
  if (!S) return;
  TDadosServico& Servico = NFSe.Servico;
  LeValoresBrasil(S);
  Servico.ItemListaServico = FormataItemServico(Texto(S, "ItemListaServico"));
  Servico.xItemListaServico = DescricaoItemServico(Servico.ItemListaServico);
  // The service table has priority, and the description in the note is used only when the table
  // has none for the item.
  if (Servico.xItemListaServico.empty())
    Servico.xItemListaServico = Texto(S, "DescricaoItemListaServico");
  Servico.CodigoCnae = Texto(S, "CodigoCnae");
  Servico.CodigoTributacaoMunicipio = Texto(S, "CodigoTributacaoMunicipio");
  Servico.Discriminacao = RestauraQuebras(Texto(S, "Discriminacao"));
  LeItensDiscriminacao();
  Servico.CodigoMunicipio = Texto(S, "CodigoMunicipio");
  // The code is looked up for the municipality's name. A missing or non-numeric code reads as 0
  // and leaves the name unset; the state returned with it is not used.
  if (const int32_t Codigo = Inteiro(Texto(S, "MunicipioPrestacaoServico")); Codigo > 0) {
    std::string UF, Nome;
    LeUFNomeMunicipio(Codigo, UF, Nome);
    Servico.MunicipioPrestacaoServico = Nome;
  }
}

void TNFSeR_NFSeBrasil::LeValoresBrasil(TElementoXml No) {
  const TElementoXml Grupo = No.FilhoLocal("Valores");
  if (!Grupo) return;
  TValores& V = NFSe.Servico.Valores;
  // Element names are passed as this service spells them, for instance ValorPIS and
  // ValorISSRetido.
  const auto Valor = [&](const char* Nome) { return NumeroComVirgula(Texto(Grupo, Nome)); };
  V.ValorServicos = Valor("ValorServicos");
  V.ValorDeducoes = Valor("ValorDeducoes");
  V.ValorPis = Valor("ValorPIS");
  V.ValorCofins = Valor("ValorCOFINS");
  V.ValorInss = Valor("ValorINSS");
  V.ValorIr = Valor("ValorIR");
  V.ValorCsll = Valor("ValorCSLL");
  V.IssRetido = Provider->DecodificaSituacaoTributaria(FOk, Texto(Grupo, "ISSRetido"));
  V.ValorIss = Valor("ValorISS");
  V.OutrasRetencoes = Valor("OutrasRetencoes");
  V.BaseCalculo = Valor("BaseCalculo");
  V.Aliquota = Valor("AliquotaServicos");
  // Rounded to four decimals before the test, so 0.00004 counts as zero. A zero or absent amount
  // does not overwrite the field.
  if (const double Liquido = std::round(Valor("ValorLiquidoNFSe") * 10000) / 10000; Liquido != 0)
    V.ValorLiquidoNfse = Liquido;
  V.ValorIssRetido = Valor("ValorISSRetido");
  V.DescontoCondicionado = Valor("ValorDescontoCondicionado");
  V.DescontoIncondicionado = Valor("ValorDescontoIncondicionado");
  // Not read but added up, so the five amounts have to be read first. With PIS 6.50, COFINS 30,
  // INSS 0, IR 15 and CSLL 10 it is 61.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  // Only the discounts are subtracted, not the withheld taxes: services of 1000 with an
  // unconditional discount of 50 give 950.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

void TNFSeR_NFSeBrasil::LePrestadorServicoBrasil(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("PrestadorServico");
  if (!G) return;
  TDadosPrestador& P = NFSe.Prestador;
  // Each nested group is optional. Without it the names and address are still read.
  if (const TElementoXml I = G.FilhoLocal("IdentificacaoPrestador")) {
    P.IdentificacaoPrestador.CpfCnpj = Texto(I, "CNPJ");
    P.IdentificacaoPrestador.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
  }
  P.RazaoSocial = Texto(G, "RazaoSocial");
  P.NomeFantasia = Texto(G, "NomeFantasia");
  LeEnderecoPrestador(G);
  if (const TElementoXml C = G.FilhoLocal("Contato")) {
    P.Contato.Telefone = Texto(C, "Telefone");
    P.Contato.Email = Texto(C, "Email");
  }
}

void TNFSeR_NFSeBrasil::LeTomadorServicoBrasil(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("TomadorServico");
  if (!G) return;
  TDadosTomador& T = NFSe.Tomador;
  if (const TElementoXml I = G.FilhoLocal("IdentificacaoTomador")) {
    // One element holds either document number here, whereas the provider's group has its number
    // in CNPJ.
    T.IdentificacaoTomador.CpfCnpj = Texto(I, "CpfCnpj");
    T.IdentificacaoTomador.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
    T.IdentificacaoTomador.InscricaoEstadual = Texto(I, "InscricaoEstadual");
  }
  T.RazaoSocial = Texto(G, "RazaoSocial");
  LeEnderecoTomador(G);
  if (const TElementoXml C = G.FilhoLocal("Contato")) {
    T.Contato.Telefone = Texto(C, "Telefone");
    T.Contato.Email = Texto(C, "Email");
  }
}

}  // namespace NFSe
