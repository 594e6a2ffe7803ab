/*
 * Turns a Centi note or RPS document into the fields of the shared NFSe object. LeXml picks the
 * entry point, and from there each method looks for its own group and returns quietly when it is
 * absent, so partial documents are accepted. A note is read from the outside in: totals in
 * "InfNfse" come first and the service declaration follows, filling some gaps and replacing other
 * fields. That order matters, because the declaration's amounts are chosen by checking which
 * totals are still zero.
 */
#include <cstdint>
#include <cstdlib>

#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/Provedores/Centi.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// Company names can still hold an escaped ampersand after being read, so "SILVA &amp; FILHOS" is
// stored as "SILVA & FILHOS".
std::string SemEComercialEscapado(std::string Texto) {
  TrocaTodos(Texto, "&amp;", "&");
  return Texto;
}

}  // namespace

// A missing parent, a missing child or a value of another type all give an empty string. Callers
// can therefore pass a null node without checking it first.
std::string TNFSeR_Centi202::Texto(TElementoXml No, const char* Nome) const {
  const TValorCampoXml V = LeConteudo(No ? No.FilhoLocal(Nome) : TElementoXml(), tcxTexto);
  const std::string* T = std::get_if<std::string>(&V);
  return T ? *T : std::string();
}

// Absent and zero look the same to the caller, since both give 0. The fallbacks in LeValores are
// built on that.
double TNFSeR_Centi202::Decimal(TElementoXml No, const char* Nome) const {
  const TValorCampoXml V = LeConteudo(No ? No.FilhoLocal(Nome) : TElementoXml(), tcxDecimal2);
  const double* D = std::get_if<double>(&V);
  return D ? *D : 0;
}

int32_t TNFSeR_Centi202::Inteiro(TElementoXml No, const char* Nome) const {
  const TValorCampoXml V = LeConteudo(No ? No.FilhoLocal(Nome) : TElementoXml(), tcxInteiro);
  if (const int32_t* I = std::get_if<int32_t>(&V)) return *I;
  // The converted value may hold either integer width, so both are tried before settling for 0.
  if (const int64_t* I = std::get_if<int64_t>(&V)) return static_cast<int32_t>(*I);
  return 0;
}

// Tipo selects how the text is parsed, as a plain date or a date with time. When no date results
// the answer is 0.
TDateTime TNFSeR_Centi202::Data(TElementoXml No, const char* Nome, TipoCampoXml Tipo) const {
  const TValorCampoXml V = LeConteudo(No ? No.FilhoLocal(Nome) : TElementoXml(), Tipo);
  const TDataHoraCampoXml* D = std::get_if<TDataHoraCampoXml>(&V);
  return D ? D->Valor : 0;
}

// This and the two issue date readers are virtual, so a derived reader can change a date's format
// or source without touching the code that calls them.
TDateTime TNFSeR_Centi202::LeCompetencia(TElementoXml No) {
  return Data(No, "Competencia", tcxData);
}

TDateTime TNFSeR_Centi202::LeDataEmissaoRps(TElementoXml No) {
  return Data(No, "DataEmissao", tcxDataHora);
}

TDateTime TNFSeR_Centi202::LeDataEmissao(TElementoXml No) {
  return Data(No, "DataEmissao", tcxDataHora);
}

// The individual's number wins when both are filled. Without a "CpfCnpj" group the null node
// passes through Texto and the result is empty.
std::string TNFSeR_Centi202::CpfOuCnpj(TElementoXml No) const {
  const TElementoXml Grupo = No ? No.FilhoLocal("CpfCnpj") : TElementoXml();
  std::string Documento = Texto(Grupo, "Cpf");
  if (Documento.empty()) Documento = Texto(Grupo, "Cnpj");
  return Documento;
}

