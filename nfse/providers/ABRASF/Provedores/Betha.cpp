// Betha 1.x: the ABRASF 1 family re-wrapped under "ns3", sent plain with
// no header. Betha 2.02: the ABRASF 2 family in the Betha namespace, its
// requests under "tns" with plain-word actions, its own RPS and batch
// identifiers.
#include "nfse/providers/ABRASF/Provedores/Betha.h"

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;
using M = TConfigMsgDados;

// Role under which the URI is filed. EnvolveNs3 and PreparaSemPrefixo look it up by this name, so
// the "ns3" declaration and the namespace of the 1.x messages come from the same entry.
constexpr const char* Betha = "Betha";
// Upper limit for the "Parcelas" nodes of one note, checked by GeraParcelas.
constexpr size_t MaximoParcelasBetha = 10;

const TPerfilProvedor PerfilBetha = [] {
  TPerfilProvedor P;
  P.Geral.DetalharServico = true;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Mensagens.PapelNameSpace = Betha;
  // The root set here for the query by RPS is also the element name passed to PREPARA_NS3 for that
  // service. The two must agree, or the content would be looked for under the wrong root.
  P.Mensagens.Elementos = {{&M::ConsultarNFSeRps, {}, {}, "ConsultarNfsePorRpsEnvio"},
                           {&M::XmlRps, ""}};
  P.Schemas.Todos = "***";
  // One schema for each of the six services in Op.Linhas; a new service needs an entry in both
  // lists.
  P.Schemas.PorServico = {
      {&E::Recepcionar, "servico_enviar_lote_rps_envio_v01.xsd"},
      {&E::ConsultarSituacao, "servico_consultar_situacao_lote_rps_envio_v01.xsd"},
      {&E::ConsultarLote, "servico_consultar_lote_rps_envio_v01.xsd"},
      {&E::ConsultarNFSeRps, "servico_consultar_nfse_rps_envio_v01.xsd"},
      {&E::ConsultarNFSe, "servico_consultar_nfse_envio_v01.xsd"},
      {&E::CancelarNFSe, "servico_cancelar_nfse_envio_v01.xsd"}};
  P.Schemas.DaInstalacao = true;
  // Each number is paired with its text, so the order is free: 4 stands before 3 here. The writer
  // and the reader of the payment condition both go through this table, by way of the provider.
  P.Conversoes = {{TTabelaConversao::tcCondicaoPagamento,
                   {{0, "A_VISTA"}, {1, "NA_APRESENTACAO"}, {2, "A_PRAZO"}, {4, "CARTAO_DEBITO"},
                    {3, "CARTAO_CREDITO"}}}};
  P.Escritor = {{"FormatoItemListaServico", 1},
                {"NrOcorrOutrasInformacoes", 0},
                {"NrOcorrValorIssRetido1", -1},
                {"NrOcorrValorIssRetido2", 0},
                {"NrOcorrInscricaoEstadualTomador", 0}};
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
  // The namespace is the configured address followed by this path, so the setting must not contain
  // the path itself.
  P.Uris = {{Betha, TFonteUri::fuSecao, "", "/e-nota-contribuinte-ws"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  // No wrapper is configured, so the path starts directly at the answer element.
  Op.Caminho = {"{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  // The escaped ampersand is replaced before the general decoding, which would otherwise turn it
  // into a bare ampersand that XML does not allow. Prefixes are removed after the decoding so that
  // tags which arrived escaped lose theirs as well.
  P.AjusteRetorno = {PassoSubstitui("&amp;", "\\s\\n"), PassoDecodificaEntidadesHtml(),
                     PassoRemovePrefixosPadrao(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

// Built from an empty profile and not from a copy of PerfilBetha, so a change to the 1.x settings
// does not carry over to 2.02.
const TPerfilProvedor PerfilBetha202 = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.02", "2.02"};
  // The header is built after the namespace, so it declares Betha's.
  P.Mensagens.PapelNameSpace = "Betha";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "nfse_v202.xsd";
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"FormatoItemListaServico", 1}, {"NrOcorrCodigoPaisServico", -1}};
  P.RegrasEscritor.PorNota = {ResponsavelRetencaoSoComRetencao, CodigoPaisDoTomadorNoExterior};
  // RPS 12 gets the identifier "rps12" and batch 7 gets "lote7"; the different words keep the two
  // apart when the numbers are equal.
  P.Identificadores.Declaracao = TModeloId{"rps", {{TParteId::piDigitosRps}}};
  P.Identificadores.Lote = TModeloId{"lote", {{TParteId::piDigitosNumero}}};
  P.Uris = {{"Betha", TFonteUri::fuSecao, "", "/e-nota-contribuinte-ws"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tns", "Betha", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral};
  Op.Caminho = {"return", "{Resposta}"};
  // The fourth column is the action, sent literally without a URI in front: "RecepcionarLoteRps"
  // goes out with the action "RecepcionarLoteRpsEnvio".
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta", "RecepcionarLoteRpsEnvio"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta",
       "RecepcionarLoteRpsSincronoEnvio"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta", "GerarNfseEnvio"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta",
       "ConsultarLoteRpsEnvio"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta",
       "ConsultarNfseFaixaEnvio"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta",
       "ConsultarNfseRpsEnvio"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta", "ConsultarNfseServicoPrestadoEnvio"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta", "ConsultarNfseServicoTomadoEnvio"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", "CancelarNfseEnvio"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta", "SubstituirNfseEnvio"},
  };
  // The ampersand is again handled before the decoding. The declaration and the spaces between
  // tags come after it, since both can still be escaped text until then.
  P.AjusteRetorno = {PassoSubstitui("&amp;", "\\s\\n"), PassoLimpaQuebrasDeLinha(),
                     PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

// Writes the payment group of the RPS, which is present even when there is nothing to pay in
// parts. Instalments are detailed for cpAPrazo alone, and LeCondicaoPagamento is the counterpart
// that reads the group back.
TElementoXml TNFSeW_Betha::GeraCondicaoPagamento() {
  const TCondicaoPagamento& C = NFSe.CondicaoPagamento;
  TElementoXml Grupo = CriaNo("CondicaoPagamento");
  // Both conditions must hold for instalments. cpAPrazo with QtdParcela 0 is written as "A_VISTA",
  // and so is a card payment in 3 parts; neither gets "QtdParcela" or "Parcelas".
  if (C.QtdParcela <= 0 || C.Condicao != TnfseCondicaoPagamento::cpAPrazo) {
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#53", "Condicao", 1, 15, 1, std::string("A_VISTA"),
                              "Forma de Pagamento"));
    return Grupo;
  }
  // Only cpAPrazo reaches this point, so the text comes from its entry in the conversion table.
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#53", "Condicao", 1, 15, 1,
                            Provider->CodificaCondicaoPagamento(C.Condicao),
                            "Forma de Pagamento"));
  // This number is the note's own field, while the nodes below come from the Parcelas collection;
  // whoever fills the note keeps the two equal.
  Grupo.Adiciona(
      AdicionaNo(tcxInteiro, "#54", "QtdParcela", 1, 3, 1, C.QtdParcela, "Quantidade de Parcelas"));
  std::vector<TElementoXml> Parcelas;
  GeraParcelas(Parcelas);
  for (TElementoXml& Parcela : Parcelas) Grupo.Adiciona(Parcela);
  return Grupo;
}

// Returns the nodes through Nos and discards what the vector held before. An empty collection
// gives an empty vector.
void TNFSeW_Betha::GeraParcelas(std::vector<TElementoXml>& Nos) {
  Nos.clear();
  const TParcelasCollection& Parcelas = NFSe.CondicaoPagamento.Parcelas;
  for (size_t I = 0; I < Parcelas.Count(); ++I) {
    const TParcelasCollectionItem& Item = Parcelas.PegaItem(I);
    TElementoXml No = CriaNo("Parcelas");
    No.Adiciona(AdicionaNo(tcxTexto, "#55", "Parcela", 1, 3, 1, Item.Parcela, "Numero da Parcela"));
    // LeCondicaoPagamento reads the due date with the same tcxDataBR format, so a change here has
    // to be made there too.
    No.Adiciona(AdicionaNo(tcxDataBR, "#56", "DataVencimento", 10, 10, 1,
                           TDataHoraCampoXml{Item.DataVencimento}, "Data de vencimento"));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#57", "Valor", 1, 18, 1, Item.Valor, "Valor da Parcela"));
    Nos.push_back(No);
  }
  // Checked after the loop, so nothing is cut off: 11 instalments give 11 nodes, and the count of
  // 11 is then compared with the limit of 10.
  ConfereMaximoOcorrencias("#54", "Parcelas", Parcelas.Count(), MaximoParcelasBetha);
}

// Lets the family read the RPS and then adds the payment condition, which is looked for under
// "InfRps". The returned value is the family's alone: a missing payment group does not make the
// reading fail.
bool TNFSeR_Betha::LeInfRps(TElementoXml No) {
  const bool Lido = TNFSeR_ABRASFv1::LeInfRps(No);
  if (const TElementoXml Inf = No.FilhoLocal("InfRps")) LeCondicaoPagamento(Inf);
  return Lido;
}

void TNFSeR_Betha::LeCondicaoPagamento(TElementoXml InfRps) {
  using namespace LeituraABRASF;
  const TElementoXml Grupo = InfRps.FilhoLocal("CondicaoPagamento");
  // Without the group, the note keeps the payment condition it already had.
  if (!Grupo) return;
  TCondicaoPagamento& C = NFSe.CondicaoPagamento;
  bool Ok = false;
  C.Condicao = Provider->DecodificaCondicaoPagamento(Ok, TextoDe(*this, Grupo, "Condicao"));
  C.QtdParcela = static_cast<int32_t>(NumeroDe(*this, Grupo, "QtdParcela", tcxInteiro));
  // Items are appended and the list is not cleared first, so the note should come in with no
  // instalments; reading twice into the same note would list them twice.
  for (const TElementoXml& No : Grupo.Filhos("Parcelas")) {
    TParcelasCollectionItem& Item = C.Parcelas.AdicionaItem();
    Item.Parcela = TextoDe(*this, No, "Parcela");
    Item.DataVencimento = NumeroDe(*this, No, "DataVencimento", tcxDataBR);
    Item.Valor = NumeroDe(*this, No, "Valor", tcxDecimal2);
  }
}

// The writer receives this provider because it needs the provider's conversion table for the
// payment condition. The caller owns the writer and must not let it outlive the provider.
std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderBetha::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Betha>(NFSe, this);
}

