/*
 * Fills the NFSe record from an ABRASF 1.x document. LeXml loads the text, decides whether it is
 * an issued note or an RPS, clears the record and hands the root to LeXmlNFSe or LeInfRps. These
 * call the group readers, which take the parent element, look for their own child and as a rule
 * leave the record alone when it is missing. Provider turns the municipality's codes into
 * enumerated values, and FOk receives each decoder's answer. Derived amounts are worked out in
 * LeValores, after the amounts they depend on.
 */
#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"

#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

using LeituraABRASF::TrocaSemCaixa;

namespace {

// A document longer than a CPF made a CNPJ of 14 digits.
std::string CompletaCnpj(std::string Documento) {
  // Eleven characters or fewer pass unchanged, so neither a CPF nor an empty document is padded.
  // After trimming, a shorter CNPJ gains leading zeros, as "345678000195" becomes
  // "00345678000195", and anything past 14 characters is cut.
  if (Documento.size() <= 11) return Documento;
  Documento = Utf8::Apara(Documento);
  if (Documento.size() < 14) Documento.insert(0, 14 - Documento.size(), '0');
  return Documento.substr(0, 14);
}

}  // namespace

std::string TNFSeR_ABRASFv1::Texto(TElementoXml No, const char* Nome) const {
  return LeituraABRASF::TextoDe(*this, No, Nome);
}

double TNFSeR_ABRASFv1::Decimal(TElementoXml No, const char* Nome, TipoCampoXml Codigo) const {
  return LeituraABRASF::NumeroDe(*this, No, Nome, Codigo);
}

// The result passes through CompletaCnpj whichever element it came from; an 11-digit CPF stays as
// it is because of the length test there.
std::string TNFSeR_ABRASFv1::CpfOuCnpj(TElementoXml No) const {
  std::string Documento = Texto(No, "Cpf");
  if (Documento.empty()) Documento = Texto(No, "Cnpj");
  return CompletaCnpj(Documento);
}

bool TNFSeR_ABRASFv1::LeXml() {
  // With no provider, QuebradeLinha keeps the value it already had.
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  // The kind is judged from the text in Arquivo, not from the name of the root element.
  tpXML = EhNFSe(Arquivo) ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
  // Clearing comes after both checks, so their exceptions are thrown before the record is wiped
  // here. It must come before the group readers: they skip absent groups, and values of the
  // previously read note would otherwise remain.
  NFSe.Limpa();
  const bool Lido = tpXML == TTipoXmlNFSe::txmlNFSe ? LeXmlNFSe(Raiz) : LeInfRps(Raiz);
  // The record now holds the values read, so the parsed tree is released; Raiz must not be used
  // from here on.
  Documento.reset();
  return Lido;
}

// Tries three spellings of the element in turn. Zero means that no date was read, so the first
// non-zero date wins and 0 comes back when none is present.
TDateTime TNFSeR_ABRASFv1::LeDataHoraCancelamento(TElementoXml No) {
  TDateTime D = Decimal(No, "DataHoraCancelamento", tcxDataHora);
  if (D == 0) D = Decimal(No, "DataHora", tcxDataHora);
  if (D == 0) D = Decimal(No, "Datahora", tcxDataHora);
  return D;
}

TDateTime TNFSeR_ABRASFv1::LeDataHora(TElementoXml No) {
  return Decimal(No, "DataHora", tcxDataHora);
}

TDateTime TNFSeR_ABRASFv1::LeDataEmissao(TElementoXml No) {
  return Decimal(No, "DataEmissao", tcxDataHora);
}

TDateTime TNFSeR_ABRASFv1::LeDataEmissaoRps(TElementoXml No) {
  return Decimal(No, "DataEmissaoRps", tcxDataHora);
}

// Read with the date-only code, while the other dates of this reader use the date and time code. A
// municipal reader whose layout sends something else overrides this method.
TDateTime TNFSeR_ABRASFv1::LeCompetencia(TElementoXml No) {
  return Decimal(No, "Competencia", tcxData);
}