// Loads the text held in Arquivo, decides whether it is a note or an RPS and fills NFSe from
// scratch. Empty text and a document without a root both raise; otherwise the answer is true, even
// when few groups were found.
bool TNFSeR_Centi202::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  tpXML = EhNFSe(Arquivo) ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) {
    // The document is released on this path as well, so the reader does not keep it after the
    // exception.
    Documento.reset();
    throw EVEZuNFSeException(TextoArquivoXmlVazio);
  }
  // Clearing first is essential: several fields are read only when still zero or empty, and values
  // from an earlier document would block them.
  NFSe.Limpa();
  if (tpXML == TTipoXmlNFSe::txmlNFSe)
    LeNfse(Raiz);
  else
    LeInfDeclaracaoPrestacaoServico(Raiz);
  // The nodes used above belong to this document, so it is released only after all reading is
  // done.
  Documento.reset();
  return true;
}

void TNFSeR_Centi202::LeNfse(TElementoXml No) {
  TElementoXml Nfse = No.FilhoLocal("Nfse");
  // The root may be the wrapper around "Nfse" or already the element that holds "InfNfse"; both
  // are handled.
  if (!Nfse) Nfse = No;
  LeInfNfse(Nfse);
  // Runs last, when the note's fields have been filled.
  MontaLinkNFSe();
}

// Reads the fields of the note itself, then its totals, then the declaration. Fields present in
// both places, such as OptanteSimplesNacional, end with the declaration's value because it is read
// later.
void TNFSeR_Centi202::LeInfNfse(TElementoXml No) {
  const TElementoXml Inf = No.FilhoLocal("InfNfse");
  if (!Inf) return;
  TNFSe& N = NFSe;
  const std::string& Id = Provider->PegaConfigGeral().Identificador;
  // The name of the identifying attribute comes from the configuration; with no name configured
  // the ID stays cleared.
  if (!Id.empty()) N.InfID.ID = Inf.Atributo(Id);
  N.Numero = Texto(Inf, "Numero");
  N.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  N.DataEmissao = LeDataEmissao(Inf);
  N.NfseSubstituida = Texto(Inf, "NfseSubstituida");
  // Here the element's own text is the RPS number. If the declaration has a structured
  // "IdentificacaoRps", LeIdentificacaoRps later replaces it and adds series and type.
  N.IdentificacaoRps.Numero = Texto(Inf, "IdentificacaoRps");
  N.OptanteSimplesNacional = Provider->DecodificaSimNao(FOk, Texto(Inf, "OptanteSimplesNacional"));
  N.OutrasInformacoes = RestauraQuebras(Texto(Inf, "OutrasInformacoes"));
  N.StatusRps = ConverteCodigoParaSituacaoRps(FOk, Texto(Inf, "Status"));
  N.InformacoesComplementares = Texto(Inf, "Observacao");
  // Must be read before the declaration, because LeServico uses this flag to decide whether the
  // ISS counts as withheld.
  N.Servico.Valores.IssRetido =
      Provider->DecodificaSituacaoTributaria(FOk, Texto(Inf, "IssRetido"));
  LeValoresNfse(Inf);
  LeDeclaracaoPrestacaoServico(Inf);
  LeConstrucaoCivil(Inf);
}

void TNFSeR_Centi202::LeValoresNfse(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("ValoresNfse");
  if (!G) return;
  TValoresNfse& VN = NFSe.ValoresNfse;
  TValores& V = NFSe.Servico.Valores;
  VN.BaseCalculo = Decimal(G, "BaseCalculo");
  VN.Aliquota = Decimal(G, "Aliquota");
  VN.ValorIss = Decimal(G, "ValorIss");
  VN.ValorLiquidoNfse = Decimal(G, "ValorLiquidoNfse");
  V.AliquotaIr = Decimal(G, "AliquotaIr");
  V.AliquotaInss = Decimal(G, "AliquotaInss");
  V.AliquotaPis = Decimal(G, "AliquotaPis");
  V.AliquotaCofins = Decimal(G, "AliquotaCofins");
  V.AliquotaCsll = Decimal(G, "AliquotaCsll");
  V.ValorIr = Decimal(G, "ValorIr");
  V.ValorInss = Decimal(G, "ValorInss");
  V.ValorPis = Decimal(G, "ValorPis");
  V.ValorCofins = Decimal(G, "ValorCofins");
  V.ValorCsll = Decimal(G, "ValorCsll");
  V.ValorServicos = Decimal(G, "ValorServicos");
  V.DescontoIncondicionado = Decimal(G, "DescontoIncondicionado");
  // The totals are kept twice: ValoresNfse holds what the note states, and the service values get
  // a copy that later steps may fill in or recalculate.
  V.BaseCalculo = VN.BaseCalculo;
  V.Aliquota = VN.Aliquota;
  V.ValorIss = VN.ValorIss;
  V.ValorLiquidoNfse = VN.ValorLiquidoNfse;
  // With no service amount but a net value of 95.00, the service amount becomes 95.00.
  if (V.ValorLiquidoNfse > 0 && V.ValorServicos == 0) V.ValorServicos = V.ValorLiquidoNfse;
}