// The reader depends on this provider in the same way, for turning the condition's text back into
// its value.
std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderBetha::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Betha>(NFSe, this);
}

// Runs the family's preparation with no prefix and reduces the result to what lies inside
// Elemento. The content is both returned and left in XmlEnvio. The prefix stays empty on return,
// so the caller has to set it again.
template <class TResposta, class TPrepara>
std::string TVEZuNFSeProviderBetha::PreparaSemPrefixo(TResposta& Resposta,
                                                      const std::string& Elemento,
                                                      TPrepara Prepara) {
  // Must come before Prepara: the family reads the prefix while building, and its elements are
  // meant to sit unprefixed inside the "ns3" root.
  PegaConfigMsgDados().Prefixo.clear();
  Prepara(Resposta);
  Resposta.XmlEnvio = ConteudoDoElemento(Resposta.XmlEnvio, Elemento, Uri(Betha));
  return Resposta.XmlEnvio;
}

// Only the root is prefixed. For "ConsultarNfseEnvio" the result is "ns3:ConsultarNfseEnvio",
// which declares "ns3" and holds the content unchanged; the content must therefore be finished
// XML.
std::string TVEZuNFSeProviderBetha::EnvolveNs3(const std::string& Elemento,
                                              const std::string& Conteudo) const {
  return TMensagemXml()
      .Abre("ns3:", Elemento, DeclaracaoNamespace("ns3", Uri(Betha)))
      .Pronto(Conteudo)
      .Fecha("ns3:", Elemento)
      .Xml();
}