// Accepts the note at several depths. With a "tcCompNfse" child, that child becomes the group;
// otherwise the root does. If the group has no "Nfse", the root itself is taken for it, and
// LeInfNfse looks for "InfNfse" directly below. The result is true even when no "InfNfse" is
// found.
bool TNFSeR_ABRASFv1::LeXmlNFSe(TElementoXml Raiz) {
  TElementoXml Grupo = Raiz.FilhoLocal("tcCompNfse");
  if (!Grupo) Grupo = Raiz;
  const TElementoXml Nfse = Grupo.FilhoLocal("Nfse");
  LeInfNfse(Nfse ? Nfse : Raiz);
  // Cancellation and substitution stand beside "Nfse", not inside it, so both are read from the
  // group.
  LeNfseCancelamento(Grupo);
  LeNfseSubstituicao(Grupo);
  // Runs last, when the number, verification code and any link from the document are already in
  // the record.
  MontaLinkNFSe();
  return true;
}

void TNFSeR_ABRASFv1::LeInfNfse(TElementoXml No) {
  const TElementoXml Inf = No.FilhoLocal("InfNfse");
  if (!Inf) return;
  IVEZuNFSeXProvider& P = *Provider;
  NFSe.Numero = Texto(Inf, "Numero");
  NFSe.Link = Texto(Inf, "LinkVisualizacaoNfse");
  // "LinkPdf" counts only when "LinkVisualizacaoNfse" is empty.
  if (NFSe.Link.empty()) NFSe.Link = Texto(Inf, "LinkPdf");
  // An address escaped twice still holds "&amp;" after the XML has been parsed; "a=1&amp;b=2"
  // becomes "a=1&b=2" here.
  TrocaTodos(NFSe.Link, "&amp;", "&");
  NFSe.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  NFSe.DataEmissao = LeDataEmissao(Inf);
  NFSe.NfseSubstituida = Texto(Inf, "NfseSubstituida");
  LeIdentificacaoRps(Inf);
  NFSe.DataEmissaoRps = LeDataEmissaoRps(Inf);
  NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(FOk, Texto(Inf, "NaturezaOperacao"));
  NFSe.RegimeEspecialTributacao =
      P.DecodificaRegimeEspecialTributacao(FOk, Texto(Inf, "RegimeEspecialTributacao"));
  NFSe.OptanteSimplesNacional = P.DecodificaSimNao(FOk, Texto(Inf, "OptanteSimplesNacional"));
  NFSe.IncentivadorCultural = P.DecodificaSimNao(FOk, Texto(Inf, "IncentivadorCultural"));
  NFSe.Competencia = LeCompetencia(Inf);
  NFSe.OutrasInformacoes = RestauraQuebras(Texto(Inf, "OutrasInformacoes"));
  LeServico(Inf);
  NFSe.ValorCredito = Decimal(Inf, "ValorCredito");
  LePrestadorServico(Inf);
  LeTomadorServico(Inf);
  LeIntermediarioServico(Inf);
  LeOrgaoGerador(Inf);
  LeConstrucaoCivil(Inf);
}

// Reads the RPS counterpart of LeInfNfse. The provider comes through LePrestador, which takes the
// identification only, and the status and the replaced RPS are read here alone. A document without
// "InfRps" still returns true, with the record left cleared.
bool TNFSeR_ABRASFv1::LeInfRps(TElementoXml No) {
  const TElementoXml Inf = No.FilhoLocal("InfRps");
  if (!Inf) return true;
  IVEZuNFSeXProvider& P = *Provider;
  LeIdentificacaoRps(Inf);
  NFSe.DataEmissao = LeDataEmissao(Inf);
  NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(FOk, Texto(Inf, "NaturezaOperacao"));
  NFSe.RegimeEspecialTributacao =
      P.DecodificaRegimeEspecialTributacao(FOk, Texto(Inf, "RegimeEspecialTributacao"));
  NFSe.OptanteSimplesNacional = P.DecodificaSimNao(FOk, Texto(Inf, "OptanteSimplesNacional"));
  NFSe.IncentivadorCultural = P.DecodificaSimNao(FOk, Texto(Inf, "IncentivadorCultural"));
  NFSe.StatusRps = ConverteCodigoParaSituacaoRps(FOk, Texto(Inf, "Status"));
  LeRpsSubstituido(Inf);
  LeServico(Inf);
  LePrestador(Inf);
  LeTomadorServico(Inf);
  LeIntermediarioServico(Inf);
  LeConstrucaoCivil(Inf);
  return true;
}