void TNFSeR_Centi202::LeDeclaracaoPrestacaoServico(TElementoXml No) {
  if (const TElementoXml G = No.FilhoLocal("DeclaracaoPrestacaoServico"))
    LeInfDeclaracaoPrestacaoServico(G);
}

// Shared by both kinds of document: for a note it gets the "DeclaracaoPrestacaoServico" group, for
// an RPS the root itself.
void TNFSeR_Centi202::LeInfDeclaracaoPrestacaoServico(TElementoXml No) {
  const TElementoXml Inf = No.FilhoLocal("InfDeclaracaoPrestacaoServico");
  if (!Inf) return;
  TNFSe& N = NFSe;
  IVEZuNFSeXProvider& P = *Provider;
  LeRps(Inf);
  N.Competencia = LeCompetencia(Inf);
  LeServico(Inf);
  LePrestador(Inf);
  LeTomador(Inf);
  LeIntermediario(Inf);
  LeConstrucaoCivil(Inf);
  N.RegimeEspecialTributacao =
      P.DecodificaRegimeEspecialTributacao(FOk, Texto(Inf, "RegimeEspecialTributacao"));
  N.OptanteSimplesNacional = P.DecodificaSimNao(FOk, Texto(Inf, "OptanteSimplesNacional"));
  N.IncentivadorCultural = P.DecodificaSimNao(FOk, Texto(Inf, "IncentivoFiscal"));
  // An "Observacao" already read from the note takes precedence. Otherwise the declaration's text
  // is used, with its escaped line breaks turned into semicolons, so "A&lt;br&gt;B" becomes "A;B".
  if (N.InformacoesComplementares.empty()) {
    N.InformacoesComplementares = Texto(Inf, "InformacoesComplementares");
    TrocaTodos(N.InformacoesComplementares, "&lt;br&gt;", ";");
  }
}

void TNFSeR_Centi202::LeRps(TElementoXml No) {
  TElementoXml Rps = No.FilhoLocal("Rps");
  // Without an "Rps" level the same fields are looked for directly in the declaration.
  if (!Rps) Rps = No;
  LeIdentificacaoRps(Rps);
  NFSe.DataEmissaoRps = LeDataEmissaoRps(Rps);
  NFSe.StatusRps = ConverteCodigoParaSituacaoRps(FOk, Texto(Rps, "Status"));
  // A cancelled RPS also marks the note as cancelled; any other status leaves SituacaoNfse as it
  // was.
  if (NFSe.StatusRps == TStatusRPS::srCancelado) NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
  LeRpsSubstituido(Rps);
}

void TNFSeR_Centi202::LeIdentificacaoRps(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("IdentificacaoRps");
  if (!G) return;
  NFSe.IdentificacaoRps.Numero = Texto(G, "Numero");
  NFSe.IdentificacaoRps.Serie = Texto(G, "Serie");
  NFSe.IdentificacaoRps.Tipo = Provider->DecodificaTipoRps(FOk, Texto(G, "Tipo"));
}

void TNFSeR_Centi202::LeRpsSubstituido(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("RpsSubstituido");
  if (!G) return;
  NFSe.RpsSubstituido.Numero = Texto(G, "Numero");
  NFSe.RpsSubstituido.Serie = Texto(G, "Serie");
  NFSe.RpsSubstituido.Tipo = Provider->DecodificaTipoRps(FOk, Texto(G, "Tipo"));
}