// Generates one override per service in a fixed order: build without prefix, wrap under "ns3",
// then set the prefix to "ns3" so that later steps find the root by its new name. The call to the
// family sits in a lambda because PreparaSemPrefixo has to clear the prefix before it runs.
#define PREPARA_NS3(Servico, TResposta, Elemento)                                       \
  void TVEZuNFSeProviderBetha::Prepara##Servico(TResposta& Resposta) {                 \
    const std::string Conteudo = PreparaSemPrefixo(Resposta, Elemento, [this](TResposta& R) { \
      TVEZuNFSeProviderABRASFv1::Prepara##Servico(R);                                   \
    });                                                                                 \
    Resposta.XmlEnvio = EnvolveNs3(Elemento, Conteudo);                                 \
    PegaConfigMsgDados().Prefixo = "ns3";                                               \
  }
// The element name is used twice, to take the family's root off and to put the new one on, so it
// must be the root the family really writes. Cancellation is missing here because its wrapping
// waits for the signature.
PREPARA_NS3(Emite, TNFSeEmiteResponse, "EnviarLoteRpsEnvio")
PREPARA_NS3(ConsultaSituacao, TNFSeConsultaSituacaoResponse, "ConsultarSituacaoLoteRpsEnvio")
PREPARA_NS3(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse, "ConsultarLoteRpsEnvio")
PREPARA_NS3(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse, "ConsultarNfsePorRpsEnvio")
PREPARA_NS3(ConsultaNFSe, TNFSeConsultaNFSeResponse, "ConsultarNfseEnvio")
#undef PREPARA_NS3

void TVEZuNFSeProviderBetha::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // Stops at the bare content, with the prefix still empty. The request is incomplete until
  // AssinaCancelaNFSe has wrapped it, so the two must run in this order.
  PreparaSemPrefixo(Resposta, "CancelarNfseEnvio", [this](TNFSeCancelaNFSeResponse& R) {
    TVEZuNFSeProviderABRASFv1::PreparaCancelaNFSe(R);
  });
}

// Signs first and wraps second, so the family signs the content while it has neither root nor
// prefix. Wrapping earlier would put the "ns3" root around it before the signature is made.
void TVEZuNFSeProviderBetha::AssinaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TVEZuNFSeProviderABRASFv1::AssinaCancelaNFSe(Resposta);
  Resposta.XmlEnvio = EnvolveNs3("CancelarNfseEnvio", Resposta.XmlEnvio);
  // Ends the unprefixed state begun in PreparaCancelaNFSe, leaving the shared configuration as the
  // other services leave it.
  PegaConfigMsgDados().Prefixo = "ns3";
}

// The "ns3" wrapping and the payment condition belong to 1.x only: 2.02 is served by the plain
// ABRASF 2 class, so changes to TVEZuNFSeProviderBetha do not affect it.
void RegistraBetha(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderBetha>(&PerfilBetha));
  Registro.Registra(TnfseProvedor::proBetha, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilBetha202));
}

}  // namespace NFSe