void TNFSeR_ABRASFv1::LeIdentificacaoRps(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoRps");
  if (!I) return;
  NFSe.IdentificacaoRps.Numero = Texto(I, "Numero");
  NFSe.IdentificacaoRps.Serie = Texto(I, "Serie");
  NFSe.IdentificacaoRps.Tipo = Provider->DecodificaTipoRps(FOk, Texto(I, "Tipo"));
}

// Takes the same three fields as LeIdentificacaoRps but stores them apart, so the replaced RPS
// does not overwrite the identity of the current one.
void TNFSeR_ABRASFv1::LeRpsSubstituido(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("RpsSubstituido");
  if (!I) return;
  NFSe.RpsSubstituido.Numero = Texto(I, "Numero");
  NFSe.RpsSubstituido.Serie = Texto(I, "Serie");
  NFSe.RpsSubstituido.Tipo = Provider->DecodificaTipoRps(FOk, Texto(I, "Tipo"));
}

void TNFSeR_ABRASFv1::LeServico(TElementoXml No) {
  const TElementoXml S = No.FilhoLocal("Servico");
  if (!S) return;
  TDadosServico& Servico = NFSe.Servico;
  LeValores(S);
  // The description is looked up with the formatted code already stored in the record, so the
  // formatting has to come first.
  Servico.ItemListaServico = FormataItemServico(Texto(S, "ItemListaServico"));
  Servico.xItemListaServico = DescricaoItemServico(Servico.ItemListaServico);
  Servico.CodigoCnae = Texto(S, "CodigoCnae");
  Servico.CodigoTributacaoMunicipio = Texto(S, "CodigoTributacaoMunicipio");
  Servico.Discriminacao = RestauraQuebras(Texto(S, "Discriminacao"));
  // It is given no element, so it is called once Discriminacao has been stored.
  LeItensDiscriminacao();
  Servico.CodigoMunicipio = Texto(S, "CodigoMunicipio");
  if (Servico.CodigoMunicipio.empty())
    Servico.CodigoMunicipio = Texto(S, "MunicipioPrestacaoServico");
  // An empty or unreadable city code becomes 0 instead of raising an error, and the lookup below
  // is made with that 0.
  const int32_t Cidade =
      static_cast<int32_t>(TentaLeInteiroEstrito(Servico.CodigoMunicipio).value_or(0));
  std::string UF, Nome;
  LeUFNomeMunicipio(Cidade, UF, Nome);
  Servico.MunicipioPrestacaoServico = Nome + "/" + UF;
  // One city serves both as place of the service and as place of incidence, since only one code is
  // read in this layout.
  Servico.MunicipioIncidencia = Cidade;
  Servico.xMunicipioIncidencia = Nome + "/" + UF;
  LeItensServico(S);
}

// Adds one item per "ItensServico" element, in the order of the document. The unit price is read
// with the four-decimal code, while the quantity uses the two-decimal default of Decimal.
void TNFSeR_ABRASFv1::LeItensServico(TElementoXml No) {
  for (const TElementoXml& I : No.Filhos("ItensServico")) {
    TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
    Item.Descricao = Texto(I, "Descricao");
    Item.Quantidade = Decimal(I, "Quantidade");
    Item.ValorUnitario = Decimal(I, "ValorUnitario", tcxDecimal4);
  }
}