// Reads the amounts first, then the service description and codes, and finally derives the
// withheld ISS and the net value from the amounts.
void TNFSeR_Centi202::LeServico(TElementoXml No) {
  const TElementoXml S = No.FilhoLocal("Servico");
  if (!S) return;
  IVEZuNFSeXProvider& P = *Provider;
  TDadosServico& Servico = NFSe.Servico;
  LeValores(S);
  const std::string Responsavel = Texto(S, "ResponsavelRetencao");
  // An empty text is mapped here to rtNenhum without calling the provider's decoder.
  Servico.ResponsavelRetencao = Responsavel.empty()
                                    ? TnfseResponsavelRetencao::rtNenhum
                                    : P.DecodificaResponsavelRetencao(FOk, Responsavel);
  Servico.ItemListaServico = FormataItemServico(Texto(S, "ItemListaServico"));
  // The description is looked up with the formatted item code, so the formatting has to come
  // first.
  Servico.xItemListaServico = DescricaoItemServico(Servico.ItemListaServico);
  Servico.CodigoCnae = Texto(S, "CodigoCnae");
  Servico.CodigoTributacaoMunicipio = Texto(S, "CodigoTributacaoMunicipio");
  Servico.Discriminacao = RestauraQuebras(Texto(S, "Discriminacao"));
  LeItensDiscriminacao();
  Servico.CodigoMunicipio = Texto(S, "CodigoMunicipio");
  Servico.CodigoPais = Inteiro(S, "CodigoPais");
  Servico.ExigibilidadeISS = P.DecodificaExigibilidadeISS(FOk, Texto(S, "ExigibilidadeISS"));
  Servico.MunicipioIncidencia = Inteiro(S, "MunicipioIncidencia");
  Servico.NumeroProcesso = Texto(S, "NumeroProcesso");
  TValores& V = Servico.Valores;
  // The withheld ISS is the full ISS or nothing, depending on the retention flag.
  V.ValorIssRetido = V.IssRetido == TnfseSituacaoTributaria::stRetencao ? V.ValorIss : 0;
  // Replaces the net value read from the document, while ValoresNfse keeps the stated one. With
  // services of 1000.00, federal withholdings of 61.50, withheld ISS of 30.00 and no discounts,
  // the result is 908.50.
  V.ValorLiquidoNfse = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                       V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
}