void TNFSeR_ABRASFv1::LeValores(TElementoXml No) {
  const TElementoXml V = No.FilhoLocal("Valores");
  if (!V) return;
  TValores& S = NFSe.Servico.Valores;
  // Pairs each element name with a reference to its field, so the loop below writes straight into
  // the record. The array being const does not prevent that, because constness does not reach
  // through a reference member. A further plain amount needs only another row.
  const struct {
    const char* Nome;
    double& Campo;
  } Campos[] = {{"ValorServicos", S.ValorServicos},
                {"ValorDeducoes", S.ValorDeducoes},
                {"ValorPis", S.ValorPis},
                {"ValorCofins", S.ValorCofins},
                {"ValorInss", S.ValorInss},
                {"ValorIr", S.ValorIr},
                {"ValorCsll", S.ValorCsll},
                {"ValorIss", S.ValorIss},
                {"OutrasRetencoes", S.OutrasRetencoes},
                {"BaseCalculo", S.BaseCalculo},
                {"ValorLiquidoNfse", S.ValorLiquidoNfse},
                {"ValorIssRetido", S.ValorIssRetido},
                {"DescontoCondicionado", S.DescontoCondicionado},
                {"DescontoIncondicionado", S.DescontoIncondicionado}};
  for (const auto& C : Campos) C.Campo = Decimal(V, C.Nome);
  S.IssRetido = Provider->DecodificaSituacaoTributaria(FOk, Texto(V, "IssRetido"));
  S.Aliquota = NormalizaAliquota(Decimal(V, "Aliquota", tcxDecimal4));
  // With services of 1000.00, PIS 6.50, COFINS 30.00, IR 15.00 and CSLL 10.00, this gives 61.50.
  // If an ISS of 50.00 is marked as withheld and no withheld amount came, the next step takes
  // 50.00, and a missing net value becomes 1000.00 - 61.50 - 50.00 = 888.50. ValorDeducoes takes
  // no part in the sum.
  S.RetencoesFederais = S.ValorPis + S.ValorCofins + S.ValorInss + S.ValorIr + S.ValorCsll;
  if (S.ValorIssRetido == 0 && S.IssRetido == TnfseSituacaoTributaria::stRetencao)
    S.ValorIssRetido = S.ValorIss;
  // The note's own net value, when it has one, is what the city issued.
  if (S.ValorLiquidoNfse == 0)
    S.ValorLiquidoNfse = S.ValorServicos - S.RetencoesFederais - S.OutrasRetencoes -
                         S.ValorIssRetido - S.DescontoIncondicionado - S.DescontoCondicionado;
  // Only the discounts come off here, not the withholdings: 1000.00 with discounts of 20.00 and
  // 30.00 gives 950.00.
  S.ValorTotalNotaFiscal = S.ValorServicos - S.DescontoCondicionado - S.DescontoIncondicionado;
}

// The identification group is optional. Without it the same fields are looked for directly in the
// element passed in, as some layouts place them there.
void TNFSeR_ABRASFv1::LeIdentificacaoPrestador(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoPrestador");
  const TElementoXml Origem = I ? I : No;
  TIdentificacao& Id = NFSe.Prestador.IdentificacaoPrestador;
  Id.CpfCnpj = Texto(Origem, "Cnpj");
  if (Id.CpfCnpj.empty()) Id.CpfCnpj = CpfOuCnpj(Origem.FilhoLocal("CpfCnpj"));
  // Needed for a "Cnpj" read directly; one that came through CpfOuCnpj was already completed, and
  // 14 digits pass unchanged.
  Id.CpfCnpj = CompletaCnpj(Id.CpfCnpj);
  Id.InscricaoMunicipal = Texto(Origem, "InscricaoMunicipal");
}

void TNFSeR_ABRASFv1::LePrestador(TElementoXml No) {
  if (const TElementoXml P = No.FilhoLocal("Prestador")) LeIdentificacaoPrestador(P);
}

// The fuller form of the provider, found in an issued note: besides the identification shared with
// LePrestador it brings names, address and contact.
void TNFSeR_ABRASFv1::LePrestadorServico(TElementoXml No) {
  const TElementoXml P = No.FilhoLocal("PrestadorServico");
  if (!P) return;
  TDadosPrestador& Prestador = NFSe.Prestador;
  LeIdentificacaoPrestador(P);
  Prestador.RazaoSocial = Texto(P, "RazaoSocial");
  TrocaTodos(Prestador.RazaoSocial, "&amp;", "&");
  Prestador.NomeFantasia = Texto(P, "NomeFantasia");
  LeEnderecoPrestador(P);
  if (const TElementoXml C = P.FilhoLocal("Contato")) {
    Prestador.Contato.Telefone = Texto(C, "Telefone");
    Prestador.Contato.Email = Texto(C, "Email");
  }
}

// "TomadorServico" is preferred and "Tomador" is the second choice; with neither, the taker stays
// as cleared.
void TNFSeR_ABRASFv1::LeTomadorServico(TElementoXml No) {
  TElementoXml T = No.FilhoLocal("TomadorServico");
  if (!T) T = No.FilhoLocal("Tomador");
  if (!T) return;
  TDadosTomador& Tomador = NFSe.Tomador;
  LeIdentificacaoTomador(T);
  Tomador.RazaoSocial = Texto(T, "RazaoSocial");
  TrocaTodos(Tomador.RazaoSocial, "&amp;", "&");
  LeEnderecoTomador(T);
  if (const TElementoXml C = T.FilhoLocal("Contato")) {
    Tomador.Contato.Telefone = Texto(C, "Telefone");
    Tomador.Contato.Email = Texto(C, "Email");
  }
}

// Unlike the provider's reader, this one does not fall back to the outer element, so without the
// group the taker has no document or registrations.
void TNFSeR_ABRASFv1::LeIdentificacaoTomador(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IdentificacaoTomador");
  if (!I) return;
  TIdentificacao& Id = NFSe.Tomador.IdentificacaoTomador;
  Id.CpfCnpj = CpfOuCnpj(I.FilhoLocal("CpfCnpj"));
  Id.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
  Id.InscricaoEstadual = Texto(I, "InscricaoEstadual");
}

// Shared by provider and taker. Street, city code and state each have a second element name, tried
// only when the first is empty.
void TNFSeR_ABRASFv1::LeEndereco(TElementoXml No, TEndereco& End, bool ComPais) {
  const TElementoXml E = No.FilhoLocal("Endereco");
  if (!E) return;
  // The street has the same name as the group around it, so this looks for an "Endereco" inside
  // "Endereco".
  End.Endereco = Texto(E, "Endereco");
  if (End.Endereco.empty()) End.Endereco = Texto(E, "EnderecoDescricao");
  End.Numero = Texto(E, "Numero");
  End.Complemento = Texto(E, "Complemento");
  End.Bairro = Texto(E, "Bairro");
  End.CodigoMunicipio = Texto(E, "CodigoMunicipio");
  if (End.CodigoMunicipio.empty()) End.CodigoMunicipio = Texto(E, "Cidade");
  End.UF = Texto(E, "Uf");
  if (End.UF.empty()) End.UF = Texto(E, "Estado");
  // The lookup writes the state into a local variable so that a state given in the document is
  // kept; the looked-up one only fills a gap. The city's name goes straight into the record.
  std::string UF;
  LeUFNomeMunicipio(static_cast<int32_t>(TentaLeInteiroEstrito(End.CodigoMunicipio).value_or(0)),
                    UF, End.xMunicipio);
  if (End.UF.empty()) End.UF = UF;
  if (ComPais) End.CodigoPais = static_cast<int32_t>(Decimal(E, "CodigoPais", tcxInteiro));
  End.CEP = Texto(E, "Cep");
}

void TNFSeR_ABRASFv1::LeEnderecoPrestador(TElementoXml No) {
  LeEndereco(No, NFSe.Prestador.Endereco, true);
}

void TNFSeR_ABRASFv1::LeEnderecoTomador(TElementoXml No) {
  LeEndereco(No, NFSe.Tomador.Endereco, false);
}

void TNFSeR_ABRASFv1::LeIntermediarioServico(TElementoXml No) {
  const TElementoXml I = No.FilhoLocal("IntermediarioServico");
  if (!I) return;
  TDadosIntermediario& Dados = NFSe.Intermediario;
  Dados.RazaoSocial = Texto(I, "RazaoSocial");
  Dados.Identificacao.CpfCnpj = CpfOuCnpj(I.FilhoLocal("CpfCnpj"));
  Dados.Identificacao.InscricaoMunicipal = Texto(I, "InscricaoMunicipal");
}