// Merges the declaration's amounts with the totals that LeValoresNfse may have stored. Some fields
// are taken from here regardless, others only where the totals left a zero.
void TNFSeR_Centi202::LeValores(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("Valores");
  if (!G) return;
  TValores& V = NFSe.Servico.Valores;
  TValoresNfse& VN = NFSe.ValoresNfse;
  // Fills a field only while it is zero, so an amount stated in the note's totals is kept over the
  // declaration's.
  const auto SeZero = [&](double& Campo, const char* Nome) {
    if (Campo == 0) Campo = Decimal(G, Nome);
  };
  V.ValorServicos = Decimal(G, "ValorServicos");
  // The declaration's amount replaces the earlier one, so the fallback to the net value has to be
  // applied again when it reads as 0.
  if (V.ValorServicos == 0) V.ValorServicos = V.ValorLiquidoNfse;
  V.ValorDeducoes = Decimal(G, "ValorDeducoes");
  // Each row ties the rate, amount and retention flag of one federal tax to their element names
  // through member pointers, so one loop treats all of them alike. The members and names in a row
  // must refer to the same tax.
  const struct {
    double TValores::*Aliquota;
    double TValores::*Valor;
    TnfseSimNao TValores::*Retido;
    const char *NomeAliquota, *NomeValor, *NomeRetido;
  } Federais[] = {
      {&TValores::AliquotaPis, &TValores::ValorPis, &TValores::RetidoPis, "AliquotaPis",
       "ValorPis", "RetidoPis"},
      {&TValores::AliquotaCofins, &TValores::ValorCofins, &TValores::RetidoCofins,
       "AliquotaCofins", "ValorCofins", "RetidoCofins"},
      {&TValores::AliquotaInss, &TValores::ValorInss, &TValores::RetidoInss, "AliquotaInss",
       "ValorInss", "RetidoInss"},
      {&TValores::AliquotaIr, &TValores::ValorIr, &TValores::RetidoIr, "AliquotaIr", "ValorIr",
       "RetidoIr"},
      {&TValores::AliquotaCsll, &TValores::ValorCsll, &TValores::RetidoCsll, "AliquotaCsll",
       "ValorCsll", "RetidoCsll"},
  };
  for (const auto& F : Federais) {
    SeZero(V.*F.Aliquota, F.NomeAliquota);
    SeZero(V.*F.Valor, F.NomeValor);
    V.*F.Retido = Provider->DecodificaSimNao(FOk, Texto(G, F.NomeRetido));
  }
  SeZero(V.ValorIss, "ValorIss");
  // Summed after the loop, when all five amounts are final. For example, 6.50 + 30.00 + 0 + 15.00
  // + 10.00 gives 61.50, which LeServico subtracts from the net value.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.OutrasRetencoes = Decimal(G, "OutrasRetencoes");
  // The test is on the note's total, and both copies are set together so that they stay equal. The
  // same pattern serves the ISS and the net value below.
  if (VN.BaseCalculo == 0) V.BaseCalculo = VN.BaseCalculo = Decimal(G, "BaseCalculo");
  if (VN.ValorIss == 0) V.ValorIss = VN.ValorIss = Decimal(G, "ValorIss");
  SeZero(V.Aliquota, "Aliquota");
  if (VN.ValorLiquidoNfse == 0)
    V.ValorLiquidoNfse = VN.ValorLiquidoNfse = Decimal(G, "ValorLiquidoNfse");
  V.DescontoCondicionado = Decimal(G, "DescontoCondicionado");
  V.DescontoIncondicionado = Decimal(G, "DescontoIncondicionado");
  // The note's total takes off only the discounts, not the withholdings: 1000.00 with an
  // unconditional discount of 50.00 gives 950.00.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// Common to provider and taker. A null group leaves E untouched, while an existing one replaces
// the text fields, even with empty values. ComPais is false for the taker, whose country code is
// then not read.
void TNFSeR_Centi202::LeEndereco(TElementoXml Grupo, TEndereco& E, bool ComPais) {
  if (!Grupo) return;
  E.Endereco = Texto(Grupo, "Endereco");
  E.Numero = Texto(Grupo, "Numero");
  E.Complemento = Texto(Grupo, "Complemento");
  E.Bairro = Texto(Grupo, "Bairro");
  E.CodigoMunicipio = Texto(Grupo, "CodigoMunicipio");
  E.UF = Texto(Grupo, "Uf");
  if (ComPais) E.CodigoPais = Inteiro(Grupo, "CodigoPais");
  E.CEP = Texto(Grupo, "Cep");
  std::string UF;
  // An empty or non-numeric city code converts to 0.
  const int32_t Codigo = static_cast<int32_t>(std::strtol(E.CodigoMunicipio.c_str(), nullptr, 10));
  LeUFNomeMunicipio(Codigo, UF, E.xMunicipio);
  // The state found through the city code is used only when the document gives none.
  if (E.UF.empty()) E.UF = UF;
}

void TNFSeR_Centi202::LePrestador(TElementoXml No) {
  const TElementoXml P = No.FilhoLocal("Prestador");
  if (!P) return;
  LeIdentificacaoPrestador(P);
  LeEnderecoPrestador(P);
  LeContatoPrestador(P);
}

void TNFSeR_Centi202::LeIdentificacaoPrestador(TElementoXml No) {
  TDadosPrestador& P = NFSe.Prestador;
  const TElementoXml I = No.FilhoLocal("IdentificacaoPrestador");
  // The identification may be a level of its own or lie directly in "Prestador", so one source
  // node is chosen for all the fields below.
  const TElementoXml Fonte = I ? I : No;
  // A "Cnpj" directly under the source is preferred, and the "CpfCnpj" group is tried only when
  // that is empty.
  P.IdentificacaoPrestador.CpfCnpj = Texto(Fonte, "Cnpj");
  if (P.IdentificacaoPrestador.CpfCnpj.empty())
    P.IdentificacaoPrestador.CpfCnpj = CpfOuCnpj(Fonte);
  P.IdentificacaoPrestador.InscricaoMunicipal = Texto(Fonte, "InscricaoMunicipal");
  // The name is looked for here only in the flat layout, and an existing name is not overwritten.
  if (!I && P.RazaoSocial.empty()) P.RazaoSocial = SemEComercialEscapado(Texto(No, "RazaoSocial"));
}

void TNFSeR_Centi202::LeEnderecoPrestador(TElementoXml No) {
  LeEndereco(No.FilhoLocal("Endereco"), NFSe.Prestador.Endereco, true);
}

void TNFSeR_Centi202::LeContatoPrestador(TElementoXml No) {
  if (const TElementoXml C = No.FilhoLocal("Contato")) {
    NFSe.Prestador.Contato.Telefone = Texto(C, "Telefone");
    NFSe.Prestador.Contato.Email = Texto(C, "Email");
  }
}

void TNFSeR_Centi202::LeTomador(TElementoXml No) {
  // Centi's own name is tried before the ABRASF one.
  TElementoXml T = No.FilhoLocal("TomadorServico");
  if (!T) T = No.FilhoLocal("Tomador");
  if (!T) return;
  NFSe.Tomador.RazaoSocial = SemEComercialEscapado(Texto(T, "RazaoSocial"));
  // The identification group is read before the taker's own address and contact, so where both
  // places have an "Endereco" or "Contato", the one directly under the taker prevails.
  LeIdentificacaoTomador(T);
  LeEnderecoTomador(T);
  LeContatoTomador(T);
}

void TNFSeR_Centi202::LeIdentificacaoTomador(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoTomador");
  if (!I) return;
  TDadosTomador& T = NFSe.Tomador;
  T.IdentificacaoTomador.CpfCnpj = CpfOuCnpj(I);
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
  T.IdentificacaoTomador.InscricaoEstadual = Texto(I, "InscricaoEstadual");
  // The name inside the identification serves only when the taker's own "RazaoSocial" was empty,
  // which is why LeTomador reads that one first.
  if (T.RazaoSocial.empty()) T.RazaoSocial = SemEComercialEscapado(Texto(I, "RazaoSocial"));
  // Address and contact may be nested in the identification too, so the same two readers run on
  // this node.
  LeEnderecoTomador(I);
  LeContatoTomador(I);
}

void TNFSeR_Centi202::LeEnderecoTomador(TElementoXml No) {
  LeEndereco(No.FilhoLocal("Endereco"), NFSe.Tomador.Endereco, false);
}

void TNFSeR_Centi202::LeContatoTomador(TElementoXml No) {
  if (const TElementoXml C = No.FilhoLocal("Contato")) {
    NFSe.Tomador.Contato.Telefone = Texto(C, "Telefone");
    NFSe.Tomador.Contato.Email = Texto(C, "Email");
  }
}

void TNFSeR_Centi202::LeIntermediario(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("Intermediario");
  if (!I) return;
  TDadosIntermediario& D = NFSe.Intermediario;
  D.RazaoSocial = Texto(I, "RazaoSocial");
  D.Identificacao.CpfCnpj = CpfOuCnpj(I);
  D.Identificacao.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
}

// Called for the note's group and again for the declaration's. If both exist the second replaces
// the first; if only one does, its values remain.
void TNFSeR_Centi202::LeConstrucaoCivil(TElementoXml No) {
  const TElementoXml C = No.FilhoLocal("ConstrucaoCivil");
  if (!C) return;
  NFSe.ConstrucaoCivil.CodigoObra = Texto(C, "CodigoObra");
  NFSe.ConstrucaoCivil.Art = Texto(C, "Art");
}

}  // namespace NFSe