void TNFSeR_ABRASFv1::LeOrgaoGerador(TElementoXml No) {
  const TElementoXml O = No.FilhoLocal("OrgaoGerador");
  if (!O) return;
  NFSe.OrgaoGerador.CodigoMunicipio = Texto(O, "CodigoMunicipio");
  NFSe.OrgaoGerador.Uf = Texto(O, "Uf");
}

void TNFSeR_ABRASFv1::LeConstrucaoCivil(TElementoXml No) {
  const TElementoXml C = No.FilhoLocal("ConstrucaoCivil");
  if (!C) return;
  NFSe.ConstrucaoCivil.CodigoObra = Texto(C, "CodigoObra");
  NFSe.ConstrucaoCivil.Art = Texto(C, "Art");
}

// Reads the request, then decides the note's status. The cancellation group and its confirmation
// each have two accepted names, and without either level the method returns before touching the
// status.
void TNFSeR_ABRASFv1::LeNfseCancelamento(TElementoXml No) {
  TElementoXml Cancelamento = No.FilhoLocal("NfseCancelamento");
  if (!Cancelamento) Cancelamento = No.FilhoLocal("CancelamentoNfse");
  if (!Cancelamento) return;
  TElementoXml Confirmacao = Cancelamento.FilhoLocal("Confirmacao");
  if (!Confirmacao) Confirmacao = Cancelamento.FilhoLocal("ConfirmacaoCancelamento");
  if (!Confirmacao) return;
  TConfirmacaoCancelamento& C = NFSe.NfseCancelamento;
  const TElementoXml Pedido = Confirmacao.FilhoLocal("Pedido");
  // "Pedido" may be missing; the empty element then skips the request's data while the
  // confirmation date below is still examined.
  const TElementoXml InfPedido =
      Pedido ? Pedido.FilhoLocal("InfPedidoCancelamento") : TElementoXml();
  if (InfPedido) {
    if (const TElementoXml Id = InfPedido.FilhoLocal("IdentificacaoNfse")) {
      TIdentificacaoNfse& N = C.Pedido.IdentificacaoNfse;
      N.Numero = Texto(Id, "Numero");
      N.Cnpj = Texto(Id, "Cnpj");
      N.InscricaoMunicipal = Texto(Id, "InscricaoMunicipal");
      N.CodigoMunicipio = Texto(Id, "CodigoMunicipio");
    }
    C.Pedido.CodigoCancelamento = Texto(InfPedido, "CodigoCancelamento");
  }
  // The status starts as normal and turns to cancelled only on a date above zero. Sucesso is
  // stored but does not take part in that choice.
  NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  if (const TElementoXml Inf = Confirmacao.FilhoLocal("InfConfirmacaoCancelamento")) {
    // std::get throws std::bad_variant_access unless the variant holds a bool, so the logical
    // field code must stay paired with it.
    C.Sucesso = std::get<bool>(LeConteudo(Inf.FilhoLocal("Sucesso"), tcxLogico));
    C.DataHora = LeDataHora(Inf);
    if (C.DataHora > 0) NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
  }
  // The confirmation's own date is consulted only when the inner group gave none, so a date
  // already found is not replaced.
  if (C.DataHora == 0) {
    C.DataHora = LeDataHoraCancelamento(Confirmacao);
    if (C.DataHora > 0) NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
  }
}

// Both levels must be present; otherwise NfseSubstituidora is left alone.
void TNFSeR_ABRASFv1::LeNfseSubstituicao(TElementoXml No) {
  const TElementoXml Substituicao = No.FilhoLocal("NfseSubstituicao");
  const TElementoXml S = Substituicao ? Substituicao.FilhoLocal("SubstituicaoNfse")
                                      : TElementoXml();
  if (S) NFSe.NfseSubstituidora = Texto(S, "NfseSubstituidora");
}

}  // namespace NFSe
